/*
 * Answers accessibility queries for pieces of a one-line text: graphemes, words and sentences come
 * from QTextBoundaryFinder, and line, paragraph and whole-text queries all give the whole text.
 * The piece before is the one holding the position just before the current piece's start, and the
 * piece after is the one at its end. An empty text or an offset outside 0 to the length gives -1,
 * -1.
 */
#include "ui/textsegments.h"

#include <QTextBoundaryFinder>

namespace kanji {

namespace {

int lengthOf(const QString &text)
{
    return static_cast<int>(text.size());
}

} // namespace

TextSegment textSegmentAt(const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    const int length = lengthOf(text);
    if (offset < 0 || offset > length || length == 0)
        return {};
    QTextBoundaryFinder::BoundaryType type = QTextBoundaryFinder::Grapheme;
    switch (boundary) {
    case QAccessible::CharBoundary:
        // A character needs a position inside the text; words and sentences can be asked for at
        // the end.
        if (offset == length)
            return {};
        break;
    case QAccessible::WordBoundary:
        type = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        type = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        // The box holds one line.
        return { 0, length };
    }
    // The piece that holds the offset, or the last one at the very end.
    const int at = offset == length ? length - 1 : offset;
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(at);
    int start = at;
    if (!finder.isAtBoundary())
        start = static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(at);
    int end = static_cast<int>(finder.toNextBoundary());
    if (start < 0)
        start = 0;
    // With no boundary ahead, the piece runs to the end: in "ab cd", words at 1 give 0 to 2.
    if (end <= at)
        end = length;
    return { start, end };
}

TextSegment textSegmentBefore(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    const int length = lengthOf(text);
    int start = textSegmentAt(text, boundary, offset).start;
    // At the end, the character query gives none, so the last character is found from the length:
    // "abc" at 3 gives 2 to 3.
    if (start < 0 && boundary == QAccessible::CharBoundary && offset == length)
        start = length;
    if (start <= 0)
        return {};
    return textSegmentAt(text, boundary, start - 1);
}

TextSegment textSegmentAfter(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset)
{
    const TextSegment at = textSegmentAt(text, boundary, offset);
    // The piece that reaches the end has none after it.
    if (at.start < 0 || at.end >= lengthOf(text))
        return {};
    return textSegmentAt(text, boundary, at.end);
}

} // namespace kanji
