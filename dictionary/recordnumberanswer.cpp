#include "dictionary/recordnumberanswer.h"

#include "table/utf8text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace kanji {

namespace {

// Full-width forms (U+FF01..U+FF5E) are the ASCII signs shifted by a fixed
// distance; the ideographic space is a blank.
std::string toHalfWidth(std::string_view utf8)
{
    std::u32string text = toCodePoints(utf8);
    for (char32_t &c : text) {
        if (c >= U'\uFF01' && c <= U'\uFF5E')
            c = c - U'\uFF01' + U'!';
        else if (c == U'\u3000')
            c = U' ';
    }
    return fromCodePoints(text);
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with an optional fraction: "12", "12.", "12.5", ".5"; not "." alone.
bool isPlainDecimal(std::string_view text)
{
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view {} : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (char c : part) {
            if (!isDigit(c))
                return false;
        }
        return true;
    };
    return allDigits(whole) && allDigits(fraction) && whole.size() + fraction.size() > 0;
}

} // namespace

std::optional<double> parseRecordAnswer(std::string_view utf8)
{
    const std::string halfWidth = toHalfWidth(utf8);
    std::string_view text = trimBlanks(std::string_view(halfWidth));
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (!isPlainDecimal(text))
        return std::nullopt;
    double value = 0;
    const auto [end, error]
        = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Beyond what a double holds: a whole part of zeros means a fraction too
        // small for one ("0." and 400 zeros and a 1), which is nearest to 0; any other
        // is too large for every record number.
        if (text.substr(0, text.find('.')).find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        value = 0;
    } else if (error != std::errc {}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> roundToRecord(double answer, double offset)
{
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const double rounded = std::nearbyint(answer + offset);
    if (!(rounded >= std::numeric_limits<std::int16_t>::min()
            && rounded <= std::numeric_limits<std::int16_t>::max()))
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

} // namespace kanji
