#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's own conversion between UTF-8 and code page 932: iconv on Linux
// and macOS (encoding_iconv.cpp), Win32's code page 932 on Windows
// (encoding_win32.cpp); the build compiles the one that fits its target. Each
// converts a whole text or nothing. What must come out the same everywhere (the
// bytes that start no code, going on after a broken byte, the check that a text
// reads back as itself) is encoding.cpp's, on top of these.

namespace kanji::encodingbackend {

/** Whether the system converts between UTF-8 and code page 932 at all. */
bool available();

/** The whole of `utf8` in code page 932, or nothing when some part has no code. */
std::optional<std::string> toCodePage932(std::string_view utf8);

/** The whole of `codePage932` in UTF-8, or nothing when some part is no assigned code. */
std::optional<std::string> fromCodePage932(std::string_view codePage932);

} // namespace kanji::encodingbackend
