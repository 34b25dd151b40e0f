#include "dictionarywindow.h"

#include "colourscheme.h"
#include "designfonts.h"
#include "designunits.h"
#include "dialogs.h"
#include "entrybox.h"
#include "fittinglabel.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>

namespace kanji {

namespace {

const char *const HelpText
    = "Do you know that the most frequently used kanji (1945) consist of: (A) 152 basic form "
      "(single unit) Kanji (B) 483 Semantic compound Kanji (kanji with similar meaning based "
      "on "
      "its classifiers/parts), (C) 1310 Phonetic compound Kanji (Kanji with same/similar "
      "pronounciation based on its left/right/up/down part or bushu)? By remembering the "
      "onyomi "
      "reading of Phonetic compound Kanji, you can easily guess the pronounciation of almost "
      "67 "
      "% of them!";

struct LabelDesign
{
    const char *name;
    const char *caption;
    int left, top, width, height;
    const char *font; // nullptr: the window's default font
    double pointSize;
    bool bold;
    bool centred;
};

// From the top of the window down.
const LabelDesign Labels[] = {
    { "Label6", "English-Japanese Kanji Dictionary", 0, 240, 7095, 975, "Tahoma", 20.25, true,
        true },
    { "Label9", "Version 1.01 (245 kanji of level 3 and 4)", 1320, 840, 3375, 255, nullptr, 0,
        false, true },
    { "Label4", "© TU", 4920, 840, 735, 255, nullptr, 0, false, false },
    { "Label8", "Enter the English word:", 240, 2640, 1815, 255, nullptr, 0, false, false },
    { "Label14", "Record number:", 240, 3000, 1215, 255, nullptr, 0, false, false },
    { "Label15", "", 1560, 3000, 615, 255, nullptr, 0, false, false },
    { "Label1", "", 2520, 3240, 1215, 855, "MS Gothic", 24, false, false },
    { "Label5", "The Kanji and its onyomi:", 240, 3360, 1935, 375, nullptr, 0, false, false },
    { "Label3", "", 3840, 3360, 1455, 375, "IMSIMayfield", 12, false, false },
    { "Label17", "Kanji level:", 240, 3840, 975, 255, nullptr, 0, false, false },
    { "Label18", "", 1200, 3840, 495, 255, nullptr, 0, false, false },
    { "Label7", "The Kunyomi:", 240, 4200, 1815, 255, nullptr, 0, false, false },
    { "Label2", "", 2280, 4200, 3015, 375, "IMSIMayfield", 12, false, false },
    { "Label10", "Example(s) on Onyomi:", 240, 4800, 1935, 375, nullptr, 0, false, false },
    { "Label11", "", 2280, 4800, 2895, 735, "MS Gothic", 12, false, false },
    { "Label12", "The word in Indonesian:", 240, 5640, 1815, 375, nullptr, 0, false, false },
    { "Label13", "", 2280, 5640, 2655, 375, "IMSIMayfield", 12, false, false },
    { "Label16", "NOTE: ( ) on kunyomi indicates intransitif verb/jidoushi", 240, 6240, 4695, 255,
        nullptr, 0, false, false },
};

// The record slots: their texts fit their boxes; all but the Indonesian word can
// be selected and copied.
const QStringList ResultSlots
    = { "Label1", "Label15", "Label18", "Label2", "Label3", "Label11", "Label13" };

struct ButtonDesign
{
    const char *name;
    const char *caption;
    int left, top, width, height;
};

const ButtonDesign Buttons[] = {
    { "Command1", "Exit", 5400, 5640, 1335, 615 },
    { "Command2", "Search for the word", 4800, 2640, 1935, 375 },
    { "Command3", "Hear the kunyomi sound", 5400, 3240, 1335, 735 },
    { "Command4", "Show/hide Onyomi, Kunyomi, Example", 5400, 4080, 1335, 855 },
    { "Command5", "English to Japanese", 240, 1440, 975, 615 },
    { "Command6", "Japanese to English", 1320, 1440, 855, 615 },
    { "Command7", "Browse Up", 2400, 1440, 1215, 255 },
    { "Command8", "Browse Down", 2400, 1800, 1215, 255 },
    { "Command9", "Show/hide the word in Indonesian", 4800, 2040, 1935, 495 },
    { "Command10", "Check Expression", 4800, 1440, 1935, 495 },
};

const char *const TabOrder[] = { "Command1", "Command2", "Text1", "Command3", "Command4",
    "Command5", "Command6", "Command7", "Command8", "Command9", "Command10" };

} // namespace

DictionaryWindow::DictionaryWindow(const KanjiTable &table, QWidget *parent)
    : QMainWindow(parent)
    , m_state(table, *this)
{
    setObjectName("Form1");
    setWindowTitle("Tamsfield University: Online Kanji Learning Program");
    QAction *help = menuBar()->addAction("Help");
    help->setObjectName("Help");
    connect(help, &QAction::triggered, this, [this] { showNotice(HelpText); });

    auto *client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(twipsRect(0, 0, 7200, 6825).size());
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createControls(client);
    createButtons(client);
    bindElements();
    setColours();
    setStartState();
}

// The client area and what stands on it take the window colour and its text;
// the search and sound buttons take it for their face too.
void DictionaryWindow::setColours()
{
    setSchemeColours(centralWidget());
    for (const char *name : { "Command2", "Command3" })
        setSchemeColours(control(name));
}

bool DictionaryWindow::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        setColours();
    return handled;
}

void DictionaryWindow::createControls(QWidget *client)
{
    for (const LabelDesign &design : Labels) {
        const QString name = QString::fromLatin1(design.name);
        QLabel *label = nullptr;
        if (ResultSlots.contains(name)) {
            auto *result = new FittingLabel(design.caption, client);
            if (name != "Label13")
                result->setTextInteractionFlags(
                    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            label = result;
        } else {
            label = new DesignLabel(design.caption, client);
        }
        label->setObjectName(design.name);
        label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        if (design.font)
            label->setFont(designFont(design.font, design.pointSize, design.bold));
        if (design.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    m_entry = new EntryBox(client);
    m_entry->setObjectName("Text1");
    m_entry->setGeometry(twipsRect(2280, 2640, 2415, 375));
    m_entry->setFont(designFont("IMSIMayfield", 12));
}

void DictionaryWindow::createButtons(QWidget *client)
{
    for (const ButtonDesign &design : Buttons) {
        auto *button = new WrappingButton(design.caption, client);
        button->setObjectName(design.name);
        button->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
    }
    QWidget *previous = nullptr;
    for (const char *name : TabOrder) {
        QWidget *next = control(name);
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }

    auto clicked = [this](const char *name, auto slot) {
        connect(static_cast<QPushButton *>(control(name)), &QPushButton::clicked, this, slot);
    };
    clicked("Command2", [this] { m_state.searchWord(); });
    clicked("Command5", [this] { m_state.selectEnglishToJapanese(); });
    clicked("Command6", [this] { m_state.selectJapaneseToEnglish(); });
    clicked("Command7", [this] { m_state.browseUp(); });
    clicked("Command8", [this] { m_state.browseDown(); });
    clicked("Command4", [this] { m_state.toggleReadings(); });
    clicked("Command10", [this] { emit checkExpressionRequested(); });
    clicked("Command1", [this] { emit exitRequested(); });
}

void DictionaryWindow::bindElements()
{
    using E = DictionaryElement;
    m_elements = {
        { E::EntryBox, m_entry },
        { E::KanjiSlot, control("Label1") },
        { E::AnswerSlot, control("Label2") },
        { E::OnyomiSlot, control("Label3") },
        { E::ExampleSlot, control("Label11") },
        { E::IndonesianSlot, control("Label13") },
        { E::NumberSlot, control("Label15") },
        { E::LevelSlot, control("Label18") },
        { E::EntryCaption, control("Label8") },
        { E::AnswerCaption, control("Label7") },
        { E::SoundButton, control("Command3") },
        { E::ReadingsButton, control("Command4") },
    };
}

// Labels and buttons start with their design captions; the rest of the start
// state is what the learner sees before any click.
void DictionaryWindow::setStartState()
{
    for (const char *name :
        { "Command3", "Command9", "Label12", "Label13", "Label2", "Label3", "Label11" })
        control(name)->hide();
    control("Command1")->setFocus();
}

void DictionaryWindow::closeEvent(QCloseEvent *event)
{
    // The close box ends the program, as "Exit" does.
    event->ignore();
    emit exitRequested();
}

QWidget *DictionaryWindow::control(const char *name) const
{
    return centralWidget()->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
}

void DictionaryWindow::setSlotText(DictionaryElement element, const std::string &text)
{
    const QString value = QString::fromStdString(text);
    QWidget *widget = m_elements.at(element);
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(value);
    else
        m_entry->setWholeText(value);
}

std::string DictionaryWindow::getEntryBoxText() const
{
    return m_entry->text().toStdString();
}

void DictionaryWindow::setShown(DictionaryElement element, bool shown)
{
    m_elements.at(element)->setVisible(shown);
}

void DictionaryWindow::showNotice(const std::string &text)
{
    kanji::showNotice(this, QString::fromStdString(text));
}

std::string DictionaryWindow::askText(const std::string &prompt)
{
    return kanji::askText(this, QString::fromStdString(prompt)).toStdString();
}

} // namespace kanji
