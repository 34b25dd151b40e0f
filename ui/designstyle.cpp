#include "designstyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace kanji {

namespace {

// Fusion leaves this much room above a frame's outline, below its caption.
constexpr int FrameTopMargin = 3;

} // namespace

DesignStyle::DesignStyle()
    : QProxyStyle(QStyleFactory::create("Fusion"))
{ }

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool captioned = !box || box->isCheckable() || !box->title().isEmpty();
    const int top = captioned ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                    option->fontMetrics.height())
            + FrameTopMargin
                              : FrameTopMargin;
    const QRectF outline
        = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor back = option->palette.color(QPalette::Window);
    const QColor line = back.lightness() < 128 ? back.lighter(170) : back.darker(140);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(line);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(outline, 2, 2);
    painter->restore();
}

} // namespace kanji
