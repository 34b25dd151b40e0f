#pragma once

#include "checker/expressiongrid.h"

#include <QLabel>

#include <array>

namespace kanji {

class CellGrid;

// One cell of the checker (object name "Label2", property "index"): its letter,
// its highlight and the keyboard focus ring.
class GridCell final : public QLabel
{
    Q_OBJECT
public:
    GridCell(int index, QWidget *parent);

    int index() const { return m_index; }
    /** White with an outline in the window's text colour, or the window's colour. */
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }
    /** Whether the keyboard focus ring is drawn on the cell. */
    void setFocusShown(bool shown);
    bool isFocusShown() const { return m_focusShown; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
    bool m_highlighted = false;
    bool m_focusShown = false;
};

// The cells' parent and one stop of the Tab order: the arrows, Home and End move
// the focus over the cells that hold a letter, Space or Enter picks the focused
// cell as a click does. To assistive technology it is a list of those cells.
class CellGrid final : public QWidget
{
    Q_OBJECT
public:
    /** Lies over the rectangle that holds all the cells. */
    CellGrid(const ExpressionGrid &expressionGrid, QWidget *parent);

    /** Makes the cell, one of the grid's children, answer to clicks. */
    void addCell(GridCell *cell);
    GridCell *cell(int index) const { return m_cells.at(static_cast<size_t>(index)); }

    /** The cell with the keyboard focus while the grid has it; -1: none. */
    int currentCell() const { return m_current; }
    /** Moves the keyboard focus to the cell, as a click on it does. */
    void setCurrentCell(int cell);

    /** What a picked cell is described by: the info line. */
    void setDescriptionSource(QLabel *infoLine) { m_infoLine = infoLine; }
    /** The info line while the cell is highlighted, else nothing. */
    QString descriptionOf(int cell) const;

    /** Picks the cell as a click does. */
    void pick(int cell);

    /** Whether the last split put a letter in the cell. */
    bool holdsLetter(int cell) const;
    /** Tells assistive technology that a split changed which cells hold letters. */
    void lettersChanged();

signals:
    /** The learner picked the cell, by a click, Space, Enter or the press action. */
    void cellPicked(int cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void showFocus();
    void tellFocusedCell();

    const ExpressionGrid &m_expressionGrid;
    std::array<GridCell *, ExpressionGrid::CellCount> m_cells {};
    QLabel *m_infoLine = nullptr;
    int m_current = -1;
};

} // namespace kanji
