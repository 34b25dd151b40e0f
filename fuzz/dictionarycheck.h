#pragma once

// Checks shared by the dictionary fuzzers: what a search and a shown record must
// leave on the view, worked out by the model.

#include "dictionary/dictionarystate.h"
#include "fuzz/fakeviews.h"
#include "fuzz/model.h"

#include <string>

namespace kanji {

/** The view shows record `record` (any number: empty fields outside 1..320). */
inline void checkRecordShown(const FakeDictionaryView &view, int record, bool keyIsEnglish)
{
    const auto &fields = model::record(record);
    const int key = keyIsEnglish ? 5 : 3;
    const int answer = keyIsEnglish ? 3 : 5;
    FUZZ_CHECK(view.text(DictionaryElement::EntryBox) == fields[key]);
    FUZZ_CHECK(view.text(DictionaryElement::KanjiSlot) == fields[2]);
    FUZZ_CHECK(view.text(DictionaryElement::AnswerSlot) == fields[answer]);
    FUZZ_CHECK(view.text(DictionaryElement::OnyomiSlot) == fields[4]);
    FUZZ_CHECK(view.text(DictionaryElement::ExampleSlot) == fields[7]);
    FUZZ_CHECK(view.text(DictionaryElement::IndonesianSlot) == fields[6]);
    FUZZ_CHECK(view.text(DictionaryElement::LevelSlot) == fields[8]);
    // The number shown is the record number itself, after the field's leading blank.
    const bool inTable = record >= 1 && record <= model::RecordCount;
    FUZZ_CHECK(view.text(DictionaryElement::NumberSlot)
        == (inTable ? " " + std::to_string(record) : std::string()));
}

/**
 * Types `entry`, searches, and checks the outcome against the model's scan: the
 * first matching record shown and made current, or the miss notice with every
 * record slot empty, the entry as typed and the current record kept.
 */
inline void searchAndCheck(
    DictionaryState &state, FakeDictionaryView &view, const std::string &entry)
{
    const auto before = state.currentRecord();
    const std::size_t notices = view.notices.size();
    view.texts[DictionaryElement::EntryBox] = entry;
    state.searchWord();
    const int expected = model::findRecord(entry, state.englishToJapanese());
    if (expected == 0) {
        FUZZ_CHECK(view.notices.size() == notices + 1);
        FUZZ_CHECK(view.notices.back() == "Sorry, the word is not yet in the dictionary!");
        for (auto slot : RecordSlots)
            FUZZ_CHECK(view.text(slot).empty());
        FUZZ_CHECK(view.text(DictionaryElement::EntryBox) == entry);
        FUZZ_CHECK(state.currentRecord() == before);
        return;
    }
    FUZZ_CHECK(view.notices.size() == notices);
    checkRecordShown(view, expected, state.englishToJapanese());
    FUZZ_CHECK(state.currentRecord() == expected);
}

} // namespace kanji
