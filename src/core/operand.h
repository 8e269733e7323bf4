#pragma once

#include <optional>

#include "failure.h"

namespace qingyan {

// A number in a calculation, with the box it came from, or the first failure met while
// computing it. Every step checks its result, so a formula written with these operators stops
// at a zero divisor or at the first value that leaves double range, in the exact order written.
class Operand {
 public:
  // cppcheck-suppress noExplicitConstructor ; implicit, so constants read as numbers
  Operand(double value, QuantityId source = {});
  static Operand Failed(Failure failure);

  [[nodiscard]] bool ok() const { return !failure_.has_value(); }
  [[nodiscard]] double value() const { return value_; }
  [[nodiscard]] const Failure& failure() const { return *failure_; }
  [[nodiscard]] QuantityId source() const { return source_; }

  friend Operand operator+(const Operand& a, const Operand& b);
  friend Operand operator-(const Operand& a, const Operand& b);
  friend Operand operator*(const Operand& a, const Operand& b);
  friend Operand operator/(const Operand& dividend, const Operand& divisor);
  friend Operand operator-(const Operand& a);

 private:
  double value_ = 0;
  QuantityId source_;
  std::optional<Failure> failure_;
};

// x to the power 2.
Operand Square(const Operand& x);

// The square root; a negative radicand fails with the given prompt.
Operand SquareRoot(const Operand& x, std::u16string_view negativePrompt);

// x rounded through its 15-digit text.
Operand RoundedThroughText(const Operand& x);

}  // namespace qingyan
