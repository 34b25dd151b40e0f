#pragma once

// The conversions to and from Shift-JIS on this system as a table of lines: every
// one- and two-byte sequence as fromShiftJis reads it ("8140 e38080"), then every
// code point of the Basic Multilingual Plane as toShiftJis writes it ("U+3000
// 8140", or "U+2016 none" when refused). Two systems convert alike when their
// tables are equal.

#include "table/encoding.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kanji::encodingtable {

inline std::string hex(const std::string &bytes)
{
    std::string text;
    char digits[3];
    for (const char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(c));
        text += digits;
    }
    return text;
}

// UTF-8 of a value below U+10000, surrogates included (as the bytes that a
// careless encoder writes for them, which both conversions must refuse).
inline std::string utf8Of(unsigned value)
{
    std::string text;
    if (value < 0x80) {
        text += static_cast<char>(value);
    } else if (value < 0x800) {
        text += static_cast<char>(0xC0 | (value >> 6));
        text += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (value >> 12));
        text += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (value & 0x3F));
    }
    return text;
}

inline std::vector<std::string> lines()
{
    std::vector<std::string> table;
    table.reserve(256 + 65536 + 65536);
    const auto addSequence = [&table](const std::string &sequence) {
        table.push_back(hex(sequence) + ' ' + hex(fromShiftJis(sequence)));
    };
    for (unsigned b = 0; b < 256; ++b)
        addSequence(std::string(1, static_cast<char>(b)));
    for (unsigned lead = 0; lead < 256; ++lead) {
        for (unsigned trail = 0; trail < 256; ++trail)
            addSequence({ static_cast<char>(lead), static_cast<char>(trail) });
    }
    for (unsigned value = 0; value < 0x10000; ++value) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X ", value);
        const auto shiftJis = toShiftJis(utf8Of(value));
        table.push_back(name + (shiftJis ? hex(*shiftJis) : std::string("none")));
    }
    return table;
}

} // namespace kanji::encodingtable
