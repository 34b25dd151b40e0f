// The conversions between UTF-8, code points and Shift-JIS, on any bytes.
//
// Checks against the model: Shift-JIS read to UTF-8 is valid UTF-8 and goes back
// to Shift-JIS exactly when no byte was replaced; UTF-8 that has a Shift-JIS form
// is well-formed UTF-8, its Shift-JIS is well-formed and reads back to it; code
// points and characters are those of the model's own UTF-8 reading, and back to
// UTF-8 gives the text, with U+FFFD for what was not well-formed. Every one- and
// two-byte Shift-JIS sequence is checked once by tests/shiftjis_sequences_test.cpp.

#include "fuzz/model.h"
#include "table/encoding.h"
#include "table/utf8text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace kanji;

namespace {

bool isLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool isTrailByte(unsigned char c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// ASCII and half-width katakana in one byte, everything else as lead and trail byte.
bool isWellFormedShiftJis(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80 || (c >= 0xA1 && c <= 0xDF))
            continue;
        if (!isLeadByte(c) || i + 1 == text.size()
            || !isTrailByte(static_cast<unsigned char>(text[i + 1])))
            return false;
        ++i;
    }
    return true;
}

void checkShiftJisInput(std::string_view bytes)
{
    const std::string utf8 = fromShiftJis(bytes);
    FUZZ_CHECK(model::isValidUtf8(utf8));
    const bool replaced = model::codePoints(utf8).find(U'\uFFFD') != std::u32string::npos;
    const auto back = toShiftJis(utf8);
    FUZZ_CHECK(back.has_value() == !replaced);
    if (back) {
        FUZZ_CHECK(isWellFormedShiftJis(*back));
        FUZZ_CHECK(fromShiftJis(*back) == utf8);
    }
    if (isWellFormedShiftJis(bytes) && !replaced)
        FUZZ_CHECK(back->size() == bytes.size()); // a code for a code, if not always the same
}

void checkUtf8Input(std::string_view bytes)
{
    const std::u32string codePoints = toCodePoints(bytes);
    FUZZ_CHECK(codePoints == model::codePoints(bytes));
    const std::string utf8 = fromCodePoints(codePoints);
    FUZZ_CHECK(utf8 == model::utf8(codePoints));
    if (model::isValidUtf8(bytes))
        FUZZ_CHECK(utf8 == bytes);

    const auto characters = splitCodePoints(bytes);
    FUZZ_CHECK(characters == model::characters(bytes));
    const std::size_t cut = characters.size() / 2;
    FUZZ_CHECK(splitCodePoints(bytes, cut) == model::characters(bytes, cut));

    if (const auto shiftJis = toShiftJis(bytes)) {
        FUZZ_CHECK(model::isValidUtf8(bytes));
        FUZZ_CHECK(isWellFormedShiftJis(*shiftJis));
        FUZZ_CHECK(fromShiftJis(*shiftJis) == bytes);
    } else {
        // Only text with some character outside code page 932 has no Shift-JIS form;
        // all of ASCII is inside it.
        bool ascii = true;
        for (char c : bytes)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        FUZZ_CHECK(!ascii);
    }
}

void checkCodePointInput(std::string_view bytes)
{
    std::u32string values;
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        char32_t value = 0;
        for (std::size_t b = 0; b < 4; ++b)
            value = (value << 8) | static_cast<unsigned char>(bytes[i + b]);
        values.push_back(value);
    }
    const std::string utf8 = fromCodePoints(values);
    FUZZ_CHECK(utf8 == model::utf8(values));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    checkShiftJisInput(bytes);
    checkUtf8Input(bytes);
    checkCodePointInput(bytes);
    return 0;
}
