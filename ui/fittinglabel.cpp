/*
 * Paints its own plain text from a FittedText layout instead of letting QLabel draw it, and lets
 * the user select and copy that text. fitted() rebuilds the layout lazily, only when the text, the
 * uncovered area or the ceiling differ from the cached one; forgetLayout() drops both caches when
 * a setting, the font or the size changes. Labels joined by shareOnePointSize() share one Column,
 * and each takes as its ceiling the smallest size any member fits at alone. The selection is kept
 * in text positions and mapped to drawn positions across an ellipsis by toDrawn() and toText().
 * The constructor installs an accessibility factory that gives screen readers a ResultInterface
 * for each label.
 */
#include "ui/fittinglabel.h"

#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>

#include <algorithm>

namespace kanji {

namespace {

bool isBlank(QChar c)
{
    // The same two blanks that FittedText breaks lines at, so a double-clicked word ends where a
    // line can end.
    return c == u' ' || c == QChar(0x3000);
}

// Where the check box draws its caption's baseline, in its own coordinates: the
// style centres the caption's line in the box's contents.
qreal captionBaseline(const QWidget *checkBox)
{
    QStyleOptionButton option;
    option.initFrom(checkBox);
    if (const auto *button = qobject_cast<const QAbstractButton *>(checkBox))
        option.text = button->text();
    const QRect contents
        = checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox);
    const QFontMetricsF metrics(checkBox->font());
    // The line is centred in the contents: with contents top 2, height 20, ascent 12 and descent
    // 4, the margin is (20 - 16) / 2 = 2 and the baseline lies at 2 + 2 + 12 = 16.
    return contents.top() + (contents.height() - metrics.ascent() - metrics.descent()) / 2
        + metrics.ascent();
}

// A result: its text, labelled by its caption, so that a screen reader says
// both ("The Kunyomi: warui"), and reads the caption once in a line of the
// window; on view while its window is when it stays in view.
class ResultInterface final : public QAccessibleWidget
{
public:
    explicit ResultInterface(FittingLabel *result)
        : QAccessibleWidget(result, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        // Only the name is changed; every other text comes from QAccessibleWidget.
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        if (widget()->isHidden() && staysInView(widget()))
            return {};
        return resultText(widget());
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override
    {
        // The caption alone labels it, not the frame around the verb results.
        auto relations = QAccessibleWidget::relations(
            static_cast<QAccessible::Relation>(match & ~QAccessible::Label));
        // With no caption, or when Label is not asked for, the label relation is left out.
        QWidget *caption = resultCaption(widget());
        if (caption && (match & QAccessible::Label))
            relations.append(
                { QAccessible::queryAccessibleInterface(caption), QAccessible::Label });
        return relations;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QWidget *parent = widget()->parentWidget();
        // The widget's own visibility is overridden only when its parent is shown; otherwise the
        // base state stands.
        if (staysInView(widget()) && parent && parent->isVisible()) {
            state.invisible = false;
            state.offscreen = false;
        }
        return state;
    }
};

QAccessibleInterface *fittingLabelFactory(const QString &className, QObject *object)
{
    // The class name is compared exactly, so subclasses and other widgets get nullptr and fall
    // through to the other factories.
    if (className == QLatin1String(FittingLabel::staticMetaObject.className()))
        return new ResultInterface(static_cast<FittingLabel *>(object));
    return nullptr;
}

} // namespace

FittingLabel::FittingLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    QAccessible::installFactory(fittingLabelFactory);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

FittingLabel::~FittingLabel() = default;

void FittingLabel::setCoveredRows(int rows)
{
    // A negative count is taken as 0, so textRect() never grows below the contents.
    m_coveredRows = std::max(0, rows);
    forgetLayout();
}

void FittingLabel::setOneLine(bool oneLine)
{
    m_oneLine = oneLine;
    forgetLayout();
}

// Fitting and clipping both use this rectangle: contents 40 pixels high with 6 covered rows leave
// 34.
QRect FittingLabel::textRect() const
{
    return contentsRect().adjusted(0, 0, 0, -m_coveredRows);
}

void FittingLabel::alignBaselineWith(QWidget *checkBox)
{
    m_baselineOf = checkBox;
    // Only the origin of the drawn text moves, so the fitted layout is kept and only repainted.
    update();
}

void FittingLabel::shareOnePointSize(const QList<FittingLabel *> &labels)
{
    // A fresh list for these labels; it holds QPointers, so a deleted label turns null and the
    // loops over it skip it.
    auto column = std::make_shared<Column>();
    for (FittingLabel *label : labels) {
        column->append(label);
        label->m_column = column;
        // The ceiling changes with the column, so each label lays its text out again on its next
        // paint.
        label->forgetLayout();
    }
}

void FittingLabel::forgetLayout()
{
    m_fitted.reset();
    m_alone.reset();
    update();
}

// The size of the label's text fitted alone. A new one can change the size of
// the whole column: the others are drawn again.
double FittingLabel::ownPointSize() const
{
    const QString full = text();
    const QSize area = textRect().size();
    // The font is not in this key, which is why a FontChange has to go through forgetLayout().
    if (!m_alone || m_alone->text() != full || m_alone->area() != area) {
        const FittedText::Lines lines
            = m_oneLine ? FittedText::Lines::One : FittedText::Lines::Many;
        m_alone = std::make_unique<FittedText>(full, font(), area, lines);
        if (m_column) {
            for (const QPointer<FittingLabel> &other : *m_column) {
                if (other && other != this)
                    other->update();
            }
        }
    }
    return m_alone->pointSize();
}

const FittedText &FittingLabel::fitted() const
{
    double ceiling = FittedText::NoCeiling;
    if (m_column) {
        for (const QPointer<FittingLabel> &member : *m_column) {
            // This label counts as well: members fitting alone at 12, 10.5 and 11 points are all
            // drawn at 10.5 or less, smaller only for a label that does not fit at 10.5.
            if (member)
                ceiling = std::min(ceiling, member->ownPointSize());
        }
    }
    const QString full = text();
    const QSize area = textRect().size();
    // A changed ceiling, from any member's new text or size, also rebuilds the layout.
    if (!m_fitted || m_fitted->text() != full || m_fitted->area() != area
        || m_fitted->ceiling() != ceiling) {
        const FittedText::Lines lines
            = m_oneLine ? FittedText::Lines::One : FittedText::Lines::Many;
        m_fitted = std::make_unique<FittedText>(full, font(), area, lines, ceiling);
    }
    return *m_fitted;
}

// The top left of the first line: on the check box caption's baseline when
// aligned with one, as far as the rectangle allows.
QPointF FittingLabel::textOrigin() const
{
    const QRect area = textRect();
    const QTextLayout &layout = fitted().layout();
    // Without a check box, or with no lines to draw, the text starts at the top left.
    if (!m_baselineOf || layout.lineCount() == 0)
        return area.topLeft();
    // The caption's baseline is taken from the check box's coordinates to this label's through
    // global coordinates.
    const qreal baseline
        = mapFromGlobal(m_baselineOf->mapToGlobal(QPointF(0, captionBaseline(m_baselineOf)))).y();
    // The upper bound keeps the whole layout inside, and std::max keeps it no lower than the top
    // when the layout is taller. With top 0, bottom 39, layout height 30, baseline 25 and ascent
    // 12: 13 is clamped to 10.
    const qreal top = std::clamp(baseline - layout.lineAt(0).ascent(), qreal(area.top()),
        std::max(qreal(area.top()), area.bottom() + 1 - layout.boundingRect().height()));
    return QPointF(area.left(), top);
}

bool FittingLabel::textFits() const
{
    return fitted().fits();
}

double FittingLabel::fittedPointSize() const
{
    return fitted().pointSize();
}

QStringList FittingLabel::drawnLines() const
{
    return fitted().lines();
}

// A selection belongs to the text it was made in: a new text has none.
std::pair<int, int> FittingLabel::selectedRange() const
{
    if (m_selection.text != text())
        return { 0, 0 };
    return { m_selection.anchor, m_selection.cursor };
}

QString FittingLabel::selection() const
{
    const auto [anchor, cursor] = selectedRange();
    // The anchor may lie after the cursor, as after a drag to the left; the smaller end and the
    // distance give the selected text.
    return text().mid(std::min(anchor, cursor), std::abs(cursor - anchor));
}

void FittingLabel::selectAll()
{
    select(0, static_cast<int>(text().size()));
}

void FittingLabel::copy() const
{
    const QString selected = selection();
    // An empty selection leaves the clipboard as it was.
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

void FittingLabel::select(int anchor, int cursor)
{
    const int count = static_cast<int>(text().size());
    // Both ends are clamped, so a step past either end of the text stays put; the text is recorded
    // so that selectedRange() forgets this selection once the text changes.
    m_selection = { text(), std::clamp(anchor, 0, count), std::clamp(cursor, 0, count) };
    update();
}

bool FittingLabel::selectableByMouse() const
{
    return textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
}

bool FittingLabel::selectableByKeyboard() const
{
    return textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
}

int FittingLabel::positionAt(const QPoint &point) const
{
    const FittedText &laidOut = fitted();
    const QTextLayout &lines = laidOut.layout();
    if (lines.lineCount() == 0)
        return 0;
    const QPointF local = point - textOrigin();
    int line = 0;
    // Points above the first line land on it, and points below the last line land on the last.
    while (line + 1 < lines.lineCount() && lines.lineAt(line).rect().bottom() <= local.y())
        ++line;
    // xToCursor() answers in drawn positions: with a text of 100 characters elided to (10, 5),
    // drawn position 11, just after the ellipsis, is text position 95.
    return laidOut.toText(lines.lineAt(line).xToCursor(local.x()));
}

bool FittingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((selectableByMouse() || selectableByKeyboard())
            && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))) {
            // Accepting the override sends these keys to keyPressEvent() instead of a shortcut of
            // the window.
            key->accept();
            return true;
        }
    }
    // A tooltip set on the label takes precedence; the full text is offered only when it cannot be
    // shown whole.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !textFits()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void FittingLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    QLabel::changeEvent(event);
}

void FittingLabel::resizeEvent(QResizeEvent *event)
{
    forgetLayout();
    QLabel::resizeEvent(event);
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    const FittedText &laidOut = fitted();
    QPainter painter(this);
    // The clip keeps the text out of the covered rows and cuts off what does not fit at the floor
    // size.
    painter.setClipRect(textRect());
    painter.setPen(palette().color(foregroundRole()));
    const auto [anchor, cursor] = selectedRange();
    const int start = laidOut.toDrawn(std::min(anchor, cursor), false);
    // Ends within the elided middle fall before the ellipsis for the start and after it for the
    // end: selecting 20 to 50 of the text above highlights the ellipsis alone.
    const int end = laidOut.toDrawn(std::max(anchor, cursor), true);
    QList<QTextLayout::FormatRange> selections;
    if (end > start) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = end - start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(range);
    }
    laidOut.layout().draw(&painter, textOrigin(), selections);
}

void FittingLabel::mousePressEvent(QMouseEvent *event)
{
    // Ignored events go on to the parent.
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int position = positionAt(event->position().toPoint());
    // Shift extends from the old anchor; after a change of text that anchor is 0.
    const int anchor = selectedRange().first;
    select(event->modifiers().testFlag(Qt::ShiftModifier) ? anchor : position, position);
}

void FittingLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || !event->buttons().testFlag(Qt::LeftButton)) {
        event->ignore();
        return;
    }
    select(selectedRange().first, positionAt(event->position().toPoint()));
}

void FittingLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only where the platform has a primary selection is the selected text put there.
    if (clipboard->supportsSelection() && !selection().isEmpty())
        clipboard->setText(selection(), QClipboard::Selection);
}

void FittingLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QString full = text();
    int first = positionAt(event->position().toPoint());
    int last = first;
    // The word runs out to the nearest blanks: in "ab cd", a click at position 4 selects 3 to 5,
    // "cd"; a click between two blanks selects nothing.
    while (first > 0 && !isBlank(full[first - 1]))
        --first;
    while (last < full.size() && !isBlank(full[last]))
        ++last;
    select(first, last);
}

void FittingLabel::keyPressEvent(QKeyEvent *event)
{
    const bool byMouse = selectableByMouse();
    const bool byKeyboard = selectableByKeyboard();
    const int end = static_cast<int>(text().size());
    const auto [anchor, cursor] = selectedRange();
    // Copy and Select All work for text selectable by mouse alone; moving and extending need
    // keyboard selection.
    if ((byMouse || byKeyboard) && event->matches(QKeySequence::Copy))
        copy();
    else if ((byMouse || byKeyboard) && event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (byKeyboard && event->matches(QKeySequence::SelectNextChar))
        select(anchor, cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::SelectPreviousChar))
        select(anchor, cursor - 1);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectStartOfLine)
            || event->matches(QKeySequence::SelectStartOfDocument)))
        select(anchor, 0);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectEndOfLine)
            || event->matches(QKeySequence::SelectEndOfDocument)))
        select(anchor, end);
    else if (byKeyboard && event->matches(QKeySequence::MoveToNextChar))
        select(cursor + 1, cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::MoveToPreviousChar))
        select(cursor - 1, cursor - 1);
    else
        event->ignore();
}

// The menu that a selectable text offers elsewhere on the desktop: Copy and Select All.
void FittingLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!selectableByMouse() && !selectableByKeyboard()) {
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    // The menu frees itself once closed, so repeated right clicks do not pile up menus under the
    // label.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(tr("&Copy"));
    copyAction->setObjectName("edit-copy");
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!selection().isEmpty());
    // With the label as context, the connection ends when the label is destroyed.
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu->addSeparator();
    QAction *allAction = menu->addAction(tr("Select All"));
    allAction->setObjectName("select-all");
    allAction->setShortcut(QKeySequence::SelectAll);
    allAction->setEnabled(!text().isEmpty());
    connect(allAction, &QAction::triggered, this, [this] { selectAll(); });
    // popup() returns at once; the menu runs on its own.
    menu->popup(event->globalPos());
}

} // namespace kanji
