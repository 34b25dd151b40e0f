/*
 * Checks toShiftJis, fromShiftJis and comparableShiftJis on single texts: each convertible text
 * goes to the expected bytes and reads back unchanged, texts with no Shift-JIS form give no value,
 * broken bytes read as U+FFFD, and the comparable form trims spaces and lowers only single-byte
 * letters.
 */
#include "table/encoding.h"

#include <gtest/gtest.h>

using namespace kanji;

namespace {

// Each value is cast to char so that bytes from 0x80 up, such as the lead bytes of two-byte
// characters, can be written as plain numbers.
std::string bytes(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values)
        text.push_back(static_cast<char>(v));
    return text;
}

struct ShiftJisCase
{
    const char *name;
    std::string utf8;
    std::optional<std::string> shiftJis;
};

class ToShiftJis : public testing::TestWithParam<ShiftJisCase>
{
};

TEST_P(ToShiftJis, ConvertsOrRefuses)
{
    const auto &c = GetParam();
    EXPECT_EQ(toShiftJis(c.utf8), c.shiftJis);
    // Only a conversion that succeeded is read back, and the round trip must give the same UTF-8.
    if (c.shiftJis) {
        EXPECT_EQ(fromShiftJis(*c.shiftJis), c.utf8);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ToShiftJis,
    testing::Values(ShiftJisCase { "Ascii", "bad; mouth 12", "bad; mouth 12" },
        ShiftJisCase { "Empty", "", "" },
        ShiftJisCase { "KanjiWithLetterSecondByte", "烏", bytes({ 0x89, 0x47 }) },
        ShiftJisCase { "Kanji", "悪", bytes({ 0x88, 0xAB }) },
        ShiftJisCase { "Hiragana", "ひ", bytes({ 0x82, 0xD0 }) },
        ShiftJisCase {
            "IdeographicSpace", "人口　j", bytes({ 0x90, 0x6C, 0x8C, 0xFB, 0x81, 0x40, 'j' }) },
        ShiftJisCase { "FullWidthDigit", "２", bytes({ 0x82, 0x51 }) },
        ShiftJisCase { "Emoji", "\U0001F600", std::nullopt },
        ShiftJisCase { "EmojiAmongLetters", "bad\U0001F600", std::nullopt },
        ShiftJisCase { "Korean", "한", std::nullopt },
        ShiftJisCase { "InvalidUtf8", "ba\xFF", std::nullopt }),
    [](const auto &info) { return info.param.name; });

TEST(ToShiftJis, RefusesACharacterWhoseCodeStandsForAnother)
{
    // Code page 932 gives U+2225 and U+2016 one code; only one of them reads back.
    const auto parallel = toShiftJis("\u2225");
    const auto doubleBar = toShiftJis("\u2016");
    // Exactly one of the two converts, whichever it is on this system.
    EXPECT_NE(parallel.has_value(), doubleBar.has_value());
}

TEST(FromShiftJis, ReplacesBrokenBytesAndGoesOn)
{
    // A lone lead byte at the end and the invalid byte 0xFF each become one U+FFFD, and the
    // characters after them still convert.
    EXPECT_EQ(fromShiftJis(bytes({ 'a', 0x88 })), "a\uFFFD");
    EXPECT_EQ(fromShiftJis(bytes({ 0xFF, 0x88, 0xAB })), "\uFFFD悪");
}

struct ComparableCase
{
    const char *name;
    std::string shiftJis;
    std::string comparable;
};

class ComparableShiftJis : public testing::TestWithParam<ComparableCase>
{
};

// Letters are lowered only where they are single bytes: a second byte that reads as a letter
// stays, a lead byte left alone at the end is kept as it is, and only spaces are trimmed, so a tab
// stays.
TEST_P(ComparableShiftJis, TrimsBlanksAndLowersLettersOnly)
{
    EXPECT_EQ(comparableShiftJis(GetParam().shiftJis), GetParam().comparable);
}

// 烏 is 0x89 0x47 and ア is 0x83 0x41: their second bytes read as "G" and "A".
INSTANTIATE_TEST_SUITE_P(Texts, ComparableShiftJis,
    testing::Values(ComparableCase { "UpperAscii", "  BaD  ", "bad" },
        ComparableCase { "Empty", "", "" }, ComparableCase { "BlanksOnly", "   ", "" },
        ComparableCase { "TabIsNoBlank", "\tbad", "\tbad" },
        ComparableCase {
            "KanjiWithLetterSecondByte", bytes({ 0x89, 0x47 }), bytes({ 0x89, 0x47 }) },
        ComparableCase {
            "KatakanaThenLetter", bytes({ ' ', 0x83, 0x41, 'A' }), bytes({ 0x83, 0x41, 'a' }) },
        ComparableCase {
            "IdeographicSpaceKept", bytes({ 0x81, 0x40, 'X' }), bytes({ 0x81, 0x40, 'x' }) },
        ComparableCase { "LoneLeadByteAtEnd", bytes({ 'B', 0x88 }), bytes({ 'b', 0x88 }) }),
    [](const auto &info) { return info.param.name; });

} // namespace
