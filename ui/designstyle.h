#pragma once

#include <QProxyStyle>

namespace kanji {

// Fusion, with a frame drawn as a plain outline: the design gives a frame the
// window's colour inside, and Fusion's frame tints its inside, which set the
// verb results (painted in the window's colour) apart as darker boxes.
class DesignStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
};

} // namespace kanji
