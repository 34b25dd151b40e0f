#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace kanji {

// The windows' colours form one scheme with the desktop's palette: the design's light
// steel blue with black text under a light palette, and a dark steel blue of the
// same hue with white text under a dark one. Every text colour below goes with
// the background named beside it. The functions read the application palette at
// each call, so after a palette change they give the new scheme.

/** Whether a palette is a dark one: its window colour darker than its text. */
bool isDarkPalette(const QPalette &palette);

/**
 * The background of both windows, their labels, frame and check boxes, of the
 * dictionary's search and sound buttons, and of a grid cell without highlight.
 */
QColor windowBackColor();

/** The text on windowBackColor(). */
QColor windowTextColor();

/** The highlight of a grid cell: plainly apart from windowBackColor(). */
QColor highlightColor();

/** The text on highlightColor(). */
QColor highlightTextColor();

/**
 * Gives the widget the scheme's background and text for its window and, for a
 * button, its button face; with highlight, a grid cell's highlight and its text.
 */
void setSchemeColours(QWidget *widget, bool highlight = false);

} // namespace kanji
