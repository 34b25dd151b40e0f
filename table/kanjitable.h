#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kanji {

// Field numbers of a kanji record. Every reader of the table addresses fields by
// these numbers.
enum class KanjiField : int {
    Number = 1,
    Kanji = 2,
    Kunyomi = 3,
    Onyomi = 4,
    English = 5,
    Indonesian = 6,
    Example = 7,
    Level = 8,
};

// The kanji records: a fixed grid of text cells, fields 0..8 by records 0..2400.
// Records 1..recordCount() hold the record lines after load(); every other cell
// reads as empty text. All text is Shift-JIS (code page 932) bytes, because the
// record lines, their split and the dictionary's comparison are defined on those
// bytes (a kanji is one two-byte code; see comparableShiftJis() in encoding.h).
// Only the rows up to the highest record loaded take memory: the whole grid
// would take 0.7 MB of empty strings for 320 records.
class KanjiTable
{
public:
    static constexpr int FieldCapacity = 9;
    static constexpr int RecordCapacity = 2401;

    KanjiTable();

    /** Fills the table from the built-in record lines (converted from UTF-8). */
    void loadBuiltInRecords();

    /**
     * Stores line n (Shift-JIS) into field Level of record n, sets the record count
     * and splits every record. Lines beyond the last record row are not stored.
     */
    void load(std::span<const std::string> shiftJisLines);

    /** The cell's text; empty for every cell outside fields 0..8 and records 0..2400. */
    const std::string &cell(int field, int record) const;
    const std::string &cell(KanjiField field, int record) const
    {
        return cell(static_cast<int>(field), record);
    }

    /** 0 until a load, then the number of records stored. */
    std::int16_t recordCount() const { return m_recordCount; }

private:
    void splitRecords();
    void splitRecord(int record);

    std::string &at(int field, int record) { return m_cells[record * FieldCapacity + field]; }
    std::string &at(KanjiField field, int record) { return at(static_cast<int>(field), record); }

    std::vector<std::string> m_cells; // record-major, FieldCapacity cells a row, rows 0..highest
    std::int16_t m_recordCount = 0;
};

// Field 0 is unused; the last field is the highest one.
static_assert(KanjiTable::FieldCapacity == static_cast<int>(KanjiField::Level) + 1);

} // namespace kanji
