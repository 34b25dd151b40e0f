#include "look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>

namespace kanji {

namespace {

    constexpr double TwipsPerPixel = 15.0;
    const char *const DialogTitle = "Tamsfield University";

    int pixels(int twips)
    {
        return qRound(twips / TwipsPerPixel);
    }

} // namespace

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

namespace {

    struct ColourScheme
    {
        QColor back;
        QColor text;
        QColor highlight;
        QColor highlightText;
    };

    // Light: black on light steel blue (11.8:1), a white cell with black text (21:1).
    // Dark: white on dark steel blue (11.0:1), the light steel blue for a highlighted
    // cell with black text (11.8:1), which stands 6.2:1 apart from the dark back.
    const ColourScheme LightScheme { QColor(0xB0, 0xC4, 0xDE), QColor(0, 0, 0),
        QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0) };
    const ColourScheme DarkScheme { QColor(0x2B, 0x3D, 0x55), QColor(0xFF, 0xFF, 0xFF),
        QColor(0xB0, 0xC4, 0xDE), QColor(0, 0, 0) };

    const ColourScheme &scheme()
    {
        return isDarkPalette(QApplication::palette()) ? DarkScheme : LightScheme;
    }

} // namespace

QColor windowBackColor()
{
    return scheme().back;
}

QColor windowTextColor()
{
    return scheme().text;
}

QColor highlightColor()
{
    return scheme().highlight;
}

QColor highlightTextColor()
{
    return scheme().highlightText;
}

void setSchemeColours(QWidget *widget, bool highlight)
{
    const QColor back = highlight ? highlightColor() : windowBackColor();
    const QColor text = highlight ? highlightTextColor() : windowTextColor();
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::WindowText, text);
        if (qobject_cast<QAbstractButton *>(widget)) {
            palette.setColor(group, QPalette::Button, back);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    // A disabled control keeps the background; its text greys as the desktop's does.
    palette.setColor(QPalette::Disabled, QPalette::Window, back);
    if (qobject_cast<QAbstractButton *>(widget))
        palette.setColor(QPalette::Disabled, QPalette::Button, back);
    widget->setPalette(palette);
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

} // namespace kanji
