#include "checker/cellgrid.h"

#include "ui/colourscheme.h"
#include "ui/designstyle.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace kanji {

namespace {

CellGrid *cellGridOf(const GridCell *cell)
{
    return qobject_cast<CellGrid *>(cell->parentWidget());
}

// A cell of the grid's list: its letter, its press action and selected state,
// the info line as its description while it is the picked one.
class CellInterface final : public QAccessibleWidget
{
public:
    explicit CellInterface(GridCell *cell)
        : QAccessibleWidget(cell, QAccessible::ListItem)
    { }

    GridCell *cell() const { return static_cast<GridCell *>(widget()); }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return cell()->text();
        case QAccessible::Description:
            if (const CellGrid *cellGrid = cellGridOf(cell()))
                return cellGrid->descriptionOf(cell()->index());
            return {};
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.selectable = true;
        state.selected = cell()->isHighlighted();
        const CellGrid *cellGrid = cellGridOf(cell());
        state.focused
            = cellGrid && cellGrid->hasFocus() && cellGrid->currentCell() == cell()->index();
        return state;
    }

    QStringList actionNames() const override { return { pressAction() }; }

    void doAction(const QString &action) override
    {
        if (CellGrid *cellGrid = cellGridOf(cell()); cellGrid && action == pressAction())
            cellGrid->pick(cell()->index());
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }
};

// The grid: a list of the cells that hold a letter, in their order, with the
// focused cell as its focus child.
class GridInterface final : public QAccessibleWidget
{
public:
    explicit GridInterface(CellGrid *cellGrid)
        : QAccessibleWidget(cellGrid, QAccessible::List)
    { }

    CellGrid *cellGrid() const { return static_cast<CellGrid *>(widget()); }

    int childCount() const override
    {
        int count = 0;
        while (count < ExpressionGrid::CellCount && cellGrid()->holdsLetter(count))
            ++count;
        return count;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(cellGrid()->cell(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *cell = child ? qobject_cast<const GridCell *>(child->object()) : nullptr;
        if (!cell || cellGridOf(cell) != cellGrid() || !cellGrid()->holdsLetter(cell->index()))
            return -1;
        return cell->index();
    }

    QAccessibleInterface *focusChild() const override
    {
        if (cellGrid()->hasFocus() && cellGrid()->currentCell() >= 0)
            return child(cellGrid()->currentCell());
        return QAccessibleWidget::focusChild();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        return state;
    }
};

QAccessibleInterface *gridFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(GridCell::staticMetaObject.className()))
        return new CellInterface(static_cast<GridCell *>(object));
    if (className == QLatin1String(CellGrid::staticMetaObject.className()))
        return new GridInterface(static_cast<CellGrid *>(object));
    return nullptr;
}

void notify(QObject *object, QAccessible::Event kind)
{
    QAccessibleEvent event(object, kind);
    QAccessible::updateAccessibility(&event);
}

} // namespace

GridCell::GridCell(int index, QWidget *parent)
    : QLabel(parent)
    , m_index(index)
{
    setObjectName("Label2");
    setProperty("index", index);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setSchemeColours(this);
}

void GridCell::setHighlighted(bool on)
{
    const bool changed = on != m_highlighted;
    m_highlighted = on;
    setSchemeColours(this, on);
    update();
    if (changed) {
        QAccessible::State selected;
        selected.selected = true;
        QAccessibleStateChangeEvent event(this, selected);
        QAccessible::updateAccessibility(&event);
    }
}

void GridCell::setFocusShown(bool shown)
{
    if (shown == m_focusShown)
        return;
    m_focusShown = shown;
    update();
}

void GridCell::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// A cell's outline, and the room between it and the letter.
constexpr int OutlineWidth = 1;
constexpr int LetterInset = OutlineWidth + 2;
// Letters that reach as far up, down and across their square as any: a cell
// fits their ink.
constexpr const char16_t *WidestLetters[] = { u"\u9B31", u"\u4E80", u"\u79C1" };

// The ink box that holds every one of the widest letters, from the baseline.
QRectF letterInk(const QFont &font)
{
    const QFontMetricsF metrics(font);
    QRectF ink;
    for (const char16_t *letter : WidestLetters)
        ink |= metrics.tightBoundingRect(QString::fromUtf16(letter));
    return ink;
}

// The cell's font at the largest size, at most its own, at which every letter
// fits the box.
QFont fittedLetterFont(QFont font, const QSize &box)
{
    const double design = font.pointSizeF();
    for (int step = 0; design - step * 0.5 > 1; ++step) {
        font.setPointSizeF(design - step * 0.5);
        const QRectF ink = letterInk(font);
        if (ink.height() <= box.height() && ink.width() <= box.width())
            break;
    }
    return font;
}

} // namespace

// The letter is drawn in one size in every cell, centred, with the window's
// colour between it and the highlight's outline. The highlight is set apart
// from a plain cell by that outline in the window's text colour as well as by
// its white; the focus ring, on the cell's edge, is twice as thick.
void GridCell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect box = rect().adjusted(LetterInset, LetterInset, -LetterInset, -LetterInset);
    const QFont letterFont = fittedLetterFont(font(), box.size());
    const QFontMetricsF metrics(letterFont);
    const QRectF ink = letterInk(letterFont);
    painter.setFont(letterFont);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(box.left() + (box.width() - metrics.horizontalAdvance(text())) / 2,
                         box.top() + qFloor((box.height() - ink.height()) / 2) - ink.top()),
        text());
    if (m_highlighted)
        drawRing(&painter, rect(), windowTextColor(), OutlineWidth);
    if (m_focusShown)
        drawRing(&painter, rect(), windowTextColor(), 2 * OutlineWidth);
}

CellGrid::CellGrid(const ExpressionGrid &expressionGrid, QWidget *parent)
    : QWidget(parent)
    , m_expressionGrid(expressionGrid)
{
    QAccessible::installFactory(gridFactory);
    setObjectName("grid");
    // A stop of the Tab order only: a click on a cell picks it and leaves the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void CellGrid::addCell(GridCell *cell)
{
    m_cells.at(static_cast<size_t>(cell->index())) = cell;
    connect(cell, &GridCell::clicked, this, [this, index = cell->index()] { pick(index); });
}

void CellGrid::setCurrentCell(int cell)
{
    if (cell < -1 || cell >= ExpressionGrid::CellCount)
        return;
    m_current = cell;
    showFocus();
    if (hasFocus() && m_current >= 0)
        notify(m_cells.at(static_cast<size_t>(m_current)), QAccessible::Focus);
}

QString CellGrid::descriptionOf(int cell) const
{
    if (cell < 0 || cell >= ExpressionGrid::CellCount || !m_infoLine
        || !m_cells.at(static_cast<size_t>(cell))->isHighlighted())
        return {};
    return m_infoLine->text();
}

void CellGrid::pick(int cell)
{
    if (cell < 0 || cell >= ExpressionGrid::CellCount)
        return;
    m_current = cell;
    showFocus();
    emit cellPicked(cell);
    notify(m_cells.at(static_cast<size_t>(cell)), QAccessible::DescriptionChanged);
}

bool CellGrid::holdsLetter(int cell) const
{
    return cell >= 0 && cell < ExpressionGrid::CellCount
        && !m_expressionGrid.letter(cell + 1).empty();
}

void CellGrid::lettersChanged()
{
    notify(this, QAccessible::ObjectReorder);
}

void CellGrid::keyPressEvent(QKeyEvent *event)
{
    using Move = ExpressionGrid::CellMove;
    const auto move
        = [this](Move step) { setCurrentCell(m_expressionGrid.cellAfterMove(m_current, step)); };
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        move(Move::Previous);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        move(Move::Next);
        break;
    case Qt::Key_Home:
        move(Move::First);
        break;
    case Qt::Key_End:
        move(Move::Last);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_current >= 0)
            pick(m_current);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The focus comes back to the cell it left, or to the nearest that still holds
// a letter after a new split; to the first letter the first time.
void CellGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The grid's own focus is told after this handler: the cell's comes after
    // it, so that a screen reader ends on the cell. The analyzer takes the slot
    // object that Qt keeps for the timer, and deletes once it has run, for a leak.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    QTimer::singleShot(0, this, &CellGrid::tellFocusedCell);
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    using Move = ExpressionGrid::CellMove;
    int cell = m_current;
    if (cell < 0)
        cell = m_expressionGrid.cellAfterMove(-1, Move::First);
    else if (m_expressionGrid.letter(cell + 1).empty())
        cell = m_expressionGrid.cellAfterMove(cell, Move::Previous);
    m_current = cell;
    showFocus();
}

void CellGrid::tellFocusedCell()
{
    if (hasFocus() && m_current >= 0)
        notify(m_cells.at(static_cast<size_t>(m_current)), QAccessible::Focus);
}

void CellGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    showFocus();
}

void CellGrid::showFocus()
{
    const bool focused = hasFocus();
    for (GridCell *cell : m_cells) {
        if (cell)
            cell->setFocusShown(focused && cell->index() == m_current);
    }
}

} // namespace kanji
