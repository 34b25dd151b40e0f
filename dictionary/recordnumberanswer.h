#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kanji {

/**
 * Reads a learner's answer to the record-number prompt: optional blanks, an
 * optional sign, decimal digits with an optional fraction, optional blanks.
 * Full-width digits, signs, point and the ideographic space, as a Japanese input
 * method types them, read as their ASCII forms. Empty for anything else.
 */
std::optional<double> parseRecordAnswer(std::string_view utf8);

/**
 * The record number that `answer + offset` names: the nearest integer, a half
 * going to the even neighbour. Empty when that does not fit a signed 16-bit integer.
 */
std::optional<std::int16_t> roundToRecord(double answer, double offset);

} // namespace kanji
