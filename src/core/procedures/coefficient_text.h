#pragma once

// Coefficients as the linear maths windows write them: fractions, or decimals where the student
// typed decimals.

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace qingyan {

enum class Style { kFractions, kDecimals };

// 2, -1/3, or 0.5 in the decimal style.
std::u16string Written(const mpq_class& value, Style style);

// A term: "" for 0, "x" and "-x" for ±1, "-1/3x", "+2y" after an earlier term.
std::u16string Term(const mpq_class& coefficient, std::u16string_view letter, bool first,
                    Style style);

}  // namespace qingyan
