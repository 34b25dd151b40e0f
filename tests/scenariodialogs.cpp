/*
 * Drives modal dialogs during scenario tests. watch runs a step's action while a zero-interval
 * timer polls for the active modal widget. service answers message boxes with OK and input boxes
 * with the next queued answer, recording each dialog under the current step's line. The check
 * functions then consume recorded notices and prompts in order and return a message on a mismatch.
 * leftOver reports the earliest line that has an unchecked dialog or an unused answer, and answers
 * must be queued before the step whose box takes them.
 */
#include "tests/scenariodialogs.h"

#include "ui/dialogs.h"
#include "ui/entrybox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace kanji {

namespace {

// Long enough for the events that an action posts (a window's show, its
// activation) to be delivered, and for the timer to look at least once.
constexpr int SettleMilliseconds = 20;

} // namespace

ScenarioDialogs::ScenarioDialogs()
{
    // A zero interval fires whenever the event loop runs, including the nested loop of a modal
    // dialog, so service sees a dialog once it is shown.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { service(); });
}

void ScenarioDialogs::queueAnswer(int line, const std::optional<QString> &text)
{
    m_answers.push_back({ line, text });
}

void ScenarioDialogs::watch(int line, const std::function<void()> &action)
{
    // Every dialog seen during this action is tagged with this line.
    m_line = line;
    m_timer.start();
    // The action may block inside a modal dialog; the timer answers it so the call returns.
    action();
    // Events the action posted may open a dialog only after it returns; this gives them time, with
    // the timer still running.
    QCoreApplication::processEvents(QEventLoop::AllEvents, SettleMilliseconds);
    // Stopping the timer keeps dialogs outside a watched step unanswered.
    m_timer.stop();
}

std::optional<QString> ScenarioDialogs::checkNotice(const QString &expected)
{
    return check(m_notices, QStringLiteral("notice"), expected);
}

std::optional<QString> ScenarioDialogs::checkPrompt(const QString &expected)
{
    return check(m_prompts, QStringLiteral("input box"), expected);
}

// The front dialog is popped even on a mismatch, so the next check compares against the following
// dialog.
std::optional<QString> ScenarioDialogs::check(
    std::deque<Dialog> &dialogs, const QString &kind, const QString &expected)
{
    if (dialogs.empty())
        return expectedSaw("the " + kind + u' ' + quoted(expected), "no " + kind);
    const Dialog dialog = dialogs.front();
    dialogs.pop_front();
    if (dialog.text != expected)
        return expectedSaw("the " + kind + u' ' + quoted(expected), quoted(dialog.text));
    return std::nullopt;
}

std::optional<QString> ScenarioDialogs::checkNoDialog() const
{
    if (!m_notices.empty())
        return expectedSaw("no dialog", "the notice " + quoted(m_notices.front().text));
    if (!m_prompts.empty())
        return expectedSaw("no dialog", "the input box " + quoted(m_prompts.front().text));
    return std::nullopt;
}

// The lowest line wins; on equal lines the first found is kept, notices before prompts before
// answers.
std::optional<Failure> ScenarioDialogs::leftOver() const
{
    std::optional<Failure> first;
    const auto consider = [&first](int line, const QString &message) {
        if (!first || line < first->line)
            first = Failure { line, message };
    };
    for (const Dialog &notice : m_notices)
        consider(notice.line,
            expectedSaw(
                "every notice checked", "the notice " + quoted(notice.text) + " unchecked"));
    for (const Dialog &prompt : m_prompts)
        consider(prompt.line,
            expectedSaw(
                "every input box checked", "the input box " + quoted(prompt.text) + " unchecked"));
    for (const Answer &answer : m_answers)
        consider(answer.line,
            expectedSaw("an input box to take "
                    + (answer.text ? "the answer " + quoted(*answer.text) : QString("the cancel")),
                "none take it"));
    return first;
}

void ScenarioDialogs::service()
{
    // The timer also fires when no dialog is open; that case, and an invisible modal, are ignored.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        answerNotice(box);
    } else if (auto *input = qobject_cast<PromptBox *>(modal)) {
        answerPrompt(input);
    } else {
        // Any other modal is noted as a fault and closed so the run can go on.
        noteFault(expectedSaw(
            "a message box or an input box", QString(modal->metaObject()->className())));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }
}

void ScenarioDialogs::answerNotice(QMessageBox *box)
{
    const QString text = box->text();
    m_notices.push_back({ m_line, text });
    const QList<QAbstractButton *> buttons = box->buttons();
    // The notice must have exactly one button, and it must be OK.
    if (buttons.size() != 1 || box->standardButton(buttons.front()) != QMessageBox::Ok)
        noteFault(expectedSaw("the notice " + quoted(text) + " with one OK button",
            QStringLiteral("%1 buttons").arg(buttons.size())));
    if (box->icon() != QMessageBox::NoIcon)
        noteFault(expectedSaw("the notice " + quoted(text) + " without an icon", "an icon"));
    // The box is closed even after faults, so the step is not left blocked.
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

// With nothing queued the box is cancelled, so the run goes on, and the step fails.
void ScenarioDialogs::answerPrompt(PromptBox *dialog)
{
    const QString prompt = dialog->prompt();
    m_prompts.push_back({ m_line, prompt });
    // The field must start empty before any answer is typed.
    if (!dialog->field()->text().isEmpty())
        noteFault(expectedSaw("the input box " + quoted(prompt) + " to start empty",
            quoted(dialog->field()->text())));
    auto *buttons = dialog->findChild<QDialogButtonBox *>();
    QAbstractButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
    QAbstractButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
    auto *field = dialog->findChild<QLineEdit *>();
    if (!ok || !cancel || !field) {
        noteFault(expectedSaw(
            "the input box " + quoted(prompt) + " with a field, OK and Cancel", "other controls"));
        dialog->reject();
        return;
    }
    // With nothing queued the box is cancelled, so the run goes on, and the step fails.
    if (m_answers.empty()) {
        noteFault(expectedSaw("an answer queued for the input box " + quoted(prompt), "none"));
        cancel->click();
        return;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    if (!answer.text) {
        cancel->click();
        return;
    }
    // Selecting everything first makes insert replace any text already in the field.
    field->selectAll();
    field->insert(*answer.text);
    ok->click();
}

void ScenarioDialogs::noteFault(const QString &message)
{
    // Only the first message is kept; later faults leave it unchanged.
    if (!m_fault)
        m_fault = message;
}

} // namespace kanji
