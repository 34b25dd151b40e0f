#include "checkerwindow.h"
#include "colourcontrast.h"
#include "colourscheme.h"
#include "designunits.h"
#include "dictionarywindow.h"
#include "kanjiprogram.h"
#include "windowdriver.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace kanji;

// What only the real windows can show: geometry, fonts, colours, the lazy
// checker window, input methods and the end of the program.
class WindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_program = std::make_unique<KanjiProgram>();
        m_program->start();
    }
    void cleanup() { m_program.reset(); }

    void geometry_data();
    void geometry();
    void clientAreas();
    void japaneseFonts_data();
    void japaneseFonts();
    void colourContrast();
    void checkerWindowIsCreatedAtItsFirstShow();
    void inputMethodTextReachesTheEntryBoxes();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    /** The checker window, shown by "Check Expression"; null if that button is missing. */
    QWidget *form2()
    {
        if (!click(m_program->dictionaryWindow(), "Command10"))
            return nullptr;
        return m_program->checkerWindow();
    }

    std::unique_ptr<KanjiProgram> m_program;
};

void WindowsTest::geometry_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");
    QTest::newRow("Form1.Label6") << false << "Label6" << -1 << QRect(0, 240, 7095, 975);
    QTest::newRow("Form1.Text1") << false << "Text1" << -1 << QRect(2280, 2640, 2415, 375);
    QTest::newRow("Form1.Label1") << false << "Label1" << -1 << QRect(2520, 3240, 1215, 855);
    QTest::newRow("Form1.Command1") << false << "Command1" << -1 << QRect(5400, 5640, 1335, 615);
    QTest::newRow("Form1.Command10") << false << "Command10" << -1 << QRect(4800, 1440, 1935, 495);
    QTest::newRow("Form2.Command3") << true << "Command3" << -1 << QRect(4680, 0, 1332, 492);
    QTest::newRow("Form2.Text1") << true << "Text1" << -1 << QRect(240, 480, 5775, 855);
    QTest::newRow("Form2.Label2[0]") << true << "Label2" << 0 << QRect(240, 2160, 375, 255);
    QTest::newRow("Form2.Label2[13]") << true << "Label2" << 13 << QRect(6360, 2160, 255, 255);
    QTest::newRow("Form2.Label2[45]") << true << "Label2" << 45 << QRect(6840, 3240, 375, 255);
    QTest::newRow("Form2.Label2[46]") << true << "Label2" << 46 << QRect(120, 3720, 375, 255);
    QTest::newRow("Form2.Frame1") << true << "Frame1" << -1 << QRect(2880, 4080, 3615, 3135);
    QTest::newRow("Form2.Check10") << true << "Check10" << -1 << QRect(120, 2640, 1695, 255);
    QTest::newRow("Form2.Label14") << true << "Label14" << -1 << QRect(2040, 2640, 1560, 252);
}

// Design twips at 15 to a pixel, within one pixel.
void WindowsTest::geometry()
{
    QFETCH(bool, checker);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, twips);
    QWidget *window = checker ? form2() : m_program->dictionaryWindow();
    QWidget *control = findControl(window, name, index);
    QVERIFY(control);
    const QRect actual = control->geometry();
    QVERIFY2(std::abs(actual.x() - twips.x() / TwipsPerPixel) <= 1,
        qPrintable(QString::number(actual.x())));
    QVERIFY2(std::abs(actual.y() - twips.y() / TwipsPerPixel) <= 1,
        qPrintable(QString::number(actual.y())));
    QVERIFY(std::abs(actual.width() - twips.width() / TwipsPerPixel) <= 1);
    QVERIFY(std::abs(actual.height() - twips.height() / TwipsPerPixel) <= 1);
}

void WindowsTest::clientAreas()
{
    DictionaryWindow *form1 = m_program->dictionaryWindow();
    QCOMPARE(form1->centralWidget()->size(), QSize(480, 455));
    QCOMPARE(form1->windowTitle(), QString("Tamsfield University: Online Kanji Learning Program"));
    QWidget *checker = form2();
    QVERIFY(checker);
    QCOMPARE(checker->size(), QSize(541, 491));
    QCOMPARE(checker->windowTitle(), QString("Tamsfield University, Japan"));
}

void WindowsTest::japaneseFonts_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("name");
    for (const char *name : { "Label1", "Label2", "Label3", "Label11", "Label13", "Text1" })
        QTest::addRow("Form1.%s", name) << false << QString(name);
    for (const char *name : { "Text1", "Label1", "Label2" })
        QTest::addRow("Form2.%s", name) << true << QString(name);
}

// Every control that shows table text or Japanese input draws real kanji and kana,
// with its own face or the face that stands in for the missing glyphs.
void WindowsTest::japaneseFonts()
{
    QFETCH(bool, checker);
    QFETCH(QString, name);
    QWidget *window = checker ? form2() : m_program->dictionaryWindow();
    QWidget *control = findControl(window, name, checker && name == "Label2" ? 13 : -1);
    QVERIFY(control);
    const QFontMetrics metrics(control->font());
    for (char32_t c : { U'悪', U'勉', U'ひ', U'ヶ', U'々', U'２', U'\u3000' })
        QVERIFY2(metrics.inFontUcs4(c), qPrintable(QFontInfo(control->font()).family()));
    // A character of no installed face is refused: the check can tell boxes from glyphs.
    QVERIFY(!metrics.inFontUcs4(0x10FFFD));
}

void WindowsTest::colourContrast()
{
    const QColor back = windowBackColor();
    QVERIFY2(
        contrast(Qt::black, back) >= 4.5, qPrintable(QString::number(contrast(Qt::black, back))));
    QVERIFY2(contrast(highlightColor(), back) >= 1.5,
        qPrintable(QString::number(contrast(highlightColor(), back))));
    QCOMPARE(
        m_program->dictionaryWindow()->centralWidget()->palette().color(QPalette::Window), back);
    QWidget *cell = findControl(form2(), "Label2", 0);
    QVERIFY(cell);
    QCOMPARE(cell->palette().color(QPalette::Window), back);
}

void WindowsTest::checkerWindowIsCreatedAtItsFirstShow()
{
    QVERIFY(!m_program->checkerWindow());
    QWidget *checker = form2();
    QVERIFY(checker);
    QVERIFY(checker->isVisible());
    QVERIFY(m_program->dictionaryWindow()->isHidden());
    QVERIFY(click(checker, "Command5"));
    QVERIFY(checker->isHidden());
    QVERIFY(m_program->dictionaryWindow()->isVisible());
    QCOMPARE(form2(), checker); // shown again, not made anew
}

void WindowsTest::inputMethodTextReachesTheEntryBoxes()
{
    for (QWidget *window : { static_cast<QWidget *>(m_program->dictionaryWindow()), form2() }) {
        auto *entry = qobject_cast<QLineEdit *>(findControl(window, "Text1"));
        QVERIFY(entry);
        QVERIFY(entry->testAttribute(Qt::WA_InputMethodEnabled));
        entry->setFocus();
        QInputMethodEvent preedit("にほんご", {});
        QApplication::sendEvent(entry, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString("日本語");
        QApplication::sendEvent(entry, &commit);
        QCOMPARE(entry->text(), QString("日本語"));
    }
}

void WindowsTest::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("checkerOpenedBefore");
    QTest::newRow("dictionary only") << false;
    QTest::newRow("checker loaded and hidden") << true;
}

void WindowsTest::exitEndsTheProgram()
{
    QFETCH(bool, checkerOpenedBefore);
    if (checkerOpenedBefore)
        QVERIFY(click(form2(), "Command5"));
    bool ended = false;
    connect(m_program.get(), &KanjiProgram::ended, this, [&ended] { ended = true; });
    QVERIFY(click(m_program->dictionaryWindow(), "Command1"));
    QVERIFY(ended);
    QVERIFY(m_program->hasEnded());
    QVERIFY(m_program->dictionaryWindow()->isHidden());
    if (checkerOpenedBefore)
        QVERIFY(m_program->checkerWindow()->isHidden());
}

int main(int argc, char *argv[])
{
    return runWindowTest<WindowsTest>(argc, argv);
}

#include "windows_test.moc"
