// Times each action of both windows with a huge text in the boxes, from the
// click or key to the last frame drawn on the real window.
//
//   bigtext_bench [LETTERS] [RUNS]      (defaults 100000 and 15)
//   bigtext_bench --memory [LETTERS]    resident memory over 50 pastes into each box
//
// Run it on a real display (scripts/bench.sh starts one under Xvfb). Each action
// runs RUNS times; the table gives the median and the slowest run in milliseconds.
// An action that opens a notice is timed in two steps: to the notice drawn, and
// from its OK to the last frame of the window under it.

#include "app/application.h"
#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"
#include "ui/dialogs.h"
#include "ui/entrybox.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

using namespace kanji;

namespace {

// Handles every pending event, waits for the display server to take all that
// was sent, then handles what it answered: the frame is on the screen.
void drawPendingFrames()
{
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

QString japaneseText(int letters, QChar first)
{
    const QString sample = QStringLiteral("日本語の勉強は楽しいです。悪い天気、大きい山と川。");
    QString text;
    text.reserve(letters);
    while (text.size() < letters)
        text += sample;
    text.truncate(letters);
    text[0] = first;
    return text;
}

template<class Widget = QWidget>
Widget *control(QWidget *window, const char *name, int index = -1)
{
    auto *widget = qobject_cast<Widget *>(findControl(window, name, index));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QLabel *cell(QWidget *checker, int index)
{
    return control<QLabel>(checker, "Label2", index);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

struct Figures
{
    std::vector<double> runs;
    double median() const
    {
        std::vector<double> sorted = runs;
        std::sort(sorted.begin(), sorted.end());
        return sorted.empty() ? 0 : sorted[sorted.size() / 2];
    }
    double slowest() const
    {
        return runs.empty() ? 0 : *std::max_element(runs.begin(), runs.end());
    }
};

class Bench
{
public:
    Bench(int letters, int runs)
        : m_runs(runs)
        , m_textA(japaneseText(letters, QChar(u'語')))
        , m_textB(japaneseText(letters, QChar(u'本')))
    { }

    // Times `action` m_runs times, each after `prepare`. A notice that the action
    // opens is timed to its first frame and closed with OK.
    void time(const QString &name, const std::function<void(int run)> &prepare,
        const std::function<void()> &action)
    {
        for (int run = 0; run < m_runs; ++run) {
            prepare(run);
            drawPendingFrames();
            QElapsedTimer timer;
            bool noticeSeen = false;
            QTimer closer;
            closer.setSingleShot(true);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box)
                    return;
                if (!QTest::qWaitForWindowExposed(box))
                    qFatal("the notice never came on view");
                drawPendingFrames();
                m_figures[name + " (to the notice)"].runs.push_back(
                    static_cast<double>(timer.nsecsElapsed()) / 1e6);
                noticeSeen = true;
                timer.restart();
                box->button(QMessageBox::Ok)->click();
            });
            closer.start(0);
            timer.start();
            action();
            drawPendingFrames();
            m_figures[noticeSeen ? name + " (after OK)" : name].runs.push_back(
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }

    void run()
    {
        KanjiProgram program;
        program.start();
        DictionaryWindow *form1 = program.dictionaryWindow();
        if (!QTest::qWaitForWindowExposed(form1))
            qFatal("the dictionary window never came on view");
        QClipboard *clipboard = QGuiApplication::clipboard();
        auto *entry1 = control<QLineEdit>(form1, "Text1");
        const auto text = [this](int run) { return run % 2 ? m_textB : m_textA; };
        const auto pasteInto = [&](QLineEdit *entry) {
            return [entry, clipboard, text](int run) {
                clipboard->setText(text(run));
                entry->setFocus();
                entry->selectAll();
            };
        };
        const auto ctrlV = [](QLineEdit *entry) {
            return [entry] { QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier); };
        };
        const auto typeAtEnd = [](QLineEdit *entry) {
            return [entry](int) {
                entry->setFocus();
                entry->end(false);
            };
        };
        const auto keyA
            = [](QLineEdit *entry) { return [entry] { QTest::keyClick(entry, Qt::Key_A); }; };
        const auto nothing = [](int) {};

        time("Form1 Ctrl+V into Text1", pasteInto(entry1), ctrlV(entry1));
        timePromptPaste(form1);
        time("Form1 a letter typed into Text1", typeAtEnd(entry1), keyA(entry1));
        time("Form1 Search for the word", nothing, [&] { click(control(form1, "Command2")); });
        time("Form1 Browse Up", nothing, [&] { click(control(form1, "Command7")); });
        time("Form1 Show/hide readings", nothing, [&] { click(control(form1, "Command4")); });

        click(control(form1, "Command10"));
        CheckerWindow *form2 = program.checkerWindow();
        if (!QTest::qWaitForWindowExposed(form2))
            qFatal("the checker window never came on view");
        auto *entry2 = control<QLineEdit>(form2, "Text1");
        auto *verb = control<QLineEdit>(form2, "Text2");

        time(
            "Form2 paste button", [&](int run) { clipboard->setText(text(run)); },
            [&] { click(control(form2, "Command3")); });
        time("Form2 Ctrl+V into Text1", pasteInto(entry2), ctrlV(entry2));
        time("Form2 a letter typed into Text1", typeAtEnd(entry2), keyA(entry2));
        time("Form2 RUN split", nothing, [&] { click(control(form2, "Command1")); });
        // Cells 0 and 1 hold 語/本 and 本: kanji of the table.
        time("Form2 click on a kanji cell", nothing, [&] { click(cell(form2, m_clicks++ % 2)); });
        time("Form2 click on a kana cell", nothing, [&] { click(cell(form2, 3)); });
        time("Form2 Ctrl+V into Text2", pasteInto(verb), ctrlV(verb));
        time("Form2 verb RUN", nothing, [&] { click(control(form2, "Command4")); });
        time(
            "Form2 Back to Main",
            [&](int) {
                if (!form2->isVisible())
                    click(control(form1, "Command10"));
            },
            [&] { click(control(form2, "Command5")); });
        time(
            "Form1 Check Expression",
            [&](int) {
                if (!form1->isVisible())
                    click(control(form2, "Command5"));
            },
            [&] { click(control(form1, "Command10")); });
        click(control(form1, "Command1"));

        std::printf("%-52s %10s %10s\n", "action", "median ms", "slowest ms");
        for (const auto &[name, figures] : m_figures) {
            std::printf(
                "%-52s %10.2f %10.2f\n", qPrintable(name), figures.median(), figures.slowest());
        }
    }

private:
    // A 1 MB paste (a million digits) into the field of the record-number
    // prompt, shown over the dictionary window as Browse shows it, but without
    // waiting for an answer.
    void timePromptPaste(QWidget *form1)
    {
        PromptBox prompt(
            form1, "Sorry, This is the first record. Enter the record number (1 to 320) !");
        prompt.show();
        if (!QTest::qWaitForWindowExposed(&prompt))
            qFatal("the record-number prompt never came on view");
        EntryBox *field = prompt.field();
        const QString megabyte(1000000, QChar(u'1'));
        time(
            "Form1 Ctrl+V of 1 MB into the record-number prompt",
            [&](int) {
                QGuiApplication::clipboard()->setText(megabyte);
                field->setFocus();
                field->selectAll();
            },
            [&] { QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier); });
    }

    int m_runs;
    QString m_textA;
    QString m_textB;
    int m_clicks = 0;
    std::map<QString, Figures> m_figures;
};

// The process's resident memory in MB, as the kernel counts it.
double residentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/statm");
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE))
        / (1024.0 * 1024.0);
}

// 50 Ctrl+V pastes of a huge text into each box in turn, each replacing the
// last one; memory after the first paste into a box and after its 50th.
void measureMemory(int letters)
{
    KanjiProgram program;
    program.start();
    QWidget *form1 = program.dictionaryWindow();
    if (!QTest::qWaitForWindowExposed(form1))
        qFatal("the dictionary window never came on view");
    QTest::mouseClick(control(form1, "Command10"), Qt::LeftButton);
    QWidget *form2 = program.checkerWindow();
    const QString texts[]
        = { japaneseText(letters, QChar(u'語')), japaneseText(letters, QChar(u'本')) };
    std::printf("%d letters a paste; resident memory in MB\n", letters);
    std::printf(
        "%-16s %8s %14s %14s %8s\n", "box", "start", "after paste 1", "after paste 50", "growth");
    for (auto [window, name, label] :
        { std::tuple(form1, "Text1", "Form1 Text1"), std::tuple(form2, "Text1", "Form2 Text1"),
            std::tuple(form2, "Text2", "Form2 Text2") }) {
        if (window == form1)
            QTest::mouseClick(control(form2, "Command5"), Qt::LeftButton);
        else if (!form2->isVisible())
            QTest::mouseClick(control(form1, "Command10"), Qt::LeftButton);
        drawPendingFrames();
        auto *entry = control<QLineEdit>(window, name);
        const double start = residentMegabytes();
        double first = 0;
        for (int paste = 0; paste < 50; ++paste) {
            QGuiApplication::clipboard()->setText(texts[paste % 2]);
            entry->setFocus();
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            drawPendingFrames();
            if (paste == 0)
                first = residentMegabytes();
        }
        const double last = residentMegabytes();
        std::printf("%-16s %8.1f %14.1f %14.1f %8.1f\n", label, start, first, last, last - first);
        // The learner can still take the last paste back.
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        std::printf("%-16s undo of the last paste leaves %lld letters\n", label,
            static_cast<long long>(entry->text().size()));
    }
    QTest::mouseClick(control(form1, "Command1"), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == "--memory") {
        measureMemory(arguments.size() > 2 ? arguments.at(2).toInt() : 100000);
        return 0;
    }
    const int letters = arguments.size() > 1 ? arguments.at(1).toInt() : 100000;
    const int runs = arguments.size() > 2 ? arguments.at(2).toInt() : 15;
    std::printf("%d letters in every box, %d runs of each action\n", letters, runs);
    Bench(letters, runs).run();
    return 0;
}
