#include "table/kanjitable.h"

#include "table/encoding.h"
#include "table/recordlines.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace kanji {

KanjiTable::KanjiTable() = default;

void KanjiTable::loadBuiltInRecords()
{
    std::vector<std::string> lines;
    lines.reserve(builtInRecordLines.size());
    for (std::string_view line : builtInRecordLines) {
        auto shiftJis = toShiftJis(line);
        if (!shiftJis)
            throw std::logic_error("a built-in record line has no Shift-JIS form");
        lines.push_back(std::move(*shiftJis));
    }
    load(lines);
}

void KanjiTable::load(std::span<const std::string> shiftJisLines)
{
    const size_t count = std::min(shiftJisLines.size(), size_t { RecordCapacity - 1 });
    m_cells.resize(std::max(m_cells.size(), (count + 1) * FieldCapacity));
    for (size_t n = 1; n <= count; ++n)
        at(KanjiField::Level, static_cast<int>(n)) = shiftJisLines[n - 1];
    m_recordCount = static_cast<std::int16_t>(count);
    splitRecords();
}

const std::string &KanjiTable::cell(int field, int record) const
{
    static const std::string empty;
    if (field < 0 || field >= FieldCapacity || record < 0 || record >= RecordCapacity)
        return empty;
    const size_t index = static_cast<size_t>(record) * FieldCapacity + static_cast<size_t>(field);
    return index < m_cells.size() ? m_cells[index] : empty;
}

void KanjiTable::splitRecords()
{
    for (int record = 1; record <= m_recordCount; ++record)
        splitRecord(record);
}

// Cuts the line held in field Level at its commas. A comma is never part of a
// two-byte code, so walking bytes cuts only between characters. Text after an
// eighth comma has no field to go to and is dropped.
void KanjiTable::splitRecord(int record)
{
    // Field Level is written only after the walk, so the line can be read in place.
    const std::string &line = at(KanjiField::Level, record);
    std::string gathered;
    int field = 1;
    for (char c : line) {
        if (c != ',') {
            gathered.push_back(c);
            continue;
        }
        if (field >= static_cast<int>(KanjiField::Level))
            break;
        at(field, record) = std::move(gathered);
        gathered.clear();
        ++field;
    }
    at(field, record) = std::move(gathered);
}

} // namespace kanji
