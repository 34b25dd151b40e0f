/*
 * Checks VerbPanel::run against FakePanel, a VerbPanelView that supplies the verb text and the
 * state of each form's box and records every result it is given. The parameterised test requires
 * run to empty all ten results in form order first. It must then write the conjugated text for
 * each form whose box is ticked or greyed, again in form order.
 */
#include "checker/verbpanel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace kanji;

namespace {

using Box = VerbPanelView::FormBox;
using Boxes = std::array<Box, VerbFormCount>;
using Results = std::array<std::string, VerbFormCount>;

// A panel whose results start with stale texts, and which records every write.
class FakePanel final : public VerbPanelView
{
public:
    std::string getVerbText() const override { return verb; }
    FormBox formBox(VerbForm form) const override { return boxes[verbFormIndex(form)]; }
    void setFormResult(VerbForm form, const std::string &text) override
    {
        // Recorded before storing, so the test can check the order of writes as well as the final
        // texts.
        writes.push_back({ verbFormIndex(form), text });
        results[verbFormIndex(form)] = text;
    }

    struct Write
    {
        std::size_t form;
        std::string text;
    };

    std::string verb;
    Boxes boxes {};
    // Stale texts: a form that run never writes keeps old, so a missed emptying shows up in
    // results.
    Results results { "old", "old", "old", "old", "old", "old", "old", "old", "old", "old" };
    std::vector<Write> writes;
};

// One-letter names keep each row of ten boxes on one line.
constexpr Box T = Box::Ticked;
constexpr Box U = Box::Unticked;
constexpr Box G = Box::Greyed;

struct PanelCase
{
    const char *name;
    std::string verb;
    Boxes boxes;
    Results results;
};

class VerbPanelTest : public testing::TestWithParam<PanelCase>
{
};

TEST_P(VerbPanelTest, EmptiesEveryResultThenFillsTheSelectedFormsInOrder)
{
    const PanelCase &c = GetParam();
    FakePanel panel;
    panel.verb = c.verb;
    panel.boxes = c.boxes;
    VerbPanel(panel).run();

    EXPECT_EQ(panel.results, c.results);
    // First every result emptied, in form order, before any is filled.
    ASSERT_GE(panel.writes.size(), VerbFormCount);
    for (std::size_t i = 0; i < VerbFormCount; ++i) {
        EXPECT_EQ(panel.writes[i].form, i);
        EXPECT_EQ(panel.writes[i].text, "");
    }
    // Then one write for each form not unticked, in form order.
    std::vector<std::size_t> filled;
    // Every write after the first ten is a fill; EmptyVerb expects ten fills of empty text, since
    // all its boxes are ticked.
    for (std::size_t i = VerbFormCount; i < panel.writes.size(); ++i)
        filled.push_back(panel.writes[i].form);
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < VerbFormCount; ++i) {
        // Any box not unticked counts, so greyed forms are filled too.
        if (c.boxes[i] != U)
            selected.push_back(i);
    }
    EXPECT_EQ(filled, selected);
}

// A results list of {} is ten empty strings, as in NoneTicked and EmptyVerb, whose results end
// empty after the emptying pass.
INSTANTIATE_TEST_SUITE_P(Boxes, VerbPanelTest,
    testing::Values(PanelCase { "AllTicked", "taberu", { T, T, T, T, T, T, T, T, T, T },
                        { "taberu", "tabemasu", "tabeta", "tabete", "tabero", "tabereba", "tabeyou",
                            "tabenai", "taberareru", "tabesaseru" } },
        PanelCase { "GreyedCountsAsTicked", "taberu", { G, U, G, U, U, U, U, U, U, G },
            { "taberu", "", "tabeta", "", "", "", "", "", "", "tabesaseru" } },
        PanelCase { "UntickedStaysEmpty", "kau", { U, T, U, U, U, U, U, T, U, U },
            { "", "kaimasu", "", "", "", "", "", "kawanai", "", "" } },
        PanelCase { "NoneTicked", "taberu", { U, U, U, U, U, U, U, U, U, U }, {} },
        PanelCase { "EmptyVerb", "", { T, T, T, T, T, T, T, T, T, T }, {} },
        PanelCase { "BlanksAndCapitals", "  TaBeru ", { T, U, T, T, U, U, U, U, U, U },
            { "taberu", "", "tabeta", "tabete", "", "", "", "", "", "" } }),
    [](const auto &info) { return info.param.name; });

} // namespace
