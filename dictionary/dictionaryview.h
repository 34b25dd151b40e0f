#pragma once

#include <string>

namespace kanji {

// The display elements that the dictionary shows its records on.
enum class DictionaryElement {
    EntryBox, // the only editable element: the word the learner types
    KanjiSlot,
    AnswerSlot, // Kunyomi from English, English from Kunyomi
    OnyomiSlot,
    ExampleSlot,
    IndonesianSlot,
    NumberSlot,
    LevelSlot,
    EntryCaption,
    AnswerCaption,
    SoundButton,
    ReadingsButton,
};

// The elements that show a record's fields: a search that misses leaves them empty.
inline constexpr DictionaryElement RecordSlots[] = {
    DictionaryElement::KanjiSlot,
    DictionaryElement::AnswerSlot,
    DictionaryElement::OnyomiSlot,
    DictionaryElement::ExampleSlot,
    DictionaryElement::IndonesianSlot,
    DictionaryElement::NumberSlot,
    DictionaryElement::LevelSlot,
};

// What the dictionary needs of its window. All texts are UTF-8.
class DictionaryView
{
public:
    virtual ~DictionaryView() = default;

    /** The text of EntryBox, or the caption of any other element. */
    virtual void setSlotText(DictionaryElement element, const std::string &text) = 0;
    virtual std::string getEntryBoxText() const = 0;
    /** A hidden element keeps its text. */
    virtual void setShown(DictionaryElement element, bool shown) = 0;
    /** A modal notice with one OK button; returns when it is closed. */
    virtual void showNotice(const std::string &text) = 0;
    /** A modal input box; the typed text on OK, the empty text on Cancel or close. */
    virtual std::string askText(const std::string &prompt) = 0;
};

} // namespace kanji
