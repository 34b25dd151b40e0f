// This system converts to and from Shift-JIS as another one does: its table of
// conversions (encodingtable.h) against the other's, read from the file named by
// KANJI_ENCODING_TABLE (written there by encodingtable).

#include "tests/encodingtable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace kanji;

TEST(EncodingAgreement, EverySequenceAndCodePointConvertsAsOnTheOtherSystem)
{
    const char *fileName = std::getenv("KANJI_ENCODING_TABLE");
    ASSERT_NE(fileName, nullptr) << "KANJI_ENCODING_TABLE names no table";
    std::ifstream file(fileName, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << fileName;
    std::vector<std::string> theirs;
    for (std::string line; std::getline(file, line);)
        theirs.push_back(line);

    const std::vector<std::string> ours = encodingtable::lines();
    // 256 one-byte and 65,536 two-byte sequences, 65,536 code points.
    ASSERT_EQ(ours.size(), 131328u);
    ASSERT_EQ(theirs.size(), ours.size());
    int differences = 0;
    std::string report;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] == theirs[i])
            continue;
        if (++differences <= 20)
            report += "here \"" + ours[i] + "\", there \"" + theirs[i] + "\"\n";
    }
    EXPECT_EQ(differences, 0) << report;
}
