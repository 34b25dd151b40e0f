/*
 * Checks the UTF-8 helpers. They measure the sequence at the start of a string and decode to code
 * points, giving one U+FFFD per byte of a broken sequence. They encode back, giving U+FFFD for
 * surrogates and values past 0x10FFFF, and cut text into one string per code point with an
 * optional cap. They also trim ASCII spaces and fold only A to Z. A parameterised suite walks the
 * edges of each range of well-formed bytes; the plain tests cover mixed strings and the other
 * helpers.
 */
#include "table/utf8text.h"

#include <gtest/gtest.h>

using namespace kanji;

namespace {

// One byte string to test; its name becomes the gtest suffix, so it must be unique and hold only
// letters, digits and underscores.
struct SequenceCase
{
    const char *name;
    std::string bytes;
    std::size_t length; // 0: no well-formed sequence starts there
    char32_t codePoint; // what toCodePoints reads first
};

class Utf8Sequence : public testing::TestWithParam<SequenceCase>
{
};

// The edges of each range of Unicode's table of well-formed sequences, and what
// lies just outside them.
TEST_P(Utf8Sequence, IsWellFormedOrReadsAsOneReplacementPerByte)
{
    const auto &c = GetParam();
    EXPECT_EQ(utf8SequenceLength(c.bytes), c.length);
    const std::u32string codePoints = toCodePoints(c.bytes);
    // Asserted rather than expected, since front() on an empty result would be undefined; every
    // case has at least one byte, so at least one code point must come back.
    ASSERT_FALSE(codePoints.empty());
    EXPECT_EQ(codePoints.front(), c.codePoint);
    if (c.length == 0) {
        // A broken sequence: every one of its bytes stands alone.
        EXPECT_EQ(codePoints, std::u32string(c.bytes.size(), ReplacementCharacter));
        // Cutting agrees with decoding: a broken sequence of n bytes gives n one-byte pieces.
        EXPECT_EQ(splitCodePoints(c.bytes).size(), c.bytes.size());
    } else {
        EXPECT_EQ(codePoints.size(), 1U);
        // A well-formed sequence must encode back to the same bytes, so even the noncharacter
        // U+FFFF is kept rather than replaced.
        EXPECT_EQ(fromCodePoints(codePoints), c.bytes);
        EXPECT_EQ(splitCodePoints(c.bytes), std::vector<std::string> { c.bytes });
    }
}

// The Nul case builds its string with a count, since a std::string made from the literal "\0"
// would stop at the NUL and be empty.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Sequence,
    testing::Values(SequenceCase { "Nul", std::string(1, '\0'), 1, 0 },
        SequenceCase { "LastAscii", "\x7F", 1, 0x7F },
        SequenceCase { "StrayContinuation", "\x80", 0, ReplacementCharacter },
        SequenceCase { "OverlongTwoBytes", "\xC0\xAF", 0, ReplacementCharacter },
        SequenceCase { "OverlongC1", "\xC1\xBF", 0, ReplacementCharacter },
        SequenceCase { "FirstTwoBytes", "\xC2\x80", 2, 0x80 },
        SequenceCase { "LastTwoBytes", "\xDF\xBF", 2, 0x7FF },
        SequenceCase { "TwoBytesCutShort", "\xC3", 0, ReplacementCharacter },
        SequenceCase { "OverlongThreeBytes", "\xE0\x9F\xBF", 0, ReplacementCharacter },
        SequenceCase { "FirstThreeBytes", "\xE0\xA0\x80", 3, 0x800 },
        SequenceCase { "Hiragana", "\xE3\x81\xB2", 3, U'ひ' },
        SequenceCase { "LastBeforeSurrogates", "\xED\x9F\xBF", 3, 0xD7FF },
        SequenceCase { "Surrogate", "\xED\xA0\x80", 0, ReplacementCharacter },
        SequenceCase { "LastSurrogate", "\xED\xBF\xBF", 0, ReplacementCharacter },
        SequenceCase { "FirstAfterSurrogates", "\xEE\x80\x80", 3, 0xE000 },
        SequenceCase { "NonCharacter", "\xEF\xBF\xBF", 3, 0xFFFF },
        SequenceCase { "ThreeBytesCutShort", "\xE6\x97", 0, ReplacementCharacter },
        SequenceCase { "ThreeBytesBadLast", "\xE6\x97\xC0", 0, ReplacementCharacter },
        SequenceCase { "OverlongFourBytes", "\xF0\x8F\xBF\xBF", 0, ReplacementCharacter },
        SequenceCase { "FirstFourBytes", "\xF0\x90\x80\x80", 4, 0x10000 },
        SequenceCase { "Emoji", "\xF0\x9F\x98\x80", 4, 0x1F600 },
        SequenceCase { "LastCodePoint", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF },
        SequenceCase { "BeyondLastCodePoint", "\xF4\x90\x80\x80", 0, ReplacementCharacter },
        SequenceCase { "LeadF5", "\xF5\x80\x80\x80", 0, ReplacementCharacter },
        SequenceCase { "LeadFF", "\xFF", 0, ReplacementCharacter }),
    [](const auto &info) { return info.param.name; });

TEST(CodePoints, ABrokenSequenceDoesNotSwallowTheCharacterAfterIt)
{
    // E6 97 wants a third continuation but meets the lead E6, so its two bytes each become U+FFFD
    // and decoding restarts at E6 97 A5, which reads 日.
    EXPECT_EQ(toCodePoints("\xE6\x97\xE6\x97\xA5"),
        (std::u32string { ReplacementCharacter, ReplacementCharacter, U'日' }));
    // The literal is split so the hex escape \x98 ends there instead of swallowing the a as a
    // further hex digit.
    EXPECT_EQ(toCodePoints("\xF0\x9F\x98"
                           "a"),
        (std::u32string {
            ReplacementCharacter, ReplacementCharacter, ReplacementCharacter, U'a' }));
}

TEST(CodePoints, RoundTripAndReplaceWhatIsNotUnicode)
{
    EXPECT_EQ(toCodePoints("aひ\U0001F600"), std::u32string(U"aひ\U0001F600"));
    EXPECT_EQ(fromCodePoints(U"aひ\U0001F600"), "aひ\U0001F600");
    EXPECT_EQ(toCodePoints("a\xC3"), std::u32string(U"a\uFFFD"));
    // A surrogate and a value past 0x10FFFF each encode as U+FFFD, three bytes apiece.
    EXPECT_EQ(fromCodePoints(std::u32string { U'a', char32_t { 0xD800 }, char32_t { 0x110000 } }),
        "a\uFFFD\uFFFD");
}

TEST(SplitCharacters, CutsWholeCharacters)
{
    using Letters = std::vector<std::string>;
    EXPECT_EQ(splitCodePoints(""), Letters {});
    EXPECT_EQ(splitCodePoints("日本語を"), (Letters { "日", "本", "語", "を" }));
    EXPECT_EQ(splitCodePoints("a \U0001F600b"), (Letters { "a", " ", "\U0001F600", "b" }));
    // A combining accent is a character of its own.
    EXPECT_EQ(splitCodePoints("e\u0301"), (Letters { "e", "\u0301" }));
    // The lone FF and the cut-short E6 97 give three single-byte pieces after the a.
    EXPECT_EQ(splitCodePoints("a\xFF\xE6\x97"), (Letters { "a", "\xFF", "\xE6", "\x97" }));
    // The second argument caps the number of pieces: 2 keeps the first two characters and drops
    // the rest.
    EXPECT_EQ(splitCodePoints("日本語を", 2), (Letters { "日", "本" }));
}

TEST(TrimBlanks, DropsOnlyOuterSpaces)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(trimBlanks("  bad mouth  "sv), "bad mouth"sv);
    EXPECT_EQ(trimBlanks("   "sv), ""sv);
    EXPECT_EQ(trimBlanks(""sv), ""sv);
    // Tabs and the ideographic space are no blanks here.
    EXPECT_EQ(trimBlanks("\tx "sv), "\tx"sv);
    // The char32_t overload keeps the same rule: U+3000 stays while the ASCII space goes.
    EXPECT_EQ(trimBlanks(U"\u3000x "sv), U"\u3000x"sv);
    EXPECT_EQ(trimBlanks(U" taberu "sv), U"taberu"sv);
}

TEST(ToAsciiLower, FoldsOnlyAToZ)
{
    EXPECT_EQ(toAsciiLower('A'), 'a');
    EXPECT_EQ(toAsciiLower('Z'), 'z');
    // @ and [ sit just before A and just after Z, so they check both ends of the folded range.
    EXPECT_EQ(toAsciiLower('@'), '@');
    EXPECT_EQ(toAsciiLower('['), '[');
    EXPECT_EQ(toAsciiLower('a'), 'a');
    EXPECT_EQ(toAsciiLower(U'K'), U'k');
    // The full-width capital stays: only ASCII is folded.
    EXPECT_EQ(toAsciiLower(U'\uFF21'), U'\uFF21');
    // A byte above ASCII, such as a UTF-8 lead, comes back unchanged whether char is signed or
    // not.
    EXPECT_EQ(toAsciiLower(static_cast<char>(0xC1)), static_cast<char>(0xC1));
}

} // namespace
