/*
 * Drives DictionaryState against a recording FakeView and checks what it shows for searches in
 * both directions, for switching direction, for the readings toggle and for browsing with its two
 * record-number prompts. Each test gets a fresh fixture whose state reads the built-in table and
 * writes into the fake view, so the state changes only through search, browse and select calls.
 * Search and Prompt are parameterised: each row names its case and gives the entry or prompt
 * answer and the record expected afterwards. Prompts are answered from the view's queue, and an
 * empty queue acts as Cancel.
 */
#include "dictionary/dictionarystate.h"
#include "table/kanjitable.h"

#include "tests/builtintable.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>

using namespace kanji;

namespace {

using E = DictionaryElement;

// Records what the dictionary shows, and answers prompts from a queue (the empty
// text, as Cancel gives, when the queue is empty).
class FakeView : public DictionaryView
{
public:
    // Every write is counted so a test can tell that a step showed nothing, as the last-record
    // prompt must.
    void setSlotText(DictionaryElement element, const std::string &text) override
    {
        texts[element] = text;
        ++writes;
    }
    // at() needs the EntryBox key, which the texts initialiser puts in, so the state can read the
    // box before anything has been written to it.
    std::string getEntryBoxText() const override { return texts.at(E::EntryBox); }
    void setShown(DictionaryElement element, bool show) override { shown[element] = show; }
    void showNotice(const std::string &text) override { notices.push_back(text); }
    std::string askText(const std::string &prompt) override
    {
        // Every prompt is recorded whether it is answered or not, so a test can check which prompt
        // came even when it was cancelled.
        prompts.push_back(prompt);
        if (answers.empty())
            return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Elements never written read as empty, which the miss and direction tests rely on when they
    // check the record slots.
    std::string text(E element) const { return texts.count(element) ? texts.at(element) : ""; }

    std::map<E, std::string> texts { { E::EntryBox, "" } };
    std::map<E, bool> shown;
    std::vector<std::string> notices;
    std::vector<std::string> prompts;
    std::deque<std::string> answers;
    int writes = 0;
};

// These texts must match the state's notice and prompts exactly, because tests compare whole
// vectors of them.
const char *const Miss = "Sorry, the word is not yet in the dictionary!";
const char *const FirstPrompt
    = "Sorry, This is the first record. Enter the record number (1 to 320) !";
const char *const LastPrompt
    = "Sorry, This is the last record. Enter the record number (1 to 320) !";

class Dictionary : public testing::Test
{
protected:
    // The box is filled first because searchWord takes the entry from the view through
    // getEntryBoxText, not as an argument.
    void search(const std::string &entry)
    {
        view.texts[E::EntryBox] = entry;
        state.searchWord();
    }
    // Puts the state on `record` by way of the last-record prompt; a fatal failure
    // if it cannot, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void goTo(int record)
    {
        // From a record below 320 the loop climbs one record at a time to 320; the step after the
        // loop asks the last-record prompt, and the queued answer becomes the record.
        state.browseUp();
        while (state.currentRecord() < 320)
            state.browseUp();
        view.answers.push_back(std::to_string(record));
        state.browseUp();
        ASSERT_EQ(state.currentRecord(), record);
        // Clears the prompts that goTo caused, so a test's later checks see only its own.
        view.prompts.clear();
    }
    void expectShowsRecord(int record, const std::string &entry, const std::string &answer)
    {
        EXPECT_EQ(state.currentRecord(), record);
        EXPECT_EQ(view.text(E::EntryBox), entry);
        EXPECT_EQ(view.text(E::AnswerSlot), answer);
        // The number slot shows the record after one blank, as " 1" for record 1.
        EXPECT_EQ(view.text(E::NumberSlot), " " + std::to_string(record));
    }

    FakeView view;
    DictionaryState state { builtInTable(), view };
};

struct SearchCase
{
    const char *name;
    bool englishToJapanese;
    std::string entry;
    int record; // 0: a miss
    std::string entryAfter;
    std::string answer;
};

class Search : public Dictionary, public testing::WithParamInterface<SearchCase>
{
};

TEST_P(Search, FindsTheFirstMatchingRecordOrTellsOfAMiss)
{
    const auto &c = GetParam();
    // The state starts English to Japanese, so only the Kunyomi rows switch.
    if (!c.englishToJapanese)
        state.selectJapaneseToEnglish();
    search(c.entry);
    // On a miss the typed text stays in the box unchanged, the record is 0 as in a fresh state,
    // and every record slot is empty.
    if (c.record == 0) {
        EXPECT_EQ(view.notices, std::vector<std::string> { Miss });
        EXPECT_EQ(view.text(E::EntryBox), c.entry);
        EXPECT_EQ(state.currentRecord(), 0);
        for (auto slot : RecordSlots)
            EXPECT_EQ(view.text(slot), "");
        return;
    }
    EXPECT_TRUE(view.notices.empty());
    expectShowsRecord(c.record, c.entryAfter, c.answer);
}

// English rows expect the entry trimmed of spaces, lowered and matched as a prefix of the English
// field, so "tea" finds "teach" at 42 and the empty entry finds record 1; tabs, full-width letters
// and other scripts miss. Kunyomi rows expect a whole-field match, so "waru" and the empty entry
// miss. On a hit the box shows the record's whole field, not what was typed.
INSTANTIATE_TEST_SUITE_P(Entries, Search,
    testing::Values(SearchCase { "English_bad", true, "bad", 1, "bad", "warui" },
        SearchCase { "English_CapitalsAndBlanks", true, "  BAD  ", 1, "bad", "warui" },
        SearchCase { "English_Empty", true, "", 1, "bad", "warui" },
        SearchCase { "English_BlanksOnly", true, "   ", 1, "bad", "warui" },
        SearchCase { "English_PrefixShowsWholeField", true, "cheap", 2, "cheap/peaceful", "yasui" },
        SearchCase { "English_I_IsPrefixOfInstitution", true, "I", 11, "institution", "*" },
        SearchCase { "English_Star", true, "*", 3, "*", "warui" },
        SearchCase { "English_bird", true, "bird", 12, "bird", "tyou" },
        SearchCase { "English_black", true, "black", 63, "black", "kuroi" },
        SearchCase { "English_build", true, "build", 33, "building", "*" },
        SearchCase { "English_tea", true, "tea", 42, "teach", "oshieru" },
        SearchCase { "English_rice", true, "rice", 152, "rice field", "ta" },
        SearchCase { "English_man", true, "man", 60, "manufacture; craft", "kou" },
        SearchCase { "English_CapitalInField", true, "chinese", 32, "Chinese; fellow", "*" },
        SearchCase { "English_NotAtTheBeginning", true, "meaning", 0, "", "" },
        SearchCase { "English_TabIsNoBlank", true, "bad\t", 0, "", "" },
        SearchCase { "English_FullWidthLettersStay", true, "ｂａｄ", 0, "", "" },
        SearchCase { "English_Emoji", true, "bad\U0001F600", 0, "", "" },
        SearchCase { "English_Korean", true, "한", 0, "", "" },
        SearchCase { "Kunyomi_warui", false, "warui", 1, "warui", "bad" },
        SearchCase { "Kunyomi_Capitals", false, " WARUI ", 1, "warui", "bad" },
        SearchCase { "Kunyomi_Part", false, "waru", 0, "", "" },
        SearchCase { "Kunyomi_Empty", false, "", 0, "", "" },
        SearchCase { "Kunyomi_Star", false, "*", 5, "*", "from" },
        SearchCase { "Kunyomi_tori", false, "tori", 143, "tori", "bird" },
        SearchCase { "Kunyomi_hi", false, "hi", 218, "hi", "fire" },
        SearchCase { "Kunyomi_Kana", false, "ひ", 320, "ひ", "day; sun" },
        SearchCase { "Kunyomi_hitotsu", false, "hitotsu", 205, "hitotsu", "one" }),
    [](const auto &info) { return info.param.name; });

// A hit writes every field of the record; the example is shown as stored, ideographic space
// included.
TEST_F(Dictionary, AHitShowsEveryFieldOfTheRecord)
{
    search("bad");
    EXPECT_EQ(view.text(E::KanjiSlot), "悪");
    EXPECT_EQ(view.text(E::OnyomiSlot), "aku");
    EXPECT_EQ(view.text(E::ExampleSlot), "*");
    EXPECT_EQ(view.text(E::IndonesianSlot), "buruk");
    EXPECT_EQ(view.text(E::LevelSlot), "3");
    search("door");
    EXPECT_EQ(view.text(E::ExampleSlot), "人口　jinko (population)");
}

// The miss clears the record slots, but currentRecord stays at 1, the record of the last hit, so
// browsing would go on from there.
TEST_F(Dictionary, AMissAfterAHitKeepsTheRecordAndTheTypedText)
{
    search("bad");
    search("  Zebra ");
    EXPECT_EQ(view.notices, std::vector<std::string> { Miss });
    EXPECT_EQ(view.text(E::EntryBox), "  Zebra ");
    EXPECT_EQ(view.text(E::KanjiSlot), "");
    EXPECT_EQ(state.currentRecord(), 1);
}

// Switching to Japanese to English empties the box and record slots, swaps the captions, keeps the
// record, shows the answer slot, hides the sound button and turns readings off.
TEST_F(Dictionary, ChangingDirectionClearsTheViewAndKeepsTheRecord)
{
    search("cheap");
    state.selectJapaneseToEnglish();
    EXPECT_FALSE(state.englishToJapanese());
    EXPECT_EQ(view.text(E::EntryBox), "");
    for (auto slot : RecordSlots)
        EXPECT_EQ(view.text(slot), "");
    EXPECT_EQ(view.text(E::EntryCaption), "Enter the Kunyomi:");
    EXPECT_EQ(view.text(E::AnswerCaption), "The English word:");
    EXPECT_EQ(state.currentRecord(), 2);
    EXPECT_TRUE(view.shown.at(E::AnswerSlot));
    EXPECT_FALSE(view.shown.at(E::SoundButton));
    EXPECT_FALSE(state.readingsShown());

    // "yasui" is searched Japanese to English; switching back then empties the box and answer slot
    // again while the record stays 2.
    search("yasui");
    state.selectEnglishToJapanese();
    EXPECT_TRUE(state.englishToJapanese());
    EXPECT_EQ(view.text(E::EntryBox), "");
    EXPECT_EQ(view.text(E::AnswerSlot), "");
    EXPECT_EQ(view.text(E::EntryCaption), "Enter the English word:");
    EXPECT_EQ(view.text(E::AnswerCaption), "The Kunyomi:");
    EXPECT_TRUE(view.shown.at(E::AnswerSlot)) << "the English direction does not hide it again";
    EXPECT_TRUE(view.shown.at(E::ReadingsButton));
    EXPECT_EQ(state.currentRecord(), 2);
}

// A fresh state has set no element's shown flag, so the three entries counted at the end come from
// the toggle alone and no other element is touched.
TEST_F(Dictionary, ReadingsToggleShowsAndHidesTheThreeSlots)
{
    state.toggleReadings();
    EXPECT_TRUE(state.readingsShown());
    for (auto slot : { E::AnswerSlot, E::OnyomiSlot, E::ExampleSlot })
        EXPECT_TRUE(view.shown.at(slot));
    state.toggleReadings();
    EXPECT_FALSE(state.readingsShown());
    for (auto slot : { E::AnswerSlot, E::OnyomiSlot, E::ExampleSlot })
        EXPECT_FALSE(view.shown.at(slot));
    EXPECT_EQ(view.shown.size(), 3u);
}

TEST_F(Dictionary, BrowsingStepsOneRecordAtATime)
{
    state.browseUp();
    expectShowsRecord(1, "bad", "warui");
    state.browseUp();
    expectShowsRecord(2, "cheap/peaceful", "yasui");
    state.browseDown();
    expectShowsRecord(1, "bad", "warui");
    EXPECT_TRUE(view.prompts.empty());
    // At record 1 a step down asks the first-record prompt instead of going to 0; the empty queue
    // answers it as Cancel.
    state.browseDown();
    EXPECT_EQ(view.prompts, std::vector<std::string> { FirstPrompt });
}

// Browsing writes the English layout captions even when Japanese to English is selected, but the
// direction stays, so "bad" is then looked up as a Kunyomi and misses.
TEST_F(Dictionary, BrowsingUsesTheEnglishLayoutButKeepsTheDirection)
{
    state.selectJapaneseToEnglish();
    state.browseUp();
    EXPECT_EQ(view.text(E::EntryCaption), "Enter the English word:");
    EXPECT_EQ(view.text(E::AnswerCaption), "The Kunyomi:");
    expectShowsRecord(1, "bad", "warui");
    search("bad");
    EXPECT_EQ(view.notices, std::vector<std::string> { Miss });
}

TEST_F(Dictionary, TheLastRecordAsksAndTheAnswerBecomesTheRecord)
{
    ASSERT_NO_FATAL_FAILURE(goTo(319));
    state.browseUp();
    expectShowsRecord(320, "day; sun", "ひ");
    // The count is taken before the prompt step to show that the step writes nothing.
    const int writes = view.writes;
    view.answers.push_back("10");
    // At 320 the step asks, and the answer 10 becomes the record without being shown; only the
    // next step up shows record 11.
    state.browseUp();
    EXPECT_EQ(view.prompts, std::vector<std::string> { LastPrompt });
    EXPECT_EQ(view.writes, writes) << "a prompt shows nothing";
    state.browseUp();
    expectShowsRecord(11, "institution", "*");
}

struct PromptCase
{
    const char *name;
    bool first; // the first-record prompt (answer + 1), else the last-record prompt
    std::string answer;
    int record; // CurrentRecord afterwards
};

class Prompt : public Dictionary, public testing::WithParamInterface<PromptCase>
{
};

TEST_P(Prompt, RoundsTheAnswerOrKeepsTheRecord)
{
    const auto &c = GetParam();
    // The first-record prompt is reached from the fresh state's record 0 by one step down; the
    // last-record prompt needs goTo(320) first.
    if (c.first) {
        view.answers.push_back(c.answer);
        state.browseDown();
        EXPECT_EQ(view.prompts, std::vector<std::string> { FirstPrompt });
    } else {
        ASSERT_NO_FATAL_FAILURE(goTo(320));
        view.answers.push_back(c.answer);
        state.browseUp();
        EXPECT_EQ(view.prompts, std::vector<std::string> { LastPrompt });
    }
    EXPECT_EQ(state.currentRecord(), c.record);
}

// Answers are rounded half to even, the first prompt's after adding one: "1.5" becomes 2.5 and
// then 2, "2.5" becomes 3.5 and then 4, and "－２．５" becomes -1.5 and then -2. Results must fit
// -32768 to 32767, so "32767.5" and a first-prompt "32767" both reach 32768 and keep the record.
// Full-width digits, a sign, blanks around and a leading or trailing point are taken; cancel,
// words, grouping, exponents, hex, inf and nan keep the record.
INSTANTIATE_TEST_SUITE_P(Answers, Prompt,
    testing::Values(PromptCase { "Last_10", false, "10", 10 },
        PromptCase { "First_10", true, "10", 11 }, PromptCase { "First_0", true, "0", 1 },
        PromptCase { "Last_0", false, "0", 0 },
        PromptCase { "Last_HalfToEvenDown", false, "2.5", 2 },
        PromptCase { "Last_HalfToEvenUp", false, "3.5", 4 },
        PromptCase { "First_OneAddedBeforeRounding", true, "2.5", 4 },
        PromptCase { "First_OneAndAHalf", true, "1.5", 2 },
        PromptCase { "Last_NegativeHalf", false, "-0.5", 0 },
        PromptCase { "Last_Fraction", false, "7.49", 7 },
        PromptCase { "Last_SignAndBlanks", false, "  +7  ", 7 },
        PromptCase { "Last_TrailingPoint", false, "12.", 12 },
        PromptCase { "Last_LeadingPoint", false, ".6", 1 },
        PromptCase { "Last_FullWidthDigits", false, "１０", 10 },
        PromptCase { "First_FullWidthSignAndPoint", true, "－２．５", -2 },
        PromptCase { "Last_Negative", false, "-32768", -32768 },
        PromptCase { "Last_LargestRecord", false, "32767.4", 32767 },
        PromptCase { "Last_Cancel", false, "", 320 }, PromptCase { "First_Cancel", true, "", 0 },
        PromptCase { "Last_Word", false, "ten", 320 },
        PromptCase { "Last_PointAlone", false, ".", 320 },
        PromptCase { "Last_SignAlone", false, "-", 320 },
        PromptCase { "Last_TwoSigns", false, "+-3", 320 },
        PromptCase { "Last_InnerBlank", false, "1 0", 320 },
        PromptCase { "Last_Grouping", false, "1,000", 320 },
        PromptCase { "Last_Exponent", false, "1e3", 320 },
        PromptCase { "Last_Hex", false, "0x10", 320 },
        PromptCase { "Last_Infinity", false, "inf", 320 },
        PromptCase { "Last_NotANumber", false, "nan", 320 },
        PromptCase { "Last_TooLarge", false, "32767.5", 320 },
        PromptCase { "First_TooLargeAfterAddingOne", true, "32767", 0 },
        PromptCase { "Last_TooSmall", false, "-32769", 320 },
        PromptCase { "Last_HugeDigits", false, std::string(400, '9'), 320 },
        PromptCase { "Last_HugeDigitsWithFraction", false, std::string(400, '9') + ".5", 320 },
        PromptCase { "Last_TinyFraction", false, "0." + std::string(400, '0') + "1", 0 },
        PromptCase { "First_TinyFraction", true, "0." + std::string(400, '0') + "1", 1 },
        PromptCase { "Last_NegativeTinyFraction", false, "-." + std::string(400, '0') + "9", 0 },
        PromptCase { "Last_Emoji", false, "1\U0001F600", 320 }),
    [](const auto &info) { return info.param.name; });

// The answer 400 at the first prompt makes record 401, and the second step down goes to 400, a
// record with no row, so even the number slot is empty.
TEST_F(Dictionary, StepsOutsideTheRecordsShowEmptyRowsAndLeadBack)
{
    view.answers.push_back("400");
    state.browseDown();
    state.browseDown();
    EXPECT_EQ(state.currentRecord(), 400);
    EXPECT_EQ(view.text(E::KanjiSlot), "");
    EXPECT_EQ(view.text(E::NumberSlot), "");

    // Near the ends of the range the state steps by one with no prompt: down from 32767 to 32766,
    // and up from -32768 to -32767.
    ASSERT_NO_FATAL_FAILURE(goTo(32767));
    state.browseDown();
    EXPECT_EQ(state.currentRecord(), 32766);
    EXPECT_EQ(view.text(E::EntryBox), "");

    ASSERT_NO_FATAL_FAILURE(goTo(-32768));
    state.browseUp();
    EXPECT_EQ(state.currentRecord(), -32767);
    EXPECT_EQ(view.text(E::KanjiSlot), "");
    // A step down from -32767 asks the first-record prompt instead of going lower.
    state.browseDown();
    EXPECT_EQ(view.prompts, std::vector<std::string> { FirstPrompt });
}

// Browsing starts from the record a search found: down from 1 asks the first-record prompt, and up
// from 320, found by the Kunyomi ひ, asks the last-record prompt.
TEST_F(Dictionary, BrowsingContinuesFromASearchHit)
{
    search("bad");
    state.browseDown();
    EXPECT_EQ(view.prompts, std::vector<std::string> { FirstPrompt });
    view.prompts.clear();
    state.selectJapaneseToEnglish();
    search("ひ");
    state.browseUp();
    EXPECT_EQ(view.prompts, std::vector<std::string> { LastPrompt });
}

} // namespace
