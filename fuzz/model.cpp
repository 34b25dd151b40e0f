/*
 * A reference implementation that the fuzzers check the program against, worked out independently
 * of the program's own helpers. builtInTable loads the built-in records once, and fuzzCheckFailed
 * reports a failed check and aborts. The model functions rest on utf8SequenceLength: isValidUtf8
 * walks by it, and characters and codePoints step over a single byte where it returns 0. record
 * splits builtInRecordLines into fields once, and findRecord and findKanji scan it in record
 * order, so the lowest matching record wins.
 */
#include "fuzz/model.h"

#include "table/kanjitable.h"
#include "table/recordlines.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kanji {

const KanjiTable &builtInTable()
{
    // A function-local static is initialized on the first call only, and every later call returns
    // that same table.
    static const KanjiTable table = [] {
        KanjiTable loaded;
        loaded.loadBuiltInRecords();
        return loaded;
    }();
    return table;
}

void fuzzCheckFailed(const char *check, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, check);
    // Aborts rather than returning, so the fuzzer stops on the failing input and reports it as a
    // crash.
    std::abort();
}

namespace model {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

// Well-formed UTF-8 by its definition rather than by the table of lead and second
// bytes that the program uses: the lead byte's high bits give the length, the
// later bytes carry six bits each, and the sequence counts only when it decodes
// to a Unicode scalar value (no surrogate, nothing above U+10FFFF) that has no
// shorter encoding.
std::size_t utf8SequenceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t value = 0;
    if ((lead & 0x80) == 0)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
    } else {
        // A lead byte of the form 10xxxxxx or 11111xxx starts no sequence.
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isContinuation(c))
            return 0;
        value = (value << 6) | (c & 0x3F);
    }
    const bool scalar = value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
    // Rejects overlong forms and non-scalars: C0 80 decodes to 0, whose shortest length is 1, not
    // 2; ED A0 80 decodes to U+D800, a surrogate.
    const std::size_t shortest = value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
    return scalar && shortest == length ? length : 0;
}

bool isValidUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::vector<std::string> characters(std::string_view text, std::size_t maxCount)
{
    std::vector<std::string> result;
    while (!text.empty() && result.size() < maxCount) {
        // An invalid byte becomes a character of its own, so the loop always advances; the grid
        // fuzzer passes 63 to see whether the text has more than 62.
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(text), 1);
        result.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

std::u32string codePoints(std::string_view text)
{
    std::u32string result;
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            result.push_back(U'\uFFFD');
            text.remove_prefix(1);
            continue;
        }
        const auto lead = static_cast<unsigned char>(text[0]);
        // 0x7F >> length keeps the lead byte's payload bits: 0x1F for 2 bytes, 0x0F for 3, 0x07
        // for 4.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        result.push_back(c);
        text.remove_prefix(length);
    }
    return result;
}

std::string utf8(std::u32string_view codePoints)
{
    std::string result;
    for (char32_t c : codePoints) {
        // Surrogates and values above U+10FFFF become U+FFFD first, so the result is always
        // well-formed UTF-8.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            c = 0xFFFD;
        if (c < 0x80) {
            result.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            result.push_back(static_cast<char>(0xC0 | (c >> 6)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            result.push_back(static_cast<char>(0xE0 | (c >> 12)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            result.push_back(static_cast<char>(0xF0 | (c >> 18)));
            result.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            result.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return result;
}

std::string trimmedLowerCase(std::string_view text)
{
    // Only the ASCII space is trimmed; tabs and the ideographic space stay.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string result(text);
    for (char &c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

const std::array<std::string, 9> &record(int record)
{
    static const auto records = [] {
        // Slot 0 stays unused so a record number indexes directly; field 0 of every array stays
        // empty.
        std::vector<std::array<std::string, 9>> all(RecordCount + 1);
        for (int r = 1; r <= RecordCount; ++r) {
            std::string_view line = builtInRecordLines[static_cast<std::size_t>(r - 1)];
            for (int field = 1; field <= 8; ++field) {
                // The eighth field takes the rest of the line, commas included.
                const auto comma = field < 8 ? line.find(',') : std::string_view::npos;
                all[static_cast<std::size_t>(r)][static_cast<std::size_t>(field)]
                    = std::string(line.substr(0, comma));
                line.remove_prefix(comma == std::string_view::npos ? line.size() : comma + 1);
            }
        }
        return all;
    }();
    static const std::array<std::string, 9> none;
    // Numbers outside 1..RecordCount get all-empty fields, which checkRecordShown expects for rows
    // outside the table.
    if (record < 1 || record > RecordCount)
        return none;
    return records[static_cast<std::size_t>(record)];
}

int findRecord(std::string_view entry, bool englishToJapanese)
{
    if (!isValidUtf8(entry))
        return 0;
    const std::string key = trimmedLowerCase(entry);
    for (int r = 1; r <= RecordCount; ++r) {
        const std::string value = trimmedLowerCase(record(r)[englishToJapanese ? 5 : 3]);
        // English keys match as a prefix of field 5, Japanese keys only as the whole of field 3;
        // an empty key is a prefix of every value, so it finds record 1 in that direction.
        if (englishToJapanese ? value.starts_with(key) : value == key)
            return r;
    }
    return 0;
}

int findKanji(std::string_view letter)
{
    for (int r = 1; r <= RecordCount; ++r) {
        if (record(r)[2] == letter)
            return r;
    }
    return 0;
}

// Full-width forms U+FF01..U+FF5E stand for ASCII 0x21..0x7E, the ideographic space
// for a blank. Then: blanks, an optional sign, digits with an optional point and
// fraction (at least one digit), blanks; read by strtod.
std::optional<double> recordAnswer(std::string_view utf8Answer)
{
    std::string ascii;
    for (char32_t c : codePoints(utf8Answer)) {
        if (c >= 0xFF01 && c <= 0xFF5E)
            c = c - 0xFF01 + 0x21;
        else if (c == 0x3000)
            c = ' ';
        // Any other non-ASCII code point, including the U+FFFD that invalid bytes become, rejects
        // the whole answer.
        if (c >= 0x80)
            return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    std::string_view text = ascii;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string_view number = text;
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    int digits = 0;
    int points = 0;
    for (char c : number) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // Rejects "." and "+" alone and "1.2.3"; ".5" and "5." pass with one digit.
    if (digits == 0 || points > 1)
        return std::nullopt;
    const std::string copy(text);
    // strtod needs a NUL-terminated string; it reads the sign too, since text still has it.
    return std::strtod(copy.c_str(), nullptr); // a too small value reads as 0, a too large as inf
}

std::optional<std::int16_t> roundedRecord(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below + 1;
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has below -3 and fmod
    // -1, so it gives -2.
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0))
        rounded = below;
    // The range is checked after rounding, so 32767.4 gives 32767 and 32767.5 is rejected.
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace model

} // namespace kanji
