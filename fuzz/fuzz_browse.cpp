// The record-number prompts with browsing, as sequences of steps and answers.
//
// Input: steps (up, down, a search, a change of direction), and for each prompt
// the learner's answer: any text, or a number written in half-width or full-width
// forms with blanks, a sign and a fraction. Checks after every step: the current
// record follows the model (the step, or the answer read and rounded
// independently, half to even); a shown record carries the number of the current
// record and rows outside the table show empty; a prompt names its end and the
// record count and changes nothing on view.

#include "fuzz/dictionarycheck.h"
#include "table/kanjitable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace kanji;

namespace {

// ASCII 0x21..0x7E to its full-width form, a blank to the ideographic space.
std::string fullWidth(const std::string &ascii)
{
    std::u32string text;
    for (char c : ascii)
        text.push_back(c == ' ' ? U'\u3000' : static_cast<char32_t>(c) - 0x21 + 0xFF01);
    return model::utf8(text);
}

// What a learner might type into a record-number prompt.
std::string answerText(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return input.ConsumeRandomLengthString(1024);
    case 1:
        return std::to_string(input.ConsumeIntegralInRange(-40000, 40000));
    default: {
        std::string number(input.ConsumeIntegralInRange(0, 2), ' ');
        const int sign = input.ConsumeIntegralInRange(0, 2);
        if (sign > 0)
            number.push_back(sign == 1 ? '-' : '+');
        number += std::to_string(input.ConsumeIntegralInRange(0, 33000));
        if (input.ConsumeBool())
            number += "." + std::to_string(input.ConsumeIntegralInRange(0, 999));
        number.append(input.ConsumeIntegralInRange(0, 2), ' ');
        return input.ConsumeBool() ? fullWidth(number) : number;
    }
    }
}

std::string prompt(const char *which)
{
    return std::string("Sorry, This is the ") + which
        + " record. Enter the record number (1 to 320) !";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    FakeDictionaryView view;
    DictionaryState state(builtInTable(), view);
    std::string answer;
    view.answer = [&] { return answer; };
    int current = 0;

    for (int step = 0; step < 200 && input.remaining_bytes() > 0; ++step) {
        const int action = input.ConsumeIntegralInRange(0, 9);
        if (action >= 8) {
            if (action == 8) {
                // A search for the beginning of a record's English, or for any text.
                const int record = input.ConsumeIntegralInRange(0, model::RecordCount);
                const std::string entry
                    = record > 0 ? model::record(record)[5] : input.ConsumeRandomLengthString(16);
                searchAndCheck(state, view, entry);
                current = state.currentRecord();
            } else if (state.englishToJapanese()) {
                state.selectJapaneseToEnglish();
            } else {
                state.selectEnglishToJapanese();
            }
            FUZZ_CHECK(state.currentRecord() == current);
            continue;
        }

        const bool up = action < 4;
        const bool prompts = up ? current >= model::RecordCount : current < 2;
        if (prompts)
            answer = answerText(input);
        const auto before = view.texts;
        const std::size_t promptCount = view.prompts.size();
        if (up)
            state.browseUp();
        else
            state.browseDown();

        if (prompts) {
            FUZZ_CHECK(view.prompts.size() == promptCount + 1);
            FUZZ_CHECK(view.prompts.back() == prompt(up ? "last" : "first"));
            FUZZ_CHECK(view.texts == before);
            if (const auto number = model::recordAnswer(answer)) {
                if (const auto record = model::roundedRecord(*number + (up ? 0.0 : 1.0)))
                    current = *record;
            }
        } else {
            FUZZ_CHECK(view.prompts.size() == promptCount);
            current += up ? 1 : -1;
            FUZZ_CHECK(view.text(DictionaryElement::EntryCaption) == "Enter the English word:");
            FUZZ_CHECK(view.text(DictionaryElement::AnswerCaption) == "The Kunyomi:");
            checkRecordShown(view, current, true);
        }
        FUZZ_CHECK(state.currentRecord() == current);
    }
    return 0;
}
