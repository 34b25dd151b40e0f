/*
 * Turns the bytes of a scenario file into steps, line by line, and stops at the first line it
 * cannot read. Each line is decoded and trimmed, and skipped when blank or when it starts with #.
 * The rest is split into bare words and quoted texts and matched by its first word against the
 * verb table. The matching entry's argument kinds then decide how each remaining token is checked
 * and where it is stored in the Step. Every error is built by expectedSaw, so a bad line reads
 * "expected ..., saw ...".
 */
#include "tests/scenarioparser.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

namespace kanji {

namespace {

// Argument kinds: C a control, W a window, T a text in quotes, S one of the
// state words (unquoted), N a whole number. A key name is a T with choices.
struct VerbSyntax
{
    // Must equal the whole first token, so expect and expect-shown never match each other.
    const char *name;
    Verb verb;
    // One kind letter per argument, in order; a line needs exactly this many tokens plus one for
    // the verb.
    const char *args;
    // Space-separated words that an S or T argument must equal; empty means any text is accepted.
    const char *choices;
    // Put after "expected" in the message when the arguments do not fit.
    const char *usage;
};

const VerbSyntax VerbSyntaxes[] = {
    { "click", Verb::Click, "C", "", "click CONTROL" },
    { "type", Verb::Type, "CT", "", "type CONTROL \"TEXT\"" },
    { "key", Verb::Key, "T", "Tab Enter Escape", "key \"Tab\"|\"Enter\"|\"Escape\"" },
    { "clipboard", Verb::Clipboard, "T", "", "clipboard \"TEXT\"" },
    { "clipboard-clear", Verb::ClipboardClear, "", "", "clipboard-clear" },
    { "answer", Verb::Answer, "T", "", "answer \"TEXT\"" },
    { "cancel", Verb::Cancel, "", "", "cancel" },
    { "close", Verb::Close, "W", "", "close WINDOW" },
    { "expect", Verb::Expect, "CT", "", "expect CONTROL \"TEXT\"" },
    { "expect-shown", Verb::ExpectShown, "C", "", "expect-shown CONTROL" },
    { "expect-hidden", Verb::ExpectHidden, "C", "", "expect-hidden CONTROL" },
    { "expect-window", Verb::ExpectWindow, "WS", "shown hidden unloaded",
        "expect-window WINDOW shown|hidden|unloaded" },
    { "expect-ticked", Verb::ExpectTicked, "CS", "yes no", "expect-ticked CONTROL yes|no" },
    { "expect-highlight", Verb::ExpectHighlight, "CS", "on off",
        "expect-highlight CONTROL on|off" },
    { "expect-focus", Verb::ExpectFocus, "C", "", "expect-focus CONTROL" },
    { "expect-geometry", Verb::ExpectGeometry, "CNNNN", "",
        "expect-geometry CONTROL LEFT TOP WIDTH HEIGHT" },
    { "expect-notice", Verb::ExpectNotice, "T", "", "expect-notice \"TEXT\"" },
    { "expect-prompt", Verb::ExpectPrompt, "T", "", "expect-prompt \"TEXT\"" },
    { "expect-no-dialog", Verb::ExpectNoDialog, "", "", "expect-no-dialog" },
    { "expect-ended", Verb::ExpectEnded, "", "", "expect-ended" },
};

struct Token
{
    QString text;
    // A T argument must be quoted and every other kind must be bare, so "Tab" and Tab are
    // different tokens.
    bool quoted = false;
};

// Reads the quoted text that starts at line[i] (the opening quote) and moves i past it.
std::optional<QString> readQuoted(const QString &line, qsizetype &i, QString &text)
{
    // Returns no value on success and the reason otherwise, appending the unescaped characters to
    // text.
    for (++i; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            // Steps past the closing quote so the caller sees the character after it.
            ++i;
            return std::nullopt;
        }
        if (c == u'\\' && i + 1 < line.size()) {
            const QChar next = line[i + 1];
            const QString escapes = QStringLiteral("\"\\tn");
            if (escapes.contains(next)) {
                text += next == u't' ? u'\t' : next == u'n' ? u'\n' : next;
                ++i;
                continue;
            }
        }
        text += c; // nothing else is escaped: a lone backslash stands for itself
    }
    // Reached when the line ends inside the quotes, including after a trailing backslash.
    return expectedSaw("a closing quote", "the end of the line");
}

// Splits a line into words and quoted texts; the reason when it cannot.
std::optional<QString> tokenize(const QString &line, std::vector<Token> &tokens)
{
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == u'"') {
            token.quoted = true;
            if (auto error = readQuoted(line, i, token.text))
                return error;
            // A closing quote must be followed by a blank or the end of the line, so "a"b is
            // refused rather than read as two tokens.
            if (i < line.size() && !line[i].isSpace())
                return expectedSaw("a blank after the closing quote", line.mid(i));
        } else {
            while (i < line.size() && !line[i].isSpace())
                token.text += line[i++];
            // A quote inside a bare word, as in key"Tab", is refused for the same reason.
            if (token.text.contains(u'"'))
                return expectedSaw("a blank before a quoted text", token.text);
        }
        tokens.push_back(token);
    }
    return std::nullopt;
}

bool parseControl(const QString &word, ControlName &name)
{
    // The window must be Form1 or Form2, and the optional index has one to four digits, so toInt
    // cannot overflow. Form2.Label2[5] gives Form2, Label2 and 5; Form1.Text1 gives index -1.
    static const QRegularExpression pattern(
        QStringLiteral("^(Form1|Form2)\\.([A-Za-z][A-Za-z0-9_]*)(?:\\[(\\d{1,4})\\])?$"));
    const QRegularExpressionMatch match = pattern.match(word);
    if (!match.hasMatch())
        return false;
    name.window = match.captured(1);
    name.control = match.captured(2);
    name.index = match.hasCaptured(3) ? match.captured(3).toInt() : -1;
    return true;
}

// Fills the step's arguments from the tokens after the verb; false when they do not fit.
bool parseArguments(const VerbSyntax &syntax, const std::vector<Token> &tokens, Step &step)
{
    const QString kinds = QString::fromLatin1(syntax.args);
    // For type Form1.Text1 "abc" the kinds are CT, so exactly three tokens are needed; a missing
    // or extra argument fails here.
    if (tokens.size() != static_cast<size_t>(kinds.size()) + 1)
        return false;
    const QStringList choices = QString::fromLatin1(syntax.choices).split(u' ', Qt::SkipEmptyParts);
    // At most six digits with an optional sign, so toInt on a match cannot overflow.
    static const QRegularExpression number(QStringLiteral("^[+-]?\\d{1,6}$"));
    // Fills twips in order; only expect-geometry has N arguments, and it has four, the size of the
    // array.
    size_t numbers = 0;
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        const Token &token = tokens[static_cast<size_t>(k) + 1];
        const char kind = kinds[k].toLatin1();
        if (token.quoted != (kind == 'T'))
            return false;
        if (kind == 'C' && !parseControl(token.text, step.control))
            return false;
        if (kind == 'W' && token.text != u"Form1" && token.text != u"Form2")
            return false;
        // S always checks its choices, but T checks only when the verb lists some, as key does
        // with Tab, Enter and Escape.
        if ((kind == 'S' || (kind == 'T' && !choices.isEmpty())) && !choices.contains(token.text))
            return false;
        if (kind == 'N' && !number.match(token.text).hasMatch())
            return false;
        // C arguments were already stored by parseControl above.
        if (kind == 'W')
            step.window = token.text;
        else if (kind == 'T' || kind == 'S')
            step.text = token.text;
        else if (kind == 'N')
            step.twips[numbers++] = token.text.toInt();
    }
    return true;
}

std::optional<QString> parseLine(const QString &line, Step &step)
{
    std::vector<Token> tokens;
    if (auto error = tokenize(line, tokens))
        return error;
    // tokens is never empty here, because parseScenario passes only trimmed, non-empty lines.
    const Token &verb = tokens.front();
    for (const VerbSyntax &syntax : VerbSyntaxes) {
        if (verb.quoted || verb.text != QLatin1String(syntax.name))
            continue;
        step.verb = syntax.verb;
        if (!parseArguments(syntax, tokens, step))
            return expectedSaw(QString::fromLatin1(syntax.usage), line);
        return std::nullopt;
    }
    // Reached when no entry's name equals the first token.
    return expectedSaw("a step such as click, type or expect", line);
}

} // namespace

QString ControlName::toString() const
{
    // The inverse of parseControl: index 5 prints as Form2.Label2[5], and -1 prints as
    // Form2.Label2.
    QString name = window + u'.' + control;
    if (index >= 0)
        name += QStringLiteral("[%1]").arg(index);
    return name;
}

Scenario parseScenario(const QByteArray &utf8)
{
    Scenario scenario;
    // Splitting on \n alone leaves a \r at the end of CRLF lines; trimmed removes it below.
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray bytes = lines[n];
        // These three bytes are dropped only at the start of the first line, so its verb still
        // matches.
        if (n == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        const int lineNumber = static_cast<int>(n) + 1;
        // A fresh decoder for each line, so a decoding error belongs to this line and no decoder
        // state carries over.
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = QString(decoder(bytes)).trimmed();
        // Parsing stops at the first line that fails to decode; the steps read before it stay in
        // the result alongside the error.
        if (decoder.hasError()) {
            scenario.error
                = Failure { lineNumber, expectedSaw("UTF-8 text", "bytes that are not") };
            return scenario;
        }
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        Step step;
        step.line = lineNumber;
        // The first unreadable line ends parsing, reported with its 1-based number.
        if (auto error = parseLine(line, step)) {
            scenario.error = Failure { lineNumber, *error };
            return scenario;
        }
        scenario.steps.push_back(step);
    }
    return scenario;
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes are doubled first, so the backslashes added later for quotes, tabs and newlines
    // are not doubled again; readQuoted reads the result back to the same text.
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + escaped + u'"';
}

QString expectedSaw(const QString &expected, const QString &saw)
{
    // expectedSaw("cancel", "cancel now") gives "expected cancel, saw cancel now".
    return QStringLiteral("expected %1, saw %2").arg(expected, saw);
}

} // namespace kanji
