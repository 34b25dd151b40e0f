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

} // namespace kanji
