#include "kanjiprogram.h"

#include "checkerwindow.h"
#include "dictionarywindow.h"
#include "kanjitable.h"

namespace kanji {

KanjiProgram::KanjiProgram()
    : m_table(std::make_unique<KanjiTable>())
{
    m_table->loadBuiltInRecords();
    m_dictionary = std::make_unique<DictionaryWindow>(*m_table);
    connect(m_dictionary.get(), &DictionaryWindow::checkExpressionRequested, this,
        &KanjiProgram::openChecker);
    connect(m_dictionary.get(), &DictionaryWindow::exitRequested, this, &KanjiProgram::exitProgram);
}

KanjiProgram::~KanjiProgram() = default;

void KanjiProgram::start()
{
    m_dictionary->show();
}

void KanjiProgram::openChecker()
{
    m_dictionary->hide();
    if (!m_checker) {
        m_checker = std::make_unique<CheckerWindow>(*m_table);
        connect(
            m_checker.get(), &CheckerWindow::backToMainRequested, this, &KanjiProgram::backToMain);
    }
    m_checker->show();
}

void KanjiProgram::backToMain()
{
    m_dictionary->show();
    m_checker->hide();
}

// Ends at once, whichever windows are loaded: nothing is asked and nothing saved.
void KanjiProgram::exitProgram()
{
    if (m_checker)
        m_checker->hide();
    m_dictionary->hide();
    m_ended = true;
    emit ended();
}

} // namespace kanji
