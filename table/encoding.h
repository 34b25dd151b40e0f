#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kanji {

// The one place where text changes encoding. The kanji table holds Shift-JIS
// (code page 932) bytes; everything a learner types or pastes arrives as UTF-8.
// Both conversions go through the system's own, iconv or Win32's code page 932
// (encodingbackend.h), and give the same answers on each. (UTF-8 as code points
// and characters: utf8text.h.)

/**
 * Whether this system converts between UTF-8 and Shift-JIS at all: glibc does it
 * through its gconv modules, which a minimal system may lack (Windows always has
 * code page 932). Every conversion below needs it.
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

/** Whether a byte starts a two-byte Shift-JIS code (0x81..0x9F, 0xE0..0xFC). */
bool isShiftJisLeadByte(unsigned char byte);

/**
 * Shift-JIS text as the dictionary compares it: blanks (0x20 only) trimmed at
 * both ends and A..Z lower-cased. The second byte of a two-byte code may equal
 * an ASCII letter, so codes are skipped whole.
 */
std::string comparableShiftJis(std::string_view shiftJis);

} // namespace kanji
