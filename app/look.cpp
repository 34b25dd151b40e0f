#include "look.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>

namespace {

constexpr double TwipsPerPixel = 15.0;
const char *const DialogTitle = "Tamsfield University";

int pixels(int twips)
{
    return qRound(twips / TwipsPerPixel);
}

} // namespace

QColor windowBackColor()
{
    return QColor(0xB0, 0xC4, 0xDE);
}

void setUpApplication(QApplication &app)
{
    // Hiding a window to show the other must not end the program.
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(QStyleFactory::create("Fusion"));
    // The design faces are Windows fonts. Latin text goes to faces of a like
    // build; faces that show Japanese go to IPA's Gothic faces, which hold both.
    QFont::insertSubstitutions("MS Sans Serif", { "Liberation Sans", "DejaVu Sans" });
    QFont::insertSubstitutions("Tahoma", { "Liberation Sans", "DejaVu Sans" });
    QFont::insertSubstitutions("Lucida Sans Unicode", { "DejaVu Sans", "IPAPGothic" });
    QFont::insertSubstitutions("IMSIMayfield", { "IPAPGothic", "IPAGothic" });
    QFont::insertSubstitutions("MS Gothic", { "IPAGothic", "IPAPGothic" });
    app.setFont(designFont("MS Sans Serif", 8));
}

QFont designFont(const char *family, double pointSize, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

void showNotice(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, DialogTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString askText(QWidget *parent, const QString &prompt)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(DialogTitle);
    dialog.setLabelText(prompt);
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
