#pragma once

#include "table/kanjitable.h"

namespace kanji {

/** The table of the built-in records, loaded once per test program. */
inline const KanjiTable &builtInTable()
{
    static const KanjiTable table = [] {
        KanjiTable loaded;
        loaded.loadBuiltInRecords();
        return loaded;
    }();
    return table;
}

} // namespace kanji
