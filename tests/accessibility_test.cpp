/*
 * Drives both windows of a started KanjiProgram through Qt's accessibility interfaces and checks
 * what assistive technology would receive: names, roles, states, label relations, the grid's list
 * items and keys, text queries, and the notifications spoken after each action. init() starts a
 * fresh program for every test function and clears the spoken list, while cleanup() destroys the
 * program and empties the clipboard, so no test sees another's state. A NotificationRecorder,
 * installed on the application once, records every notification-role widget that is shown into the
 * global spoken list. play() turns a one-line step into a click, typed text, clipboard content or
 * prompt answer, so the announcement cases are plain step lists.
 */
#include "app/kanjiprogram.h"
#include "checker/cellgrid.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"
#include "ui/dialogs.h"
#include "ui/entrybox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kanji;

// What a screen reader and a learner on the keyboard alone get of both windows,
// read through Qt's own accessibility interfaces, as the AT-SPI bridge reads
// them: names, roles, states and actions, the grid's keys, and what is told
// after each button. (The events on the bus are read by atspi_test.sh: on Qt's
// offscreen platform no event leaves a window.)

namespace {

// A null widget gives a null interface, so callers can pass a failed findControl() result without
// checking it first.
QAccessibleInterface *accessible(QWidget *widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *iface = accessible(widget);
    // A missing interface gives the marker "(none)" rather than an empty string, so it never
    // matches an expected empty name.
    return iface ? iface->text(QAccessible::Name) : QString("(none)");
}

// What a screen reader says of a control: the names of the labels it is
// labelled by, then its own name, as spoken (runs of blanks are one).
QString heard(QWidget *widget)
{
    QAccessibleInterface *iface = accessible(widget);
    if (!iface)
        return "(none)";
    QStringList parts;
    // Each Label relation points at a labelling control's interface; its name goes first, since a
    // reader speaks the caption before the control.
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        parts.append(label->text(QAccessible::Name));
    parts.append(iface->text(QAccessible::Name));
    // simplified() trims the ends and collapses runs of whitespace, so a caption ending in a colon
    // and a blank still joins with a single space.
    return parts.join(' ').simplified();
}

// The notifications that came into view, by the names they had then: what a
// screen reader spoke.
QStringList spoken;

class NotificationRecorder final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only Show counts: a notification is heard when it comes into view, and its name is read
        // at that moment, before anything can change it.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            if (iface && iface->role() == QAccessible::Notification)
                spoken.append(iface->text(QAccessible::Name));
        }
        // The event always passes on; the filter only watches.
        return QObject::eventFilter(watched, event);
    }
};

// Whether a window's notification is on view, to a screen reader's review too.
bool notificationOnView(QWidget *window)
{
    // The announcer is found by its object name; a null window or a missing announcer counts as
    // nothing on view.
    QWidget *announcer = window ? window->findChild<QWidget *>("announcer") : nullptr;
    return announcer && announcer->isVisible();
}

// The texts that each text interface must answer for, as a learner pastes them.
QString longKanji()
{
    // 4000 copies of U+60AA: a long paste made only of one kanji, each a single UTF-16 unit.
    return QString(4000, QChar(0x60AA));
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Installed once for the whole run, with qApp as its parent, so every test function's windows
    // are watched.
    void initTestCase() { qApp->installEventFilter(new NotificationRecorder(qApp)); }
    void init()
    {
        // A fresh program for each test function, so no window state carries over.
        m_program = std::make_unique<KanjiProgram>();
        m_program->start();
        // Cleared after start(), so notifications from start-up count for no test.
        spoken.clear();
    }
    void cleanup()
    {
        m_program.reset();
        // The clipboard belongs to the system, so a text pasted in one test would otherwise reach
        // the next.
        QGuiApplication::clipboard()->clear();
    }

    // Each _data function feeds the test of the same name row by row through QFETCH.
    void windowsAreWindowsWithTheirCaptions();
    void entryBoxesAreNamedByTheirCaptions_data();
    void entryBoxesAreNamedByTheirCaptions();
    void theWordBoxFollowsTheDirection();
    void resultsAreReadWithTheirCaptions_data();
    void resultsAreReadWithTheirCaptions();
    void readingsStayInViewEmptyWhileHidden();
    void checkBoxesKeepTheirCaptions();
    void theGridIsAListOfNamedCells();
    void theGridIsOneTabStopAfterTheSplit();
    void keysMoveOverTheLetters_data();
    void keysMoveOverTheLetters();
    void spaceAndEnterPickTheFocusedCell_data();
    void spaceAndEnterPickTheFocusedCell();
    void thePressActionPicksACell();
    void eachActionIsAnnounced_data();
    void eachActionIsAnnounced();
    void verbResultsAreNotReadByTheirDesignNames();
    void showHideIsACheckableButton();
    void textQueriesAnswerForAnyText_data();
    void textQueriesAnswerForAnyText();
    void textPiecesAreTheRightOnes_data();
    void textPiecesAreTheRightOnes();
    void charactersAreWhereTheBoxDrawsThem();
    void enterAndEscapePressNoButton_data();
    void enterAndEscapePressNoButton();
    void spacePressesTheFocusedButton();
    void f1OpensTheHelpNotice();

private:
    QWidget *form1() { return m_program->dictionaryWindow(); }
    // form2() can be null, so every test that uses it verifies it first.
    QWidget *form2() { return shownChecker(*m_program); }
    // The dictionary after a search for "bad" with its readings shown.
    void searchBadAndShowReadings()
    {
        QVERIFY(type(form1(), "Text1", "bad"));
        QVERIFY(click(form1(), "Command2"));
        QVERIFY(click(form1(), "Command4"));
    }
    // The checker with "悪い口" split and the focus in its grid.
    QWidget *splitIntoTheGrid()
    {
        QWidget *window = form2();
        // Returns null at the first step that fails, so the caller's QVERIFY(grid) fails without
        // touching a missing widget.
        if (!window || !type(window, "Text1", "悪い口") || !click(window, "Command1"))
            return nullptr;
        QWidget *grid = findControl(window, "grid");
        if (!grid)
            return nullptr;
        // The window is activated and the grid focused as if reached by Tab; the key tests still
        // wait for activation before pressing keys.
        window->activateWindow();
        grid->setFocus(Qt::TabFocusReason);
        return grid;
    }

    // Plays one step of a learner's session: "click Form1.Command2", "click
    // Form2.Label2[2]", "type Form1.Text1 bad", "clipboard 悪い口" (or
    // "clipboard" alone: empty), "answer 5" (the next prompt's answer).
    bool play(const QString &step);
    QWidget *windowNamed(const QString &name);

    // Recreated by init() and destroyed by cleanup() around every test function.
    std::unique_ptr<KanjiProgram> m_program;
    // Set by an "answer" step and typed into the prompt that the next click opens.
    QString m_answer;
};

QWidget *AccessibilityTest::windowNamed(const QString &name)
{
    // Form2 is checkerWindow() as it stands, without going through shownChecker(), so a step finds
    // the checker in whatever state earlier steps left it.
    if (name == "Form1")
        return form1();
    return name == "Form2" ? m_program->checkerWindow() : nullptr;
}

bool AccessibilityTest::play(const QString &step)
{
    // A step is a verb, a target and a text separated by blanks, and the text keeps everything
    // from the third field on. Example: "type Form1.Text1 bad" gives verb "type", target
    // "Form1.Text1" and text "bad".
    const QString verb = step.section(' ', 0, 0);
    const QString what = step.section(' ', 1, 1);
    const QString text = step.section(' ', 2);
    if (verb == "clipboard") {
        // Everything after the verb becomes the clipboard text; "clipboard" alone gives an empty
        // section and so an empty clipboard.
        QGuiApplication::clipboard()->setText(step.section(' ', 1));
        return true;
    }
    if (verb == "answer") {
        // Only stored: the prompt opened by the next click receives it.
        m_answer = what;
        return true;
    }
    // The control name is the part after the dot, up to any bracket: "Form2.Label2[2]" gives
    // "Label2".
    const QString name = what.section('.', 1).section('[', 0, 0);
    QWidget *window = windowNamed(what.section('.', 0, 0));
    if (verb == "type")
        return type(window, qPrintable(name), text);
    if (verb != "click")
        return false;
    // The bracketed number picks one control of a set. For "Form2.Label2[2]" the section after "["
    // is "2]", which is chopped to "2"; without a bracket the index is -1.
    const int index = what.contains('[') ? what.section('[', 1).chopped(1).toInt() : -1;
    // A prompt is answered from inside its own event loop.
    QTimer answer;
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, this, [this] {
        if (auto *prompt = qobject_cast<PromptBox *>(QApplication::activeModalWidget())) {
            prompt->field()->setText(m_answer);
            prompt->accept();
        }
    });
    // A zero single-shot timer fires only when an event loop runs, which for a click that opens a
    // prompt is the prompt's own loop. The timer lives on the stack, so it is gone once click()
    // returns.
    answer.start(0);
    return click(window, qPrintable(name), index);
}

void AccessibilityTest::windowsAreWindowsWithTheirCaptions()
{
    // Both windows must report the Window role and carry their exact captions as names.
    for (auto [window, caption] :
        { std::pair { form1(), "Tamsfield University: Online Kanji Learning Program" },
            std::pair { form2(), "Tamsfield University, Japan" } }) {
        QVERIFY(window);
        QAccessibleInterface *iface = accessible(window);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QString(caption));
    }
}

// Each row: which window, the entry box, the label that should name it, and the name it should
// carry.
void AccessibilityTest::entryBoxesAreNamedByTheirCaptions_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("Form1.Text1") << false << "Text1"
                                 << "Label8"
                                 << "Enter the English word:";
    QTest::newRow("Form2.Text1") << true << "Text1"
                                 << "Label3"
                                 << "Enter any kanji expression (on Japanese O/S only):";
    QTest::newRow("Form2.Text2") << true << "Text2"
                                 << "Label15"
                                 << "Enter any verb in romaji:";
}

// Named by the label in front of it, through the relation a screen reader reads.
void AccessibilityTest::entryBoxesAreNamedByTheirCaptions()
{
    QFETCH(bool, checker);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QWidget *window = checker ? form2() : form1();
    // The box's name must come from exactly one Label relation pointing at its caption control,
    // which lets a reader speak the two together.
    QAccessibleInterface *iface = accessible(findControl(window, box));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), findControl(window, caption));
}

void AccessibilityTest::theWordBoxFollowsTheDirection()
{
    QWidget *box = findControl(form1(), "Text1");
    // Command6 switches to Japanese to English, and the box's name follows at once, before any
    // search.
    QVERIFY(click(form1(), "Command6"));
    QCOMPARE(nameOf(box), QString("Enter the Kunyomi:"));
    QVERIFY(type(form1(), "Text1", "warui"));
    QVERIFY(click(form1(), "Command2"));
    // In that direction Label2 carries the English word, heard with its caption.
    QCOMPARE(heard(findControl(form1(), "Label2")), QString("The English word: bad"));
    QVERIFY(click(form1(), "Command5"));
    // Command5 switches back, and the original name returns.
    QCOMPARE(nameOf(box), QString("Enter the English word:"));
}

// Each row: which window, the result label, its caption control, and what a reader hears of the
// two.
void AccessibilityTest::resultsAreReadWithTheirCaptions_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("heard");
    QTest::newRow("kanji") << false << "Label1"
                           << "Label5"
                           << "The Kanji and its onyomi: 悪";
    QTest::newRow("record number") << false << "Label15"
                                   << "Label14"
                                   << "Record number: 1";
    QTest::newRow("level") << false << "Label18"
                           << "Label17"
                           << "Kanji level: 3";
    QTest::newRow("kun reading") << false << "Label2"
                                 << "Label7"
                                 << "The Kunyomi: warui";
    QTest::newRow("on reading") << false << "Label3"
                                << "Label5"
                                << "The Kanji and its onyomi: aku";
    QTest::newRow("example") << false << "Label11"
                             << "Label10"
                             << "Example(s) on Onyomi: *";
    QTest::newRow("info line") << true << "Label1"
                               << "Label4"
                               << "On, kun, meaning: warui; aku; bad";
    QTest::newRow("dictionary form") << true << "Label5"
                                     << "Check1"
                                     << "dictionary-form: taberu";
    QTest::newRow("masu form") << true << "Label6"
                               << "Check2"
                               << "masu-form: tabemasu";
    QTest::newRow("causative form") << true << "Label14"
                                    << "Check10"
                                    << "Causative-form: tabesaseru";
}

// Each result after a search with the readings shown, a picked cell and a
// conjugation: its own text, labelled by its caption (a screen reader says the
// two together, and reads the caption once along the window's line).
void AccessibilityTest::resultsAreReadWithTheirCaptions()
{
    QFETCH(bool, checker);
    QFETCH(QString, result);
    QFETCH(QString, caption);
    QFETCH(QString, heard);
    // Every row starts with "bad" searched and the readings shown. Checker rows then split 悪, pick
    // its cell and conjugate taberu, so every result label has a text.
    searchBadAndShowReadings();
    QWidget *window = form1();
    if (checker) {
        window = form2();
        QVERIFY(window);
        QVERIFY(type(window, "Text1", "悪"));
        QVERIFY(click(window, "Command1"));
        QVERIFY(click(window, "Label2", 0));
        QVERIFY(type(window, "Text2", "taberu"));
        QVERIFY(click(window, "Command4"));
    }
    QWidget *label = findControl(window, result);
    QAccessibleInterface *iface = accessible(label);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    // Not invisible: the result is on view to a reader, not merely present as a widget.
    QVERIFY(!iface->state().invisible);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), findControl(window, caption));
    // The global heard() needs the scope prefix because the fetched string of the same name hides
    // it.
    QCOMPARE(::heard(label), heard);
}

// A reading hidden by "Show/hide" stays on view to a screen reader, without
// text, so that it is never taken for gone when it comes back; the button says
// whether the readings are shown.
void AccessibilityTest::readingsStayInViewEmptyWhileHidden()
{
    QVERIFY(type(form1(), "Text1", "bad"));
    QVERIFY(click(form1(), "Command2"));
    QAccessibleInterface *button = accessible(findControl(form1(), "Command4"));
    QVERIFY(button);
    // Command4 is checkable, and unchecked after a search because the readings start hidden.
    QVERIFY(button->state().checkable);
    for (const char *name : { "Label2", "Label3", "Label11" }) {
        QWidget *reading = findControl(form1(), name);
        // Hidden to Qt's layout, yet not invisible to accessibility, and with an empty name while
        // hidden.
        QVERIFY(reading && reading->isHidden());
        QVERIFY2(!accessible(reading)->state().invisible, name);
        QCOMPARE(nameOf(reading), QString());
    }
    QVERIFY(!button->state().checked);
    QVERIFY(click(form1(), "Command4"));
    QCOMPARE(heard(findControl(form1(), "Label2")), QString("The Kunyomi: warui"));
    QVERIFY(button->state().checked);
    QVERIFY(click(form1(), "Command4"));
    QCOMPARE(nameOf(findControl(form1(), "Label2")), QString());
    QVERIFY(!button->state().checked);
    // The Indonesian word is never on view, to anyone.
    QVERIFY(accessible(findControl(form1(), "Label13"))->state().invisible);
}

void AccessibilityTest::checkBoxesKeepTheirCaptions()
{
    QWidget *window = form2();
    QVERIFY(window);
    QAccessibleInterface *box = accessible(findControl(window, "Check2"));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    // The check box's name is its own caption, colon included; the result label beside it is heard
    // by that caption.
    QCOMPARE(box->text(QAccessible::Name), QString("masu-form:"));
}

// A list of the cells that hold a letter, named by their letters, each a child
// of the grid only: none before the first split, three for 悪い口.
void AccessibilityTest::theGridIsAListOfNamedCells()
{
    QWidget *window = form2();
    QVERIFY(window);
    QAccessibleInterface *grid = accessible(findControl(window, "grid"));
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::List);
    QVERIFY(grid->state().focusable);
    // The list is empty before the first split, although the cell widgets already exist.
    QCOMPARE(grid->childCount(), 0);
    QVERIFY(type(window, "Text1", "悪い口"));
    QVERIFY(click(window, "Command1"));
    QCOMPARE(grid->childCount(), 3);
    // The list's parent is the window itself, with no layer between.
    QCOMPARE(grid->parent()->object(), window);
    const QString letters[] = { "悪", "い", "口" };
    for (int cell = 0; cell < 3; ++cell) {
        QAccessibleInterface *item = grid->child(cell);
        QVERIFY(item);
        QCOMPARE(item->object(), findControl(window, "Label2", cell));
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), letters[cell]);
        QCOMPARE(item->parent()->object(), grid->object());
        QCOMPARE(grid->indexOfChild(item), cell);
        QVERIFY(item->state().selectable);
        QVERIFY(!item->state().selected);
        QVERIFY(item->actionInterface());
        QVERIFY(item->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    // Cell widgets past the letters exist (Label2[3] is found), but they are not children of the
    // list.
    QVERIFY(!grid->child(3));
    QCOMPARE(grid->indexOfChild(accessible(findControl(window, "Label2", 3))), -1);
    QAccessibleInterface *windowIface = accessible(window);
    // No Label2 cell is a direct child of the window's interface, so a reader reaches the cells
    // only through the list.
    for (int i = 0; i < windowIface->childCount(); ++i)
        QVERIFY(windowIface->child(i)->object()->objectName() != "Label2");
    // A shorter text leaves fewer items.
    QVERIFY(type(window, "Text1", "口"));
    QVERIFY(click(window, "Command1"));
    QCOMPARE(grid->childCount(), 1);
}

// The grid comes right after "RUN and click on any kanji below:", and the
// expression box after it, both ways.
void AccessibilityTest::theGridIsOneTabStopAfterTheSplit()
{
    QWidget *window = form2();
    QVERIFY(window);
    // Tab moves the focus only in the active window, so the test waits for activation first.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *split = findControl(window, "Command1");
    split->setFocus(Qt::TabFocusReason);
    QTest::keyClick(split, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "grid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "Text1"));
    // Backtab must walk the same order in reverse: text box, grid, split button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "grid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), split);
}

void AccessibilityTest::keysMoveOverTheLetters_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
    // Each row: the keys pressed after the grid gets focus, and the cell that should then hold it.
    // Moves stop at either end, and Down and Up step by one like Right and Left: Down, Down, Up
    // goes 0, 1, 2, 1.
    QTest::newRow("the first letter on entry") << QList<int> {} << 0;
    QTest::newRow("Right") << QList<int> { Qt::Key_Right } << 1;
    QTest::newRow("Right, Right: the third letter")
        << QList<int> { Qt::Key_Right, Qt::Key_Right } << 2;
    QTest::newRow("Right stops at the last letter")
        << QList<int> { Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right } << 2;
    QTest::newRow("Down, Down, Up") << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Up } << 1;
    QTest::newRow("Left stops at the first letter") << QList<int> { Qt::Key_Left } << 0;
    QTest::newRow("End") << QList<int> { Qt::Key_End } << 2;
    QTest::newRow("End, Home") << QList<int> { Qt::Key_End, Qt::Key_Home } << 0;
    QTest::newRow("End, Left") << QList<int> { Qt::Key_End, Qt::Key_Left } << 1;
}

// The focus is drawn on the cell it reached and is that cell to a screen reader.
void AccessibilityTest::keysMoveOverTheLetters()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, cell);
    QWidget *grid = splitIntoTheGrid();
    QVERIFY(grid);
    QVERIFY(QTest::qWaitForWindowActive(grid->window()));
    QVERIFY(grid->hasFocus());
    for (int key : keys)
        QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QAccessibleInterface *iface = accessible(grid);
    QAccessibleInterface *focused = iface->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->object(), findControl(grid->window(), "Label2", cell));
    QVERIFY(focused->state().focused);
    // Every other cell in the loop must show no focus, so exactly one cell draws it.
    for (int other = 0; other < 62; ++other) {
        auto *drawn = qobject_cast<GridCell *>(findControl(grid->window(), "Label2", other));
        QVERIFY(drawn);
        QCOMPARE(drawn->isFocusShown(), other == cell);
    }
    // Moving the focus picks nothing.
    QCOMPARE(qobject_cast<QLabel *>(findControl(grid->window(), "Label1"))->text(), QString());
}

void AccessibilityTest::spaceAndEnterPickTheFocusedCell_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// As a click: the cell is highlighted and selected, the info line shows its
// kanji, and the focused cell is described by it without leaving the grid.
void AccessibilityTest::spaceAndEnterPickTheFocusedCell()
{
    QFETCH(int, key);
    QWidget *grid = splitIntoTheGrid();
    QVERIFY(grid);
    QVERIFY(QTest::qWaitForWindowActive(grid->window()));
    QWidget *window = grid->window();
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    // Two Rights reach 口 at cell 2, and then the key picks it.
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QCOMPARE(qobject_cast<QLabel *>(findControl(window, "Label1"))->text(),
        QString("kuchi; kou; door; mouth"));
    QAccessibleInterface *cell = accessible(findControl(window, "Label2", 2));
    QVERIFY(cell->state().selected);
    QVERIFY(cell->state().focused);
    // The focused cell's description carries the info line, so a reader hears the pick without
    // leaving the grid.
    QCOMPARE(cell->text(QAccessible::Description), QString("kuchi; kou; door; mouth"));
    QVERIFY(grid->hasFocus());
    // Back to the first letter: the first pick is taken back.
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QCOMPARE(
        qobject_cast<QLabel *>(findControl(window, "Label1"))->text(), QString("warui; aku; bad"));
    // Picking cell 0 clears cell 2's selection and description.
    QVERIFY(!cell->state().selected);
    QCOMPARE(cell->text(QAccessible::Description), QString());
    QVERIFY(accessible(findControl(window, "Label2", 0))->state().selected);
}

// A screen reader's press picks the cell as a click would.
void AccessibilityTest::thePressActionPicksACell()
{
    QWidget *window = form2();
    QVERIFY(window);
    QVERIFY(type(window, "Text1", "悪い口"));
    QVERIFY(click(window, "Command1"));
    QAccessibleInterface *cell = accessible(findControl(window, "Label2", 2));
    QVERIFY(cell && cell->actionInterface());
    // doAction with the press action must have the same effect as a mouse click on the cell.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(qobject_cast<QLabel *>(findControl(window, "Label1"))->text(),
        QString("kuchi; kou; door; mouth"));
    QVERIFY(cell->state().selected);
    // The picked cell shows a white background.
    QCOMPARE(
        findControl(window, "Label2", 2)->palette().color(QPalette::Window), QColor(255, 255, 255));
    // A kana finds nothing: no cell is selected, nothing describes it.
    accessible(findControl(window, "Label2", 1))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!cell->state().selected);
    QVERIFY(!accessible(findControl(window, "Label2", 1))->state().selected);
}

void AccessibilityTest::eachActionIsAnnounced_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("heard");
    // The step lists build on each other: badFound searches "bad"; checker fills the clipboard and
    // opens the checker; split then pastes and splits the text there.
    const QStringList badFound { "type Form1.Text1 bad", "click Form1.Command2" };
    const QStringList checker { "clipboard 悪い口", "click Form1.Command10" };
    const QStringList split
        = checker + QStringList { "click Form2.Command3", "click Form2.Command1" };
    QTest::newRow("search") << badFound
                            << "The Kanji and its onyomi: 悪. Record number: 1. Kanji level: 3. "
                               "The English word: bad";
    QTest::newRow("show the readings")
        << badFound + QStringList { "click Form1.Command4" }
        << "The Kunyomi: warui. The Kanji and its onyomi: aku. Example(s) on Onyomi: *";
    QTest::newRow("hide the readings")
        << badFound + QStringList { "click Form1.Command4", "click Form1.Command4" }
        << "Show/hide Onyomi, Kunyomi, Example: hidden";
    QTest::newRow("Japanese to English") << QStringList { "type Form1.Text1 bad",
        "click Form1.Command6" } << "Japanese to English. Enter the Kunyomi";
    QTest::newRow("English to Japanese") << QStringList { "click Form1.Command6",
        "click Form1.Command5" } << "English to Japanese. Enter the English word";
    QTest::newRow("search from the Kunyomi")
        << QStringList { "click Form1.Command6", "type Form1.Text1 warui", "click Form1.Command2" }
        << "The Kanji and its onyomi: 悪. Record number: 1. Kanji level: 3. The Kunyomi: warui. "
           "The English word: bad";
    QTest::newRow("browse up") << badFound + QStringList { "click Form1.Command7" }
                               << "The Kanji and its onyomi: 安. Record number: 2. Kanji level: 3. "
                                  "The English word: cheap/peaceful";
    QTest::newRow("browse up from the Kunyomi")
        << QStringList { "click Form1.Command6", "type Form1.Text1 warui", "click Form1.Command2",
               "click Form1.Command7" }
        << "The Kanji and its onyomi: 安. Record number: 2. Kanji level: 3. The English word: "
           "cheap/peaceful. The Kunyomi: yasui. English to Japanese. Enter the English word";
    // The answer is stored first, and the prompt opened by Command8 takes it; only the record that
    // browsing shows next is heard.
    QTest::newRow("record 6 asked for below the first")
        << badFound + QStringList { "answer 6", "click Form1.Command8" }
        << "Browse Down shows record 6 next";
    // The answer 320 takes Command8 to the last record. At the last record Command7 prompts, takes
    // 5, and the announcement names record 6.
    QTest::newRow("record 5 asked for above the last") << QStringList { "answer 320",
        "click Form1.Command8", "click Form1.Command7", "answer 5", "click Form1.Command7" }
                                                       << "Browse Up shows record 6 next";
    // An answer that is no number chooses nothing, and the announcement says the prompt will come
    // again.
    QTest::newRow("no number for the prompt")
        << badFound + QStringList { "answer none", "click Form1.Command8" }
        << "No record chosen: Browse Down asks again";
    QTest::newRow("paste") << checker + QStringList { "click Form2.Command3" } << "悪い口";
    QTest::newRow("paste of an empty clipboard")
        << QStringList { "clipboard", "click Form1.Command10", "click Form2.Command3" }
        << "Nothing pasted: the clipboard holds no text";
    QTest::newRow("split") << split << "悪 い 口";
    QTest::newRow("split of an empty box") << QStringList { "click Form1.Command10",
        "click Form2.Command1" } << "No letters: the expression box is empty";
    QTest::newRow("a kanji cell") << split + QStringList { "click Form2.Label2[2]" }
                                  << "On, kun, meaning: kuchi; kou; door; mouth";
    QTest::newRow("a kana cell") << split + QStringList { "click Form2.Label2[1]" }
                                 << "い: not in the table";
    QTest::newRow("a kanji not in the table") << QStringList { "click Form1.Command10",
        "type Form2.Text1 難", "click Form2.Command1", "click Form2.Label2[0]" }
                                              << "難: not in the table";
    QTest::newRow("a blank cell") << split + QStringList { "click Form2.Label2[5]" }
                                  << "An empty cell";
    QTest::newRow("conjugation")
        << checker + QStringList { "type Form2.Text2 taberu", "click Form2.Command4" }
        << "dictionary-form: taberu, masu-form: tabemasu, ta-form: tabeta, te-form: tabete, "
           "Imperative form: tabero, Conditional-form: tabereba, Volitional form: tabeyou, "
           "nai-form: tabenai, Passive-form: taberareru, Causative-form: tabesaseru";
    QTest::newRow("RUN on an empty verb") << QStringList { "click Form1.Command10",
        "click Form2.Command4" } << "No forms: the verb box is empty";
    // Ten clicks untick every form box, assuming each starts ticked.
    QStringList untick;
    for (int box = 1; box <= 10; ++box)
        untick.append(QString("click Form2.Check%1").arg(box));
    QTest::newRow("RUN with no form ticked")
        << QStringList { "click Form1.Command10", "type Form2.Text2 taberu" } + untick
            + QStringList { "click Form2.Command4" }
        << "No forms: no form is ticked";
    // Only Check3 is ticked again, with the one-letter verb u, so no form can be built.
    QTest::newRow("RUN on a verb too short for the form")
        << QStringList { "click Form1.Command10", "type Form2.Text2 u" } + untick
            + QStringList { "click Form2.Check3", "click Form2.Command4" }
        << "No forms of u";
    // A switch of windows replays no earlier result.
    QTest::newRow("back to the dictionary")
        << badFound + QStringList { "click Form1.Command10", "click Form2.Command5" } << "";
    QTest::newRow("back to the checker")
        << split + QStringList { "click Form2.Command5", "click Form1.Command10" } << "";
}

// What the learner hears after the last of the steps: the notifications that
// came into view, each once; none stays on view once told.
void AccessibilityTest::eachActionIsAnnounced()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, heard);
    for (const QString &step : steps) {
        // spoken is cleared before each step, so only the last step's notifications are compared.
        spoken.clear();
        QVERIFY2(play(step), qPrintable(step));
        // Queued Show events are delivered before the next step runs, so the recorder sees them.
        QCoreApplication::processEvents();
    }
    QCOMPARE(spoken.join(" | "), heard);
    // Once a notification has been told, no announcer stays visible in either window.
    QVERIFY(!notificationOnView(form1()));
    QVERIFY(!notificationOnView(m_program->checkerWindow()));
}

// Before the first RUN the verb results show their design names; a screen
// reader hears nothing there.
void AccessibilityTest::verbResultsAreNotReadByTheirDesignNames()
{
    QWidget *window = form2();
    QVERIFY(window);
    // Labels 5 to 14 still show their design names as text, yet their accessible names are empty.
    for (int number = 5; number <= 14; ++number) {
        const QString name = "Label" + QString::number(number);
        auto *result = qobject_cast<QLabel *>(findControl(window, name));
        QVERIFY(result);
        QCOMPARE(result->text(), name);
        QCOMPARE(nameOf(result), QString());
    }
    // Label6 is then heard by its caption alone, "masu-form:".
    QCOMPARE(heard(findControl(window, "Label6")), QString("masu-form:"));
}

// Qt's own checkable button: checkable, and checked while the readings are
// shown, by a click or by Space; it looks the same either way.
void AccessibilityTest::showHideIsACheckableButton()
{
    auto *button = qobject_cast<QPushButton *>(findControl(form1(), "Command4"));
    QVERIFY(button);
    QAccessibleInterface *iface = accessible(button);
    QVERIFY(iface->state().checkable);
    QVERIFY(!iface->state().checked);
    QCOMPARE(iface->text(QAccessible::Name), QString("Show/hide Onyomi, Kunyomi, Example"));
    QVERIFY(type(form1(), "Text1", "bad"));
    QVERIFY(click(form1(), "Command2"));
    // Space and click alternate: checked after Space, unchecked after the click, checked again
    // after Space. Label2's visibility follows each change.
    for (bool shown : { true, false, true }) {
        if (shown)
            QTest::keyClick(button, Qt::Key_Space);
        else
            QVERIFY(click(form1(), "Command4"));
        QCOMPARE(iface->state().checked, shown);
        QCOMPARE(findControl(form1(), "Label2")->isVisible(), shown);
    }
}

void AccessibilityTest::textQueriesAnswerForAnyText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bad") << "bad";
    QTest::newRow("a blank first") << " bad";
    QTest::newRow("kanji and kana") << "悪い口";
    QTest::newRow("an emoji first") << "😀x";
    QTest::newRow("punctuation alone") << "!";
    QTest::newRow("combining marks") << "e\u0301te\u0301 o\u0308";
    QTest::newRow("right to left") << "שלום עולם";
    QTest::newRow("two sentences") << "悪い口。 Bad mouth.";
    QTest::newRow("empty") << "";
    QTest::newRow("4,000 kanji") << longKanji();
}

// Every text interface of both windows and of the record-number prompt answers
// for every piece and offset with a piece that holds the offset (the last one
// at the very end, no character there), or nothing outside the text. Qt's own
// answer for 悪い口 never comes.
void AccessibilityTest::textQueriesAnswerForAnyText()
{
    QFETCH(QString, text);
    PromptBox prompt(form1(), "Enter the record number");
    // The prompt's field is tested alongside every widget in both windows that offers a text
    // interface.
    QList<QWidget *> holders { prompt.field() };
    for (QWidget *window : { form1(), form2() }) {
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            QAccessibleInterface *iface = accessible(widget);
            if (iface && iface->textInterface())
                holders.append(widget);
        }
    }
    // The three entry boxes at least, and the prompt's field.
    QVERIFY(holders.size() >= 4);
    using B = QAccessible::TextBoundaryType;
    const std::pair<B, const char *> boundaries[] = { { QAccessible::CharBoundary, "character" },
        { QAccessible::WordBoundary, "word" }, { QAccessible::SentenceBoundary, "sentence" },
        { QAccessible::LineBoundary, "line" }, { QAccessible::ParagraphBoundary, "paragraph" } };
    for (QWidget *holder : holders) {
        // Only line edits receive the text; other holders answer for what they already show.
        if (auto *edit = qobject_cast<QLineEdit *>(holder))
            edit->setText(text);
        QAccessibleTextInterface *textIface = accessible(holder)->textInterface();
        // held is what the interface itself reports, so every offset is checked against it rather
        // than against the text that was set.
        const QString held = textIface->text(0, textIface->characterCount());
        const int length = static_cast<int>(held.size());
        for (auto [boundary, kind] : boundaries) {
            // Offsets checked: the start, the middle, the end, and one step outside on each side.
            for (int offset : { 0, length / 2, length, -1, length + 1 }) {
                const QString where = QString("%1 %2 at %3 of \"%4\"")
                                          .arg(holder->objectName(), kind)
                                          .arg(offset)
                                          .arg(held.left(20));
                int start = 0;
                int end = 0;
                const QString at = textIface->textAtOffset(offset, boundary, &start, &end);
                const bool inside = offset >= 0 && offset < length;
                // At the end of a non-empty text, a word or larger boundary gives the last piece,
                // while a character boundary gives nothing.
                const bool last
                    = offset == length && length > 0 && boundary != QAccessible::CharBoundary;
                if (inside || last) {
                    // The piece must hold the offset and be non-empty; only the end-of-text case
                    // may end exactly at the offset.
                    QVERIFY2(start >= 0 && start <= offset && end >= offset && start < end
                            && (end > offset || last),
                        qPrintable(where));
                    QCOMPARE(at, held.mid(start, end - start));
                    // A piece never starts on a low surrogate, that is, never inside an emoji's
                    // pair of UTF-16 units.
                    QVERIFY2(!held.at(start).isLowSurrogate(), qPrintable(where));
                } else {
                    // Outside the text the answer is empty, with -1 for both ends.
                    QVERIFY2(at.isEmpty() && start == -1 && end == -1, qPrintable(where));
                }
                int beforeStart = 0;
                int beforeEnd = 0;
                const QString before
                    = textIface->textBeforeOffset(offset, boundary, &beforeStart, &beforeEnd);
                if (!before.isEmpty()) {
                    // The piece before ends where the piece at the offset starts, or at the text's
                    // end for an offset outside the text.
                    QVERIFY2(beforeEnd == (inside || last ? start : length), qPrintable(where));
                    QCOMPARE(before, held.mid(beforeStart, beforeEnd - beforeStart));
                }
                int afterStart = 0;
                int afterEnd = 0;
                const QString after
                    = textIface->textAfterOffset(offset, boundary, &afterStart, &afterEnd);
                if (!after.isEmpty()) {
                    // A piece after exists only for an offset inside the text, and it starts where
                    // the piece at the offset ends.
                    QVERIFY2(inside && afterStart == end, qPrintable(where));
                    QCOMPARE(after, held.mid(afterStart, afterEnd - afterStart));
                }
            }
        }
    }
}

// Each row: the text, the boundary, the offset, and the expected pieces at, before and after it; a
// blank counts as a word piece of its own.
void AccessibilityTest::textPiecesAreTheRightOnes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    const int character = QAccessible::CharBoundary;
    const int word = QAccessible::WordBoundary;
    const int sentence = QAccessible::SentenceBoundary;
    const int line = QAccessible::LineBoundary;
    QTest::newRow("the second word") << "bad word" << word << 5 << "word"
                                     << " "
                                     << "";
    QTest::newRow("the first word") << "bad word" << word << 0 << "bad"
                                    << ""
                                    << " ";
    QTest::newRow("a blank first") << " bad" << word << 0 << " "
                                   << ""
                                   << "bad";
    QTest::newRow("the word after a blank") << " bad" << word << 2 << "bad"
                                            << " "
                                            << "";
    QTest::newRow("the last word at the end") << "bad word" << word << 8 << "word"
                                              << " "
                                              << "";
    QTest::newRow("an emoji") << "😀x" << character << 0 << "😀"
                              << ""
                              << "x";
    // Offset 1 falls between the emoji's two UTF-16 units, and the whole emoji is still the piece.
    QTest::newRow("inside an emoji") << "😀x" << character << 1 << "😀"
                                     << ""
                                     << "x";
    QTest::newRow("after the emoji") << "😀x" << character << 2 << "x"
                                     << "😀"
                                     << "";
    // At the end, with a character boundary, nothing is at the offset, while the last character
    // comes before it.
    QTest::newRow("no character at the end") << "ab" << character << 2 << ""
                                             << "b"
                                             << "";
    QTest::newRow("a letter with its accent") << "e\u0301x" << character << 0 << "e\u0301"
                                              << ""
                                              << "x";
    QTest::newRow("a kanji") << "悪い口" << character << 2 << "口"
                             << "い"
                             << "";
    QTest::newRow("the second sentence") << "Hi. Yes." << sentence << 5 << "Yes."
                                         << "Hi. "
                                         << "";
    QTest::newRow("the one line") << "bad word" << line << 3 << "bad word"
                                  << ""
                                  << "";
}

// The piece at an offset, and the ones before and after it.
void AccessibilityTest::textPiecesAreTheRightOnes()
{
    QFETCH(QString, text);
    QFETCH(int, boundary);
    QFETCH(int, offset);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    auto *box = qobject_cast<QLineEdit *>(findControl(form1(), "Text1"));
    QVERIFY(box);
    box->setText(text);
    QAccessibleTextInterface *iface = accessible(box)->textInterface();
    QVERIFY(iface);
    // The boundary column is stored as int and cast back to the enum here.
    const auto type = static_cast<QAccessible::TextBoundaryType>(boundary);
    int start = 0;
    int end = 0;
    // The three queries share start and end, so only their texts are compared.
    QCOMPARE(iface->textAtOffset(offset, type, &start, &end), at);
    QCOMPARE(iface->textBeforeOffset(offset, type, &start, &end), before);
    QCOMPARE(iface->textAfterOffset(offset, type, &start, &end), after);
}

// A screen reader's review places each character: left to right inside the
// box, and a point there is that character's offset.
void AccessibilityTest::charactersAreWhereTheBoxDrawsThem()
{
    auto *box = qobject_cast<QLineEdit *>(findControl(form1(), "Text1"));
    QVERIFY(box);
    box->setText("bad");
    QAccessibleTextInterface *iface = accessible(box)->textInterface();
    // Character rectangles are in global coordinates, so the box's rectangle is mapped to match
    // them.
    const QRect inBox(box->mapToGlobal(QPoint(0, 0)), box->size());
    int previousRight = inBox.left();
    for (int offset = 0; offset < 3; ++offset) {
        const QRect character = iface->characterRect(offset);
        QVERIFY2(inBox.contains(character), qPrintable(QString::number(offset)));
        // Each character may start at most one pixel left of the previous one's right edge, which
        // is inclusive.
        QVERIFY(character.left() >= previousRight - 1);
        // A point in its first quarter: the caret would go before it.
        const QPoint early(character.left() + character.width() / 4, character.center().y());
        QCOMPARE(iface->offsetAtPoint(early), offset);
        previousRight = character.right();
    }
    // Offsets outside the three letters have no rectangle.
    QVERIFY(iface->characterRect(3).isEmpty());
    QVERIFY(iface->characterRect(-1).isEmpty());
}

void AccessibilityTest::enterAndEscapePressNoButton_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // Six controls for each of three keys, giving eighteen rows; the int column carries the key.
    for (auto [key, name] :
        { std::pair { Qt::Key_Return, "Enter" }, std::pair { Qt::Key_Enter, "keypad Enter" },
            std::pair { Qt::Key_Escape, "Escape" } }) {
        QTest::addRow("%s on Exit", name) << false << "Command1" << int(key);
        QTest::addRow("%s on Search", name) << false << "Command2" << int(key);
        QTest::addRow("%s on Check Expression", name) << false << "Command10" << int(key);
        QTest::addRow("%s on RUN", name) << true << "Command4" << int(key);
        QTest::addRow("%s on masu-form", name) << true << "Check2" << int(key);
        QTest::addRow("%s on Back to Main", name) << true << "Command5" << int(key);
    }
}

// Under a desktop whose buttons take Enter (GTK's: the test runs under it too,
// with KANJI_GTK_KEYS=1, where a plain button shows that Enter presses it), no
// button or check box of either window answers to Enter or Escape.
void AccessibilityTest::enterAndEscapePressNoButton()
{
    QFETCH(bool, checker);
    QFETCH(QString, control);
    QFETCH(int, key);
    // Under KANJI_GTK_KEYS the premise is checked first: a plain button does take Enter there, so
    // a pass means the program's controls refuse it.
    if (qEnvironmentVariableIntValue("KANJI_GTK_KEYS"))
        QVERIFY(enterPressesAPlainButton());
    QWidget *window = checker ? form2() : form1();
    QVERIFY(window);
    auto *button = qobject_cast<QAbstractButton *>(findControl(window, control));
    QVERIFY(button);
    int clicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    // The state before the key is recorded, so a toggle of the check box is caught as well as a
    // click.
    const bool ticked = button->isChecked();
    window->activateWindow();
    button->setFocus();
    QTest::keyClick(button, static_cast<Qt::Key>(key));
    QCOMPARE(clicks, 0);
    QCOMPARE(button->isChecked(), ticked);
    // Escape must neither end the program nor hide the window.
    QVERIFY(!m_program->hasEnded());
    QVERIFY(window->isVisible());
}

void AccessibilityTest::spacePressesTheFocusedButton()
{
    QWidget *exit = findControl(form1(), "Command1");
    QVERIFY(exit);
    // Before the window is active Qt may report no focus widget, so the window's own focus widget
    // stands in; either way Exit must hold the start-up focus.
    QCOMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget() : exit->window()->focusWidget(),
        exit);
    QTest::keyClick(exit, Qt::Key_Space);
    // Space on the focused Exit button ends the program.
    QVERIFY(m_program->hasEnded());
}

void AccessibilityTest::f1OpensTheHelpNotice()
{
    QWidget *window = form1();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QString shown;
    QTimer answer;
    answer.setSingleShot(true);
    // The notice is modal, so a zero timer reads and accepts it from inside its own event loop,
    // and keyClick can return.
    connect(&answer, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    answer.start(0);
    QTest::keyClick(window, Qt::Key_F1);
    // The notice must open on its first sentence.
    QVERIFY2(shown.startsWith("Do you know that the most frequently used kanji (1945) consist of:"),
        qPrintable(shown));
    // The whole length is pinned, so any change to the notice's text shows here.
    QCOMPARE(shown.size(), 445);
}

int main(int argc, char *argv[])
{
    return runWindowTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
