// The search in both directions, through a fake view, on any entry.
//
// Input: the direction, a number of browsing steps that make some record current
// first, and the entry. Checks: the answer is the miss notice with every record
// slot empty and the current record unchanged, or exactly the first record that
// the model's scan of the built-in lines finds (dictionarycheck.h).

#include "fuzz/dictionarycheck.h"
#include "table/kanjitable.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace kanji;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const bool englishToJapanese = input.ConsumeBool();
    const int steps = input.ConsumeIntegralInRange(0, 3);
    const std::string entry = input.ConsumeRemainingBytesAsString();

    FakeDictionaryView view;
    DictionaryState state(builtInTable(), view);
    if (englishToJapanese)
        state.selectEnglishToJapanese();
    else
        state.selectJapaneseToEnglish();
    for (int step = 0; step < steps; ++step)
        state.browseUp();
    FUZZ_CHECK(state.currentRecord() == steps);
    searchAndCheck(state, view, entry);
    return 0;
}
