#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace kanji {

class EntryBox;

// The two modal dialogs of both windows, under the university's title.

/** A modal message box with the text, one OK button and no icon. */
void showNotice(QWidget *parent, const QString &text);

/** A modal input box: the typed text on OK, the empty text on Cancel or close. */
QString askText(QWidget *parent, const QString &prompt);

// The input box of askText(): the prompt, an entry field that starts empty, OK
// and Cancel. The field is an EntryBox that holds MaxLength UTF-16 units, far
// more than any answer needs, so that a huge paste into it is cut at once (at a
// whole character) and never stalls the program.
class PromptBox final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 100;

    PromptBox(QWidget *parent, const QString &prompt);

    QString prompt() const;
    EntryBox *field() const { return m_field; }

private:
    QLabel *m_prompt = nullptr;
    EntryBox *m_field = nullptr;
};

} // namespace kanji
