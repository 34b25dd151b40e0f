#include "dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace kanji {

namespace {

const char *const DialogTitle = "Tamsfield University";

} // namespace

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
