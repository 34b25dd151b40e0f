/*
 * Reads UTF-8 by Unicode's well-formedness rules, one sequence at a time. utf8SequenceLength()
 * judges the sequence at the front of the text, and the readers build on it. toCodePoints() and
 * splitCodePoints() advance by the length it returns, or by one byte past anything it refuses, so
 * each broken byte yields exactly one U+FFFD or one one-byte piece and every walk ends. decode()
 * only ever sees sequences already found well-formed. fromCodePoints() goes the other way,
 * swapping each non-scalar value for U+FFFD before appendUtf8() encodes it.
 */
#include "table/utf8text.h"

#include <algorithm>

namespace kanji {

namespace {

bool isContinuation(unsigned char byte)
{
    // Continuation bytes are 10xxxxxx, 0x80..0xBF: keeping the top two bits and comparing with
    // 0x80 tests exactly that range.
    return (byte & 0xC0) == 0x80;
}

bool isScalarValue(char32_t c)
{
    // Surrogates D800..DFFF and values past 10FFFF are no scalar values, so fromCodePoints()
    // writes U+FFFD in their place.
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

// The code point of a sequence that utf8SequenceLength() found well-formed.
char32_t decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1)
        return lead;
    // The lead keeps its low 7 - length bits, and each continuation adds six more. Example: for E6
    // 82 AA, 0x7F >> 3 is 0x0F, so E6 gives 6; then 6 << 6 | 0x02 is 0x182; then 0x182 << 6 | 0x2A
    // is U+60AA.
    char32_t c = lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

void appendUtf8(std::string &out, char32_t c)
{
    const auto put = [&out](unsigned value) { out.push_back(static_cast<char>(value)); };
    // The byte count follows the value: below 0x80 one byte, below 0x800 two, below 0x10000 three,
    // otherwise four. The only caller passes scalar values, so the last branch never sees more
    // than 0x10FFFF.
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

} // namespace

// The well-formed sequences of Unicode's table 3-7: the second byte's range
// depends on the lead byte, so that overlong forms, surrogates and values beyond
// U+10FFFF are refused; every later byte is a plain continuation byte.
std::size_t utf8SequenceLength(std::string_view utf8)
{
    if (utf8.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the bytes 80..9F would give an overlong form, and after ED the bytes A0..BF
        // would give a surrogate, so the second byte's range narrows.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the bytes 80..8F would be overlong, and after F4 anything above 8F would pass
        // U+10FFFF.
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        // Stray continuation bytes 80..BF, the overlong two-byte leads C0 and C1, and F5..FF all
        // land here.
        return 0;
    }
    // A sequence cut off by the end of the text counts as none, so callers step one byte and read
    // the rest anew.
    if (utf8.size() < length)
        return 0;
    const auto second = static_cast<unsigned char>(utf8[1]);
    if (second < low || second > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(static_cast<unsigned char>(utf8[i])))
            return 0;
    }
    return length;
}

std::u32string toCodePoints(std::string_view utf8)
{
    std::u32string result;
    // Each code point takes at least one byte, so the byte count bounds the result's length.
    result.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = utf8SequenceLength(utf8);
        if (length == 0) {
            result.push_back(ReplacementCharacter);
            utf8.remove_prefix(1);
            continue;
        }
        result.push_back(decode(utf8.substr(0, length)));
        utf8.remove_prefix(length);
    }
    return result;
}

std::string fromCodePoints(std::u32string_view codePoints)
{
    std::string result;
    // Each code point writes at least one byte, so this is a lower bound on the size.
    result.reserve(codePoints.size());
    for (const char32_t c : codePoints)
        appendUtf8(result, isScalarValue(c) ? c : ReplacementCharacter);
    return result;
}

std::vector<std::string> splitCodePoints(std::string_view utf8, std::size_t maxCount)
{
    std::vector<std::string> characters;
    // A maxCount of 0 returns an empty list without reading anything.
    while (!utf8.empty() && characters.size() < maxCount) {
        // A byte that starts no valid sequence stands alone.
        const std::size_t length = std::max<std::size_t>(utf8SequenceLength(utf8), 1);
        characters.emplace_back(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return characters;
}

} // namespace kanji
