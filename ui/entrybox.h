#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <optional>

namespace kanji {

// A single-line text box that holds at most maxLength() UTF-16 units and never
// cuts a character in half: a longer text is cut at the last whole character.
// Every way of pasting is one undo step, and its context menu offers these
// steps. Assistive technology gets every character, word, sentence and line of
// its text at once, whatever the text holds.
class EntryBox final : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int MaxLength = 4000;

    explicit EntryBox(QWidget *parent, int maxLength = MaxLength);

    /** Replaces the whole text, cut to fit; the learner's undo steps end here. */
    void setWholeText(const QString &text);

    /** Replaces the whole text as a paste does: cut to fit, one undo step. */
    void replaceText(const QString &text);

    /** Pastes the clipboard's text over the selection, as Ctrl+V does. */
    void pasteText(QClipboard::Mode mode = QClipboard::Clipboard);

    /** The text cut at the last character boundary within room UTF-16 units. */
    static QString fittingText(const QString &text, qsizetype room);

    /** Where the character at `offset` is drawn, on the screen; empty outside the text. */
    QRect characterRect(int offset) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Snapshot
    {
        QString text;
        int cursor = 0;
    };

    void insertText(const QString &inserted);
    void replaceRange(int start, int end, const QString &inserted);
    void restore(std::optional<Snapshot> &from, std::optional<Snapshot> &keep);
    bool canUndoPaste() const;
    bool canRedoPaste() const;
    void undoStep();
    void redoStep();

    // The text before the last paste, and after it once that paste is undone.
    std::optional<Snapshot> m_beforePaste;
    std::optional<Snapshot> m_afterPaste;
};

} // namespace kanji
