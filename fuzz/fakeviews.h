/*
 * Two views that keep everything the core writes in public members, so the fuzzers can compare it
 * with the model. FakeDictionaryView stores slot texts and shown flags in maps keyed by element,
 * appends notices and prompts, counts slot writes and answers each prompt through a settable
 * callback. FakeGridView keeps the entry text with a write count, fixed arrays of 62 cell texts
 * and highlights, the info line, notices, and an optional clipboard that the core reads.
 */
#pragma once

// Views that only remember what the core shows, for the fuzzers.

#include "checker/expressiongridview.h"
#include "dictionary/dictionaryview.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kanji {

class FakeDictionaryView final : public DictionaryView
{
public:
    void setSlotText(DictionaryElement element, const std::string &text) override
    {
        texts[element] = text;
        ++slotWrites;
    }
    // Reads through text(), so an entry box that was never written or set reads as empty.
    std::string getEntryBoxText() const override { return text(DictionaryElement::EntryBox); }
    void setShown(DictionaryElement element, bool shown) override { this->shown[element] = shown; }
    void showNotice(const std::string &text) override { notices.push_back(text); }
    std::string askText(const std::string &prompt) override
    {
        prompts.push_back(prompt);
        // With no callback set, every prompt is answered with an empty string.
        return answer ? answer() : std::string();
    }

    std::string text(DictionaryElement element) const
    {
        // Uses find rather than operator[], so a lookup never adds an element; an element never
        // written compares equal to empty text.
        const auto found = texts.find(element);
        return found == texts.end() ? std::string() : found->second;
    }

    std::map<DictionaryElement, std::string> texts;
    std::map<DictionaryElement, bool> shown;
    std::vector<std::string> notices;
    std::vector<std::string> prompts;
    // Counts only setSlotText calls; a fuzzer writing into texts directly, as searchAndCheck does,
    // is not counted.
    int slotWrites = 0;
    std::function<std::string()> answer; // what the learner types into a prompt
};

class FakeGridView final : public ExpressionGridView
{
public:
    static constexpr int CellCount = 62;

    std::string getEntryText() const override { return entry; }
    void setEntryText(const std::string &text) override
    {
        entry = text;
        ++entryWrites;
    }
    void setCellText(int cell, const std::string &text) override
    {
        // at() throws std::out_of_range for a cell outside 0..61 instead of writing past the
        // array.
        cells.at(static_cast<std::size_t>(cell)) = text;
    }
    void setCellHighlight(int cell, bool on) override
    {
        highlights.at(static_cast<std::size_t>(cell)) = on;
    }
    void setInfoLine(const std::string &text) override { info = text; }
    void showNotice(const std::string &text) override { notices.push_back(text); }
    std::optional<std::string> clipboardText() const override { return clipboard; }

    std::string entry;
    // Counts only setEntryText calls, so a fuzzer can assign entry directly to set up text without
    // changing the count.
    int entryWrites = 0;
    std::array<std::string, CellCount> cells;
    std::array<bool, CellCount> highlights {};
    std::string info;
    std::vector<std::string> notices;
    std::optional<std::string> clipboard;
};

} // namespace kanji
