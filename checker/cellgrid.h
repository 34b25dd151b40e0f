#pragma once

// The 62 cells of the checker window and the one stop of the Tab order that
// holds them.
//
//   GridCell   one cell (object name "Label2", property "index"): its letter, its
//              highlight (white, outlined in the text colour) and the keyboard
//              focus ring
//   CellGrid   the Tab stop behind the cells: the arrows, Home and End move the
//              focus over the cells that hold a letter, Space or Enter picks the
//              focused cell as a click does
//
// To assistive technology the grid is a list whose items are the cells, named
// by their letters, each with a "press" action that picks it and the selected
// state while highlighted; the picked cell's description is the info line.

#include "checker/expressiongrid.h"

#include <QLabel>

#include <array>

namespace kanji {

class CellGrid;

class GridCell final : public QLabel
{
    Q_OBJECT
public:
    GridCell(int index, QWidget *parent);

    int index() const { return m_index; }
    /** The grid that holds the cell; null until CellGrid::addCell. */
    CellGrid *grid() const { return m_grid; }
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
    friend class CellGrid;

    int m_index;
    CellGrid *m_grid = nullptr;
    bool m_highlighted = false;
    bool m_focusShown = false;
};

class CellGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int CellCount = ExpressionGrid::CellCount;

    /** Lies behind the cells, over the rectangle that holds them all. */
    CellGrid(const ExpressionGrid &grid, QWidget *parent);

    /** Makes the cell one of the grid's; the cells lie on top of it. */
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

    /** Installs the grid's, the cells' and the checker window's interfaces, once. */
    static void installAccessibility();

signals:
    /** The learner picked the cell, by a click, Space, Enter or the press action. */
    void cellPicked(int cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    void showFocus();

    const ExpressionGrid &m_grid;
    std::array<GridCell *, CellCount> m_cells {};
    QLabel *m_infoLine = nullptr;
    int m_current = -1;
};

} // namespace kanji
