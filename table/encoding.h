#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The one place where text changes encoding. The kanji table holds Shift-JIS
// (code page 932) bytes; everything a learner types or pastes arrives as UTF-8.
// All conversions go through glibc's iconv.

/**
 * Whether this system converts between UTF-8 and Shift-JIS at all: glibc does it
 * through its gconv modules, which a minimal system may lack. Every conversion
 * below needs it.
 */
bool shiftJisConversionAvailable();

/**
 * UTF-8 to Shift-JIS. Empty when some character has no Shift-JIS code, or when
 * its code would read back as another character (code page 932 maps a few
 * Unicode characters onto one code), so that a converted text always stands for
 * exactly the characters it came from.
 */
std::optional<std::string> toShiftJis(std::string_view utf8);

/** Shift-JIS to UTF-8. A byte that starts no valid code becomes U+FFFD. */
std::string fromShiftJis(std::string_view shiftJis);

/** UTF-8 to code points. A byte that starts no valid UTF-8 sequence becomes U+FFFD. */
std::u32string toCodePoints(std::string_view utf8);

/** Code points to UTF-8. A value that is no Unicode scalar value becomes U+FFFD. */
std::string fromCodePoints(std::u32string_view codePoints);

/**
 * Cuts UTF-8 text into its characters (code points), each as its own UTF-8 text,
 * the first `maxCount` of them at most. A multi-byte character is never cut; a
 * byte that starts no valid sequence is one character of its own.
 */
std::vector<std::string> splitCharacters(
    std::string_view utf8, std::size_t maxCount = std::numeric_limits<std::size_t>::max());
