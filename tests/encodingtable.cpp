// Writes this system's table of conversions to and from Shift-JIS (encodingtable.h)
// to FILE, one line each, for encoding_agreement_test to compare another
// system's with: encodingtable FILE

#include "tests/encodingtable.h"

#include <fstream>
#include <iostream>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: encodingtable FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    for (const auto &line : kanji::encodingtable::lines())
        out << line << '\n';
    out.close();
    if (!out) {
        std::cerr << "encodingtable: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
