#pragma once

#include "checker/expressiongridview.h"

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
    /** The number of cells, and the most letters one split takes. */
    static constexpr int CellCount = 62;
    /**
     * The design's 101 letter slots (0 to 100). Letter n of the last split (1 to
     * CellCount) is in slot n; slot 0 and the slots after CellCount are never
     * written and always read as empty text.
     */
    static constexpr int LetterSlots = 101;
    static_assert(LetterSlots > CellCount, "letter CellCount needs slot CellCount");

    ExpressionGrid(const KanjiTable &table, ExpressionGridView &view);

    void splitExpression();
    void selectCell(int cell);
    void pasteExpression();

    /** CellCount. */
    int maxLetters() const { return CellCount; }
    /** Letter n (1 to maxLetters()) of the last split; empty for every other slot. */
    const std::string &letter(int slot) const;
    /** The cell clicked last; 0 before any click. */
    std::int16_t selectedCell() const { return m_selectedCell; }

    /** A step of the keyboard over the cells that hold a letter. */
    enum class CellMove { Previous, Next, First, Last };
    /**
     * The cell that holds a letter and that the move reaches from `cell`: the
     * nearest one before or after it, or the first or the last. A step past
     * either end stays on the end cell; -1 when no cell holds a letter.
     */
    int cellAfterMove(int cell, CellMove move) const;

private:
    int findKanji(const std::string &letter) const;
    std::string infoLine(int record) const;

    const KanjiTable &m_table;
    ExpressionGridView &m_view;
    std::array<std::string, LetterSlots> m_letters;
    std::int16_t m_selectedCell = 0;
};

} // namespace kanji
