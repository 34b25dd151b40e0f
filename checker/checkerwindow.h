#pragma once

// The expression checker window (object name "Form2"), opened from the
// dictionary window and created at its first show.
//
//   CheckerWindow    lays out the cells and the verb panel and shows them
//   ExpressionGrid   splits the entry into the 62 cells and looks up a clicked cell
//   VerbPanel        makes the ticked verb forms with conjugateVerb
//
//   CellGrid         the widget of the cells, one stop of the Tab order (cellgrid.h)
//
// One click on a cell (or Space on it): CellGrid's handler calls
// ExpressionGrid::selectCell with the cell's index, which sets the highlight
// and the info line through the view; the Announcer then has a screen reader
// speak the info line, as it speaks what each button changed.
// "Back to Main" (and the close box) only emit a signal: the program switches
// windows.

#include "checker/expressiongrid.h"
#include "checker/verbpanel.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;

namespace kanji {

class Announcer;
class CellGrid;
class EntryBox;
class KanjiTable;
class FittingLabel;
class WrappingButton;

class CheckerWindow final : public QWidget, private ExpressionGridView, private VerbPanelView
{
    Q_OBJECT
public:
    explicit CheckerWindow(const KanjiTable &table, QWidget *parent = nullptr);

signals:
    void backToMainRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createGridControls();
    void connectGridButtons();
    void createCells();
    void createVerbPanel();
    void createFormRows(QWidget *frame);
    void setColours();
    void setTabOrderAndFocus();
    void pickCell(int cell);
    void announceLetters();
    void announceForms();
    QString pickedCellNews(int cell) const;

    std::string getEntryText() const override;
    void setEntryText(const std::string &text) override;
    void setCellText(int cell, const std::string &text) override;
    void setCellHighlight(int cell, bool on) override;
    void setInfoLine(const std::string &text) override;
    void showNotice(const std::string &text) override;
    std::optional<std::string> clipboardText() const override;

    std::string getVerbText() const override;
    FormBox formBox(VerbForm form) const override;
    void setFormResult(VerbForm form, const std::string &text) override;

    ExpressionGrid m_expressionGrid;
    VerbPanel m_verbPanel;
    WrappingButton *m_paste = nullptr; // Command3
    WrappingButton *m_split = nullptr; // Command1
    WrappingButton *m_back = nullptr; // Command5
    EntryBox *m_expression = nullptr; // Text1
    FittingLabel *m_infoLine = nullptr; // Label1
    CellGrid *m_cellGrid = nullptr; // the cells' Tab stop
    EntryBox *m_verb = nullptr; // Text2
    WrappingButton *m_runVerb = nullptr; // Command4
    std::array<QCheckBox *, VerbFormCount> m_formBoxes {}; // Check1..Check10
    std::array<FittingLabel *, VerbFormCount> m_formLabels {}; // Label5..Label14
    Announcer *m_announcer = nullptr;
};

} // namespace kanji
