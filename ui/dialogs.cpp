/*
 * Implements the two modal dialogs. showNotice runs a plain-text QMessageBox. askText runs a
 * PromptBox and reads its field only when the dialog was accepted. PromptBox stacks the prompt,
 * the EntryBox and the OK and Cancel buttons in one vertical layout.
 */
#include "ui/dialogs.h"

#include "ui/entrybox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace kanji {

namespace {

const char *const DialogTitle = "Tamsfield University";

} // namespace

void showNotice(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, DialogTitle, text, QMessageBox::Ok, parent);
    // Plain text keeps a message containing markup characters from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString askText(QWidget *parent, const QString &prompt)
{
    PromptBox box(parent, prompt);
    // Cancel or closing the window gives a null QString, which is also empty.
    if (box.exec() != QDialog::Accepted)
        return QString();
    return box.field()->text();
}

// Laid out as QInputDialog lays out its text input.
PromptBox::PromptBox(QWidget *parent, const QString &prompt)
    : QDialog(parent)
    , m_prompt(new QLabel(prompt, this))
    , m_field(new EntryBox(this, MaxLength))
{
    setWindowTitle(DialogTitle);
    m_prompt->setTextFormat(Qt::PlainText);
    // With the buddy set, a mnemonic in the prompt moves the focus to the field.
    m_prompt->setBuddy(m_field);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    // The dialog's size is held between the layout's minimum and maximum, so it follows the
    // layout.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->addWidget(m_prompt);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    // Set before exec(), so typing goes to the field from the start.
    m_field->setFocus();
}

QString PromptBox::prompt() const
{
    return m_prompt->text();
}

} // namespace kanji
