#pragma once

// The dialogs of one scenario. While an action runs, a zero timer looks for the
// modal dialog on top: a message box is recorded with its text and closed with
// OK; an input box is recorded with its prompt and gets the oldest queued
// answer (typed, then OK) or Cancel. So no action waits for a person, and the
// checks read the dialogs afterwards in the order they came.

#include "tests/scenarioparser.h"

#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <utility>

class QMessageBox;

namespace kanji {

class PromptBox;

class ScenarioDialogs final
{
public:
    ScenarioDialogs();

    /** Queues the answer for the next input box; no text means Cancel. */
    void queueAnswer(int line, const std::optional<QString> &text);
    /** Runs the action of the step on the line, answering every dialog it opens. */
    void watch(int line, const std::function<void()> &action);
    /** What went wrong with the dialogs of the last action, if anything. */
    std::optional<QString> takeFault() { return std::exchange(m_fault, std::nullopt); }

    std::optional<QString> checkNotice(const QString &expected);
    std::optional<QString> checkPrompt(const QString &expected);
    std::optional<QString> checkNoDialog() const;
    /** A dialog left unchecked or an answer left unused, by its line. */
    std::optional<Failure> leftOver() const;

private:
    struct Dialog
    {
        int line;
        QString text;
    };
    struct Answer
    {
        int line;
        std::optional<QString> text;
    };

    static std::optional<QString> check(
        std::deque<Dialog> &dialogs, const QString &kind, const QString &expected);
    void service();
    void answerNotice(QMessageBox *box);
    void answerPrompt(PromptBox *dialog);
    void noteFault(const QString &message);

    QTimer m_timer;
    int m_line = 0;
    std::optional<QString> m_fault;
    std::deque<Dialog> m_notices;
    std::deque<Dialog> m_prompts;
    std::deque<Answer> m_answers;
};

} // namespace kanji
