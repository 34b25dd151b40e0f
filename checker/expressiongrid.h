#pragma once

#include "expressiongridview.h"

#include <array>
#include <cstdint>
#include <string>

namespace kanji {

class KanjiTable;

// Takes a text apart into one letter (one character) per cell and looks a
// clicked cell's letter up among the table's kanji.
class ExpressionGrid
{
public:
    ExpressionGrid(const KanjiTable &table, ExpressionGridView &view);

    void splitExpression();
    void selectCell(int cell);
    void pasteExpression();

    /** The number of cells, and the most letters one split takes. */
    int maxLetters() const { return m_maxLetters; }
    /** Letter n (1 to maxLetters()) of the last split; empty for every other slot. */
    const std::string &letter(int slot) const;
    /** The cell clicked last; 0 before any click. */
    std::int16_t selectedCell() const { return m_selectedCell; }

private:
    int findKanji(const std::string &letter) const;
    std::string infoLine(int record) const;

    const KanjiTable &m_table;
    ExpressionGridView &m_view;
    int m_maxLetters = 62;
    std::array<std::string, 101> m_letters;
    std::int16_t m_selectedCell = 0;
};

} // namespace kanji
