#pragma once

#include <string>
#include <string_view>

#include "core/exact_number.h"
#include "core/exact_text.h"

namespace qingyan::testing {

inline constexpr std::u16string_view kTooLong = u"<too long>";
inline constexpr std::u16string_view kUndefined = u"<undefined>";

// An exact helper's text, or a marker for why it has none, so that one comparison shows both.
inline std::u16string Shown(const ExactText& text) {
  if (text) return *text;
  return std::u16string(text.error() == NoExactText::kTooLong ? kTooLong : kUndefined);
}

inline std::u16string Shown(const ExactValue& value) {
  return Shown(ExactValueText(value));
}

}  // namespace qingyan::testing
