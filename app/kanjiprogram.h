#pragma once

// The running program: the kanji table, the dictionary window on view at start,
// and the checker window, created at its first show. It switches between the two
// windows (never both on view) and ends the program.

#include <QObject>

#include <memory>

namespace kanji {

class CheckerWindow;
class DictionaryWindow;
class KanjiTable;

class KanjiProgram final : public QObject
{
    Q_OBJECT
public:
    KanjiProgram();
    ~KanjiProgram() override;

    /** Puts the dictionary window on view. */
    void start();

    const KanjiTable &table() const { return *m_table; }
    DictionaryWindow *dictionaryWindow() const { return m_dictionary.get(); }
    /** Null until the checker window is first shown. */
    CheckerWindow *checkerWindow() const { return m_checker.get(); }
    bool hasEnded() const { return m_ended; }

signals:
    /** Every window is gone; the process should end. */
    void ended();

private:
    void openChecker();
    void backToMain();
    void exitProgram();

    std::unique_ptr<KanjiTable> m_table;
    std::unique_ptr<DictionaryWindow> m_dictionary;
    std::unique_ptr<CheckerWindow> m_checker;
    bool m_ended = false;
};

} // namespace kanji
