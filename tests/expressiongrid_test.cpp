/*
 * Tests ExpressionGrid against a fake view. Each test writes the entry text, lets the grid split
 * it into the 62 cells, and then checks the cells, notices, highlights and info line that the grid
 * writes back to the view. Selection tests look letters up in the built-in table and compare the
 * info line the grid produces. Move tests check keyboard navigation over the filled cells. The
 * Grid fixture owns the fake view and a grid bound to it, so every test starts from blank cells,
 * no highlight and an empty entry.
 */
#include "checker/expressiongrid.h"
#include "table/kanjitable.h"

#include "tests/builtintable.h"

#include <gtest/gtest.h>

#include <memory>

using namespace kanji;

namespace {

// The notice expected whenever a split meets more than 62 letters.
const char *const TooLong = "We will take the first 62 letters only!";

// Records what the grid shows; a notice also records the cells as they stand then.
class FakeGridView : public ExpressionGridView
{
public:
    std::string getEntryText() const override { return entry; }
    void setEntryText(const std::string &text) override { entry = text; }
    // at() throws std::out_of_range for a cell outside 0..61, so a write past the grid fails the
    // test instead of passing unseen.
    void setCellText(int cell, const std::string &text) override { cells.at(cell) = text; }
    void setCellHighlight(int cell, bool on) override { highlights.at(cell) = on; }
    void setInfoLine(const std::string &text) override { infoLine = text; }
    void showNotice(const std::string &text) override
    {
        notices.push_back(text);
        // The snapshot lets a test check what the cells held at the moment the notice appeared,
        // not only after the split ends.
        cellsAtNotice = cells;
    }
    // std::nullopt models a clipboard whose text cannot be read, while an empty string models a
    // clipboard holding no text.
    std::optional<std::string> clipboardText() const override { return clipboard; }

    int highlightedCount() const
    {
        return static_cast<int>(std::count(highlights.begin(), highlights.end(), true));
    }

    std::string entry;
    std::array<std::string, 62> cells;
    std::array<std::string, 62> cellsAtNotice;
    // The braces value-initialise the array, so every highlight starts off.
    std::array<bool, 62> highlights {};
    std::string infoLine;
    std::vector<std::string> notices;
    std::optional<std::string> clipboard;
};

class Grid : public testing::Test
{
protected:
    // The grid reads the text through getEntryText, so the entry must be set before
    // splitExpression runs.
    void split(const std::string &text)
    {
        view.entry = text;
        grid.splitExpression();
    }

    FakeGridView view;
    // Members are built in declaration order, so view is already constructed when the grid
    // receives it.
    ExpressionGrid grid { builtInTable(), view };
};

// repeat("日", 3) gives "日日日": three letters, but nine bytes in UTF-8.
std::string repeat(const std::string &letter, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += letter;
    return text;
}

TEST_F(Grid, StartsEmpty)
{
    EXPECT_EQ(grid.maxLetters(), 62);
    EXPECT_EQ(grid.selectedCell(), 0);
    // letter() counts from 1 and takes slots past 62, here up to 100, each reading empty rather
    // than failing.
    for (int slot = 0; slot <= 100; ++slot)
        EXPECT_EQ(grid.letter(slot), "");
}

TEST_F(Grid, SplitsOneCharacterPerCell)
{
    // The text mixes kanji, kana, a space, ASCII, a four-byte emoji and Hangul, so the split must
    // go by UTF-8 character, not by byte. The ten letters land in cells 0..9.
    split("日本語を勉強 a\U0001F600한");
    const std::vector<std::string> letters { "日", "本", "語", "を", "勉", "強", " ", "a",
        "\U0001F600", "한" };
    for (int cell = 0; cell < 62; ++cell) {
        const std::string expected = cell < 10 ? letters[cell] : "";
        EXPECT_EQ(view.cells[cell], expected) << "cell " << cell;
        // View cells count from 0 but letter() counts from 1, hence cell + 1.
        EXPECT_EQ(grid.letter(cell + 1), expected);
    }
    EXPECT_TRUE(view.notices.empty());
}

TEST_F(Grid, AnEmptyTextBlanksEveryCell)
{
    split("abc");
    // The empty split must also clear the three cells left by the first split.
    split("");
    for (int cell = 0; cell < 62; ++cell)
        EXPECT_EQ(view.cells[cell], "");
    EXPECT_EQ(grid.letter(1), "");
    EXPECT_TRUE(view.notices.empty());
}

TEST_F(Grid, ExactlySixtyTwoLettersFitWithoutNotice)
{
    // Exactly 62 letters is the boundary; the different last letter shows that cell 61 really
    // holds the 62nd letter.
    split(repeat("日", 61) + "本");
    EXPECT_TRUE(view.notices.empty());
    EXPECT_EQ(view.cells[60], "日");
    EXPECT_EQ(view.cells[61], "本");
}

TEST_F(Grid, ALongerTextIsCutAfterANoticeOnBlankCells)
{
    split("abc");
    // 63 letters, one too many: the trailing 本 is dropped, so cell 61 keeps 日.
    const std::string text = repeat("日", 62) + "本";
    split(text);
    EXPECT_EQ(view.notices, std::vector<std::string> { TooLong });
    // Every cell, including those that held "abc", is blank when the notice shows, so the grid
    // clears before it notifies and fills afterwards.
    for (const auto &cell : view.cellsAtNotice)
        EXPECT_EQ(cell, "");
    EXPECT_EQ(view.cells[61], "日");
    EXPECT_EQ(grid.letter(62), "日");
    EXPECT_EQ(grid.letter(63), "");
    EXPECT_EQ(view.entry, text) << "the entry keeps the whole text";
}

TEST_F(Grid, AVeryLongPasteSplitsAtOnce)
{
    // A million letters still raise a single notice, not one per surplus letter.
    split(repeat("語", 1'000'000));
    EXPECT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.cells[61], "語");
}

TEST_F(Grid, AShorterSplitBlanksTheRest)
{
    split("日本語を勉強するのは");
    split("一二三");
    EXPECT_EQ(view.cells[2], "三");
    EXPECT_EQ(view.cells[3], "");
    // Cell 5 was filled by the longer split and blanked by the shorter one, so selecting it must
    // find no record.
    grid.selectCell(5);
    EXPECT_EQ(view.infoLine, "");
    EXPECT_EQ(view.highlightedCount(), 0);
}

struct SelectCase
{
    const char *name;
    std::string letter;
    std::string infoLine; // empty: no match
};

class Select : public Grid, public testing::WithParamInterface<SelectCase>
{
};

// "a" fills cell 0, so the letter under test sits in cell 1. A kanji listed in several records
// must show the lowest record's fields.
TEST_P(Select, LooksTheLetterUpFromRecordOne)
{
    const auto &c = GetParam();
    split("a" + c.letter);
    grid.selectCell(1);
    EXPECT_EQ(grid.selectedCell(), 1);
    EXPECT_EQ(view.infoLine, c.infoLine);
    EXPECT_EQ(view.highlights[1], !c.infoLine.empty());
    EXPECT_EQ(view.highlightedCount(), c.infoLine.empty() ? 0 : 1);
}

// The info line joins fields 3, 4 and 5 with "; ". For record 1 that gives "warui; aku; bad". The
// cases cover the first and last records, kanji found in six or eight records, a "*" kunyomi, and
// letters that must find nothing: a kanji absent from the table, kana, Latin, both spaces, an
// emoji and Hangul.
INSTANTIATE_TEST_SUITE_P(Letters, Select,
    testing::Values(SelectCase { "FirstRecord", "悪", "warui; aku; bad" },
        SelectCase { "LowestOfSixRecords", "生", "umareru; sei/shou; live; birth" },
        SelectCase { "LowestOfEightRecords", "明", "akarui; mei/myou; bright" },
        SelectCase { "StarKunyomi", "以", "*; i; from" },
        SelectCase { "KanjiWithLetterByte", "烏", "tyou; tori; bird" },
        SelectCase { "LastRecord", "曰", "ひ; ka/nichi/jitsu; day; sun" },
        SelectCase { "KanjiOutsideTheTable", "猫", "" }, SelectCase { "Kana", "ひ", "" },
        SelectCase { "LatinLetter", "G", "" }, SelectCase { "Space", " ", "" },
        SelectCase { "IdeographicSpace", "　", "" }, SelectCase { "Emoji", "\U0001F600", "" },
        SelectCase { "Korean", "한", "" }),
    [](const auto &info) { return info.param.name; });

// Both cells are blank, yet the selection still moves to 61, with nothing highlighted.
TEST_F(Grid, ClicksOnBlankCellsFindNothing)
{
    grid.selectCell(0);
    grid.selectCell(61);
    EXPECT_EQ(view.infoLine, "");
    EXPECT_EQ(view.highlightedCount(), 0);
    EXPECT_EQ(grid.selectedCell(), 61);
}

// The highlight follows the selection, and a click on a cell without a match removes the earlier
// highlight as well.
TEST_F(Grid, ANewClickTakesThePreviousHighlightOff)
{
    split("悪い日本");
    grid.selectCell(0);
    EXPECT_TRUE(view.highlights[0]);
    grid.selectCell(1); // a kana: no match
    EXPECT_EQ(view.highlightedCount(), 0);
    EXPECT_EQ(view.infoLine, "");
    // A second click on the same cell keeps its highlight instead of toggling it off.
    grid.selectCell(2);
    grid.selectCell(2);
    EXPECT_TRUE(view.highlights[2]);
    EXPECT_EQ(view.infoLine, "hi; nichi/jitsu; sun");
    grid.selectCell(3);
    EXPECT_EQ(view.highlightedCount(), 1);
    EXPECT_TRUE(view.highlights[3]);
}

// The lookup depends only on the letter, so both cells give the same line while the highlight
// moves.
TEST_F(Grid, TheSameKanjiTwiceFindsTheSameRecord)
{
    split("明明");
    grid.selectCell(0);
    const std::string first = view.infoLine;
    grid.selectCell(1);
    EXPECT_EQ(view.infoLine, first);
    EXPECT_FALSE(view.highlights[0]);
    EXPECT_TRUE(view.highlights[1]);
}

// A split rewrites only the cell texts. Selection, highlight and info line stay until the next
// click, even though cell 1 now holds "b".
TEST_F(Grid, ASplitLeavesSelectionHighlightAndInfoLine)
{
    split("日本");
    grid.selectCell(1);
    split("abc");
    EXPECT_TRUE(view.highlights[1]);
    EXPECT_EQ(view.infoLine, "moto; hon; origin/main");
    EXPECT_EQ(grid.selectedCell(), 1);
    grid.selectCell(0);
    EXPECT_FALSE(view.highlights[1]);
}

// -1 and 62 lie outside 0..61 and change neither the selection nor the highlight.
TEST_F(Grid, ClicksOutsideTheGridAreIgnored)
{
    split("悪");
    grid.selectCell(0);
    grid.selectCell(62);
    grid.selectCell(-1);
    EXPECT_EQ(grid.selectedCell(), 0);
    EXPECT_TRUE(view.highlights[0]);
}

// Paste copies the clipboard into the entry only; the cells stay blank until a split.
TEST_F(Grid, PasteReplacesTheEntryWithoutSplitting)
{
    view.entry = "old";
    view.clipboard = "日本語を勉強する";
    grid.pasteExpression();
    EXPECT_EQ(view.entry, "日本語を勉強する");
    EXPECT_EQ(view.cells[0], "");

    view.clipboard = "";
    grid.pasteExpression();
    EXPECT_EQ(view.entry, "") << "a clipboard without text empties the entry";

    view.entry = "kept";
    view.clipboard = std::nullopt;
    grid.pasteExpression();
    EXPECT_EQ(view.entry, "kept") << "an unreadable clipboard loses nothing";
}

} // namespace

// from may be -1 (no selection yet) or a blank cell; reached is -1 when the grid holds no letters.
struct MoveCase
{
    const char *name;
    const char *text; // split before the move; every letter takes its cell
    int from;
    ExpressionGrid::CellMove move;
    int reached;
};

class Move : public Grid, public testing::WithParamInterface<MoveCase>
{
};

// The keyboard walks over the cells that hold a letter, spaces included, and
// stops at either end; a grid without letters has no cell to reach.
TEST_P(Move, ReachesTheCellThatHoldsALetter)
{
    const auto &c = GetParam();
    split(c.text);
    // cellAfterMove only returns the target cell; it does not select it.
    EXPECT_EQ(grid.cellAfterMove(c.from, c.move), c.reached);
}

using M = ExpressionGrid::CellMove;
// "悪い口" fills cells 0..2. Next from 2 stays on 2, Next from blank cell 40 falls back to 2, and
// Next from -1 goes to 0. The full-grid text is six runs of 一..十 plus 一二, which makes 62 letters,
// so Last reaches 61.
INSTANTIATE_TEST_SUITE_P(Moves, Move,
    testing::Values(MoveCase { "NextFromFirst", "悪い口", 0, M::Next, 1 },
        MoveCase { "NextOverASpace", "悪 口", 0, M::Next, 1 },
        MoveCase { "NextStaysOnTheLast", "悪い口", 2, M::Next, 2 },
        MoveCase { "NextFromABlankCellGoesBackToTheLast", "悪い口", 40, M::Next, 2 },
        MoveCase { "PreviousFromABlankCell", "悪い口", 40, M::Previous, 2 },
        MoveCase { "PreviousStaysOnTheFirst", "悪い口", 0, M::Previous, 0 },
        MoveCase { "PreviousFromThird", "悪い口", 2, M::Previous, 1 },
        MoveCase { "NextWithoutACellYet", "悪い口", -1, M::Next, 0 },
        MoveCase { "First", "悪い口", 2, M::First, 0 },
        MoveCase { "Last", "日本語を勉強するのは", 0, M::Last, 9 },
        MoveCase { "LastOfAFullGrid",
            "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"
            "一二三四五六七八九十一二三四五六七八九十一二",
            0, M::Last, 61 },
        MoveCase { "NoLetters", "", 0, M::Next, -1 },
        MoveCase { "NoLettersFirst", "", 0, M::First, -1 }),
    [](const auto &info) { return info.param.name; });

// After the shorter split, moves stop at its last letter, cell 2, not at 9 from the earlier text.
// Previous from the now blank cell 8 also lands on 2.
TEST_F(Grid, AShorterSplitEndsTheMovesAtItsLastLetter)
{
    split("日本語を勉強するのは");
    split("一二三");
    EXPECT_EQ(grid.cellAfterMove(8, ExpressionGrid::CellMove::Previous), 2);
    EXPECT_EQ(grid.cellAfterMove(2, ExpressionGrid::CellMove::Next), 2);
}
