#pragma once

#include <QFont>

namespace kanji {

// The design's faces are Windows fonts: each maps to installed faces of a like
// build that show the same letters.

/**
 * Maps the design faces to installed ones for every font made afterwards; once,
 * before the first window.
 */
void installDesignFaces();

/** A font by its design face, which installDesignFaces() maps to an installed one. */
QFont designFont(const char *family, double pointSize, bool bold = false);

/**
 * Whether every design face that shows Japanese text draws each of the letters,
 * from the face it maps to or from any installed face that Qt falls back to:
 * false when some letter would be drawn as an empty box.
 */
bool japaneseFacesShow(const QString &letters);

} // namespace kanji
