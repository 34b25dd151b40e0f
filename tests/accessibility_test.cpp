#include "app/kanjiprogram.h"
#include "checker/cellgrid.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"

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

QAccessibleInterface *accessible(QWidget *widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QString nameOf(QWidget *widget)
{
    QAccessibleInterface *iface = accessible(widget);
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
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        parts.append(label->text(QAccessible::Name));
    parts.append(iface->text(QAccessible::Name));
    return parts.join(' ').simplified();
}

// The text that the window's notification said last: its name when it came
// into view.
QString announced(QWidget *window)
{
    QWidget *announcer = window->findChild<QWidget *>("announcer");
    if (!announcer)
        return "(no announcer)";
    QAccessibleInterface *iface = accessible(announcer);
    if (!iface || iface->role() != QAccessible::Notification)
        return "(not a notification)";
    return iface->text(QAccessible::Name);
}

bool cameIntoView(QWidget *window)
{
    QWidget *announcer = window->findChild<QWidget *>("announcer");
    return announcer && announcer->isVisible();
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<KanjiProgram>();
        m_program->start();
    }
    void cleanup()
    {
        m_program.reset();
        QGuiApplication::clipboard()->clear();
    }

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
    void enterAndEscapePressNoButton_data();
    void enterAndEscapePressNoButton();
    void spacePressesTheFocusedButton();
    void f1OpensTheHelpNotice();

private:
    QWidget *form1() { return m_program->dictionaryWindow(); }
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
        if (!window || !type(window, "Text1", "悪い口") || !click(window, "Command1"))
            return nullptr;
        QWidget *grid = findControl(window, "grid");
        if (!grid)
            return nullptr;
        window->activateWindow();
        grid->setFocus(Qt::TabFocusReason);
        return grid;
    }

    std::unique_ptr<KanjiProgram> m_program;
};

void AccessibilityTest::windowsAreWindowsWithTheirCaptions()
{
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
    QVERIFY(click(form1(), "Command6"));
    QCOMPARE(nameOf(box), QString("Enter the Kunyomi:"));
    QVERIFY(type(form1(), "Text1", "warui"));
    QVERIFY(click(form1(), "Command2"));
    QCOMPARE(heard(findControl(form1(), "Label2")), QString("The English word: bad"));
    QVERIFY(click(form1(), "Command5"));
    QCOMPARE(nameOf(box), QString("Enter the English word:"));
}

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
    QVERIFY(!iface->state().invisible);
    const auto labels = iface->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->object(), findControl(window, caption));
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
    QVERIFY(button->state().checkable);
    for (const char *name : { "Label2", "Label3", "Label11" }) {
        QWidget *reading = findControl(form1(), name);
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
    QCOMPARE(box->text(QAccessible::Name), QString("masu-form:"));
}

// A list of 62 items named by their letters, each a child of the grid only.
void AccessibilityTest::theGridIsAListOfNamedCells()
{
    QWidget *window = form2();
    QVERIFY(window);
    QVERIFY(type(window, "Text1", "悪い口"));
    QVERIFY(click(window, "Command1"));
    QAccessibleInterface *grid = accessible(findControl(window, "grid"));
    QVERIFY(grid);
    QCOMPARE(grid->role(), QAccessible::List);
    QVERIFY(grid->state().focusable);
    QCOMPARE(grid->childCount(), 62);
    QCOMPARE(grid->parent()->object(), window);
    const QString letters[] = { "悪", "い", "口", "" };
    for (int cell = 0; cell < 4; ++cell) {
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
    QAccessibleInterface *windowIface = accessible(window);
    for (int i = 0; i < windowIface->childCount(); ++i)
        QVERIFY(windowIface->child(i)->object()->objectName() != "Label2");
}

// The grid comes right after "RUN and click on any kanji below:", and the
// expression box after it, both ways.
void AccessibilityTest::theGridIsOneTabStopAfterTheSplit()
{
    QWidget *window = form2();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *split = findControl(window, "Command1");
    split->setFocus(Qt::TabFocusReason);
    QTest::keyClick(split, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "grid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "Text1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), findControl(window, "grid"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), split);
}

void AccessibilityTest::keysMoveOverTheLetters_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("cell");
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
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QCOMPARE(qobject_cast<QLabel *>(findControl(window, "Label1"))->text(),
        QString("kuchi; kou; door; mouth"));
    QAccessibleInterface *cell = accessible(findControl(window, "Label2", 2));
    QVERIFY(cell->state().selected);
    QVERIFY(cell->state().focused);
    QCOMPARE(cell->text(QAccessible::Description), QString("kuchi; kou; door; mouth"));
    QVERIFY(grid->hasFocus());
    // Back to the first letter: the first pick is taken back.
    QTest::keyClick(grid, Qt::Key_Home);
    QTest::keyClick(grid, static_cast<Qt::Key>(key));
    QCOMPARE(
        qobject_cast<QLabel *>(findControl(window, "Label1"))->text(), QString("warui; aku; bad"));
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
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(qobject_cast<QLabel *>(findControl(window, "Label1"))->text(),
        QString("kuchi; kou; door; mouth"));
    QVERIFY(cell->state().selected);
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
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("heard");
    QTest::newRow("search") << "search"
                            << "The Kanji and its onyomi: 悪. Record number: 1. Kanji level: 3";
    QTest::newRow("show the readings")
        << "show"
        << "The Kunyomi: warui. The Kanji and its onyomi: aku. Example(s) on Onyomi: *";
    QTest::newRow("hide the readings") << "hide"
                                       << "Show/hide Onyomi, Kunyomi, Example: hidden";
    QTest::newRow("Japanese to English") << "direction"
                                         << "Enter the Kunyomi:. The English word:";
    QTest::newRow("browse up") << "browse"
                               << "The Kanji and its onyomi: 安. Record number: 2. Kanji level: 3";
    QTest::newRow("paste") << "paste"
                           << "悪い口";
    QTest::newRow("split") << "split"
                           << "悪 い 口";
    QTest::newRow("a kanji cell") << "cell"
                                  << "On, kun, meaning: kuchi; kou; door; mouth";
    QTest::newRow("a kana cell") << "kana"
                                 << "On, kun, meaning:";
    QTest::newRow("conjugation")
        << "conjugate"
        << "dictionary-form: taberu, masu-form: tabemasu, ta-form: tabeta, te-form: tabete, "
           "Imperative form: tabero, Conditional-form: tabereba, Volitional form: tabeyou, "
           "nai-form: tabenai, Passive-form: taberareru, Causative-form: tabesaseru";
}

// What the learner hears after each action: a notification that comes into
// view with the action's result as its name.
void AccessibilityTest::eachActionIsAnnounced()
{
    QFETCH(QString, action);
    QFETCH(QString, heard);
    QWidget *window = form1();
    QVERIFY(type(window, "Text1", "bad"));
    if (action != "direction")
        QVERIFY(click(window, "Command2"));
    if (action == "show" || action == "hide")
        QVERIFY(click(window, "Command4"));
    if (action == "hide")
        QVERIFY(click(window, "Command4"));
    if (action == "direction")
        QVERIFY(click(window, "Command6"));
    if (action == "browse")
        QVERIFY(click(window, "Command7"));
    if (QStringList { "paste", "split", "cell", "kana", "conjugate" }.contains(action)) {
        QGuiApplication::clipboard()->setText("悪い口");
        window = form2();
        QVERIFY(window);
        QVERIFY(click(window, "Command3"));
        if (action != "paste")
            QVERIFY(click(window, "Command1"));
        if (action == "cell")
            QVERIFY(click(window, "Label2", 2));
        if (action == "kana")
            QVERIFY(click(window, "Label2", 1));
        if (action == "conjugate") {
            QVERIFY(type(window, "Text2", "taberu"));
            QVERIFY(click(window, "Command4"));
        }
    }
    QCOMPARE(announced(window), heard);
    QVERIFY(cameIntoView(window));
}

void AccessibilityTest::enterAndEscapePressNoButton_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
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
    if (qEnvironmentVariableIntValue("KANJI_GTK_KEYS"))
        QVERIFY(enterPressesAPlainButton());
    QWidget *window = checker ? form2() : form1();
    QVERIFY(window);
    auto *button = qobject_cast<QAbstractButton *>(findControl(window, control));
    QVERIFY(button);
    int clicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&clicks] { ++clicks; });
    const bool ticked = button->isChecked();
    window->activateWindow();
    button->setFocus();
    QTest::keyClick(button, static_cast<Qt::Key>(key));
    QCOMPARE(clicks, 0);
    QCOMPARE(button->isChecked(), ticked);
    QVERIFY(!m_program->hasEnded());
    QVERIFY(window->isVisible());
}

void AccessibilityTest::spacePressesTheFocusedButton()
{
    QWidget *exit = findControl(form1(), "Command1");
    QVERIFY(exit);
    QCOMPARE(
        QApplication::focusWidget() ? QApplication::focusWidget() : exit->window()->focusWidget(),
        exit);
    QTest::keyClick(exit, Qt::Key_Space);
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
    connect(&answer, &QTimer::timeout, this, [&shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    answer.start(0);
    QTest::keyClick(window, Qt::Key_F1);
    QVERIFY2(shown.startsWith("Do you know that the most frequently used kanji (1945) consist of:"),
        qPrintable(shown));
    QCOMPARE(shown.size(), 445);
}

int main(int argc, char *argv[])
{
    return runWindowTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
