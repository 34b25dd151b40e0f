/*
 * Builds the dictionary's main window from two design tables of labels and buttons, then serves as
 * the DictionaryView through which DictionaryState fills and shows its elements. Each
 * DictionaryElement is bound to one widget, so the state never touches a widget directly. A button
 * click first empties the per-click records (m_changed, m_hidden, m_askedForRecord), then runs its
 * state action, whose setSlotText, setShown and askText calls fill those records. Last,
 * announceChanges turns them into one sentence for the Announcer. The constructor's steps run in a
 * fixed order, because the later steps read the control pointers that the create steps store.
 */
#include "dictionary/dictionarywindow.h"

#include "table/kanjitable.h"
#include "ui/accessibility.h"
#include "ui/colourscheme.h"
#include "ui/designfonts.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"
#include "ui/entrybox.h"
#include "ui/fittinglabel.h"
#include "ui/widgets.h"

#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>

namespace kanji {

namespace {

// Shown by the Help menu action and by F1.
const char *const HelpText
    = "Do you know that the most frequently used kanji (1945) consist of: (A) 152 basic form "
      "(single unit) Kanji (B) 483 Semantic compound Kanji (kanji with similar meaning based on "
      "its classifiers/parts), (C) 1310 Phonetic compound Kanji (Kanji with same/similar "
      "pronounciation based on its left/right/up/down part or bushu)? By remembering the onyomi "
      "reading of Phonetic compound Kanji, you can easily guess the pronounciation of almost 67 "
      "% of them!";

// One row of the label design: a row with resultSlot becomes a FittingLabel, any other row a
// CaptionLabel, and at most one of the two members is set.
struct LabelDesign
{
    // Becomes the label's object name.
    const char *name;
    const char *caption;
    // Design units, turned into a pixel rectangle by twipsRect.
    int left, top, width, height;
    const char *font; // nullptr: the window's default font
    // Read only when font is set.
    double pointSize;
    bool bold;
    // Centred rows are aligned to the top and centred across.
    bool centred;
    // The control's entry, if the code reaches it: a result slot fits its text,
    // a caption is plain.
    FittingLabel *DictionaryControls::*resultSlot;
    CaptionLabel *DictionaryControls::*captionLabel;
};

using C = DictionaryControls;

// From the top of the window down.
const LabelDesign Labels[] = {
    { "Label6", "English-Japanese Kanji Dictionary", 0, 240, 7095, 975, "Tahoma", 20.25, true, true,
        nullptr, nullptr },
    { "Label9", "Version 1.01 (245 kanji of level 3 and 4)", 1320, 840, 3375, 255, nullptr, 0,
        false, true, nullptr, nullptr },
    { "Label4", "© TU", 4920, 840, 735, 255, nullptr, 0, false, false, nullptr, nullptr },
    { "Label8", "Enter the English word:", 240, 2640, 1815, 255, nullptr, 0, false, false, nullptr,
        &C::entryCaption },
    { "Label14", "Record number:", 240, 3000, 1215, 255, nullptr, 0, false, false, nullptr,
        &C::numberCaption },
    { "Label15", "", 1560, 3000, 615, 255, nullptr, 0, false, false, &C::numberSlot, nullptr },
    { "Label1", "", 2520, 3240, 1215, 855, "MS Gothic", 24, false, false, &C::kanjiSlot, nullptr },
    { "Label5", "The Kanji and its onyomi:", 240, 3360, 1935, 375, nullptr, 0, false, false,
        nullptr, &C::kanjiCaption },
    { "Label3", "", 3840, 3360, 1455, 375, "IMSIMayfield", 12, false, false, &C::onyomiSlot,
        nullptr },
    { "Label17", "Kanji level:", 240, 3840, 975, 255, nullptr, 0, false, false, nullptr,
        &C::levelCaption },
    { "Label18", "", 1200, 3840, 495, 255, nullptr, 0, false, false, &C::levelSlot, nullptr },
    { "Label7", "The Kunyomi:", 240, 4200, 1815, 255, nullptr, 0, false, false, nullptr,
        &C::answerCaption },
    { "Label2", "", 2280, 4200, 3015, 375, "IMSIMayfield", 12, false, false, &C::answerSlot,
        nullptr },
    { "Label10", "Example(s) on Onyomi:", 240, 4800, 1935, 375, nullptr, 0, false, false, nullptr,
        &C::exampleCaption },
    { "Label11", "", 2280, 4800, 2895, 735, "MS Gothic", 12, false, false, &C::exampleSlot,
        nullptr },
    { "Label12", "The word in Indonesian:", 240, 5640, 1815, 375, nullptr, 0, false, false, nullptr,
        &C::indonesianCaption },
    { "Label13", "", 2280, 5640, 2655, 375, "IMSIMayfield", 12, false, false, &C::indonesianSlot,
        nullptr },
    { "Label16", "NOTE: ( ) on kunyomi indicates intransitif verb/jidoushi", 240, 6240, 4695, 255,
        nullptr, 0, false, false, nullptr, nullptr },
};

// One row of the button design; every row names the control member that receives the button.
struct ButtonDesign
{
    const char *name;
    const char *caption;
    int left, top, width, height;
    WrappingButton *DictionaryControls::*control;
};

// Creation order only: orderTabs sets the keyboard order separately.
const ButtonDesign Buttons[] = {
    { "Command1", "Exit", 5400, 5640, 1335, 615, &C::exit },
    { "Command2", "Search for the word", 4800, 2640, 1935, 375, &C::search },
    { "Command3", "Hear the kunyomi sound", 5400, 3240, 1335, 735, &C::sound },
    { "Command4", "Show/hide Onyomi, Kunyomi, Example", 5400, 4080, 1335, 855, &C::readings },
    { "Command5", "English to Japanese", 240, 1440, 975, 615, &C::englishToJapanese },
    { "Command6", "Japanese to English", 1320, 1440, 855, 615, &C::japaneseToEnglish },
    { "Command7", "Browse Up", 2400, 1440, 1215, 255, &C::browseUp },
    { "Command8", "Browse Down", 2400, 1800, 1215, 255, &C::browseDown },
    { "Command9", "Show/hide the word in Indonesian", 4800, 2040, 1935, 495, &C::indonesian },
    { "Command10", "Check Expression", 4800, 1440, 1935, 495, &C::checkExpression },
};

} // namespace

// m_state only keeps references to the table and to this window, so it may be built before any
// control exists.
DictionaryWindow::DictionaryWindow(const KanjiTable &table, QWidget *parent)
    : QMainWindow(parent)
    , m_state(table, *this)
    , m_recordCount(table.recordCount())
{
    setObjectName("Form1");
    setWindowTitle(Caption);
    // A menu-bar action rather than a menu, so one click shows the notice.
    QAction *help = menuBar()->addAction("Help");
    help->setObjectName("Help");
    // The keyboard's way to the notice; the caption keeps no mnemonic.
    help->setShortcut(Qt::Key_F1);
    connect(help, &QAction::triggered, this, [this] { showNotice(HelpText); });

    auto *client = new QWidget(this);
    client->setObjectName("client");
    // The client area's fixed size, from the same design units as the controls on it.
    client->setFixedSize(twipsRect(0, 0, 7200, 6825).size());
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // Fixes the window's size to its content, so the window cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The three create steps must come first: orderTabs, connectButtons, bindElements and
    // nameResults all read the pointers they store in m_controls.
    createLabels(client);
    createEntryBox(client);
    createButtons(client);
    orderTabs();
    connectButtons();
    // setSlotText and setShown look widgets up with m_elements.at, so no state call may reach them
    // before this binding.
    bindElements();
    nameResults();
    setColours();
    setStartState();
    // Needed only by announceChanges, which runs after a click, so it can be created last.
    m_announcer = new Announcer(client);
}

// The client area and what stands on it take the window colour and its text;
// the search and sound buttons take it for their face too.
void DictionaryWindow::setColours()
{
    setSchemeColours(centralWidget());
    setSchemeColours(m_controls.search);
    setSchemeColours(m_controls.sound);
}

bool DictionaryWindow::event(QEvent *event)
{
    // The base class handles the event first; after a change of the application palette the scheme
    // colours are set again so that they follow it.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        setColours();
    return handled;
}

void DictionaryWindow::createLabels(QWidget *client)
{
    // Labels are parented to client, which owns them; captions with no entry in DictionaryControls
    // are created but not kept.
    for (const LabelDesign &design : Labels) {
        QLabel *label = nullptr;
        if (design.resultSlot) {
            // The design caption is empty for every result slot, so slots start blank.
            auto *result = new FittingLabel(design.caption, client);
            // Every record slot but the Indonesian word can be selected and copied.
            if (design.resultSlot != &C::indonesianSlot)
                result->setTextInteractionFlags(
                    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            // Stores the label through the row's pointer to member, e.g. Label15 into
            // m_controls.numberSlot.
            m_controls.*design.resultSlot = result;
            label = result;
        } else {
            auto *caption = new CaptionLabel(design.caption, client);
            if (design.captionLabel)
                m_controls.*design.captionLabel = caption;
            label = caption;
        }
        label->setObjectName(design.name);
        label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        // Without a design font the label keeps the font it inherits.
        if (design.font)
            label->setFont(designFont(design.font, design.pointSize, design.bold));
        if (design.centred)
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

void DictionaryWindow::createEntryBox(QWidget *client)
{
    // Text1, the one editable element, bound to DictionaryElement::EntryBox.
    m_controls.entry = new EntryBox(client);
    m_controls.entry->setObjectName("Text1");
    m_controls.entry->setGeometry(twipsRect(2280, 2640, 2415, 375));
    m_controls.entry->setFont(designFont("IMSIMayfield", 12));
}

void DictionaryWindow::createButtons(QWidget *client)
{
    // Every button is stored; only the readings button is a toggle.
    for (const ButtonDesign &design : Buttons) {
        // Checked while the readings are shown, so that a screen reader tells
        // whether they are.
        const auto kind = design.control == &C::readings ? WrappingButton::Kind::Toggle
                                                         : WrappingButton::Kind::Push;
        auto *button = new WrappingButton(design.caption, client, kind);
        button->setObjectName(design.name);
        button->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
        m_controls.*design.control = button;
    }
}

// The keyboard order: Exit, then search and the entry box, then the remaining buttons.
void DictionaryWindow::orderTabs()
{
    const C &c = m_controls;
    QWidget *const order[] = { c.exit, c.search, c.entry, c.sound, c.readings, c.englishToJapanese,
        c.japaneseToEnglish, c.browseUp, c.browseDown, c.indonesian, c.checkExpression };
    // Each pass links a widget to the one after it, so the loop starts at the second.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Each click handler resets the per-click records before its action, so the announcement names
// only what that click changed.
void DictionaryWindow::connectButtons()
{
    // The clicked button is captured too, so announceChanges and recordPromptOutcome know which
    // one ran.
    const auto clicked = [this](QPushButton *button, auto slot) {
        connect(button, &QPushButton::clicked, this, [this, button, slot] {
            m_changed.clear();
            m_hidden.clear();
            m_askedForRecord = false;
            slot();
            announceChanges(button);
        });
    };
    clicked(m_controls.search, [this] { m_state.searchWord(); });
    clicked(m_controls.englishToJapanese, [this] { m_state.selectEnglishToJapanese(); });
    clicked(m_controls.japaneseToEnglish, [this] { m_state.selectJapaneseToEnglish(); });
    clicked(m_controls.browseUp, [this] { m_state.browseUp(); });
    clicked(m_controls.browseDown, [this] { m_state.browseDown(); });
    clicked(m_controls.readings, [this] { m_state.toggleReadings(); });
    clicked(m_controls.checkExpression, [this] { emit checkExpressionRequested(); });
    clicked(m_controls.exit, [this] { emit exitRequested(); });
}

// Binds each of the twelve DictionaryElements to its widget; an element missing here would make
// m_elements.at throw std::out_of_range.
void DictionaryWindow::bindElements()
{
    using E = DictionaryElement;
    const C &c = m_controls;
    m_elements = {
        { E::EntryBox, c.entry },
        { E::KanjiSlot, c.kanjiSlot },
        { E::AnswerSlot, c.answerSlot },
        { E::OnyomiSlot, c.onyomiSlot },
        { E::ExampleSlot, c.exampleSlot },
        { E::IndonesianSlot, c.indonesianSlot },
        { E::NumberSlot, c.numberSlot },
        { E::LevelSlot, c.levelSlot },
        { E::EntryCaption, c.entryCaption },
        { E::AnswerCaption, c.answerCaption },
        { E::SoundButton, c.sound },
        { E::ReadingsButton, c.readings },
    };
}

// Each result is read with its caption ("The Kunyomi: warui"), and the entry box
// by the caption before it, which follows the direction. The readings that the
// learner shows and hides stay known to a screen reader while hidden, empty.
void DictionaryWindow::nameResults()
{
    const C &c = m_controls;
    // Ties the entry caption to the entry box, which takes its name from that caption.
    c.entryCaption->setBuddy(c.entry);
    setResultCaption(c.numberSlot, c.numberCaption);
    setResultCaption(c.kanjiSlot, c.kanjiCaption);
    // The onyomi shares Label5, "The Kanji and its onyomi:", with the kanji.
    setResultCaption(c.onyomiSlot, c.kanjiCaption, true);
    setResultCaption(c.levelSlot, c.levelCaption);
    setResultCaption(c.answerSlot, c.answerCaption, true);
    setResultCaption(c.exampleSlot, c.exampleCaption, true);
    setResultCaption(c.indonesianSlot, c.indonesianCaption);
}

// The record as the learner sees it, kanji first, with the word that the box
// now holds ("The English word: bad"); then the new direction, the readings
// that went out of view, or where an answer to the record-number prompt leads.
void DictionaryWindow::announceChanges(const QPushButton *button)
{
    using E = DictionaryElement;
    const C &c = m_controls;
    QStringList parts;
    // An element is spoken only if this click changed it, it is visible within the client area,
    // and its text is not blank.
    const auto addResults = [&](std::initializer_list<E> elements) {
        for (E element : elements) {
            QWidget *slot = m_elements.at(element);
            // Every element passed here is a result slot, a FittingLabel and so a QLabel, so the
            // cast does not yield null.
            const auto *label = qobject_cast<const QLabel *>(slot);
            if (m_changed.count(element) && slot->isVisibleTo(centralWidget())
                && !label->text().trimmed().isEmpty())
                parts.append(resultName(slot));
        }
    };
    addResults({ E::KanjiSlot, E::NumberSlot, E::LevelSlot });
    // The box's caption asks for what it holds: "Enter the English word:".
    QString asked = c.entryCaption->text();
    // "Enter the English word:" becomes "the English word", and the line below capitalises it to
    // "The English word: bad".
    asked.remove(QRegularExpression("^Enter |:$"));
    if (m_changed.count(E::EntryBox) && !c.entry->text().trimmed().isEmpty())
        parts.append(asked.left(1).toUpper() + asked.mid(1) + ": " + c.entry->text().trimmed());
    addResults({ E::AnswerSlot, E::OnyomiSlot, E::ExampleSlot });
    // The entry caption changes when the direction changes, or when browsing (showRecord) brings
    // back the English caption; so any button but Japanese to English names English to Japanese,
    // e.g. "English to Japanese. Enter the English word".
    if (m_changed.count(E::EntryCaption)) {
        const WrappingButton *direction
            = button == c.japaneseToEnglish ? c.japaneseToEnglish : c.englishToJapanese;
        parts.append(direction->text() + ". Enter " + asked);
    }
    // The onyomi slot stands for the three readings, which toggleReadings hides together; other
    // hidden elements are not spoken.
    if (m_hidden.count(E::OnyomiSlot))
        parts.append(c.readings->text() + ": hidden");
    if (m_askedForRecord)
        parts.append(recordPromptOutcome(button));
    // An empty list gives an empty announcement.
    m_announcer->announce(parts.join(". "));
}

// The record that the next step the same way shows, after an answer to the
// record-number prompt.
QString DictionaryWindow::recordPromptOutcome(const QPushButton *button) const
{
    const bool up = button == m_controls.browseUp;
    // e.g. Browse Up at the last of 245 records with Cancel keeps record 245, so next is 246, past
    // the table, and the prompt is said to come again.
    const int next = m_state.currentRecord() + (up ? 1 : -1);
    if (next < 1 || next > m_recordCount)
        return "No record chosen: " + button->text() + " asks again";
    return button->text() + " shows record " + QString::number(next) + " next";
}

// Labels and buttons start with their design captions; the rest of the start
// state is what the learner sees before any click.
void DictionaryWindow::setStartState()
{
    const C &c = m_controls;
    // Start hidden: the sound button, the Indonesian button, caption and word, and the three
    // readings.
    for (QWidget *control : std::initializer_list<QWidget *> { c.sound, c.indonesian,
             c.indonesianCaption, c.indonesianSlot, c.answerSlot, c.onyomiSlot, c.exampleSlot })
        control->hide();
    // Unchecked, matching the hidden readings.
    c.readings->setChecked(false);
    c.exit->setFocus();
    m_changed.clear();
}

void DictionaryWindow::closeEvent(QCloseEvent *event)
{
    // The close box ends the program, as "Exit" does.
    event->ignore();
    emit exitRequested();
}

void DictionaryWindow::setSlotText(DictionaryElement element, const std::string &text)
{
    const QString value = QString::fromStdString(text);
    // Throws std::out_of_range for an element bindElements did not bind.
    QWidget *widget = m_elements.at(element);
    // A result is told however it came (the same record found again too), a
    // caption only when it reads otherwise.
    const bool caption
        = element == DictionaryElement::EntryCaption || element == DictionaryElement::AnswerCaption;
    // Captions are QLabels too, so the cast for a caption element is not null.
    if (!caption || qobject_cast<QLabel *>(widget)->text() != value)
        m_changed.insert(element);
    // Labels and the two buttons take the text directly; the one remaining element is the entry
    // box.
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(value);
    else
        m_controls.entry->setWholeText(value);
    // A caption renames what it names: the entry box, or the answer.
    if (element == DictionaryElement::EntryCaption)
        notifyResultChanged(m_controls.entry);
    else if (element == DictionaryElement::AnswerCaption)
        notifyResultChanged(m_controls.answerSlot);
    else if (element != DictionaryElement::EntryBox)
        notifyResultChanged(widget);
}

std::string DictionaryWindow::getEntryBoxText() const
{
    // Converted to UTF-8, as DictionaryView's texts are.
    return m_controls.entry->text().toStdString();
}

void DictionaryWindow::setShown(DictionaryElement element, bool shown)
{
    QWidget *widget = m_elements.at(element);
    widget->setVisible(shown);
    // Marked changed on every call, even when the visibility stays the same.
    m_changed.insert(element);
    // Only hiding is recorded, for the "hidden" part of the announcement.
    if (!shown)
        m_hidden.insert(element);
    notifyResultChanged(widget);
    // Keeps the readings toggle's checked state in step with the onyomi slot's visibility.
    if (element == DictionaryElement::OnyomiSlot)
        m_controls.readings->setChecked(shown);
}

void DictionaryWindow::showNotice(const std::string &text)
{
    // The qualified name calls the free dialog function; unqualified, the name would find this
    // member again.
    kanji::showNotice(this, QString::fromStdString(text));
}

std::string DictionaryWindow::askText(const std::string &prompt)
{
    // Set before the dialog opens, so the click's announcement adds where the answer leads.
    m_askedForRecord = true;
    return kanji::askText(this, QString::fromStdString(prompt)).toStdString();
}

} // namespace kanji
