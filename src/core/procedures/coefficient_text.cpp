/*
 * Turns rational coefficients into the text of linear expressions: Written gives a number as a
 * fraction or, in the decimal style, through FormatExact, and Term builds one signed term on it.
 */
#include "coefficient_text.h"

#include "core/exact_number.h"

namespace qingyan {
namespace {

std::u16string FromAscii(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

}  // namespace

std::u16string Written(const mpq_class& value, Style style) {
  if (style == Style::kDecimals) return FormatExact(value);
  if (value.get_den() == 1) return FromAscii(value.get_num().get_str());
  return FromAscii(value.get_num().get_str() + "/" + value.get_den().get_str());
}

std::u16string Term(const mpq_class& coefficient, std::u16string_view letter, bool first,
                    Style style) {
  if (sgn(coefficient) == 0) return {};
  // Only a positive first term goes unsigned, so 2 then -1/3 give "2x" and "-1/3y".
  std::u16string term = sgn(coefficient) < 0 ? u"-" : (first ? u"" : u"+");
  const mpq_class size = abs(coefficient);
  if (size != 1) term += Written(size, style);
  return term + std::u16string(letter);
}

}  // namespace qingyan
