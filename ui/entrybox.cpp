#include "ui/entrybox.h"

#include "ui/textsegments.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace kanji {

namespace {

// What the box's own length limit cuts off when a typed or committed text does
// not fit: half of a surrogate pair is dropped, never kept alone.
class WholeCharacters final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        if (input.isValidUtf16())
            return Acceptable;
        QString repaired;
        repaired.reserve(input.size());
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            const bool pairStart
                = c.isHighSurrogate() && i + 1 < input.size() && input.at(i + 1).isLowSurrogate();
            if (pairStart) {
                repaired += c;
                repaired += input.at(++i);
            } else if (c.isSurrogate()) {
                if (i < pos)
                    --pos;
            } else {
                repaired += c;
            }
        }
        input = repaired;
        return Acceptable;
    }
};

// The entry box: Qt's own line edit interface, with text boundaries found by
// one step of QTextBoundaryFinder each way from the offset. (Qt 6.4's own search
// never ends for a text that starts with anything but a letter of a word.)
class EntryBoxInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
public:
    explicit EntryBoxInterface(EntryBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    { }

    EntryBox *box() const { return static_cast<EntryBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            box()->setWholeText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text and its caret and selection.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QRect characterRect(int offset) const override { return box()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    // The character, word, sentence or line at, before and after an offset;
    // -2 is the caret.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentAt(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentBefore(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentAfter(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }

    // Editing, as typing does: cut to what the box holds.
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setWholeText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setWholeText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setWholeText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    int caretOr(int offset) const { return offset == -2 ? box()->cursorPosition() : offset; }

    QString answer(TextSegment segment, int *startOffset, int *endOffset) const
    {
        *startOffset = segment.start;
        *endOffset = segment.end;
        if (segment.start < 0)
            return {};
        return box()->text().mid(segment.start, segment.end - segment.start);
    }
};

QAccessibleInterface *entryBoxFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(EntryBox::staticMetaObject.className()))
        return new EntryBoxInterface(static_cast<EntryBox *>(object));
    return nullptr;
}

} // namespace

EntryBox::EntryBox(QWidget *parent, int maxLength)
    : QLineEdit(parent)
{
    // Qt installs a factory once, however often it is asked.
    QAccessible::installFactory(entryBoxFactory);
    setMaxLength(maxLength);
    setValidator(new WholeCharacters(this));
    // Typing after an undone paste starts a new history: the paste cannot come back.
    connect(this, &QLineEdit::textEdited, this, [this] { m_afterPaste.reset(); });
}

// Measured from the caret, the one place that QLineEdit tells, so that the
// scroll of a long text is taken into account.
QRect EntryBox::characterRect(int offset) const
{
    const QString whole = text();
    if (offset < 0 || offset >= whole.size())
        return {};
    const QFontMetrics metrics(font());
    const QRect caret = cursorRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(whole.left(offset))
        - metrics.horizontalAdvance(whole.left(cursorPosition()));
    const QRect rect(
        x, caret.top(), metrics.horizontalAdvance(whole.mid(offset, 1)), caret.height());
    return QRect(mapToGlobal(rect.topLeft()), rect.size());
}

QString EntryBox::fittingText(const QString &text, qsizetype room)
{
    if (room <= 0)
        return QString();
    if (text.size() <= room)
        return text;
    // Only the letters around the cut decide where a character ends, so a huge
    // text costs no more than a short one.
    constexpr qsizetype Context = 32;
    const qsizetype from = std::max<qsizetype>(0, room - Context);
    QTextBoundaryFinder finder(
        QTextBoundaryFinder::Grapheme, text.mid(from, room - from + Context));
    finder.setPosition(room - from);
    if (finder.isAtBoundary())
        return text.left(room);
    const qsizetype previous = finder.toPreviousBoundary();
    if (previous > 0 || from == 0)
        return text.left(from + std::max<qsizetype>(previous, 0));
    // A cluster longer than the context: cut between code points at least.
    const bool inPair = text.at(room - 1).isHighSurrogate() && text.at(room).isLowSurrogate();
    return text.left(inPair ? room - 1 : room);
}

void EntryBox::setWholeText(const QString &text)
{
    m_beforePaste.reset();
    m_afterPaste.reset();
    setText(fittingText(text, maxLength()));
}

void EntryBox::replaceText(const QString &text)
{
    if (!isReadOnly())
        replaceRange(0, static_cast<int>(this->text().size()), text);
}

void EntryBox::pasteText(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString clip = QGuiApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || hasSelectedText())
        insertText(clip);
}

void EntryBox::insertText(const QString &inserted)
{
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    replaceRange(start, hasSelectedText() ? selectionEnd() : start, inserted);
}

// One layout of the new text, and the old text kept for Undo; the box's own
// history is cleared by setText(), so it never holds a paste letter by letter.
void EntryBox::replaceRange(int start, int end, const QString &inserted)
{
    const QString current = text();
    const QString head = current.left(start);
    const QString tail = current.mid(end);
    const QString piece = fittingText(inserted, maxLength() - head.size() - tail.size());
    if (piece.isEmpty() && start == end)
        return;
    m_beforePaste = Snapshot { current, cursorPosition() };
    m_afterPaste.reset();
    setText(head + piece + tail);
    setCursorPosition(static_cast<int>(head.size() + piece.size()));
}

void EntryBox::restore(std::optional<Snapshot> &from, std::optional<Snapshot> &keep)
{
    keep = Snapshot { text(), cursorPosition() };
    const Snapshot target = *from;
    from.reset();
    setText(target.text);
    setCursorPosition(target.cursor);
}

// The box's own undo steps, those typed after the paste, go first.
bool EntryBox::canUndoPaste() const
{
    return m_beforePaste && !isUndoAvailable() && !isReadOnly();
}

bool EntryBox::canRedoPaste() const
{
    return m_afterPaste && !isRedoAvailable() && !isReadOnly();
}

void EntryBox::undoStep()
{
    if (canUndoPaste())
        restore(m_beforePaste, m_afterPaste);
    else
        undo();
}

void EntryBox::redoStep()
{
    if (canRedoPaste())
        restore(m_afterPaste, m_beforePaste);
    else
        redo();
}

void EntryBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        pasteText();
        event->accept();
    } else if (event->matches(QKeySequence::Undo) && canUndoPaste()) {
        undoStep();
        event->accept();
    } else if (event->matches(QKeySequence::Redo) && canRedoPaste()) {
        redoStep();
        event->accept();
    } else {
        QLineEdit::keyPressEvent(event);
    }
}

// The entries of QLineEdit's own menu, made from the box's own steps: its paste,
// and its undo and redo that know a paste as one step.
void EntryBox::contextMenuEvent(QContextMenuEvent *event)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool shown = echoMode() == QLineEdit::Normal;
    const auto add = [this, menu](const QString &caption, const char *name,
                         QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    add(tr("&Undo"), "edit-undo", QKeySequence::Undo,
        editable && (isUndoAvailable() || canUndoPaste()), [this] { undoStep(); });
    add(tr("&Redo"), "edit-redo", QKeySequence::Redo,
        editable && (isRedoAvailable() || canRedoPaste()), [this] { redoStep(); });
    menu->addSeparator();
    add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, editable && shown && hasSelectedText(),
        [this] { cut(); });
    add(tr("&Copy"), "edit-copy", QKeySequence::Copy, shown && hasSelectedText(),
        [this] { copy(); });
    add(tr("&Paste"), "edit-paste", QKeySequence::Paste,
        editable && !QGuiApplication::clipboard()->text().isEmpty(), [this] { pasteText(); });
    add(tr("Delete"), "edit-delete", QKeySequence::Delete, editable && hasSelectedText(),
        [this] { del(); });
    menu->addSeparator();
    add(tr("Select All"), "select-all", QKeySequence::SelectAll,
        !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

// The middle button pastes the X selection where the press put the cursor.
void EntryBox::mouseReleaseEvent(QMouseEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && !isReadOnly() && clipboard->supportsSelection()) {
        deselect();
        pasteText(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// Text dropped from elsewhere is a paste at the drop point; a move within the
// box stays the box's own.
void EntryBox::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insertText(event->mimeData()->text());
    event->acceptProposedAction();
}

} // namespace kanji
