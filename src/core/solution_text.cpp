/*
 * Joins UTF-16 text pieces, with or without a separator, joins lines with CR LF, and writes powers
 * of ten such as ×10⁻⁴ in superscript digits.
 */
#include "solution_text.h"

#include <cstdlib>

namespace qingyan {

std::u16string Concat(std::initializer_list<std::u16string_view> pieces) {
  std::u16string text;
  for (const auto piece : pieces) text += piece;
  return text;
}

std::u16string Joined(const std::vector<std::u16string>& pieces, std::u16string_view separator) {
  std::u16string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::u16string JoinLines(std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  bool first = true;
  for (const auto line : lines) {
    if (!first) text += kLineBreak;
    text += line;
    first = false;
  }
  return text;
}

std::u16string Superscript(int exponent) {
  constexpr std::u16string_view kSuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string text = exponent < 0 ? u"⁻" : u"";
  // Each decimal digit of the magnitude indexes the ten superscript characters, each one UTF-16
  // unit. For -12 this writes ⁻, then ¹ and ².
  for (const char digit : std::to_string(std::abs(exponent))) {
    text += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
  }
  return text;
}

std::u16string TimesPowerOfTen(int exponent) {
  return Concat({u"×10", Superscript(exponent)});
}

}  // namespace qingyan
