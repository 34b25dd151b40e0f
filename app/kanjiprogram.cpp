#include "app/kanjiprogram.h"

#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "table/kanjitable.h"

#include <QWindow>

namespace kanji {

namespace {

// Hides a window so that it comes back where it was left. A window whose place
// the program has set is shown again at that place (on X11 Qt hands it to the
// window manager as the window's own choice, USPosition); otherwise the window
// manager places it afresh, wherever its policy finds room beside the other
// window, which is on view at that moment. The place is the frame's, as the
// learner sees it.
void hideKeepingPlace(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    if (handle)
        handle->setFramePosition(handle->framePosition());
    window.hide();
}

} // namespace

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
    hideKeepingPlace(*m_dictionary);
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
    hideKeepingPlace(*m_checker);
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
