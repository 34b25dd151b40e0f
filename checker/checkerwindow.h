#pragma once

// The expression checker window (object name "Form2"), opened from the
// dictionary window and created at its first show.
//
//   CheckerWindow    lays out the grid and the verb panel and shows them
//   ExpressionGrid   splits the entry into the 62 cells and looks up a clicked cell
//   conjugateVerb    makes the ticked verb forms for the verb panel
//
// One click on a cell: the cell's handler calls ExpressionGrid::selectCell with
// the cell's index, which sets the highlight and the info line through the view.
// "Back to Main" (and the close box) only emit a signal: the program switches
// windows.

#include "expressiongrid.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace kanji {

class EntryBox;
class KanjiTable;
class FittingLabel;

class CheckerWindow final : public QWidget, private ExpressionGridView
{
    Q_OBJECT
public:
    static constexpr int CellCount = 62;

    explicit CheckerWindow(const KanjiTable &table, QWidget *parent = nullptr);

signals:
    void backToMainRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createGridControls();
    void createCells();
    void createVerbPanel();
    void setColours();
    void setTabOrderAndFocus();
    void runVerbPanel();

    std::string getEntryText() const override;
    void setEntryText(const std::string &text) override;
    void setCellText(int cell, const std::string &text) override;
    void setCellHighlight(int cell, bool on) override;
    void setInfoLine(const std::string &text) override;
    void showNotice(const std::string &text) override;
    std::optional<std::string> clipboardText() const override;

    ExpressionGrid m_grid;
    EntryBox *m_expression = nullptr;
    FittingLabel *m_infoLine = nullptr;
    EntryBox *m_verb = nullptr;
    std::array<QLabel *, CellCount> m_cells {};
    std::array<QCheckBox *, 10> m_formBoxes {};
    std::array<FittingLabel *, 10> m_formLabels {};
    std::array<bool, CellCount> m_highlighted {};
};

} // namespace kanji
