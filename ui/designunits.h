#pragma once

#include <QRect>
#include <QtMath>

namespace kanji {

// The windows are designed in twips, 15 to a device-independent pixel: every
// position and size of a control in the window code, the tests and the scenario
// files is in twips.

inline constexpr double TwipsPerPixel = 15.0;

/** Twips to device-independent pixels, to the nearest pixel. */
inline int twipsToPixels(int twips)
{
    return qRound(twips / TwipsPerPixel);
}

/** A design rectangle in twips as device-independent pixels. */
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace kanji
