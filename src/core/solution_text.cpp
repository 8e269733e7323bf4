#include "solution_text.h"

namespace qingyan {

std::u16string Concat(std::initializer_list<std::u16string_view> pieces) {
  std::u16string text;
  for (const auto piece : pieces) text += piece;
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

}  // namespace qingyan
