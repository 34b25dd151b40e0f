#include "ui/widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace kanji {

namespace {

// Swallows Enter and Escape on a button, so that a desktop whose buttons take
// Enter (GTK's) presses none.
class SpaceOnly final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto *key = static_cast<QKeyEvent *>(event);
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_Escape:
                key->ignore();
                return true;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void pressOnlyWithSpace(QAbstractButton *button)
{
    button->installEventFilter(new SpaceOnly(button));
}

// Qt's interface of a button takes its role (push button or check box) when it
// is first asked for, which setting the caption does: checkable comes first.
WrappingButton::WrappingButton(const QString &caption, QWidget *parent, Kind kind)
    : QPushButton(parent)
{
    setCheckable(kind == Kind::Toggle);
    setText(caption);
    pressOnlyWithSpace(this);
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.state &= ~QStyle::State_On;
    // The focus is drawn below, the style's own way, whether or not it came by
    // the keyboard: Fusion shows it only after a Tab, and faintly.
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (focused) {
        QStyleOptionFocusRect ring;
        ring.initFrom(this);
        ring.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, ring);
    }
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, QPalette::ButtonText));
    painter.drawText(rect().adjusted(3, 1, -3, -1), Qt::AlignCenter | Qt::TextWordWrap, text());
}

CaptionLabel::CaptionLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace kanji
