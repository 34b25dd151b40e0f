#pragma once

#include <QProxyStyle>

namespace kanji {

/** The focus ring's width, in device-independent pixels. */
inline constexpr int FocusRingWidth = 1;

/**
 * A solid ring of the width along the inside of the rectangle, its corners left
 * out: the keyboard focus, and the outline of a picked grid cell.
 */
void drawRing(QPainter *painter, const QRect &rect, const QColor &colour, int width);

// Fusion, with a frame drawn as a plain outline: the design gives a frame the
// window's colour inside, and Fusion's frame tints its inside, which set the
// verb results (painted in the window's colour) apart as darker boxes. Its
// standard icons are read from their files when first drawn, not when asked for:
// the menu bar asks for one at its creation (for the button that it shows only
// when its entries do not fit), and reading it would load every image format
// plugin at start.
//
// The keyboard focus is drawn on every control that has it, from the window's
// first show on (Fusion waits for the first Tab), as a thin solid ring in the
// control's text colour, clear of its text: on a button's or a text box's edge,
// around a check box's caption. Fusion's faint tint of the outline is hard to
// see. Dialog buttons show no icons, as the desktop's own dialogs.
class DesignStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr, QStyleHintReturn *returnData = nullptr) const override;

private:
    void drawFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace kanji
