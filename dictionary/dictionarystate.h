#pragma once

#include "dictionary/dictionaryview.h"

#include <cstdint>

namespace kanji {

class KanjiTable;

// The dictionary: lookup from English or from a kun reading, browsing record by
// record, and the readings toggle, all shown through a DictionaryView.
class DictionaryState
{
public:
    DictionaryState(const KanjiTable &table, DictionaryView &view);

    void selectEnglishToJapanese();
    void selectJapaneseToEnglish();
    void searchWord();

    void browseUp();
    void browseDown();
    void showRecord();

    void toggleReadings();

    bool englishToJapanese() const { return m_englishToJapanese; }
    /** 0 means no record has been shown yet. */
    std::int16_t currentRecord() const { return m_currentRecord; }
    bool readingsShown() const { return m_readingsShown; }

private:
    void clearRecordSlots();
    void clearForDirection();
    void showRecordFields(int record, bool keyIsEnglish);
    int findRecord(const std::string &key) const;
    void askForRecord(const char *which, double offset);

    const KanjiTable &m_table;
    DictionaryView &m_view;
    bool m_englishToJapanese = true;
    std::int16_t m_currentRecord = 0;
    bool m_readingsShown = false;
};

} // namespace kanji
