#pragma once

#include <QProxyStyle>

namespace kanji {

// Fusion, with a frame drawn as a plain outline: the design gives a frame the
// window's colour inside, and Fusion's frame tints its inside, which set the
// verb results (painted in the window's colour) apart as darker boxes. Its
// standard icons are read from their files when first drawn, not when asked for:
// the menu bar asks for one at its creation (for the button that it shows only
// when its entries do not fit), and reading it would load every image format
// plugin at start.
//
// The keyboard focus is drawn on every control that has it, from the window's
// first show on (Fusion waits for the first Tab), as a solid ring in the
// control's text colour: Fusion's faint tint of the outline is hard to see.
class DesignStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;

private:
    void drawFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace kanji
