/*
 * Runs the program's start in order: the Shift-JIS check, building the KanjiProgram, the event
 * loop, and a font check after the dictionary's first frame. A missing conversion, or an exception
 * while the table and windows are built, ends in a critical dialog and status 1, with no window
 * shown. The font check decodes every kanji and example cell of the table from Shift-JIS and asks
 * the design faces about each non-ASCII letter, only once the first frame is painted.
 */
#include "app/startup.h"

#include "app/kanjiprogram.h"
#include "dictionary/dictionarywindow.h"
#include "table/encoding.h"
#include "table/kanjitable.h"
#include "ui/designfonts.h"
#include "ui/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace kanji {

namespace {

// No parent: at this point no window of the program exists. It returns 1 so that callers can
// return the dialog's result as the exit status.
int showStartError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, DictionaryWindow::Caption, text, QMessageBox::Ok);
    box.exec();
    return 1;
}

// Every letter beyond ASCII that the records' kanji and examples show.
QString japaneseLetters(const KanjiTable &table)
{
    QString letters;
    // Records are numbered from 1 to recordCount() inclusive.
    for (int record = 1; record <= table.recordCount(); ++record) {
        for (KanjiField field : { KanjiField::Kanji, KanjiField::Example }) {
            const QString text = QString::fromStdString(fromShiftJis(table.cell(field, record)));
            for (QChar letter : text) {
                // ASCII is skipped, and each letter is kept only once: a kanji that appears in ten
                // examples adds one letter.
                if (letter.unicode() > 0x7F && !letters.contains(letter))
                    letters += letter;
            }
        }
    }
    return letters;
}

// Calls `then` once, right after the window's first frame: the first expose of
// its native window is painted as it is handled, and a zero timer started then
// runs after that paint.
class AfterFirstFrame final : public QObject
{
public:
    // Parented to the window, so it is deleted along with the window if no frame is ever shown.
    AfterFirstFrame(QWindow *window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The analyzer takes the slot object that Qt keeps for the timer, and
        // deletes once it has run, for a leak.
        // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // Removed at the first exposed Expose, so later exposes never queue another call.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                // Taken out into a local so the callback is called exactly once; deleteLater only
                // queues the deletion.
                const std::function<void()> then = std::move(m_then);
                deleteLater();
                then();
            });
        }
        // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

bool japaneseFontsInstalled(const KanjiTable &table)
{
    return japaneseFacesShow(japaneseLetters(table));
}

QString missingJapaneseFontMessage()
{
    return QStringLiteral("No font on this system shows Japanese text: every kanji appears "
                          "as an empty box.\n\nOn Debian, this package brings one:\n"
                          "apt install fonts-ipafont-gothic");
}

QString missingShiftJisMessage()
{
    return QStringLiteral(
        "The program cannot start: this system cannot convert text to Shift-JIS (code "
        "page 932), the encoding of the kanji table. The glibc conversion modules "
        "(gconv, with CP932.so) are missing; on Debian they come with the package libc6.");
}

int runProgram(QApplication &app, bool shiftJisAvailable)
{
    if (!shiftJisAvailable)
        return showStartError(missingShiftJisMessage());
    std::unique_ptr<KanjiProgram> program;
    try {
        program = std::make_unique<KanjiProgram>();
    } catch (const std::exception &error) {
        return showStartError(
            QStringLiteral("The program cannot start: %1.").arg(QString::fromUtf8(error.what())));
    }
    // Queued, so quit runs from the event loop after exitProgram has returned.
    QObject::connect(
        program.get(), &KanjiProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    program->start();
    QWidget *dictionary = program->dictionaryWindow();
    // The lambda holds a reference to `program`, which stays alive until app.exec() returns. If
    // Exit comes before the first frame, no notice is shown.
    new AfterFirstFrame(dictionary->windowHandle(), [&program, dictionary] {
        if (!program->hasEnded() && !japaneseFontsInstalled(program->table()))
            showNotice(dictionary, missingJapaneseFontMessage());
    });
    return app.exec();
}

} // namespace kanji
