// Code page 932 through Win32: MultiByteToWideChar and WideCharToMultiByte, by
// way of UTF-16.

#include "table/encodingbackend.h"

#include <climits>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace kanji::encodingbackend {

namespace {

constexpr UINT CodePage932 = 932;

// Win32 counts in int; a longer text is refused rather than cut.
bool fitsInInt(std::size_t size)
{
    return size <= static_cast<std::size_t>(INT_MAX);
}

// `text` in `codePage` to UTF-16; nothing when some byte starts no assigned code
// (MB_ERR_INVALID_CHARS: without it Windows puts its default character there).
std::optional<std::wstring> toUtf16(UINT codePage, std::string_view text)
{
    if (text.empty())
        return std::wstring();
    if (!fitsInInt(text.size()))
        return std::nullopt;
    const int size = static_cast<int>(text.size());
    const int length
        = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length)
        != length)
        return std::nullopt;
    return wide;
}

// UTF-16 to `codePage`; nothing when some character has no code there. Into code
// page 932 no "best fit" is taken (WC_NO_BEST_FIT_CHARS: Windows would otherwise
// write a look-alike), and a character written as the default character counts
// as having no code.
std::optional<std::string> fromUtf16(UINT codePage, std::wstring_view wide)
{
    if (wide.empty())
        return std::string();
    if (!fitsInInt(wide.size()))
        return std::nullopt;
    const int size = static_cast<int>(wide.size());
    const bool toUtf8 = codePage == CP_UTF8;
    const DWORD flags = toUtf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    // UTF-8 has no default character, and Win32 takes no flag for it there.
    BOOL *usedDefaultOut = toUtf8 ? nullptr : &usedDefault;
    const int length = WideCharToMultiByte(
        codePage, flags, wide.data(), size, nullptr, 0, nullptr, usedDefaultOut);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(length), '\0');
    if (WideCharToMultiByte(
            codePage, flags, wide.data(), size, text.data(), length, nullptr, usedDefaultOut)
            != length
        || usedDefault)
        return std::nullopt;
    return text;
}

} // namespace

bool available()
{
    return IsValidCodePage(CodePage932) != 0;
}

std::optional<std::string> toCodePage932(std::string_view utf8)
{
    const auto wide = toUtf16(CP_UTF8, utf8);
    if (!wide)
        return std::nullopt;
    return fromUtf16(CodePage932, *wide);
}

std::optional<std::string> fromCodePage932(std::string_view codePage932)
{
    const auto wide = toUtf16(CodePage932, codePage932);
    if (!wide)
        return std::nullopt;
    return fromUtf16(CP_UTF8, *wide);
}

} // namespace kanji::encodingbackend
