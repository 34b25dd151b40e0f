#include "encoding.h"
#include "startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace kanji;

// The start of the program on a system without Shift-JIS conversion.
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
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
