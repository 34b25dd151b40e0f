#pragma once

// Plays the steps of one scenario on a running program, through its real
// windows: clicks and keys go in as mouse and key events, checks read the
// widgets back. ScenarioDialogs answers the dialogs that the actions open.

#include "tests/scenariodialogs.h"
#include "tests/scenarioparser.h"

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace kanji {

class KanjiProgram;

class ScenarioPlayer final
{
public:
    explicit ScenarioPlayer(KanjiProgram &program);

    std::optional<Failure> play(const Step &step);
    /** A dialog left unchecked or an answer left unused at the end of the scenario. */
    std::optional<Failure> finish() const { return m_dialogs.leftOver(); }

private:
    /** A control found by its scenario name: a widget, or the menu entry Form1.Help. */
    struct Target
    {
        QWidget *widget = nullptr;
        QAction *action = nullptr;
        QString error;
    };

    std::optional<QString> run(const Step &step);
    std::optional<QString> check(const Step &step);
    std::optional<QString> checkGeometry(const Step &step, const Target &target);
    std::optional<QString> checkState(const Step &step, const Target &target);
    std::optional<QString> click(const ControlName &name);
    std::optional<QString> type(const ControlName &name, const QString &text);
    std::optional<QString> pressKey(const QString &keyName);
    std::optional<QString> closeWindow(const QString &windowName);
    void act(const std::function<void()> &action) { m_dialogs.watch(m_line, action); }

    QWidget *window(const QString &name) const;
    QString windowState(const QString &name) const;
    Target resolve(const ControlName &name) const;
    std::optional<QString> onView(const Target &target, const ControlName &name) const;

    KanjiProgram &m_program;
    ScenarioDialogs m_dialogs;
    int m_line = 0;
};

} // namespace kanji
