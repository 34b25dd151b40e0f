// The verb conjugation on any bytes with any set of ticked forms.
//
// Input: two bytes of ticked forms, four bytes that vary case and blanks, the text.
// Checks: a form's text does not depend on the other ticked forms; unticked forms
// are empty; upper case and outer blanks change nothing; every text is valid UTF-8;
// the dictionary form is the text lower-cased and trimmed; and a form is empty
// exactly where the rules leave it undefined (an empty verb: every form after the
// dictionary form; one character: the ta and te forms).

#include "checker/verbconjugation.h"
#include "fuzz/model.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace kanji;

namespace {

// Flips the case of ASCII letters and adds blanks at both ends, as `bits` say.
std::string varied(const std::string &text, std::uint32_t bits)
{
    std::string result(bits & 3, ' ');
    std::uint32_t caseBits = bits >> 4;
    for (char c : text) {
        const bool flip = (caseBits & 1) != 0;
        caseBits = (caseBits >> 1) | ((caseBits & 1) << 27);
        if (flip && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (flip && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        result.push_back(c);
    }
    result.append((bits >> 2) & 3, ' ');
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const VerbFormSet ticked(input.ConsumeIntegral<std::uint16_t>());
    const auto variation = input.ConsumeIntegral<std::uint32_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    const VerbFormTexts all = conjugateVerb(text, allVerbForms());
    const VerbFormTexts some = conjugateVerb(text, ticked);
    for (std::size_t form = 0; form < VerbFormCount; ++form) {
        FUZZ_CHECK(model::isValidUtf8(all[form]));
        FUZZ_CHECK(some[form] == (ticked.test(form) ? all[form] : std::string()));
        FUZZ_CHECK(conjugateVerb(text, VerbFormSet().set(form))[form] == all[form]);
    }
    FUZZ_CHECK(conjugateVerb(varied(text, variation), allVerbForms()) == all);

    const std::string verb = model::trimmedLowerCase(model::utf8(model::codePoints(text)));
    FUZZ_CHECK(all[verbFormIndex(VerbForm::DictionaryForm)] == verb);
    const std::size_t length = model::codePoints(verb).size();
    for (std::size_t form = 1; form < VerbFormCount; ++form) {
        const bool taOrTe
            = form == verbFormIndex(VerbForm::TaForm) || form == verbFormIndex(VerbForm::TeForm);
        const bool defined = length >= 2 || (length == 1 && !taOrTe);
        FUZZ_CHECK(all[form].empty() == !defined);
    }
    return 0;
}
