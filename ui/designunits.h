#pragma once

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QtMath>

namespace kanji {

// The windows are designed in twips, 1440 to an inch: 15 to a device-independent
// pixel at Qt's 96 of them to an inch. Every position and size of a control in
// the window code, the tests and the scenario files is in twips.
//
// A twip is converted at the DPI that the fonts are drawn at. With Qt's
// high-DPI scaling that is 96 (Qt scales the pixels themselves); where the
// scaling leaves the fonts at a higher DPI (scaling turned off, or a rounding
// policy that rounds 1.25 down to 1), the windows grow with their text.

inline constexpr double TwipsPerPixel = 15.0;

/** Device-independent pixels to a pixel of the design: the fonts' DPI over 96. */
inline double designPixelScale()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() / 96.0 : 1.0;
}

/** Twips to device-independent pixels, to the nearest pixel. */
inline int twipsToPixels(int twips)
{
    return qRound(twips * designPixelScale() / TwipsPerPixel);
}

/** A design rectangle in twips as device-independent pixels. */
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(
        twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

} // namespace kanji
