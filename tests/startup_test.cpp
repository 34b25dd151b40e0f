#include "encoding.h"
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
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
    // the package that brings one; either way the dictionary window comes on
    // view and Exit ends the program with status 0.
    void missingJapaneseFontIsNamed()
    {
        const bool latinOnly = qEnvironmentVariable("KANJI_TEST_FONTS") == "latin";
        QStringList notices;
        bool dictionaryShown = false;
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                notices << box->text();
                box->button(QMessageBox::Ok)->click();
                return;
            }
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (window->objectName() == "Form1" && window->isVisible()) {
                    dictionaryShown = true;
                    poll.stop();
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
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
