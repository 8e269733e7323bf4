#pragma once

#include <cstddef>
#include <string>

#include "expected.h"

namespace qingyan {

// The longest value text a window shows; a longer one is left out as unreadable.
inline constexpr std::size_t kMaxExactTextLength = 40;

// Why an exact helper gives no text to write after "精确值：".
enum class NoExactText {
  // A value has more than kMaxExactTextLength characters, or an input is too large to read
  // exactly: the window writes "精确值：（过长，从略）".
  kTooLong,
  // The exact formula has no real value (a zero divisor, the root of a negative), or a text is
  // not a number. The decimal computation reports these itself; where it went through with
  // rounded inputs, the window writes no exact line.
  kUndefined,
};

using ExactText = Expected<std::u16string, NoExactText>;

}  // namespace qingyan
