/*
 * Tests KanjiTable: how load cuts each line into eight fields, how many records it keeps, and what
 * cell returns for any field and record pair. It then checks the built-in table's contents. Its
 * cells hold Shift JIS bytes, so most checks decode them with fromShiftJis before comparing them
 * with UTF-8 literals. Fields and records are both numbered from 1.
 */
#include "table/encoding.h"
#include "table/kanjitable.h"

#include "tests/builtintable.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace kanji;

namespace {

using Fields = std::array<std::string, 8>; // fields 1..8

// fields holds the expected fields 1..8 of line, in order.
struct SplitCase
{
    const char *name;
    std::string line;
    Fields fields;
};

class SplitRecords : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitRecords, CutsTheLineAtItsCommas)
{
    const auto &c = GetParam();
    auto table = std::make_unique<KanjiTable>();
    // A well-formed first record places the case line at record 2, so its split cannot lean on a
    // table holding only one line.
    const std::vector<std::string> lines { "x,x,x,x,x,x,x,x", c.line };
    table->load(lines);
    ASSERT_EQ(table->recordCount(), 2);
    for (int field = 1; field <= 8; ++field)
        EXPECT_EQ(table->cell(field, 2), c.fields[field - 1]) << "field " << field;
}

// With fewer than seven commas the missing middle fields read empty while field 8 takes the whole
// line. For example, "a,b,c,d,e,f,g" gives fields a..g and field 8 "a,b,c,d,e,f,g". Blanks around
// fields are kept as they are.
INSTANTIATE_TEST_SUITE_P(Lines, SplitRecords,
    testing::Values(
        SplitCase { "WellFormed", " 59,口,kuchi,kou,door; mouth,pintu,人口　jinko (population),3",
            { " 59", "口", "kuchi", "kou", "door; mouth", "pintu", "人口　jinko (population)",
                "3" } },
        SplitCase { "AdjacentCommas", " 1,,warui,,bad,buruk,*,3",
            { " 1", "", "warui", "", "bad", "buruk", "*", "3" } },
        SplitCase {
            "EndsInSeventhComma", " 1,a,b,c,d,e,f,", { " 1", "a", "b", "c", "d", "e", "f", "" } },
        SplitCase { "Empty", "", { "", "", "", "", "", "", "", "" } },
        SplitCase {
            "SixCommas", "a,b,c,d,e,f,g", { "a", "b", "c", "d", "e", "f", "g", "a,b,c,d,e,f,g" } },
        SplitCase {
            "NoComma", "whole line", { "whole line", "", "", "", "", "", "", "whole line" } },
        SplitCase { "BlanksStay", "  a , b ,c,d,e,f,g, 3 ",
            { "  a ", " b ", "c", "d", "e", "f", "g", " 3 " } },
        // Fields end at eight: what follows an eighth comma is dropped.
        SplitCase { "MoreThanSevenCommas", "1,2,3,4,5,6,7,8,9,10",
            { "1", "2", "3", "4", "5", "6", "7", "8" } }),
    [](const auto &info) { return info.param.name; });

TEST(KanjiTable, EachRecordSplitsAfresh)
{
    auto table = std::make_unique<KanjiTable>();
    // "only" has no comma, so it fills Number while Kanji reads empty; nothing carries over from
    // the full first record.
    table->load(std::vector<std::string> { "a,b,c,d,e,f,g,h", "only" });
    EXPECT_EQ(table->cell(KanjiField::Number, 2), "only");
    EXPECT_EQ(table->cell(KanjiField::Kanji, 2), "");
    EXPECT_EQ(table->cell(KanjiField::Level, 1), "h");
}

TEST(KanjiTable, StoresNoMoreRecordsThanItHasRowsFor)
{
    auto table = std::make_unique<KanjiTable>();
    // Of 2500 lines only the first 2400 are stored, and record 2400 is the last one readable.
    table->load(std::vector<std::string>(2500, "a,b,c,d,e,f,g,h"));
    EXPECT_EQ(table->recordCount(), 2400);
    EXPECT_EQ(table->cell(KanjiField::Level, 2400), "h");
}

class BuiltInTable : public testing::Test
{
protected:
    static std::string text(KanjiField field, int record)
    {
        return fromShiftJis(builtInTable().cell(field, record));
    }
};

TEST_F(BuiltInTable, HoldsThreeHundredTwentyRecordsSplitIntoFields)
{
    // cell returns the stored bytes undecoded, as the raw comparisons here show.
    EXPECT_EQ(builtInTable().recordCount(), 320);
    EXPECT_EQ(builtInTable().cell(KanjiField::Number, 1), " 1");
    EXPECT_EQ(builtInTable().cell(KanjiField::Kanji, 1), "\x88\xAB");
    const Fields first { " 1", "悪", "warui", "aku", "bad", "buruk", "*", "3" };
    for (int field = 1; field <= 8; ++field)
        EXPECT_EQ(text(static_cast<KanjiField>(field), 1), first[field - 1]);
    EXPECT_EQ(text(KanjiField::Example, 307), "mai nichi (every day)");
    EXPECT_EQ(text(KanjiField::Example, 59), "人口　jinko (population)");
    EXPECT_EQ(builtInTable().cell(KanjiField::Kunyomi, 320), "\x82\xD0");
    // Every built-in record's level is "3" or "4".
    for (int record = 1; record <= 320; ++record) {
        const std::string &level = builtInTable().cell(KanjiField::Level, record);
        EXPECT_TRUE(level == "3" || level == "4") << "record " << record << ": " << level;
    }
}

TEST_F(BuiltInTable, CellsOutsideTheRecordsReadEmpty)
{
    struct Cell
    {
        int field;
        int record;
    };
    // Field or record 0, records past 320 or 2400, negative numbers and int extremes must all read
    // empty rather than fail.
    const Cell cells[]
        = { { 0, 1 }, { 0, 320 }, { 1, 0 }, { 8, 0 }, { 1, 321 }, { 8, 2400 }, { 9, 1 }, { -1, 1 },
              { 1, -1 }, { 1, 2401 }, { 1, 32767 }, { -32768, 5 }, { 2147483647, 2147483647 } };
    for (const auto &c : cells)
        EXPECT_EQ(builtInTable().cell(c.field, c.record), "") << c.field << "," << c.record;
}

} // namespace
