#pragma once

#include <array>
#include <bitset>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kanji {

// The ten verb forms, in the order the rules run.
enum class VerbForm {
    DictionaryForm,
    MasuForm,
    TaForm,
    TeForm,
    ImperativeForm,
    ConditionalForm,
    VolitionalForm,
    NaiForm,
    PassiveForm,
    CausativeForm
};
inline constexpr std::size_t VerbFormCount = 10;
static_assert(static_cast<std::size_t>(VerbForm::CausativeForm) + 1 == VerbFormCount);
using VerbFormSet = std::bitset<VerbFormCount>; // bit i = VerbForm i selected
using VerbFormTexts = std::array<std::string, VerbFormCount>;

/** Position of a form in a VerbFormSet and in VerbFormTexts. */
constexpr std::size_t verbFormIndex(VerbForm form)
{
    return static_cast<std::size_t>(form);
}

inline VerbFormSet allVerbForms()
{
    return VerbFormSet().set();
}

inline VerbFormSet selectForms(std::initializer_list<VerbForm> forms)
{
    VerbFormSet selected;
    for (VerbForm form : forms)
        selected.set(verbFormIndex(form));
    return selected;
}

/**
 * Conjugates a verb typed in romaji (UTF-8) into the selected forms.
 *
 * Each selected form's text depends on the entered text alone; unselected forms,
 * and forms the rules leave undefined for a too-short verb, are empty. Any text is
 * accepted: what is not romaji goes through the rules character by character.
 */
VerbFormTexts conjugateVerb(std::string_view enteredText, VerbFormSet selected);

} // namespace kanji
