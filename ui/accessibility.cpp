#include "ui/accessibility.h"

#include "ui/entrybox.h"
#include "ui/fittinglabel.h"
#include "ui/textsegments.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>

namespace kanji {

namespace {

const char *const CaptionProperty = "kanjiResultCaption";
const char *const StaysInViewProperty = "kanjiStaysInView";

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

// A result's text; none while it shows its design name ("Label5"), which
// stands in the design for a result not yet made.
QString shownText(const QWidget *result)
{
    const auto *label = qobject_cast<const QLabel *>(result);
    if (!label || label->text() == label->objectName())
        return {};
    return label->text();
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
        return shownText(widget());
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

// The entry box: Qt's own line edit interface, with text boundaries found by
// one step of QTextBoundaryFinder each way from the offset. (Qt 6.4's own search
// never ends for a text that starts with anything but a letter of a word.)
class EntryBoxInterface final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface
{
public:
    explicit EntryBoxInterface(EntryBox *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    { }

    EntryBox *box() const { return static_cast<EntryBox *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind == QAccessible::Value)
            box()->setWholeText(text);
        else
            QAccessibleWidget::setText(kind, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The text and its caret and selection.
    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset)
            return {};
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            box()->setSelection(startOffset, endOffset - startOffset);
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        box()->setCursorPosition(endIndex);
        box()->setCursorPosition(startIndex);
    }
    QRect characterRect(int offset) const override { return box()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }

    // The character, word, sentence or line at, before and after an offset;
    // -2 is the caret.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentAt(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentBefore(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
        int *endOffset) const override
    {
        return answer(
            textSegmentAfter(box()->text(), boundary, caretOr(offset)), startOffset, endOffset);
    }

    // Editing, as typing does: cut to what the box holds.
    void deleteText(int startOffset, int endOffset) override
    {
        box()->setWholeText(box()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        box()->setWholeText(box()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        box()->setWholeText(box()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    int caretOr(int offset) const { return offset == -2 ? box()->cursorPosition() : offset; }

    QString answer(TextSegment segment, int *startOffset, int *endOffset) const
    {
        *startOffset = segment.start;
        *endOffset = segment.end;
        if (segment.start < 0)
            return {};
        return box()->text().mid(segment.start, segment.end - segment.start);
    }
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
    // By class, not by the properties that name a result: Qt may
    // ask for a control's interface while the window still builds it.
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerInterface(static_cast<Announcer *>(widget));
    if (className == QLatin1String(FittingLabel::staticMetaObject.className()))
        return new ResultInterface(widget);
    if (className == QLatin1String(EntryBox::staticMetaObject.className()))
        return new EntryBoxInterface(static_cast<EntryBox *>(widget));
    return nullptr;
}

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
    QString text = shownText(result).trimmed();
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

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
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
