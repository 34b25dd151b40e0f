// Every one- and two-byte Shift-JIS sequence, read to UTF-8 and written back.

#include "table/encoding.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kanji;

namespace {

const std::string Replacement = "\xEF\xBF\xBD";

bool isLeadByte(int c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool isTrailByte(int c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

std::string byteText(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

// UTF-8 of one code point below U+10000.
std::string utf8Of(char32_t c)
{
    if (c < 0x80)
        return byteText({ static_cast<int>(c) });
    if (c < 0x800)
        return byteText({ static_cast<int>(0xC0 | (c >> 6)), static_cast<int>(0x80 | (c & 0x3F)) });
    return byteText({ static_cast<int>(0xE0 | (c >> 12)),
        static_cast<int>(0x80 | ((c >> 6) & 0x3F)), static_cast<int>(0x80 | (c & 0x3F)) });
}

std::string hex(const std::string &text)
{
    std::ostringstream out;
    for (char c : text)
        out << std::hex << static_cast<int>(static_cast<unsigned char>(c)) << ' ';
    return out.str();
}

// Collects the sequences that break a rule, so that one failure does not print 65,536 lines.
class Faults
{
public:
    void add(const std::string &sequence, const std::string &what)
    {
        if (m_lines.size() < 20)
            m_lines.push_back(hex(sequence) + "-> " + what);
        ++m_count;
    }
    int count() const { return m_count; }
    std::string report() const
    {
        std::string text;
        for (const auto &line : m_lines)
            text += line + "\n";
        return text;
    }

private:
    std::vector<std::string> m_lines;
    int m_count = 0;
};

} // namespace

// ASCII stays itself, half-width katakana become U+FF61..U+FF9F, and every other
// lone byte (a lead byte without its trail, 0x80, 0xA0, 0xFD..0xFF) is U+FFFD.
TEST(ShiftJisSequences, EveryOneByteSequence)
{
    Faults faults;
    for (int b = 0; b < 256; ++b) {
        const std::string code = byteText({ b });
        std::string expected = Replacement;
        if (b < 0x80)
            expected = code;
        else if (b >= 0xA1 && b <= 0xDF)
            expected = utf8Of(static_cast<char32_t>(0xFF61 + b - 0xA1));
        const std::string utf8 = fromShiftJis(code);
        if (utf8 != expected)
            faults.add(code, "reads as " + hex(utf8));
        else if (expected != Replacement && toShiftJis(utf8) != code)
            faults.add(code, "does not come back");
    }
    EXPECT_EQ(faults.count(), 0) << faults.report();
}

// A lead byte with a trail byte is one character that comes back as a two-byte code
// of the same character (code page 932 gives a few characters two codes), or, where
// the code page leaves the code unassigned, U+FFFD followed by the trail byte read
// alone. Any other pair reads as its two bytes one by one.
TEST(ShiftJisSequences, EveryTwoByteSequence)
{
    Faults faults;
    std::set<std::string> characters;
    int assigned = 0;
    int otherCode = 0;
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const std::string code = byteText({ lead, trail });
            const std::string utf8 = fromShiftJis(code);
            const std::string oneByOne
                = fromShiftJis(code.substr(0, 1)) + fromShiftJis(code.substr(1));
            if (!isLeadByte(lead) || !isTrailByte(trail)) {
                if (utf8 != oneByOne)
                    faults.add(code, "reads as " + hex(utf8) + "instead of " + hex(oneByOne));
                continue;
            }
            if (utf8 == Replacement + fromShiftJis(code.substr(1)))
                continue; // unassigned
            const auto back = toShiftJis(utf8);
            if (utf8.find(Replacement) != std::string::npos || utf8.size() < 2 || utf8.size() > 4)
                faults.add(code, "reads as " + hex(utf8));
            else if (!back || back->size() != 2 || fromShiftJis(*back) != utf8)
                faults.add(code, "does not come back: " + hex(back.value_or("none")));
            else {
                ++assigned;
                otherCode += *back != code;
                characters.insert(utf8);
            }
        }
    }
    EXPECT_EQ(faults.count(), 0) << faults.report();
    // Code page 932: JIS X 0208 (6,879), the NEC row 13 (83), the IBM extensions in
    // both places (374 + 388) and the user-defined area (1,880).
    EXPECT_EQ(assigned, 6879 + 83 + 374 + 388 + 1880);
    EXPECT_EQ(static_cast<int>(characters.size()) + otherCode, assigned);
    RecordProperty("assigned", assigned);
    RecordProperty("sharedCodes", otherCode);
}

// A few codes whose characters are known by heart.
TEST(ShiftJisSequences, KnownCodes)
{
    EXPECT_EQ(fromShiftJis(byteText({ 0x88, 0x9F })), "亜");
    EXPECT_EQ(fromShiftJis(byteText({ 0x82, 0xA0 })), "あ");
    EXPECT_EQ(fromShiftJis(byteText({ 0x81, 0x5C })), "―");
    EXPECT_EQ(fromShiftJis(byteText({ 0xFA, 0x40 })), "ⅰ");
    EXPECT_EQ(fromShiftJis(byteText({ 0xF0, 0x40 })), "\uE000"); // user-defined area
    // The NEC and the JIS code of ≒ read alike; the character is written with the JIS one.
    EXPECT_EQ(fromShiftJis(byteText({ 0x87, 0x90 })), "≒");
    EXPECT_EQ(toShiftJis("≒"), byteText({ 0x81, 0xE0 }));
}
