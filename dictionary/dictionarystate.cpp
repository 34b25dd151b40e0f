#include "dictionary/dictionarystate.h"

#include "dictionary/recordnumberanswer.h"
#include "table/encoding.h"
#include "table/kanjitable.h"

#include <string>

namespace kanji {

namespace {

constexpr const char *MissNotice = "Sorry, the word is not yet in the dictionary!";
constexpr const char *EnglishEntryCaption = "Enter the English word:";
constexpr const char *KunyomiAnswerCaption = "The Kunyomi:";

} // namespace

DictionaryState::DictionaryState(const KanjiTable &table, DictionaryView &view)
    : m_table(table)
    , m_view(view)
{ }

void DictionaryState::selectEnglishToJapanese()
{
    m_englishToJapanese = true;
    clearForDirection();
    m_view.setSlotText(DictionaryElement::EntryCaption, EnglishEntryCaption);
    m_view.setSlotText(DictionaryElement::AnswerCaption, KunyomiAnswerCaption);
    m_view.setShown(DictionaryElement::SoundButton, false);
    m_view.setShown(DictionaryElement::ReadingsButton, true);
}

void DictionaryState::selectJapaneseToEnglish()
{
    m_englishToJapanese = false;
    clearForDirection();
    m_view.setSlotText(DictionaryElement::AnswerCaption, "The English word:");
    m_view.setSlotText(DictionaryElement::EntryCaption, "Enter the Kunyomi:");
    m_view.setShown(DictionaryElement::SoundButton, false);
    // In this direction the answer slot holds the English word that answers the search.
    m_view.setShown(DictionaryElement::AnswerSlot, true);
}

void DictionaryState::searchWord()
{
    clearRecordSlots();
    // Text without a Shift-JIS form (an emoji, a Korean letter) equals no table text.
    const auto entry = toShiftJis(m_view.getEntryBoxText());
    const int record = entry ? findRecord(comparableShiftJis(*entry)) : 0;
    if (record == 0) {
        m_view.showNotice(MissNotice);
        return;
    }
    showRecordFields(record, m_englishToJapanese);
    m_currentRecord = static_cast<std::int16_t>(record);
}

// The first record from record 1 upward whose English begins with the key, or
// whose Kunyomi equals it; 0 when none does.
int DictionaryState::findRecord(const std::string &key) const
{
    const KanjiField field = m_englishToJapanese ? KanjiField::English : KanjiField::Kunyomi;
    for (int record = 1; record <= m_table.recordCount(); ++record) {
        const std::string value = comparableShiftJis(m_table.cell(field, record));
        const bool match = m_englishToJapanese ? value.starts_with(key) : value == key;
        if (match)
            return record;
    }
    return 0;
}

void DictionaryState::browseUp()
{
    if (m_currentRecord >= m_table.recordCount()) {
        askForRecord("last", 0.0);
        return;
    }
    ++m_currentRecord;
    showRecord();
}

void DictionaryState::browseDown()
{
    if (m_currentRecord < 2) {
        // The answer plus one, so that the next step down shows the record typed.
        askForRecord("first", 1.0);
        return;
    }
    --m_currentRecord;
    showRecord();
}

// An answer that is no number, or names no 16-bit record number, keeps the
// current record: browsing then goes on from where it was.
void DictionaryState::askForRecord(const char *which, double offset)
{
    const std::string prompt = std::string("Sorry, This is the ") + which
        + " record. Enter the record number (1 to " + std::to_string(m_table.recordCount()) + ") !";
    const auto answer = parseRecordAnswer(m_view.askText(prompt));
    if (!answer)
        return;
    if (const auto record = roundToRecord(*answer, offset))
        m_currentRecord = *record;
}

void DictionaryState::showRecord()
{
    m_view.setSlotText(DictionaryElement::EntryCaption, EnglishEntryCaption);
    m_view.setSlotText(DictionaryElement::AnswerCaption, KunyomiAnswerCaption);
    showRecordFields(m_currentRecord, true);
}

void DictionaryState::toggleReadings()
{
    const bool show = !m_readingsShown;
    for (auto element : { DictionaryElement::AnswerSlot, DictionaryElement::OnyomiSlot,
             DictionaryElement::ExampleSlot })
        m_view.setShown(element, show);
    m_readingsShown = show;
}

void DictionaryState::clearRecordSlots()
{
    for (auto slot : RecordSlots)
        m_view.setSlotText(slot, {});
}

void DictionaryState::clearForDirection()
{
    m_view.setSlotText(DictionaryElement::EntryBox, {});
    clearRecordSlots();
}

// A record number outside the table's rows reads as empty fields.
void DictionaryState::showRecordFields(int record, bool keyIsEnglish)
{
    const auto field = [&](KanjiField f) { return fromShiftJis(m_table.cell(f, record)); };
    const KanjiField key = keyIsEnglish ? KanjiField::English : KanjiField::Kunyomi;
    const KanjiField answer = keyIsEnglish ? KanjiField::Kunyomi : KanjiField::English;
    m_view.setSlotText(DictionaryElement::EntryBox, field(key));
    m_view.setSlotText(DictionaryElement::KanjiSlot, field(KanjiField::Kanji));
    m_view.setSlotText(DictionaryElement::AnswerSlot, field(answer));
    m_view.setSlotText(DictionaryElement::OnyomiSlot, field(KanjiField::Onyomi));
    m_view.setSlotText(DictionaryElement::ExampleSlot, field(KanjiField::Example));
    m_view.setSlotText(DictionaryElement::IndonesianSlot, field(KanjiField::Indonesian));
    m_view.setSlotText(DictionaryElement::NumberSlot, field(KanjiField::Number));
    m_view.setSlotText(DictionaryElement::LevelSlot, field(KanjiField::Level));
}

} // namespace kanji
