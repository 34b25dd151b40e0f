#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

namespace kanji {

namespace {

const char *const CaptionProperty = "kanjiResultCaption";
const char *const StaysInViewProperty = "kanjiStaysInView";

QString captionText(const QWidget *caption)
{
    if (const auto *label = qobject_cast<const QLabel *>(caption))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(caption))
        return button->text();
    return {};
}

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

QAccessibleInterface *announcerFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

void setResultCaption(QWidget *result, QWidget *caption, bool stays)
{
    result->setProperty(CaptionProperty, QVariant::fromValue<QObject *>(caption));
    result->setProperty(StaysInViewProperty, stays);
}

QWidget *resultCaption(const QWidget *result)
{
    return qobject_cast<QWidget *>(result->property(CaptionProperty).value<QObject *>());
}

bool staysInView(const QWidget *result)
{
    return result->property(StaysInViewProperty).toBool();
}

// None while it shows its design name ("Label5"), which stands in the design
// for a result not yet made.
QString resultText(const QWidget *result)
{
    const auto *label = qobject_cast<const QLabel *>(result);
    if (!label || label->text() == label->objectName())
        return {};
    return label->text();
}

QString resultName(const QWidget *result)
{
    if (result->isHidden() && staysInView(result))
        return {};
    QString text = resultText(result).trimmed();
    const QWidget *caption = resultCaption(result);
    if (!caption)
        return text;
    return (captionText(caption) + ' ' + text).trimmed();
}

void notifyResultChanged(QWidget *result)
{
    QAccessibleEvent event(result, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    QAccessible::installFactory(announcerFactory);
    setObjectName("announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
    m_outOfView.setSingleShot(true);
    m_outOfView.setInterval(0);
    connect(&m_outOfView, &QTimer::timeout, this, &QWidget::hide);
}

// Coming into view is what a screen reader speaks a notification for; the new
// name goes out first, so that it is the one read. Out of view again once the
// event is out, it is never read twice.
void Announcer::announce(const QString &text)
{
    if (text.isEmpty())
        return;
    m_message = text;
    hide();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    show();
    m_outOfView.start();
}

} // namespace kanji
