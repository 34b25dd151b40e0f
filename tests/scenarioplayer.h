#pragma once

// Plays the steps of one scenario on a running program, through its real
// windows: clicks and keys go in as mouse and key events, checks read the
// widgets back. While an action runs, a zero timer answers every dialog that
// comes up and records its text, so no step waits for a person.

#include "scenarioparser.h"

#include <QTimer>

#include <deque>
#include <optional>

class KanjiProgram;
class QAction;
class QInputDialog;
class QMessageBox;
class QWidget;

struct Failure
{
    int line = 0;
    QString message; // "expected ..., saw ..."
};

class ScenarioPlayer final
{
public:
    explicit ScenarioPlayer(KanjiProgram &program);

    std::optional<Failure> play(const Step &step);
    /** A dialog left unchecked or an answer left unused at the end of the scenario. */
    std::optional<Failure> finish() const;

private:
    /** A control found by its scenario name: a widget, or the menu entry Form1.Help. */
    struct Target
    {
        QWidget *widget = nullptr;
        QAction *action = nullptr;
        QString error;
    };
    struct Dialog
    {
        int line;
        QString text;
    };
    struct Answer
    {
        int line;
        std::optional<QString> text; // none: Cancel
    };

    std::optional<QString> run(const Step &step);
    std::optional<QString> check(const Step &step);
    std::optional<QString> click(const ControlName &name);
    std::optional<QString> type(const ControlName &name, const QString &text);
    std::optional<QString> pressKey(const QString &keyName);
    std::optional<QString> closeWindow(const QString &windowName);
    std::optional<QString> checkDialog(std::deque<Dialog> &dialogs, const char *kind,
        const QString &expected);
    std::optional<QString> checkGeometry(const Step &step, const Target &target);
    std::optional<QString> checkState(const Step &step, const Target &target);

    void act(const std::function<void()> &action);
    void serviceDialogs();
    void answerNotice(QMessageBox *box);
    void answerPrompt(QInputDialog *dialog);
    void noteDialogFault(const QString &message);

    QWidget *window(const QString &name) const;
    QString windowState(const QString &name) const;
    Target resolve(const ControlName &name) const;
    std::optional<QString> onView(const Target &target, const ControlName &name) const;

    KanjiProgram &m_program;
    QTimer m_dialogTimer;
    int m_line = 0;
    std::optional<QString> m_dialogFault;
    std::deque<Dialog> m_notices;
    std::deque<Dialog> m_prompts;
    std::deque<Answer> m_answers;
};
