#include "table/encoding.h"

#include "table/encodingbackend.h"
#include "table/utf8text.h"

namespace kanji {

namespace {

constexpr std::string_view Utf8Replacement = "\xEF\xBF\xBD";

bool isShiftJisTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The length of the code at the start of `text` (not empty): 1 for a one-byte
// character, 2 for a lead byte with its trail byte, 0 for a byte that starts no
// code. Those are a lead byte without a trail byte, and the bytes that code page
// 932 leaves unassigned, 0x80, 0xA0 and 0xFD..0xFF: iconv refuses them, while
// Windows reads them as U+0080 and as private-use characters, which no Shift-JIS
// text holds.
std::size_t codeLength(std::string_view text)
{
    const auto first = static_cast<unsigned char>(text.front());
    if (isShiftJisLeadByte(first))
        return text.size() >= 2 && isShiftJisTrailByte(static_cast<unsigned char>(text[1])) ? 2 : 0;
    return first == 0x80 || first == 0xA0 || first >= 0xFD ? 0 : 1;
}

// The longest text handed to the system at once: the conversion of a huge
// paste stays in pieces of a bounded size.
constexpr std::size_t MaxPiece = std::size_t { 1 } << 16;

} // namespace

bool shiftJisConversionAvailable()
{
    return encodingbackend::available();
}

std::optional<std::string> toShiftJis(std::string_view utf8)
{
    auto shiftJis = encodingbackend::toCodePage932(utf8);
    // Code page 932 gives a few characters one code, and a system may write a
    // character onto a byte that starts no code: the text is taken only when it
    // reads back as itself.
    if (!shiftJis || fromShiftJis(*shiftJis) != utf8)
        return std::nullopt;
    return shiftJis;
}

std::string fromShiftJis(std::string_view shiftJis)
{
    std::string utf8;
    while (!shiftJis.empty()) {
        // The whole codes at the front, converted at once.
        std::size_t piece = 0;
        while (piece < shiftJis.size() && piece < MaxPiece) {
            const std::size_t length = codeLength(shiftJis.substr(piece));
            if (length == 0)
                break;
            piece += length;
        }
        if (piece == 0) {
            utf8 += Utf8Replacement;
            shiftJis.remove_prefix(1);
            continue;
        }
        if (const auto converted = encodingbackend::fromCodePage932(shiftJis.substr(0, piece))) {
            utf8 += *converted;
            shiftJis.remove_prefix(piece);
            continue;
        }
        // A code that the code page leaves unassigned is in the piece: code by
        // code, that one becomes U+FFFD and its trail byte is read again on its
        // own, as the start of what follows.
        std::size_t done = 0;
        while (done < piece) {
            const std::string_view rest = shiftJis.substr(done);
            const std::size_t length = codeLength(rest);
            const auto converted = length == 0
                ? std::nullopt
                : encodingbackend::fromCodePage932(rest.substr(0, length));
            utf8 += converted ? std::string_view(*converted) : Utf8Replacement;
            done += converted ? length : 1;
        }
        shiftJis.remove_prefix(done);
    }
    return utf8;
}

bool isShiftJisLeadByte(unsigned char byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::string comparableShiftJis(std::string_view shiftJis)
{
    std::string text(trimBlanks(shiftJis));
    for (size_t i = 0; i < text.size(); ++i) {
        if (isShiftJisLeadByte(static_cast<unsigned char>(text[i])))
            ++i;
        else
            text[i] = toAsciiLower(text[i]);
    }
    return text;
}

} // namespace kanji
