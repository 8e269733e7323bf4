/*
 * Splits a typed data list into number pieces at ASCII or full-width commas, enumeration commas,
 * spaces, tabs, ideographic spaces and line breaks, and reads one piece as a finite number.
 */
#include "data_list.h"

#include <cmath>

namespace qingyan {
namespace {

bool IsListSeparator(char16_t unit) {
  switch (unit) {
    case u',':
    case u'，':
    case u'、':
    case u' ':
    case u'\t':
    case u'\u3000':
    case u'\r':
    case u'\n':
      return true;
    default:
      return false;
  }
}

}  // namespace

// Runs of separators give no empty pieces. For example, "1, 2，3" gives the spans (0,1), (3,1) and
// (5,1).
std::vector<TextSpan> ListPieces(std::u16string_view list) {
  std::vector<TextSpan> pieces;
  std::size_t start = 0;
  while (start < list.size()) {
    if (IsListSeparator(list[start])) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < list.size() && !IsListSeparator(list[end])) ++end;
    pieces.push_back({start, end - start});
    start = end;
  }
  return pieces;
}

Expected<TypedNumber, std::u16string_view> ReadDataNumber(std::u16string_view typed) {
  std::optional<TypedNumber> number = ReadTypedNumber(typed);
  if (!number) return Unexpected<std::u16string_view>{prompts::kNotANumber};
  // A number too large for a double reads as infinite and is rejected as out of range.
  if (std::isinf(number->nearest)) return Unexpected<std::u16string_view>{prompts::kOutOfRange};
  return std::move(*number);
}

}  // namespace qingyan
