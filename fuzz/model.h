#pragma once

// What the fuzzers hold the core to, worked out on their own: UTF-8 read byte by
// byte by the rules of the standard (not through iconv), the records split from
// the built-in UTF-8 lines (not through the table), lookup, the record-number
// answers and their rounding. Every disagreement with the core stops the fuzzer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kanji {

class KanjiTable;

/** The table of the built-in records, loaded once. */
const KanjiTable &builtInTable();

/** Stops the run with the failed check and the place, so that libFuzzer keeps the input. */
[[noreturn]] void fuzzCheckFailed(const char *check, const char *file, int line);

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            fuzzCheckFailed(#condition, __FILE__, __LINE__);                                       \
    } while (false)

namespace model {

/** The length of the well-formed UTF-8 sequence at the start of `text`; 0 when there is none.
 */
std::size_t utf8SequenceLength(std::string_view text);

bool isValidUtf8(std::string_view text);

/**
 * The characters of `text`, at most `maxCount`: each well-formed sequence is one
 * character, and each byte that starts none is one of its own.
 */
std::vector<std::string> characters(std::string_view text, std::size_t maxCount = SIZE_MAX);

/** The code points of `text`, a byte that starts no well-formed sequence as U+FFFD. */
std::u32string codePoints(std::string_view text);

/** UTF-8 of `codePoints`, a value that is no Unicode scalar value as U+FFFD. */
std::string utf8(std::u32string_view codePoints);

/** Blanks (U+0020) off both ends, A..Z to a..z. */
std::string trimmedLowerCase(std::string_view text);

inline constexpr int RecordCount = 320;

/** Fields 1..8 of built-in record `record` (1..320), split from its UTF-8 line; all
 * empty for every other record number. */
const std::array<std::string, 9> &record(int record);

/** The record a search finds: English prefix or whole Kunyomi; 0 for a miss. */
int findRecord(std::string_view entry, bool englishToJapanese);

/** The first record whose Kanji is `letter`; 0 when none is. */
int findKanji(std::string_view letter);

/** The answer to a record-number prompt read as a number; empty when it is none. */
std::optional<double> recordAnswer(std::string_view utf8Answer);

/** `value` to the nearest integer, halves to the even one; empty when it is not an int16. */
std::optional<std::int16_t> roundedRecord(double value);

} // namespace model

} // namespace kanji
