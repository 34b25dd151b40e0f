// The expression grid on any bytes (invalid UTF-8, NULs, encoded surrogates,
// megabytes of text), with clicks on any cell index and pastes.
//
// Input: a sequence of actions: a new entry text (possibly repeated into megabytes),
// a split, a click on a cell index (any int), a paste (no text, empty or some).
// Checks against the model after each action: the notice comes exactly when the
// text has more than 62 letters, the cells hold the model's first 62 letters; a
// click outside the cells changes nothing; a click inside leaves only that cell
// highlighted, and only when its letter is the kanji of a record, with that first
// record's "kun; on; meaning" on the info line; a split leaves the highlight and
// the info line alone and never changes the entry.

#include "checker/expressiongrid.h"
#include "fuzz/fakeviews.h"
#include "fuzz/model.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

using namespace kanji;

namespace {

constexpr int Cells = FakeGridView::CellCount;

std::string entryText(FuzzedDataProvider &input)
{
    std::string text = input.ConsumeRandomLengthString(256);
    // Now and then the text repeated into megabytes, as a long paste.
    if (!text.empty() && input.ConsumeIntegralInRange(0, 63) == 0) {
        const std::size_t times
            = input.ConsumeIntegralInRange<std::size_t>(1, 2'000'000) / text.size();
        std::string repeated;
        repeated.reserve(text.size() * times);
        for (std::size_t i = 0; i < times; ++i)
            repeated += text;
        text = std::move(repeated);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    FakeGridView view;
    ExpressionGrid grid(builtInTable(), view);
    FUZZ_CHECK(grid.maxLetters() == Cells);

    std::array<std::string, Cells> letters;
    std::array<bool, Cells> highlights {};
    std::string info;
    int selected = 0;

    for (int step = 0; step < 100 && input.remaining_bytes() > 0; ++step) {
        const int entryWrites = view.entryWrites;
        switch (input.ConsumeIntegralInRange(0, 7)) {
        case 0:
            view.entry = entryText(input);
            continue;
        case 1: {
            const auto clipboard = input.ConsumeIntegralInRange(0, 2);
            view.clipboard = clipboard == 0 ? std::nullopt
                                            : std::optional(input.ConsumeRandomLengthString(64));
            grid.pasteExpression();
            // A clipboard that cannot be read keeps the entry.
            FUZZ_CHECK(view.entryWrites == entryWrites + (view.clipboard ? 1 : 0));
            if (view.clipboard)
                FUZZ_CHECK(view.entry == *view.clipboard);
            break;
        }
        case 2:
        case 3: {
            const std::size_t notices = view.notices.size();
            grid.splitExpression();
            const auto split = model::characters(view.entry, Cells + 1);
            const bool tooLong = split.size() > Cells;
            FUZZ_CHECK(view.notices.size() == notices + (tooLong ? 1 : 0));
            if (tooLong)
                FUZZ_CHECK(view.notices.back() == "We will take the first 62 letters only!");
            for (std::size_t cell = 0; cell < Cells; ++cell)
                letters[cell] = cell < split.size() ? split[cell] : std::string();
            FUZZ_CHECK(view.entryWrites == entryWrites);
            break;
        }
        default: {
            const int cell = input.ConsumeBool() ? input.ConsumeIntegralInRange(-2, Cells + 1)
                                                 : input.ConsumeIntegral<int>();
            grid.selectCell(cell);
            if (cell >= 0 && cell < Cells) {
                highlights[static_cast<std::size_t>(selected)] = false;
                selected = cell;
                const auto &letter = letters[static_cast<std::size_t>(cell)];
                const int record = model::findKanji(letter);
                info = record == 0 ? std::string()
                                   : model::record(record)[3] + "; " + model::record(record)[4]
                        + "; " + model::record(record)[5];
                if (record != 0)
                    highlights[static_cast<std::size_t>(cell)] = true;
            }
            break;
        }
        }
        for (int cell = 0; cell < Cells; ++cell) {
            FUZZ_CHECK(view.cells[static_cast<std::size_t>(cell)]
                == letters[static_cast<std::size_t>(cell)]);
            FUZZ_CHECK(grid.letter(cell + 1) == letters[static_cast<std::size_t>(cell)]);
        }
        FUZZ_CHECK(view.highlights == highlights);
        FUZZ_CHECK(view.info == info);
        FUZZ_CHECK(grid.selectedCell() == selected);
    }
    return 0;
}
