#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "expected.h"

namespace qingyan {

enum class NumberError { kNotANumber, kOutOfRange };

// True only for the empty text: a box holding a blank is not blank.
bool IsBlankField(std::u16string_view text);

// The whole text of a box as an ASCII number, its surrounding blanks trimmed, when it has the
// form ParseNumber reads, whatever its range: "　－１２．５ｅ３" gives "-12.5e3", a power of ten
// its number with an exponent ("2×10⁻⁴" gives "2e-4"), a fraction itself ("-3/4"); nullopt for
// any other text.
std::optional<std::string> NumberAscii(std::u16string_view text);

// The text without the blanks and invisible format characters around it that ParseNumber skips.
std::u16string_view TrimmedField(std::u16string_view text);

// A typed number as a worked solution repeats it, in the textbook's writing: its digits as typed
// ("5.0", "-3/4"), a power of ten with a raised exponent ("1.0×10³" for "1.0x10^3" or "1e3").
// Beyond kLongestWrittenNumber characters, or when it is not a number, nullopt: the caller
// writes the value instead.
std::optional<std::u16string> NumberAsWritten(std::u16string_view typed);
inline constexpr std::size_t kLongestWrittenNumber = 40;

// Reads a whole box as a number: surrounding blanks (any white space, line breaks included, and
// the invisible format characters such as zero-width spaces and direction marks), then
// - an optional sign, digits with at most one point, an optional exponent: "-12.5", "2.5e-5";
// - a power of ten as textbooks write it, a mantissa without exponent and a multiplication sign
//   (×, x, X or *, blanks allowed around it) before it or no mantissa at all, its exponent
//   raised or after ^, signed, in parentheses or not: "1.0×10³", "2×10⁻⁴", "-2.5 x 10^(-5)",
//   "10^3";
// - a fraction, an optional sign and a decimal over a decimal: "3/4", "-1.5/2". A zero
//   denominator gives no number (kNotANumber), as 1 ÷ 0 has no value.
// The full-width digits, point, signs, E, ×, ^, parentheses and slash that a Chinese input
// method types count as their ASCII forms. A magnitude beyond the largest double is kOutOfRange;
// one below the smallest reads as the nearest double, as does a fraction.
Expected<double, NumberError> ParseNumber(std::u16string_view text);

// A box whose quantity is written in % takes "80%" as its 80: the text without a percent sign
// (ASCII or full-width) that ends it after any blanks, for every reader to read; any other text
// as it is. Other boxes keep refusing "80%".
std::u16string_view WithoutPercentSign(std::u16string_view text);

// The shortest text of x rounded to 15 significant digits; exponent form ("1E+16", "1E-05")
// where printf's %.15G would use it. Negative zero prints as 0.
std::u16string FormatNumber(double x);

// Reads the longest number that starts the text after leading blanks and ignores the rest;
// 0 when none does. A magnitude beyond the largest double reads as infinity.
double ReadLeadingNumber(std::u16string_view text);

// The double nearest to the 15-digit text of x, so that sums do not gather binary noise.
double RoundThroughText(double x);

}  // namespace qingyan
