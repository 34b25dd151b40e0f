#pragma once

#include "kanjitable.h"

#include <gtest/gtest.h>

namespace kanji {

// A fixture whose tests read the built-in table, loaded once per test program.
class BuiltInTableTest : public testing::Test
{
protected:
    static const KanjiTable &builtInTable()
    {
        static const KanjiTable table = [] {
            KanjiTable loaded;
            loaded.loadBuiltInRecords();
            return loaded;
        }();
        return table;
    }
};

} // namespace kanji
