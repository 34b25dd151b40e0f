#include "checker/verbconjugation.h"

#include "table/utf8text.h"

#include <algorithm>
#include <optional>

namespace kanji {

namespace {

// Code points, so that dropping the last letters never cuts a multi-byte character.
using Text = std::u32string;
using TextView = std::u32string_view;

// Verbs that end in -iru or -eru yet conjugate like the other class. Only a whole
// verb matches: okiru contains kiru but is a regular -iru verb.
constexpr std::array<TextView, 14> ExceptionVerbs
    = { U"kiru", U"hairu", U"monoshiru", U"hashiru", U"nejiru", U"kaeru", U"keru", U"suberu",
          U"iru", U"shiru", U"chiru", U"negiru", U"teru", U"shaberu" };

// Two-letter endings where the u follows a vowel: kau, iu, nuu.
constexpr std::array<TextView, 5> VowelUEndings = { U"au", U"uu", U"ou", U"iu", U"eu" };

// kuru and suru travel through the rules as these stems, so that every later rule
// recognises them even after the stem has been rewritten.
constexpr TextView KuruMarker = U"kir";
constexpr TextView SuruMarker = U"shir";

struct Conjugation
{
    Text enteredVerb;
    Text lastTwo; // of the verb as entered, not following later stem changes
    Text lastThree;
    Text workingVerb;
    Text taSuffix;
};

Text lastCharacters(TextView text, std::size_t count)
{
    return Text(text.substr(text.size() - std::min(count, text.size())));
}

// A form is undefined when the rule would drop more letters than the verb has; such
// a form has no text, hence the empty result.
Text replaceEnd(TextView verb, std::size_t dropped, TextView ending)
{
    if (verb.size() < dropped)
        return {};
    Text result(verb.substr(0, verb.size() - dropped));
    result += ending;
    return result;
}

bool passesEruIruTest(const Conjugation &c)
{
    return c.workingVerb.ends_with(U"eru") || c.workingVerb.ends_with(U"iru");
}

bool passesVowelUTest(const Conjugation &c)
{
    return std::ranges::find(VowelUEndings, c.lastTwo) != VowelUEndings.end();
}

bool isIrregular(const Conjugation &c)
{
    return c.workingVerb == KuruMarker || c.workingVerb == SuruMarker;
}

// kuru and suru have whole forms of their own; other verbs have none.
std::optional<Text> irregularForm(const Conjugation &c, TextView kuruForm, TextView suruForm)
{
    if (c.workingVerb == KuruMarker)
        return Text(kuruForm);
    if (c.workingVerb == SuruMarker)
        return Text(suruForm);
    return std::nullopt;
}

// The -eru/-iru verbs drop "ru"; every other verb drops only its final "u".
Text classEnding(const Conjugation &c, TextView eruIruEnding, TextView otherEnding)
{
    return passesEruIruTest(c) ? replaceEnd(c.workingVerb, 2, eruIruEnding)
                               : replaceEnd(c.workingVerb, 1, otherEnding);
}

// Only ASCII is folded and only ASCII blanks trimmed: any other character is part of
// what the learner typed and goes through the rules as it is.
Text lowerCasedAndTrimmed(std::string_view enteredText)
{
    Text text = toCodePoints(enteredText);
    for (char32_t &ch : text)
        ch = toAsciiLower(ch);
    return Text(trimBlanks(TextView(text)));
}

Conjugation normalise(std::string_view enteredText)
{
    Conjugation c;
    c.enteredVerb = lowerCasedAndTrimmed(enteredText);
    c.lastTwo = lastCharacters(c.enteredVerb, 2);
    c.lastThree = lastCharacters(c.enteredVerb, 3);
    c.workingVerb = c.enteredVerb;
    return c;
}

Text taSuffixForEnding(const Conjugation &c)
{
    if (c.lastTwo == U"ku")
        return U"ita";
    if (c.lastTwo == U"gu")
        return U"ida";
    if (c.lastTwo == U"mu" || c.lastTwo == U"bu" || c.lastTwo == U"nu")
        return U"nda";
    if (c.lastTwo == U"su" && c.lastThree != U"tsu")
        return U"shita";
    if (c.lastThree == U"eru" || c.lastThree == U"iru")
        return U"ta";
    return U"tta";
}

void chooseTaSuffix(Conjugation &c)
{
    const bool irregular = c.enteredVerb == U"kuru" || c.enteredVerb == U"suru";
    c.taSuffix = irregular ? Text(U"ita") : taSuffixForEnding(c);
}

Text dictionaryForm(const Conjugation &c)
{
    return c.enteredVerb;
}

void prepareStem(Conjugation &c)
{
    if (c.workingVerb == U"kuru")
        c.workingVerb = KuruMarker;
    else if (c.workingVerb == U"suru")
        c.workingVerb = SuruMarker;
    if (std::ranges::find(ExceptionVerbs, c.workingVerb) != ExceptionVerbs.end()) {
        // kiri no longer ends in -iru, so the later rules treat it as the other class.
        c.workingVerb = replaceEnd(c.workingVerb, 1, U"i");
        c.taSuffix = U"tta";
    }
}

Text masuForm(const Conjugation &c)
{
    const Text &verb = c.workingVerb;
    if (passesEruIruTest(c))
        return replaceEnd(verb, 2, U"masu");
    if (!verb.ends_with(U"su"))
        return replaceEnd(verb, 1, isIrregular(c) ? TextView(U"masu") : TextView(U"imasu"));
    if (verb.ends_with(U"tsu"))
        return replaceEnd(verb, 3, U"chimasu");
    return replaceEnd(verb, 2, U"shimasu");
}

// From here on matsu is matu, so that the later forms add their vowel to a plain t.
void changeTsuStem(Conjugation &c)
{
    if (c.workingVerb.ends_with(U"tsu"))
        c.workingVerb = replaceEnd(c.workingVerb, 2, U"u");
}

Text taForm(const Conjugation &c)
{
    return passesVowelUTest(c) ? replaceEnd(c.workingVerb, 1, U"tta")
                               : replaceEnd(c.workingVerb, 2, c.taSuffix);
}

Text teForm(const Conjugation &c)
{
    if (passesVowelUTest(c))
        return replaceEnd(c.workingVerb, 1, U"tte");
    const Text ending = c.taSuffix.substr(0, c.taSuffix.size() - 1) + U"e";
    return replaceEnd(c.workingVerb, 2, ending);
}

Text imperativeForm(const Conjugation &c)
{
    return irregularForm(c, U"koi", U"shiro").value_or(classEnding(c, U"ro", U"e"));
}

Text conditionalForm(const Conjugation &c)
{
    if (isIrregular(c))
        return c.workingVerb.substr(0, 1) + U"ureba";
    return replaceEnd(c.workingVerb, 1, U"eba");
}

Text volitionalForm(const Conjugation &c)
{
    return irregularForm(c, U"koyou", U"shiyou").value_or(classEnding(c, U"you", U"ou"));
}

Text naiForm(const Conjugation &c)
{
    if (passesEruIruTest(c))
        return replaceEnd(c.workingVerb, 2, U"nai");
    if (passesVowelUTest(c))
        return replaceEnd(c.workingVerb, 1, U"wanai");
    return irregularForm(c, U"konai", U"shinai").value_or(replaceEnd(c.workingVerb, 1, U"anai"));
}

// Past this point kau is kawu, so that the passive and causative read kawa-.
void changeVowelUStem(Conjugation &c)
{
    if (!passesEruIruTest(c) && passesVowelUTest(c))
        c.workingVerb = replaceEnd(c.workingVerb, 1, U"wu");
}

Text passiveForm(const Conjugation &c)
{
    return irregularForm(c, U"korareru", U"sareru")
        .value_or(replaceEnd(c.workingVerb, 1, U"areru"));
}

Text causativeForm(const Conjugation &c)
{
    return irregularForm(c, U"kosaseru", U"saseru").value_or(classEnding(c, U"saseru", U"aseru"));
}

struct FormStep
{
    VerbForm form;
    Text (*makeText)(const Conjugation &);
    // Runs after the text is made, whether or not the form is selected, so that a
    // form's text never depends on the selection.
    void (*changeStem)(Conjugation &);
};

// The order matters: each form reads the stem as the earlier steps left it.
constexpr std::array<FormStep, VerbFormCount> FormSteps = { {
    { VerbForm::DictionaryForm, dictionaryForm, prepareStem },
    { VerbForm::MasuForm, masuForm, changeTsuStem },
    { VerbForm::TaForm, taForm, nullptr },
    { VerbForm::TeForm, teForm, nullptr },
    { VerbForm::ImperativeForm, imperativeForm, nullptr },
    { VerbForm::ConditionalForm, conditionalForm, nullptr },
    { VerbForm::VolitionalForm, volitionalForm, nullptr },
    { VerbForm::NaiForm, naiForm, changeVowelUStem },
    { VerbForm::PassiveForm, passiveForm, nullptr },
    { VerbForm::CausativeForm, causativeForm, nullptr },
} };

} // namespace

VerbFormTexts conjugateVerb(std::string_view enteredText, VerbFormSet selected)
{
    Conjugation c = normalise(enteredText);
    chooseTaSuffix(c);
    VerbFormTexts texts;
    for (const FormStep &step : FormSteps) {
        const Text text = step.makeText(c);
        if (selected.test(verbFormIndex(step.form)))
            texts[verbFormIndex(step.form)] = fromCodePoints(text);
        if (step.changeStem)
            step.changeStem(c);
    }
    return texts;
}

} // namespace kanji
