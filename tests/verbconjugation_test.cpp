/*
 * Checks conjugateVerb, which turns the entered text and a set of selected forms into one text per
 * form, leaving unselected forms empty. Each table row lists the expected texts of all ten forms.
 * The parameterised tests check each row with all forms selected, with each form alone and with
 * none, so a form's text must not depend on which others are selected. Separate tests cover ten
 * exception verbs and selections of several forms. expectTexts compares form by form, so a failure
 * names the form it concerns.
 */
#include "checker/verbconjugation.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

using namespace kanji;

namespace {

// Only the loop order for EachFormAloneGivesTheSameText; that test indexes by verbFormIndex, so
// the arrays below are read by index, not by position here.
constexpr std::array<VerbForm, VerbFormCount> AllForms = {
    VerbForm::DictionaryForm,
    VerbForm::MasuForm,
    VerbForm::TaForm,
    VerbForm::TeForm,
    VerbForm::ImperativeForm,
    VerbForm::ConditionalForm,
    VerbForm::VolitionalForm,
    VerbForm::NaiForm,
    VerbForm::PassiveForm,
    VerbForm::CausativeForm,
};

// Failure labels, indexed by verbFormIndex like each Forms array, so entry i must name the form
// whose index is i.
constexpr std::array<std::string_view, VerbFormCount> FormNames = {
    "dictionary",
    "masu",
    "ta",
    "te",
    "imperative",
    "conditional",
    "volitional",
    "nai",
    "passive",
    "causative",
};

// The expected texts of all ten forms, in form order.
using Forms = std::array<std::string_view, VerbFormCount>;

// One row: the name used as test suffix and in failure output, the text as typed, and the ten
// expected texts.
struct ConjugationCase
{
    const char *name;
    std::string_view entered;
    Forms forms;
};

// Names the case in failure messages instead of dumping its bytes.
void PrintTo(const ConjugationCase &c, std::ostream *os)
{
    *os << c.name;
}

// EXPECT rather than ASSERT, so every wrong form of a row is reported, not just the first.
void expectTexts(const VerbFormTexts &actual, const Forms &expected)
{
    for (std::size_t i = 0; i < VerbFormCount; ++i)
        EXPECT_EQ(actual[i], expected[i]) << FormNames[i] << " form";
}

// clang-format off
const ConjugationCase WorkedExamples[] = {
    { "taberu", "taberu", { "taberu", "tabemasu", "tabeta", "tabete", "tabero", "tabereba", "tabeyou", "tabenai", "taberareru", "tabesaseru" } },
    { "miru", "miru", { "miru", "mimasu", "mita", "mite", "miro", "mireba", "miyou", "minai", "mirareru", "misaseru" } },
    { "kiru", "kiru", { "kiru", "kirimasu", "kitta", "kitte", "kire", "kireba", "kirou", "kiranai", "kirareru", "kiraseru" } },
    { "hairu", "hairu", { "hairu", "hairimasu", "haitta", "haitte", "haire", "haireba", "hairou", "hairanai", "hairareru", "hairaseru" } },
    { "kaeru", "kaeru", { "kaeru", "kaerimasu", "kaetta", "kaette", "kaere", "kaereba", "kaerou", "kaeranai", "kaerareru", "kaeraseru" } },
    { "iru", "iru", { "iru", "irimasu", "itta", "itte", "ire", "ireba", "irou", "iranai", "irareru", "iraseru" } },
    { "kaku", "kaku", { "kaku", "kakimasu", "kaita", "kaite", "kake", "kakeba", "kakou", "kakanai", "kakareru", "kakaseru" } },
    { "oyogu", "oyogu", { "oyogu", "oyogimasu", "oyoida", "oyoide", "oyoge", "oyogeba", "oyogou", "oyoganai", "oyogareru", "oyogaseru" } },
    { "yomu", "yomu", { "yomu", "yomimasu", "yonda", "yonde", "yome", "yomeba", "yomou", "yomanai", "yomareru", "yomaseru" } },
    { "asobu", "asobu", { "asobu", "asobimasu", "asonda", "asonde", "asobe", "asobeba", "asobou", "asobanai", "asobareru", "asobaseru" } },
    { "shinu", "shinu", { "shinu", "shinimasu", "shinda", "shinde", "shine", "shineba", "shinou", "shinanai", "shinareru", "shinaseru" } },
    { "hanasu", "hanasu", { "hanasu", "hanashimasu", "hanashita", "hanashite", "hanase", "hanaseba", "hanasou", "hanasanai", "hanasareru", "hanasaseru" } },
    { "matsu", "matsu", { "matsu", "machimasu", "matta", "matte", "mate", "mateba", "matou", "matanai", "matareru", "mataseru" } },
    { "kau", "kau", { "kau", "kaimasu", "katta", "katte", "kae", "kaeba", "kaou", "kawanai", "kawareru", "kawaseru" } },
    { "iu", "iu", { "iu", "iimasu", "itta", "itte", "ie", "ieba", "iou", "iwanai", "iwareru", "iwaseru" } },
    { "toru", "toru", { "toru", "torimasu", "totta", "totte", "tore", "toreba", "torou", "toranai", "torareru", "toraseru" } },
    { "kuru", "kuru", { "kuru", "kimasu", "kita", "kite", "koi", "kureba", "koyou", "konai", "korareru", "kosaseru" } },
    { "suru", "suru", { "suru", "shimasu", "shita", "shite", "shiro", "sureba", "shiyou", "shinai", "sareru", "saseru" } },
    { "iku", "iku", { "iku", "ikimasu", "iita", "iite", "ike", "ikeba", "ikou", "ikanai", "ikareru", "ikaseru" } },
};

// Rows that probe normalising and the fallback endings. In TrailingTabKept the tab is not trimmed,
// and the row expects masu to drop one character and add imasu (kakuimasu) and ta to drop two and
// add tta (kaktta). In Kana, る counts as one character although it is three bytes, so masu gives
// たべimasu.
const ConjugationCase EdgeCases[] = {
    // Case and outer blanks are normalised before kuru and the exceptions are recognised.
    { "CapitalAndOuterBlanks", "  Kuru  ", { "kuru", "kimasu", "kita", "kite", "koi", "kureba", "koyou", "konai", "korareru", "kosaseru" } },
    { "UpperCaseException", "KIRU", { "kiru", "kirimasu", "kitta", "kitte", "kire", "kireba", "kirou", "kiranai", "kirareru", "kiraseru" } },
    // Only the whole entries kuru, suru and the exception verbs are special.
    { "CompoundOfSuru", "benkyousuru", { "benkyousuru", "benkyousurimasu", "benkyousutta", "benkyousutte", "benkyousure", "benkyousureba", "benkyousurou", "benkyousuranai", "benkyousurareru", "benkyousuraseru" } },
    { "CompoundOfKuru", "mochikuru", { "mochikuru", "mochikurimasu", "mochikutta", "mochikutte", "mochikure", "mochikureba", "mochikurou", "mochikuranai", "mochikurareru", "mochikuraseru" } },
    { "ContainsException", "okiru", { "okiru", "okimasu", "okita", "okite", "okiro", "okireba", "okiyou", "okinai", "okirareru", "okisaseru" } },
    // The irregular verbs are carried as marker stems, so typing a marker reaches their forms.
    { "MarkerStemTyped", "kir", { "kir", "kimasu", "ktta", "ktte", "koi", "kureba", "koyou", "konai", "korareru", "kosaseru" } },
    { "TsuVerb", "tatsu", { "tatsu", "tachimasu", "tatta", "tatte", "tate", "tateba", "tatou", "tatanai", "tatareru", "tataseru" } },
    { "VowelUVerb", "nuu", { "nuu", "nuimasu", "nutta", "nutte", "nue", "nueba", "nuou", "nuwanai", "nuwareru", "nuwaseru" } },
    // Dropping exactly as many letters as the verb has leaves the ending alone.
    { "Su", "su", { "su", "shimasu", "shita", "shite", "se", "seba", "sou", "sanai", "sareru", "saseru" } },
    { "Tsu", "tsu", { "tsu", "chimasu", "tta", "tte", "te", "teba", "tou", "tanai", "tareru", "taseru" } },
    // Too short for a rule: that form has no text, the others follow the rules.
    { "OneLetter", "a", { "a", "imasu", "", "", "e", "eba", "ou", "anai", "areru", "aseru" } },
    { "Empty", "", { "", "", "", "", "", "", "", "", "", "" } },
    { "OnlyBlanks", "   ", { "", "", "", "", "", "", "", "", "", "" } },
    // Only ASCII blanks are trimmed and only ASCII letters lower-cased.
    { "InnerBlankKept", " ta beru  ", { "ta beru", "ta bemasu", "ta beta", "ta bete", "ta bero", "ta bereba", "ta beyou", "ta benai", "ta berareru", "ta besaseru" } },
    { "TrailingTabKept", "kaku\t", { "kaku\t", "kakuimasu", "kaktta", "kaktte", "kakue", "kakueba", "kakuou", "kakuanai", "kakuareru", "kakuaseru" } },
    { "IdeographicSpaceKept", "\u3000kaku", { "\u3000kaku", "\u3000kakimasu", "\u3000kaita", "\u3000kaite", "\u3000kake", "\u3000kakeba", "\u3000kakou", "\u3000kakanai", "\u3000kakareru", "\u3000kakaseru" } },
    { "NonAsciiCapitalKept", "ÉRU", { "Éru", "Érimasu", "Étta", "Étte", "Ére", "Éreba", "Érou", "Éranai", "Érareru", "Éraseru" } },
    // Letters are dropped as whole characters, never as bytes.
    { "Kana", "たべる", { "たべる", "たべimasu", "たtta", "たtte", "たべe", "たべeba", "たべou", "たべanai", "たべareru", "たべaseru" } },
    { "Emoji", "\U0001F600", { "\U0001F600", "imasu", "", "", "e", "eba", "ou", "anai", "areru", "aseru" } },
    { "InvalidByteIsReplaced", "\xff", { "\uFFFD", "imasu", "", "", "e", "eba", "ou", "anai", "areru", "aseru" } },
};
// clang-format on

class ConjugationTest : public testing::TestWithParam<ConjugationCase>
{
};

TEST_P(ConjugationTest, AllFormsSelected)
{
    const ConjugationCase &c = GetParam();
    // allVerbForms() selects all ten, so every form's text is compared.
    expectTexts(conjugateVerb(c.entered, allVerbForms()), c.forms);
}

TEST_P(ConjugationTest, EachFormAloneGivesTheSameText)
{
    const ConjugationCase &c = GetParam();
    // Selecting one form at a time must give the same text as the full selection and leave the
    // nine others empty.
    for (VerbForm form : AllForms) {
        const std::size_t index = verbFormIndex(form);
        // Names the selected form in the message of any failure inside this pass of the loop.
        SCOPED_TRACE(testing::Message() << "only " << FormNames[index] << " selected");
        // Value-initialised, so every form but the selected one is expected empty.
        Forms expected {};
        expected[index] = c.forms[index];
        expectTexts(conjugateVerb(c.entered, selectForms({ form })), expected);
    }
}

TEST_P(ConjugationTest, NoFormSelectedGivesNoText)
{
    // A default VerbFormSet selects nothing, so even a verb like taberu must give ten empty texts.
    expectTexts(conjugateVerb(GetParam().entered, VerbFormSet()), Forms {});
}

// Test names take this suffix, so each row name must be unique within its table and hold only
// letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<ConjugationCase> &info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ConjugationTest, testing::ValuesIn(WorkedExamples), caseName);
INSTANTIATE_TEST_SUITE_P(EdgeCases, ConjugationTest, testing::ValuesIn(EdgeCases), caseName);

// Each exception keeps its r before -imasu and -e and doubles the t of its ta form,
// as the verbs of the other class do, instead of dropping its -ru.
struct ExceptionCase
{
    // The exception verb as typed, with its expected masu, ta and imperative texts; the other
    // forms are not checked here.
    std::string_view verb;
    std::string_view masu;
    std::string_view ta;
    std::string_view imperative;
};

TEST(ExceptionVerbsTest, EveryExceptionConjugatesLikeTheOtherClass)
{
    // Ten verbs ending in -iru or -eru; for example, hashiru must give hashirimasu, hashitta and
    // hashire.
    const ExceptionCase cases[] = {
        { "monoshiru", "monoshirimasu", "monoshitta", "monoshire" },
        { "hashiru", "hashirimasu", "hashitta", "hashire" },
        { "nejiru", "nejirimasu", "nejitta", "nejire" },
        { "keru", "kerimasu", "ketta", "kere" },
        { "suberu", "suberimasu", "subetta", "subere" },
        { "shiru", "shirimasu", "shitta", "shire" },
        { "chiru", "chirimasu", "chitta", "chire" },
        { "negiru", "negirimasu", "negitta", "negire" },
        { "teru", "terimasu", "tetta", "tere" },
        { "shaberu", "shaberimasu", "shabetta", "shabere" },
    };
    for (const ExceptionCase &c : cases) {
        // Tags any failure with the verb, since all ten verbs share one loop.
        SCOPED_TRACE(c.verb);
        const VerbFormTexts texts = conjugateVerb(c.verb, allVerbForms());
        EXPECT_EQ(texts[verbFormIndex(VerbForm::MasuForm)], c.masu);
        EXPECT_EQ(texts[verbFormIndex(VerbForm::TaForm)], c.ta);
        EXPECT_EQ(texts[verbFormIndex(VerbForm::ImperativeForm)], c.imperative);
    }
}

// Several forms at once, but not all: one form alone and none at all are the
// worked examples' EachFormAloneGivesTheSameText and NoFormSelectedGivesNoText.
struct PartialSelectionCase
{
    // Test-name suffix, also printed in place of the row by PrintTo.
    const char *name;
    std::string_view entered;
    // The selected forms with their texts; every other form must stay empty.
    std::vector<std::pair<VerbForm, std::string_view>> shown;
};

void PrintTo(const PartialSelectionCase &c, std::ostream *os)
{
    *os << c.name;
}

class PartialSelectionTest : public testing::TestWithParam<PartialSelectionCase>
{
};

TEST_P(PartialSelectionTest, ShowsOnlyTheSelectedForms)
{
    const PartialSelectionCase &c = GetParam();
    // Starts empty; each listed form is added by its index, and its text is stored at the same
    // index of expected.
    VerbFormSet selected;
    Forms expected {};
    for (const auto &[form, text] : c.shown) {
        selected.set(verbFormIndex(form));
        expected[verbFormIndex(form)] = text;
    }
    expectTexts(conjugateVerb(c.entered, selected), expected);
}

// Each row selects two or three forms of one verb, so the selection must not shift texts between
// forms or leave stale text in the unselected ones.
const PartialSelectionCase PartialSelections[] = {
    { "KuruTaImperativeNai", "kuru",
        { { VerbForm::TaForm, "kita" }, { VerbForm::ImperativeForm, "koi" },
            { VerbForm::NaiForm, "konai" } } },
    { "MatsuTaTeImperative", "matsu",
        { { VerbForm::TaForm, "matta" }, { VerbForm::TeForm, "matte" },
            { VerbForm::ImperativeForm, "mate" } } },
    { "KauPassiveCausative", "kau",
        { { VerbForm::PassiveForm, "kawareru" }, { VerbForm::CausativeForm, "kawaseru" } } },
    { "HairuMasuTa", "hairu",
        { { VerbForm::MasuForm, "hairimasu" }, { VerbForm::TaForm, "haitta" } } },
};

INSTANTIATE_TEST_SUITE_P(Selections, PartialSelectionTest, testing::ValuesIn(PartialSelections),
    [](const testing::TestParamInfo<PartialSelectionCase> &info) {
        // Converted explicitly because name is a const char* and the name generator must return
        // std::string.
        return std::string(info.param.name);
    });

} // namespace
