#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "expected.h"

namespace qingyan {

enum class NumberError { kNotANumber, kOutOfRange };

// True only for the empty text: a box holding a blank is not blank.
bool IsBlankField(std::u16string_view text);

// The whole text of a box as an ASCII number, its surrounding blanks trimmed, when it has the
// form ParseNumber reads, whatever its range: "　－１２．５ｅ３" gives "-12.5e3"; nullopt for
// any other text.
std::optional<std::string> NumberAscii(std::u16string_view text);

// Reads a whole box as a number: surrounding blanks (any white space, line breaks included, and
// the invisible format characters such as zero-width spaces and direction marks), an optional
// sign, digits with at most one point, an optional exponent. The full-width digits,
// point, signs and E that a Chinese input method types count as their ASCII forms. A magnitude
// beyond the largest double is kOutOfRange; one below the smallest reads as the nearest double.
Expected<double, NumberError> ParseNumber(std::u16string_view text);

// The shortest text of x rounded to 15 significant digits; exponent form ("1E+16", "1E-05")
// where printf's %.15G would use it. Negative zero prints as 0.
std::u16string FormatNumber(double x);

// Reads the longest number that starts the text after leading blanks and ignores the rest;
// 0 when none does. A magnitude beyond the largest double reads as infinity.
double ReadLeadingNumber(std::u16string_view text);

// The double nearest to the 15-digit text of x, so that sums do not gather binary noise.
double RoundThroughText(double x);

}  // namespace qingyan
