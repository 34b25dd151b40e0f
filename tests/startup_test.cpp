#include "app/desktopsession.h"
#include "app/startup.h"
#include "table/encoding.h"
#include "tests/builtintable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kanji;

// The start of the program on a system without Shift-JIS conversion, and on one
// without a font that shows Japanese.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void thisSystemConverts() { QVERIFY(shiftJisConversionAvailable()); }

    // Without the conversion the table cannot be loaded: before any window exists,
    // an error dialog names the cause, and the program ends with status 1 once it is
    // closed.
    void noShiftJisShowsTheCauseAndFails()
    {
        QString text;
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidgetList windowsBeside;
        // Looks on every pass of the event loop until the dialog is shown (the test's
        // own time limit ends a wait in vain).
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            poll.stop();
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box) {
                text = box->text();
                title = box->windowTitle();
                icon = box->icon();
            }
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window != dialog && window->isVisible())
                    windowsBeside.append(window);
            }
            dialog->close();
        });
        poll.start();

        const int status = runProgram(*qApp, false);

        QCOMPARE(status, 1);
        QCOMPARE(text, missingShiftJisMessage());
        QVERIFY(text.contains("cannot convert text to Shift-JIS (code page 932)"));
        QVERIFY(text.contains("gconv"));
        QCOMPARE(title, QString("Tamsfield University: Online Kanji Learning Program"));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY(windowsBeside.isEmpty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // With no font that shows the kanji (CTest runs this test again with only
    // the DejaVu fonts installed, and KANJI_TEST_FONTS=latin), one notice names
    // the package that brings one, once the dictionary window is on view; either
    // way Exit ends the program with status 0.
    void missingJapaneseFontIsNamed()
    {
        const bool latinOnly = qEnvironmentVariable("KANJI_TEST_FONTS") == "latin";
        QCOMPARE(japaneseFontsInstalled(builtInTable()), !latinOnly);

        QStringList notices;
        bool dictionaryShown = false;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                notices << box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == "Form1" && window->isVisible())
                    dictionaryShown = true;
            }
            const bool noticeDue = latinOnly && notices.isEmpty() && waited.elapsed() < 20000;
            if (dictionaryShown && !noticeDue) {
                poll.stop();
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (window->objectName() == "Form1")
                        window->findChild<QPushButton *>("Command1")->click();
                }
            }
        });
        poll.start();

        const int status = runProgram(*qApp, true);

        QCOMPARE(status, 0);
        QVERIFY(dictionaryShown);
        if (latinOnly) {
            QCOMPARE(notices, QStringList { missingJapaneseFontMessage() });
            QVERIFY(notices.front().contains("fonts-ipafont-gothic"));
        } else {
            QVERIFY2(notices.isEmpty(), qPrintable(notices.join("; ")));
        }
    }

    // Where Qt would find a display, or the learner chose a platform that may need
    // none, the program starts; only with none of them does it give up.
    void desktopSession_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<bool>("available");

        const QStringList program { "kanjilearn" };
        QTest::newRow("nothing") << program << QStringList {} << false;
        QTest::newRow("empty variables")
            << program << QStringList { "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=" }
            << false;
        QTest::newRow("unrelated variables")
            << program << QStringList { "HOME=/root", "XDG_SESSION_TYPE=wayland" } << false;
        QTest::newRow("X11") << program << QStringList { "DISPLAY=:0" } << true;
        QTest::newRow("Wayland") << program << QStringList { "WAYLAND_DISPLAY=wayland-0" } << true;
        QTest::newRow("platform variable")
            << program << QStringList { "QT_QPA_PLATFORM=offscreen" } << true;
        QTest::newRow("-platform")
            << QStringList { "kanjilearn", "-platform", "offscreen" } << QStringList {} << true;
        QTest::newRow("--platform")
            << QStringList { "kanjilearn", "--platform", "offscreen" } << QStringList {} << true;
        QTest::newRow("-display") << QStringList { "kanjilearn", "-display", ":1" }
                                  << QStringList {} << true;
        QTest::newRow("-platform without its value")
            << QStringList { "kanjilearn", "-platform" } << QStringList {} << false;
        QTest::newRow("the option's name as a value")
            << QStringList { "-platform", "x" } << QStringList {} << false;
    }

    void desktopSession()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(bool, available);
        QProcessEnvironment variables;
        for (const QString &variable : environment)
            variables.insert(variable.section('=', 0, 0), variable.section('=', 1));
        QCOMPARE(desktopSessionAvailable(arguments, variables), available);
    }

    // The real program started outside any desktop: one line that says so, and
    // status 1, not Qt's abort.
    void withoutADesktopTheProgramSaysSoAndFails()
    {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(name);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KANJI_PROGRAM), {});
        QVERIFY2(program.waitForFinished(30000), "the program did not end");

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
            QString("kanjilearn: no graphical desktop session (neither DISPLAY nor "
                    "WAYLAND_DISPLAY is set); start the program from a desktop.\n"));
        QCOMPARE(program.readAllStandardOutput(), QByteArray());
    }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
