#include "checker/expressiongrid.h"

#include "table/encoding.h"
#include "table/kanjitable.h"
#include "table/utf8text.h"

#include <algorithm>
#include <vector>

namespace kanji {

ExpressionGrid::ExpressionGrid(const KanjiTable &table, ExpressionGridView &view)
    : m_table(table)
    , m_view(view)
{ }

const std::string &ExpressionGrid::letter(int slot) const
{
    static const std::string empty;
    if (slot < 0 || slot >= static_cast<int>(m_letters.size()))
        return empty;
    return m_letters[static_cast<size_t>(slot)];
}

// The entry text, the selection, the highlight and the info line stay as they are.
void ExpressionGrid::splitExpression()
{
    const std::string text = m_view.getEntryText();
    for (int cell = 0; cell < CellCount; ++cell) {
        m_view.setCellText(cell, {});
        m_letters[static_cast<size_t>(cell) + 1].clear();
    }
    // One letter more than fits tells whether the text is too long, without
    // cutting up all of a long paste.
    std::vector<std::string> letters = splitCodePoints(text, static_cast<size_t>(CellCount) + 1);
    if (letters.size() > static_cast<size_t>(CellCount)) {
        m_view.showNotice("We will take the first " + std::to_string(CellCount) + " letters only!");
        letters.pop_back();
    }
    for (size_t i = 0; i < letters.size(); ++i) {
        m_view.setCellText(static_cast<int>(i), letters[i]);
        m_letters[i + 1] = std::move(letters[i]);
    }
}

void ExpressionGrid::selectCell(int cell)
{
    if (cell < 0 || cell >= CellCount)
        return;
    m_view.setCellHighlight(m_selectedCell, false);
    m_selectedCell = static_cast<std::int16_t>(cell);
    m_view.setInfoLine({});
    const int record = findKanji(m_letters[static_cast<size_t>(cell) + 1]);
    if (record == 0)
        return;
    m_view.setCellHighlight(cell, true);
    m_view.setInfoLine(infoLine(record));
}

int ExpressionGrid::cellAfterMove(int cell, CellMove move) const
{
    const auto holdsLetter = [this](int c) { return !letter(c + 1).empty(); };
    int first = -1;
    int last = -1;
    for (int c = 0; c < CellCount; ++c) {
        if (holdsLetter(c)) {
            first = first < 0 ? c : first;
            last = c;
        }
    }
    if (first < 0)
        return -1;
    switch (move) {
    case CellMove::First:
        return first;
    case CellMove::Last:
        return last;
    case CellMove::Previous:
        for (int c = std::min(cell, CellCount) - 1; c >= first; --c)
            if (holdsLetter(c))
                return c;
        return first;
    case CellMove::Next:
        for (int c = std::max(cell, -1) + 1; c <= last; ++c)
            if (holdsLetter(c))
                return c;
        return last;
    }
    return -1;
}

// A failed read of the clipboard keeps the entry text: nothing the learner typed
// is lost to it. A clipboard without text empties the entry.
void ExpressionGrid::pasteExpression()
{
    if (const auto text = m_view.clipboardText())
        m_view.setEntryText(*text);
}

// The lowest record whose Kanji is the letter, compared as Shift-JIS codes; 0 when
// none is. A letter without a Shift-JIS code is no table kanji.
int ExpressionGrid::findKanji(const std::string &letter) const
{
    const auto code = toShiftJis(letter);
    if (!code)
        return 0;
    for (int record = 1; record <= m_table.recordCount(); ++record) {
        if (m_table.cell(KanjiField::Kanji, record) == *code)
            return record;
    }
    return 0;
}

std::string ExpressionGrid::infoLine(int record) const
{
    return fromShiftJis(m_table.cell(KanjiField::Kunyomi, record)) + "; "
        + fromShiftJis(m_table.cell(KanjiField::Onyomi, record)) + "; "
        + fromShiftJis(m_table.cell(KanjiField::English, record));
}

} // namespace kanji
