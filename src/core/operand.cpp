#include "operand.h"

#include <cmath>

#include "number_text.h"

namespace qingyan {
namespace {

// The box to blame for a value computed from a and b: the first that came from a box.
QuantityId SourceOf(const Operand& a, const Operand& b) {
  return a.source().empty() ? b.source() : a.source();
}

// A computed value, or an out-of-range failure when it is not finite or its 15-digit text
// would no longer read back as a double.
Operand Checked(double value, QuantityId source) {
  if (!std::isfinite(value) || !std::isfinite(RoundThroughText(value))) {
    return Operand::Failed({prompts::kOutOfRange, source});
  }
  return {value, source};
}

}  // namespace

Operand::Operand(double value, QuantityId source) : value_(value), source_(source) {}

Operand Operand::Failed(Failure failure) {
  Operand failed(0, failure.culprit);
  failed.failure_ = failure;
  return failed;
}

Operand operator+(const Operand& a, const Operand& b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Checked(a.value_ + b.value_, SourceOf(a, b));
}

Operand operator-(const Operand& a, const Operand& b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Checked(a.value_ - b.value_, SourceOf(a, b));
}

Operand operator*(const Operand& a, const Operand& b) {
  if (!a.ok()) return a;
  if (!b.ok()) return b;
  return Checked(a.value_ * b.value_, SourceOf(a, b));
}

Operand operator/(const Operand& dividend, const Operand& divisor) {
  if (!dividend.ok()) return dividend;
  if (!divisor.ok()) return divisor;
  if (divisor.value_ == 0) {
    return Operand::Failed({prompts::kDivisionByZero, SourceOf(divisor, dividend)});
  }
  return Checked(dividend.value_ / divisor.value_, SourceOf(dividend, divisor));
}

Operand operator-(const Operand& a) {
  if (!a.ok()) return a;
  return {-a.value_, a.source_};
}

Operand Square(const Operand& x) {
  if (!x.ok()) return x;
  return Checked(std::pow(x.value(), 2), x.source());
}

Operand SquareRoot(const Operand& x, std::u16string_view negativePrompt) {
  if (!x.ok()) return x;
  if (x.value() < 0) return Operand::Failed({negativePrompt, x.source()});
  return {std::sqrt(x.value()), x.source()};
}

Operand RoundedThroughText(const Operand& x) {
  if (!x.ok()) return x;
  return {RoundThroughText(x.value()), x.source()};
}

}  // namespace qingyan
