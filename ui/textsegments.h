#pragma once

#include <QAccessible>
#include <QString>

namespace kanji {

// The pieces of a one-line text that assistive technology asks for: the
// character (grapheme), word, sentence or line at an offset, and the ones
// before and after it. Every answer takes one pass of QTextBoundaryFinder over
// the text, whatever it holds.

/** [start, end) of a piece of the text; -1, -1: none. */
struct TextSegment
{
    int start = -1;
    int end = -1;

    bool operator==(const TextSegment &) const = default;
};

/**
 * The piece that holds `offset` (start <= offset < end). At the end of the text,
 * the last word, sentence or line (no character). None outside the text.
 */
TextSegment textSegmentAt(const QString &text, QAccessible::TextBoundaryType boundary, int offset);

/** The piece that ends where the one at `offset` starts (the last at the very end). */
TextSegment textSegmentBefore(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset);

/** The piece that starts where the one at `offset` ends. */
TextSegment textSegmentAfter(
    const QString &text, QAccessible::TextBoundaryType boundary, int offset);

} // namespace kanji
