#include "designstyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace kanji {

namespace {

// Fusion leaves this much room above a frame's outline, below its caption.
constexpr int FrameTopMargin = 3;

// The focus ring's width in pixels.
constexpr int FocusWidth = 2;

// The ring in the colour of the control's own text, which stands apart from its
// face as the text does.
void drawFocusRing(const QRect &rect, const QColor &colour, QPainter *painter)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const QRect r = rect;
    painter->drawRect(QRect(r.left(), r.top(), r.width(), FocusWidth));
    painter->drawRect(QRect(r.left(), r.bottom() + 1 - FocusWidth, r.width(), FocusWidth));
    painter->drawRect(QRect(r.left(), r.top(), FocusWidth, r.height()));
    painter->drawRect(QRect(r.right() + 1 - FocusWidth, r.top(), FocusWidth, r.height()));
    painter->restore();
}

QPalette::ColorRole textRole(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QCheckBox *>(widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

} // namespace

DesignStyle::DesignStyle()
    : QProxyStyle(QStyleFactory::create("Fusion"))
{ }

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_FrameGroupBox:
        drawFrame(option, painter, widget);
        return;
    case PE_FrameFocusRect:
        // Asked for only while the control has the focus; drawn whether or not
        // the focus came by the keyboard.
        drawFocusRing(option->rect, option->palette.color(textRole(widget)), painter);
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawFocusRing(option->rect.adjusted(1, 1, -1, -1),
                option->palette.color(QPalette::Text), painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
}

void DesignStyle::drawFrame(
    const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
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
