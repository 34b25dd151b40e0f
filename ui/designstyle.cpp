/*
 * Implements the Fusion-based proxy style. drawPrimitive sends group-box frames to drawFrame,
 * which draws a plain rounded outline below the caption. It draws the focus ring with drawRing,
 * placed by focusRingRect and coloured by textRole. standardIcon hands back an icon whose engine
 * asks the Fusion base style only on first paint or measure, then keeps the result. styleHint
 * turns off dialog-button icons, and every other case falls through to Fusion.
 */
#include "ui/designstyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QIconEngine>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <optional>

namespace kanji {

namespace {

// Fusion leaves this much room above a frame's outline, below its caption.
constexpr int FrameTopMargin = 3;

// Where the ring goes: on a button's edge, over its outline, and around a check
// box's caption (with the room the style leaves beside it) from the box's top
// to its foot, so that it never touches a letter.
QRect focusRingRect(const QRect &styleRect, const QWidget *widget)
{
    // The check-box test must come before the button test, since QCheckBox is itself a
    // QAbstractButton. The ring keeps the style's horizontal span but runs from y 0 to the
    // widget's full height.
    if (qobject_cast<const QCheckBox *>(widget))
        return QRect(styleRect.left(), 0, styleRect.width(), widget->height());
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->rect();
    return styleRect;
}

// Picks the palette role the ring is painted in: Text for line edits, ButtonText for buttons other
// than check boxes, and WindowText for check boxes and anything else, whose text sits on the
// window.
QPalette::ColorRole textRole(const QWidget *widget)
{
    if (qobject_cast<const QLineEdit *>(widget))
        return QPalette::Text;
    if (qobject_cast<const QAbstractButton *>(widget) && !qobject_cast<const QCheckBox *>(widget))
        return QPalette::ButtonText;
    return QPalette::WindowText;
}

// A standard icon of the style, asked of Fusion when it is first drawn or measured.
class DeferredIconEngine final : public QIconEngine
{
public:
    DeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QWidget *widget)
        : m_style(style)
        , m_which(which)
        , m_widget(widget)
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // A clone copies the cache as it stands, so one made after the first draw does not ask the
    // style again.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // Asks the style on the first call from any override and caches the answer. QPointer reads as
    // null once the style or widget is deleted, so a style gone before the first draw yields an
    // empty icon.
    QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which, nullptr, m_widget) : QIcon();
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QPointer<const QWidget> m_widget;
    std::optional<QIcon> m_icon;
};

} // namespace

// Four bars of the given width, with the corner squares left unpainted. For rect (0,0,10,10) and
// width 1, the top bar covers x 1 to 8 at y 0, and the right bar covers x 9, y 1 to 8. QRect's
// bottom() and right() are one short of the edge, hence the +1. Antialiasing is off so the bars
// sit on whole pixels, and save/restore hands the painter back unchanged.
void drawRing(QPainter *painter, const QRect &rect, const QColor &colour, int width)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    const QRect &r = rect;
    painter->drawRect(QRect(r.left() + width, r.top(), r.width() - 2 * width, width));
    painter->drawRect(
        QRect(r.left() + width, r.bottom() + 1 - width, r.width() - 2 * width, width));
    painter->drawRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width));
    painter->drawRect(QRect(r.right() + 1 - width, r.top() + width, width, r.height() - 2 * width));
    painter->restore();
}

DesignStyle::DesignStyle()
    : QProxyStyle(QStyleFactory::create("Fusion"))
{ }

QIcon DesignStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // An icon asked for with an option is drawn at once for that option.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Built on baseStyle(), which is Fusion, and not on this proxy, whose standardIcon without an
    // option would only return another deferred icon.
    return QIcon(new DeferredIconEngine(baseStyle(), standardIcon, widget));
}

int DesignStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    // A zero here makes QDialogButtonBox leave its buttons without icons.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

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
        drawRing(painter, focusRingRect(option->rect, widget),
            option->palette.color(textRole(widget)), FocusRingWidth);
        return;
    case PE_PanelLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion paints the panel first, so the ring lies over its edge. It uses the same Text
        // role that textRole gives a line edit.
        if (option->state & State_HasFocus)
            drawRing(painter, option->rect, option->palette.color(QPalette::Text), FocusRingWidth);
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
    // Any widget that is not a QGroupBox is treated as captioned. A group box counts as
    // uncaptioned only when it has no title and no check box.
    const bool captioned = !box || box->isCheckable() || !box->title().isEmpty();
    // The caption band is the taller of the indicator and a text line, plus the margin. With an
    // indicator of 14 and a font height of 17, the outline starts at y 20.
    const int top = captioned ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                    option->fontMetrics.height())
            + FrameTopMargin
                              : FrameTopMargin;
    const QRectF outline
        = QRectF(option->rect.adjusted(0, top, 0, 0)).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor back = option->palette.color(QPalette::Window);
    // A dark window (lightness below 128) gets a lighter outline, and a light one gets a darker
    // outline, so the line shows on either.
    const QColor line = back.lightness() < 128 ? back.lighter(170) : back.darker(140);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(line);
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(outline, 2, 2);
    painter->restore();
}

} // namespace kanji
