// scenariorunner FILE...: plays each scenario file on the program's real windows,
// from a fresh start, on Qt's offscreen platform, and prints per file
// "PASS FILE" or "FAIL FILE:LINE: expected ..., saw ..." and at the end
// "N passed, M failed". Exits 0 only when every file passed.

#include "app/application.h"
#include "app/kanjiprogram.h"
#include "tests/scenarioparser.h"
#include "tests/scenarioplayer.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace kanji;

namespace {

constexpr auto StepTimeLimit = std::chrono::seconds(30);

void print(const QString &line)
{
    std::fputs(line.toUtf8().append('\n').constData(), stdout);
    std::fflush(stdout);
}

QString summary(int passed, int failed)
{
    return QStringLiteral("%1 passed, %2 failed").arg(passed).arg(failed);
}

// Ends the run when one step takes longer than the time limit, whatever it
// waits for, so that a run never hangs: it prints the failure and the summary
// it was given for that case, and exits.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] { watch(); })
    { }
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void enter(const QString &failure, const QString &summaryIfHung)
    {
        std::lock_guard lock(m_mutex);
        m_failure = failure.toStdString();
        m_summary = summaryIfHung.toStdString();
        m_deadline = std::chrono::steady_clock::now() + StepTimeLimit;
        m_armed = true;
    }
    void leave()
    {
        std::lock_guard lock(m_mutex);
        m_armed = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stopping) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_armed && std::chrono::steady_clock::now() > m_deadline) {
                std::fprintf(stdout, "%s\n%s\n", m_failure.c_str(), m_summary.c_str());
                std::fflush(stdout);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    bool m_armed = false;
    std::chrono::steady_clock::time_point m_deadline;
    std::string m_failure;
    std::string m_summary;
    std::thread m_thread;
};

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Plays one file from a fresh start of the program; the first failure, or none.
std::optional<Failure> playFile(
    const QString &path, Watchdog &watchdog, int passed, int failed, int left)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure { 0, "expected a readable scenario file, saw " + file.errorString() };
    const Scenario scenario = parseScenario(file.readAll());
    if (scenario.error)
        return scenario.error;

    QGuiApplication::clipboard()->clear();
    auto program = std::make_unique<KanjiProgram>();
    program->start();
    settle();
    ScenarioPlayer player(*program);
    std::optional<Failure> failure;
    for (const Step &step : scenario.steps) {
        watchdog.enter(QStringLiteral("FAIL %1:%2: expected the step to end within %3 s, saw it "
                                      "still running")
                           .arg(path)
                           .arg(step.line)
                           .arg(StepTimeLimit.count()),
            summary(passed, failed + left));
        failure = player.play(step);
        watchdog.leave();
        if (failure)
            break;
    }
    if (!failure)
        failure = player.finish();
    program.reset();
    settle();
    return failure;
}

QtMessageHandler previousMessageHandler = nullptr;

// QTest warns of every mouse or key event that no widget takes; a click on a
// label or Enter in a text box is such an event here and is no fault.
void dropUntakenEventWarnings(
    QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg && text.endsWith(u"not accepted by receiving widget"))
        return;
    if (previousMessageHandler)
        previousMessageHandler(type, context, text);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    previousMessageHandler = qInstallMessageHandler(dropUntakenEventWarnings);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fputs("usage: scenariorunner FILE.scenario...\n", stderr);
        return 2;
    }

    Watchdog watchdog;
    int passed = 0;
    int failed = 0;
    for (const QString &path : files) {
        const int left = static_cast<int>(files.size()) - passed - failed;
        if (auto failure = playFile(path, watchdog, passed, failed, left)) {
            print(QStringLiteral("FAIL %1:%2: %3")
                      .arg(path)
                      .arg(failure->line)
                      .arg(failure->message));
            ++failed;
        } else {
            print("PASS " + path);
            ++passed;
        }
    }
    print(summary(passed, failed));
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
