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
// and ends. After each button the Announcer has a screen reader speak what the
// button changed.

#include "dictionary/dictionarystate.h"

#include <QMainWindow>

#include <map>
#include <set>

class QPushButton;

namespace kanji {

class Announcer;
class CaptionLabel;
class EntryBox;
class FittingLabel;
class KanjiTable;
class WrappingButton;

// The controls that the window's code reaches, by their design names. The
// captions that name no result have no entry.
struct DictionaryControls
{
    EntryBox *entry = nullptr; // Text1
    CaptionLabel *entryCaption = nullptr; // Label8
    CaptionLabel *answerCaption = nullptr; // Label7
    CaptionLabel *indonesianCaption = nullptr; // Label12
    CaptionLabel *numberCaption = nullptr; // Label14
    CaptionLabel *kanjiCaption = nullptr; // Label5
    CaptionLabel *levelCaption = nullptr; // Label17
    CaptionLabel *exampleCaption = nullptr; // Label10
    FittingLabel *kanjiSlot = nullptr; // Label1
    FittingLabel *answerSlot = nullptr; // Label2
    FittingLabel *onyomiSlot = nullptr; // Label3
    FittingLabel *exampleSlot = nullptr; // Label11
    FittingLabel *indonesianSlot = nullptr; // Label13
    FittingLabel *numberSlot = nullptr; // Label15
    FittingLabel *levelSlot = nullptr; // Label18
    WrappingButton *exit = nullptr; // Command1
    WrappingButton *search = nullptr; // Command2
    WrappingButton *sound = nullptr; // Command3
    WrappingButton *readings = nullptr; // Command4
    WrappingButton *englishToJapanese = nullptr; // Command5
    WrappingButton *japaneseToEnglish = nullptr; // Command6
    WrappingButton *browseUp = nullptr; // Command7
    WrappingButton *browseDown = nullptr; // Command8
    WrappingButton *indonesian = nullptr; // Command9
    WrappingButton *checkExpression = nullptr; // Command10
};

class DictionaryWindow final : public QMainWindow, private DictionaryView
{
    Q_OBJECT
public:
    /** The window's caption, the program's title: the start-up error dialog has it too. */
    static constexpr const char *Caption = "Tamsfield University: Online Kanji Learning Program";

    explicit DictionaryWindow(const KanjiTable &table, QWidget *parent = nullptr);

signals:
    void checkExpressionRequested();
    void exitRequested();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createLabels(QWidget *client);
    void createEntryBox(QWidget *client);
    void createButtons(QWidget *client);
    void orderTabs();
    void connectButtons();
    void bindElements();
    void setColours();
    void setStartState();
    void nameResults();
    void announceChanges(const QPushButton *button);
    QString recordPromptOutcome(const QPushButton *button) const;

    void setSlotText(DictionaryElement element, const std::string &text) override;
    std::string getEntryBoxText() const override;
    void setShown(DictionaryElement element, bool shown) override;
    void showNotice(const std::string &text) override;
    std::string askText(const std::string &prompt) override;

    DictionaryState m_state;
    DictionaryControls m_controls;
    std::map<DictionaryElement, QWidget *> m_elements;
    // What the button being handled changed, for the announcement after it.
    std::set<DictionaryElement> m_changed;
    std::set<DictionaryElement> m_hidden;
    // Whether the button being handled asked for a record number.
    bool m_askedForRecord = false;
    int m_recordCount = 0;
    Announcer *m_announcer = nullptr;
};

} // namespace kanji
