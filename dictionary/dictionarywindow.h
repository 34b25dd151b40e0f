#pragma once

// The dictionary window (object name "Form1"), the first window on view.
//
//   DictionaryWindow   lays out the controls and shows the dictionary on them
//   DictionaryState    does every lookup, browsing step and readings toggle
//
// One click, "Search for the word": the button calls DictionaryState::searchWord,
// which reads Text1 through getEntryBoxText() and fills the labels through
// setSlotText(), or shows its notice through showNotice().
// "Check Expression" and "Exit" only emit a signal: the program switches windows
// and ends.

#include "dictionarystate.h"

#include <QMainWindow>

#include <map>

namespace kanji {

class EntryBox;
class KanjiTable;

class DictionaryWindow final : public QMainWindow, private DictionaryView
{
    Q_OBJECT
public:
    explicit DictionaryWindow(const KanjiTable &table, QWidget *parent = nullptr);

signals:
    void checkExpressionRequested();
    void exitRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls(QWidget *client);
    void createButtons(QWidget *client);
    void bindElements();
    void setColours();
    void setStartState();

    void setSlotText(DictionaryElement element, const std::string &text) override;
    std::string getEntryBoxText() const override;
    void setShown(DictionaryElement element, bool shown) override;
    void showNotice(const std::string &text) override;
    std::string askText(const std::string &prompt) override;

    QWidget *control(const char *name) const;

    DictionaryState m_state;
    EntryBox *m_entry = nullptr;
    std::map<DictionaryElement, QWidget *> m_elements;
};

} // namespace kanji
