#pragma once

#include <array>
#include <string_view>

namespace kanji {

inline constexpr int BuiltInRecordCount = 320;

// The built-in kanji records in the record line format, as UTF-8: eight fields
// (Number, Kanji, Kunyomi, Onyomi, English, Indonesian, Example, Level) joined by
// single commas. Element n - 1 is the line of record n.
extern const std::array<std::string_view, BuiltInRecordCount> builtInRecordLines;

} // namespace kanji
