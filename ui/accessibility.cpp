#include "ui/accessibility.h"

#include "ui/fittinglabel.h"
#include "ui/widgets.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

namespace kanji {

namespace {

const char *const CaptionProperty = "kanjiResultCaption";
const char *const StaysInViewProperty = "kanjiStaysInView";
const char *const ShownStateProperty = "kanjiShownState";

QWidget *captionOf(const QWidget *result)
{
    return qobject_cast<QWidget *>(result->property(CaptionProperty).value<QObject *>());
}

bool staysInView(const QWidget *result)
{
    return result->property(StaysInViewProperty).toBool();
}

QString captionText(const QWidget *caption)
{
    if (const auto *label = qobject_cast<const QLabel *>(caption))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(caption))
        return button->text();
    return {};
}

// A result: its text, labelled by its caption, so that a screen reader says
// both ("The Kunyomi: warui"), and reads the caption once in a line of the
// window; on view while its window is when it stays in view.
class ResultInterface final : public QAccessibleWidget
{
public:
    explicit ResultInterface(QWidget *result)
        : QAccessibleWidget(result, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (widget()->isHidden() && staysInView(widget()))
            return {};
        const auto *label = qobject_cast<const QLabel *>(widget());
        return label ? label->text() : QString();
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        // The caption alone labels it, not the frame around the verb results.
        auto relations = QAccessibleWidget::relations(
            static_cast<QAccessible::Relation>(match & ~QAccessible::Label));
        QWidget *caption = captionOf(widget());
        if (caption && (match & QAccessible::Label))
            relations.append(
                { QAccessible::queryAccessibleInterface(caption), QAccessible::Label });
        return relations;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget *parent = widget()->parentWidget();
        if (staysInView(widget()) && parent && parent->isVisible()) {
            state.invisible = false;
            state.offscreen = false;
        }
        return state;
    }
};

// A button: pressed by its action; one that shows and hides results reads as a
// toggle, pressed while they are shown.
class ToggleInterface final : public QAccessibleWidget
{
public:
    explicit ToggleInterface(QAbstractButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return button()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QVariant shown = widget()->property(ShownStateProperty);
        if (shown.isValid()) {
            state.checkable = true;
            state.checked = shown.toBool();
        }
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

class AnnouncerInterface final : public QAccessibleWidget
{
public:
    explicit AnnouncerInterface(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *resultFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // By class, not by the properties that name a result or a toggle: Qt may
    // ask for a control's interface while the window still builds it.
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<Announcer *>(widget));
    if (className == QLatin1String(FittingLabel::staticMetaObject.className()))
        return new ResultInterface(widget);
    if (className == QLatin1String(WrappingButton::staticMetaObject.className()))
        return new ToggleInterface(static_cast<QAbstractButton *>(widget));
    return nullptr;
}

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

void installResultAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(resultFactory);
        return true;
    }();
    (void)installed;
}

void setResultCaption(QWidget *result, QWidget *caption, bool stays)
{
    result->setProperty(CaptionProperty, QVariant::fromValue<QObject *>(caption));
    result->setProperty(StaysInViewProperty, stays);
}

QString resultName(const QWidget *result)
{
    if (result->isHidden() && staysInView(result))
        return {};
    const auto *label = qobject_cast<const QLabel *>(result);
    QString text = label ? label->text().trimmed() : QString();
    const QWidget *caption = captionOf(result);
    if (!caption)
        return text;
    return (captionText(caption) + ' ' + text).trimmed();
}

void resultChanged(QWidget *result)
{
    QAccessibleEvent event(result, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void setShownState(QAbstractButton *button, bool shown)
{
    const bool changed = button->property(ShownStateProperty).toBool() != shown;
    button->setProperty(ShownStateProperty, shown);
    if (changed) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(button, checked);
        QAccessible::updateAccessibility(&event);
    }
}

void pressOnlyWithSpace(QAbstractButton *button)
{
    button->installEventFilter(new SpaceOnly(button));
}

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

// Coming into view is what a screen reader speaks a notification for; the new
// name goes out first, so that it is the one read.
void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    m_message = text;
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
}

} // namespace kanji
