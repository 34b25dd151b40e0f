#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "checker/expressiongrid.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"
#include "ui/dialogs.h"
#include "ui/entrybox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace kanji;

// The ways a learner pastes into a box.
enum class PastePath { CtrlV, ShiftInsert, MenuPaste, MiddleClick, Drop };
Q_DECLARE_METATYPE(PastePath)

// The entry boxes' length limit, cuts at whole characters and the one-step
// undo of a paste.
class EntryBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void fittingText_data();
    void fittingText();
    void pasteKeepsWholeCharacters_data();
    void pasteKeepsWholeCharacters();
    void undoAndRedoOfAPaste();
    void everyPastePathTakesWholeCharacters_data();
    void everyPastePathTakesWholeCharacters();
    void contextMenuUndoesAPasteInOneStep();
    void pasteButtonCanBeUndone_data();
    void pasteButtonCanBeUndone();
    void promptHoldsItsLimit_data();
    void promptHoldsItsLimit();
    void typedLettersAreUndoneBeforeThePaste();
    void typingAtTheLimitNeverHalvesACharacter();
    void everyBoxOfBothWindowsHoldsTheLimit();
    void gridSplitsWhatTheBoxShows();

private:
    static void paste(EntryBox &box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    }
    // The box's context menu, open; null if none opened.
    static QMenu *openMenu(EntryBox &box)
    {
        QContextMenuEvent event(
            QContextMenuEvent::Mouse, QPoint(2, 2), box.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&box, &event);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }
    // Triggers the named entry of the box's context menu; false if it has no
    // such entry or the entry is disabled.
    [[nodiscard]] static bool chooseFromMenu(EntryBox &box, const char *name)
    {
        QMenu *menu = openMenu(box);
        if (!menu)
            return false;
        auto *action = menu->findChild<QAction *>(name);
        const bool enabled = action && action->isEnabled();
        if (enabled)
            action->trigger();
        menu->close();
        return enabled;
    }
};

namespace {

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
const QString Flag
    = QString::fromUtf8("\xF0\x9F\x87\xAF\xF0\x9F\x87\xB5"); // one grapheme, four units

QString letters(qsizetype count, QChar letter = u'x')
{
    return QString(count, letter);
}

} // namespace

void EntryBoxTest::fittingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits whole") << "日本語" << 3 << "日本語";
    QTest::newRow("cut between letters") << "日本語" << 2 << "日本";
    QTest::newRow("no room") << "日本語" << 0 << "";
    QTest::newRow("surrogate pair across the cut") << "ab" + Emoji + "c" << 3 << "ab";
    QTest::newRow("surrogate pair just fits") << "ab" + Emoji + "c" << 4 << "ab" + Emoji;
    QTest::newRow("flag across the cut") << "a" + Flag + "b" << 3 << "a";
    QTest::newRow("combining accent across the cut")
        << QString("cafe\u0301s") << 4 << QString("caf");
    QTest::newRow("far into a long text") << letters(50) + Emoji + letters(50) << 51 << letters(50);
    // Forty accents on one letter make a cluster longer than the look-around:
    // the cut still falls between code points.
    QTest::newRow("cluster longer than the look-around")
        << "a" + QString(40, QChar(0x0301)) + Emoji << 42 << "a" + QString(40, QChar(0x0301));
}

void EntryBoxTest::fittingText()
{
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, expected);
    const QString fitted = EntryBox::fittingText(text, room);
    QCOMPARE(fitted, expected);
    QVERIFY(fitted.isValidUtf16());
}

void EntryBoxTest::pasteKeepsWholeCharacters_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    const int max = EntryBox::MaxLength;
    QTest::newRow("huge Japanese paste") << "" << letters(100000, u'語') << letters(max, u'語');
    QTest::newRow("emoji across the limit")
        << "" << letters(max - 1) + Emoji + "tail" << letters(max - 1);
    QTest::newRow("paste at the end of a text")
        << "日本" << letters(max) << "日本" + letters(max - 2);
    QTest::newRow("short paste") << "日本"
                                 << "語"
                                 << "日本語";
}

// The box keeps the limit and never ends in half a character; the text is as
// long as the paste allows, not cut short.
void EntryBoxTest::pasteKeepsWholeCharacters()
{
    QFETCH(QString, before);
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    EntryBox box(nullptr);
    box.setWholeText(before);
    paste(box, clip);
    QCOMPARE(box.text(), expected);
    QVERIFY(box.text().isValidUtf16());
    QCOMPARE(box.cursorPosition(), expected.size());
}

void EntryBoxTest::undoAndRedoOfAPaste()
{
    EntryBox box(nullptr);
    box.setWholeText("日本");
    box.setCursorPosition(1);
    paste(box, letters(100000, u'語'));
    QCOMPARE(box.text(), "日" + letters(EntryBox::MaxLength - 2, u'語') + "本");
    // The box's own history holds nothing of the paste, letter by letter.
    QVERIFY(!box.isUndoAvailable());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("日本"));
    QCOMPARE(box.cursorPosition(), 1);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.text(), "日" + letters(EntryBox::MaxLength - 2, u'語') + "本");
    // A second undo of the same paste is not kept around.
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("日本"));
}

void EntryBoxTest::everyPastePathTakesWholeCharacters_data()
{
    QTest::addColumn<PastePath>("path");
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    // The box holds "ab" with the cursor at its end: room for 3,998 units.
    const int room = EntryBox::MaxLength - 2;
    for (auto [path, name] : { std::pair { PastePath::CtrlV, "Ctrl+V" },
             std::pair { PastePath::ShiftInsert, "Shift+Insert" },
             std::pair { PastePath::MenuPaste, "menu Paste" },
             std::pair { PastePath::MiddleClick, "middle click" },
             std::pair { PastePath::Drop, "drop" } }) {
        QTest::addRow("%s, a text that fits", name) << path << "日本語"
                                                    << "ab日本語";
        QTest::addRow("%s, the limit inside a flag", name)
            << path << letters(room - 2) + Flag + "tail"
            << "ab" + letters(room - 2);
        QTest::addRow("%s, the limit inside a combining sequence", name)
            << path << letters(room - 1) + QString("e\u0301z") << "ab" + letters(room - 1);
    }
}

// Ctrl+V, Shift+Insert, the context menu, the middle button and a drop all
// cut at the same whole character and are one undo step.
void EntryBoxTest::everyPastePathTakesWholeCharacters()
{
    QFETCH(PastePath, path);
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    EntryBox box(nullptr);
    box.resize(300, 30);
    box.setWholeText("ab");
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QPoint end(box.width() - 2, box.height() / 2);
    switch (path) {
    case PastePath::CtrlV:
        clipboard->setText(clip);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case PastePath::ShiftInsert:
        clipboard->setText(clip);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PastePath::MenuPaste:
        clipboard->setText(clip);
        QVERIFY(chooseFromMenu(box, "edit-paste"));
        break;
    case PastePath::MiddleClick:
        if (!clipboard->supportsSelection())
            QSKIP("This platform has no X selection: the run under Xvfb takes this path.");
        clipboard->setText(clip, QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton, {}, end);
        break;
    case PastePath::Drop: {
        QMimeData data;
        data.setText(clip);
        QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &enter);
        QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(&box, &drop);
        break;
    }
    }
    QCOMPARE(box.text(), expected);
    QVERIFY(box.text().isValidUtf16());
    // One step: the box's own history holds nothing of the paste.
    QVERIFY(!box.isUndoAvailable());
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("ab"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.text(), expected);
}

// The menu's own Undo and Redo know a paste as one step, after the letters
// typed since it; its entries are those of a text box.
void EntryBoxTest::contextMenuUndoesAPasteInOneStep()
{
    EntryBox box(nullptr);
    box.setWholeText("ab");
    paste(box, "日本語");
    QTest::keyClicks(&box, "c");
    QMenu *menu = openMenu(box);
    QVERIFY(menu);
    QStringList captions;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            captions << action->text();
    }
    menu->close();
    QCOMPARE(captions,
        QStringList({ "&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All" }));
    QVERIFY(chooseFromMenu(box, "edit-undo"));
    QCOMPARE(box.text(), QString("ab日本語"));
    QVERIFY(chooseFromMenu(box, "edit-undo"));
    QCOMPARE(box.text(), QString("ab"));
    QVERIFY(!chooseFromMenu(box, "edit-undo"));
    QVERIFY(chooseFromMenu(box, "edit-redo"));
    QCOMPARE(box.text(), QString("ab日本語"));
}

void EntryBoxTest::pasteButtonCanBeUndone_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty clipboard") << ""
                                     << "";
    QTest::newRow("an image only") << "image"
                                   << "";
    QTest::newRow("a text") << "日本語"
                            << "日本語";
    QTest::newRow("a huge text") << letters(100000, u'語') << letters(EntryBox::MaxLength, u'語');
}

// "or Paste from other source" puts the clipboard's text in the box, or empties
// it; Ctrl+Z brings back what the learner had typed, Ctrl+Shift+Z the paste.
void EntryBoxTest::pasteButtonCanBeUndone()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    KanjiProgram program;
    program.start();
    QTest::mouseClick(
        program.dictionaryWindow()->findChild<QPushButton *>("Command10"), Qt::LeftButton);
    QWidget *form2 = program.checkerWindow();
    QVERIFY(form2);
    auto *box = form2->findChild<EntryBox *>("Text1");
    QVERIFY(box);
    QTest::keyClicks(box, "kanji");
    if (clipboard == "image") {
        auto *data = new QMimeData;
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);
    } else if (clipboard.isEmpty()) {
        QGuiApplication::clipboard()->clear();
    } else {
        QGuiApplication::clipboard()->setText(clipboard);
    }
    QTest::mouseClick(form2->findChild<QPushButton *>("Command3"), Qt::LeftButton);
    QCOMPARE(box->text(), expected);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QString("kanji"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->text(), expected);
}

void EntryBoxTest::promptHoldsItsLimit_data()
{
    QTest::addColumn<QString>("clip");
    QTest::addColumn<QString>("expected");
    QTest::newRow("an answer") << " 12 "
                               << " 12 ";
    QTest::newRow("a full-width answer") << "１２"
                                         << "１２";
    QTest::newRow("a 1 MB paste") << letters(1000000, u'1') << letters(100, u'1');
    QTest::newRow("the limit inside a flag") << letters(98, u'1') + Flag << letters(98, u'1');
    QTest::newRow("the limit inside a combining sequence")
        << letters(99, u'1') + QString("e\u0301") << letters(99, u'1');
}

// The record-number prompt's field holds 100 units, cut at a whole character,
// and gives back what it holds.
void EntryBoxTest::promptHoldsItsLimit()
{
    QFETCH(QString, clip);
    QFETCH(QString, expected);
    QGuiApplication::clipboard()->setText(clip);
    QString held;
    QTimer answer;
    answer.setSingleShot(true);
    connect(&answer, &QTimer::timeout, [&held] {
        auto *box = qobject_cast<PromptBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTest::keyClick(box->field(), Qt::Key_V, Qt::ControlModifier);
        held = box->field()->text();
        box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    answer.start(0);
    const QString given = askText(nullptr, "Enter the record number (1 to 320) !");
    QCOMPARE(held, expected);
    QCOMPARE(given, expected);
}

void EntryBoxTest::typedLettersAreUndoneBeforeThePaste()
{
    EntryBox box(nullptr);
    box.setWholeText("ab");
    paste(box, "cd");
    QTest::keyClicks(&box, "ef");
    QCOMPARE(box.text(), QString("abcdef"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("abcd"));
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("ab"));
    // Typing after the undo drops the paste's redo.
    QTest::keyClicks(&box, "g");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box.text(), QString("abg"));
    // A text that the program sets ends the undo steps.
    paste(box, "h");
    box.setWholeText("new");
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box.text(), QString("new"));
}

void EntryBoxTest::typingAtTheLimitNeverHalvesACharacter()
{
    EntryBox box(nullptr);
    box.setWholeText(letters(EntryBox::MaxLength - 1));
    box.end(false);
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, Emoji);
    QApplication::sendEvent(&box, &press);
    QCOMPARE(box.text(), letters(EntryBox::MaxLength - 1));
    QTest::keyClicks(&box, "yz");
    QCOMPARE(box.text(), letters(EntryBox::MaxLength - 1) + "y");
}

// Form1.Text1, Form2.Text1 and Form2.Text2 are all such boxes, and a text that
// the program sets is cut the same way.
void EntryBoxTest::everyBoxOfBothWindowsHoldsTheLimit()
{
    KanjiProgram program;
    program.start();
    QWidget *form1 = program.dictionaryWindow();
    QTest::mouseClick(form1->findChild<QPushButton *>("Command10"), Qt::LeftButton);
    QWidget *form2 = program.checkerWindow();
    QVERIFY(form2);
    const QString huge = letters(EntryBox::MaxLength - 1) + Emoji + letters(10);
    for (auto [window, name] :
        { std::pair(form1, "Text1"), std::pair(form2, "Text1"), std::pair(form2, "Text2") }) {
        auto *box = window->findChild<EntryBox *>(name);
        QVERIFY2(box, name);
        box->setWholeText(huge);
        QCOMPARE(box->text(), letters(EntryBox::MaxLength - 1));
    }
    // The paste button takes the clipboard through the grid.
    QGuiApplication::clipboard()->setText(huge);
    QTest::mouseClick(form2->findChild<QPushButton *>("Command3"), Qt::LeftButton);
    QCOMPARE(form2->findChild<EntryBox *>("Text1")->text(), letters(EntryBox::MaxLength - 1));
}

// The split reads exactly the box's text: a long text that the box holds whole
// fills all cells from its start.
void EntryBoxTest::gridSplitsWhatTheBoxShows()
{
    KanjiProgram program;
    program.start();
    QTest::mouseClick(
        program.dictionaryWindow()->findChild<QPushButton *>("Command10"), Qt::LeftButton);
    QWidget *form2 = program.checkerWindow();
    auto *box = form2->findChild<EntryBox *>("Text1");
    paste(*box, Emoji + letters(100000, u'語'));
    QCOMPARE(box->text().size(), EntryBox::MaxLength);
    // The notice for more than 62 letters is closed as soon as it shows.
    QTimer closer;
    closer.setSingleShot(true);
    connect(&closer, &QTimer::timeout, [] {
        if (QWidget *notice = QApplication::activeModalWidget())
            notice->close();
    });
    closer.start(0);
    QTest::mouseClick(form2->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    QList<QLabel *> cells = form2->findChildren<QLabel *>("Label2");
    std::sort(cells.begin(), cells.end(), [](QLabel *a, QLabel *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    QCOMPARE(cells.size(), ExpressionGrid::CellCount);
    QCOMPARE(cells.at(0)->text(), Emoji);
    QCOMPARE(cells.at(61)->text(), QString("語"));
}

int main(int argc, char *argv[])
{
    return runWindowTest<EntryBoxTest>(argc, argv);
}

#include "entrybox_test.moc"
