#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

using namespace kanji;

// What only the real windows can show and the scenarios do not check: the client
// sizes and titles, the faces that draw Japanese text, and input methods. (Where
// the controls stand, switching, the close box and Exit are scenarios.)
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

    void clientAreas();
    void japaneseFonts_data();
    void japaneseFonts();
    void inputMethodTextReachesTheEntryBoxes();

private:
    QWidget *form2() { return shownChecker(*m_program); }

    std::unique_ptr<KanjiProgram> m_program;
};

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

int main(int argc, char *argv[])
{
    return runWindowTest<WindowsTest>(argc, argv);
}

#include "windows_test.moc"
