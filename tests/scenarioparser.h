#pragma once

// Reads a scenario file: one step a line, a verb and its arguments, text
// arguments in double quotes. The format is described in scenarios/README.md;
// this only turns its lines into steps.

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace kanji {

enum class Verb {
    Click,
    Type,
    Key,
    Clipboard,
    ClipboardClear,
    Answer,
    Cancel,
    Close,
    Expect,
    ExpectShown,
    ExpectHidden,
    ExpectWindow,
    ExpectTicked,
    ExpectHighlight,
    ExpectFocus,
    ExpectGeometry,
    ExpectNotice,
    ExpectPrompt,
    ExpectNoDialog,
    ExpectEnded,
};

/** A control as a scenario names it, e.g. Form2.Label2[5]. */
struct ControlName
{
    QString window;
    QString control;
    /** -1 when no element of a control array is named. */
    int index = -1;

    QString toString() const;
};

struct Step
{
    Verb verb = Verb::ExpectNoDialog;
    int line = 0;
    ControlName control;
    /** The window of close and expect-window. */
    QString window;
    /** A text argument, a key name, or the state word of expect-window, -ticked, -highlight. */
    QString text;
    /** LEFT TOP WIDTH HEIGHT of expect-geometry, in twips. */
    std::array<int, 4> twips {};
};

/** A line that fails: one that is no step, or the first step that does not hold. */
struct Failure
{
    int line = 0;
    QString message; // "expected ..., saw ..."
};

struct Scenario
{
    std::vector<Step> steps;
    std::optional<Failure> error;
};

Scenario parseScenario(const QByteArray &utf8);

/** The text in double quotes, escaped as a scenario writes it. */
QString quoted(const QString &text);

QString expectedSaw(const QString &expected, const QString &saw);

} // namespace kanji
