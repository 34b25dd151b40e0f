#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Plain text helpers for every part of the program: reading and writing UTF-8 as
// code points, cutting it into code points, trimming blanks and folding ASCII
// letters. No conversion between encodings here (that is encoding.h). A code
// point is the unit of the table and the grid (a kanji, a kana, a letter); the
// entry boxes cut at graphemes instead, what a learner sees as one character.

namespace kanji {

/** The code point that stands for what is no valid text. */
inline constexpr char32_t ReplacementCharacter = U'\uFFFD';

/**
 * The length of the well-formed UTF-8 sequence at the start of `utf8` (1 to 4),
 * or 0 when none starts there: a stray continuation byte, a byte that never
 * occurs in UTF-8, an overlong form, a surrogate, a value beyond U+10FFFF, or a
 * sequence cut short.
 */
std::size_t utf8SequenceLength(std::string_view utf8);

/** UTF-8 to code points. A byte that starts no valid UTF-8 sequence becomes U+FFFD. */
std::u32string toCodePoints(std::string_view utf8);

/** Code points to UTF-8. A value that is no Unicode scalar value becomes U+FFFD. */
std::string fromCodePoints(std::u32string_view codePoints);

/**
 * Cuts UTF-8 text into its code points, each as its own UTF-8 text, the first
 * `maxCount` of them at most. A multi-byte sequence is never cut; a byte that
 * starts no valid sequence is one code point of its own.
 */
std::vector<std::string> splitCodePoints(
    std::string_view utf8, std::size_t maxCount = std::numeric_limits<std::size_t>::max());

/** The text without its leading and trailing blanks (U+0020 only). */
template<class Char>
constexpr std::basic_string_view<Char> trimBlanks(std::basic_string_view<Char> text)
{
    const auto first = text.find_first_not_of(Char { ' ' });
    if (first == std::basic_string_view<Char>::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Char { ' ' }) - first + 1);
}

/** A..Z as a..z; every other value as it is. */
template<class Char>
constexpr Char toAsciiLower(Char c)
{
    return c >= Char { 'A' } && c <= Char { 'Z' }
        ? static_cast<Char>(c - Char { 'A' } + Char { 'a' })
        : c;
}

} // namespace kanji
