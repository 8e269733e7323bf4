#include "core/figures/axes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// The significant digits of a nonzero value rounded to so many, without trailing zeros unless
// kept, and the power of ten of the first: 1.2300 × 10⁻⁵ is {"123", -5}, or {"12300", -5}.
struct Digits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Digits SignificantDigits(double value, int count, bool keepTrailingZeros) {
  // "%.*e" rounds the double itself, so that its digits carry no noise of decimal arithmetic.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, value);
  const std::string text(buffer);
  Digits result;
  const std::size_t exponentAt = text.find('e');
  for (std::size_t i = 0; i < exponentAt; ++i) {
    if (text[i] == '-') result.negative = true;
    if (text[i] >= '0' && text[i] <= '9') result.digits += text[i];
  }
  result.exponent = std::atoi(text.c_str() + exponentAt + 1);
  if (!keepTrailingZeros) {
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  }
  return result;
}

std::u16string Widened(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// 0.00123, 12.30, 45000: the digits with the decimal point where the exponent puts it.
std::string Positional(const Digits& d) {
  std::string text = d.negative ? "-" : "";
  if (d.exponent < 0) {
    return text + "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  }
  const auto whole = static_cast<std::size_t>(d.exponent) + 1;
  if (d.digits.size() <= whole) return text + d.digits + std::string(whole - d.digits.size(), '0');
  return text + d.digits.substr(0, whole) + "." + d.digits.substr(whole);
}

// 1.235×10⁻⁵.
std::u16string Scientific(const Digits& d) {
  std::string mantissa = d.negative ? "-" : "";
  mantissa += d.digits.substr(0, 1);
  if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
  return Concat({Widened(mantissa), TimesPowerOfTen(d.exponent)});
}

// A double read to 12 significant digits: 0.30000000000000004 is the decimal 0.3 to a student,
// while a value with more than 4 significant digits there is one to approximate.
constexpr int kDigitsOfADecimal = 12;
constexpr int kApproximateDigits = 4;
constexpr int kSmallestPlainExponent = -3;
constexpr int kLargestPlainExponent = 3;

// Tick labels are mantissas of a common power of ten beyond these magnitudes: "0.0005" and
// "20000" are hard to read apart from their neighbours by their zeros, and 5E-05 is no school
// notation.
constexpr double kSmallestPlainTick = 1e-3;
constexpr double kLargestPlainTick = 1e4;

}  // namespace

Figure Unmeaningful(std::u16string_view reason) {
  Figure figure;
  figure.reason = reason;
  figure.description = reason;
  return figure;
}

std::u16string_view ReasonFor(ScaleProblem problem) {
  switch (problem) {
    case ScaleProblem::kOutOfRange:
      return kOutOfRange;
    case ScaleProblem::kTooSmall:
      return kTooSmall;
    case ScaleProblem::kTooClose:
      return kTooClose;
  }
  return kOutOfRange;
}

bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The least of 1, 2, 5 × 10ⁿ at or above raw, for a positive raw of at least kSmallestStep/10.
double NiceStep(double raw) {
  const double power = PowerOfTenValue(static_cast<int>(std::floor(std::log10(raw))));
  for (const double multiple : {1.0, 2.0, 5.0}) {
    if (multiple * power >= raw) return multiple * power;
  }
  return 10 * power;
}

// NiceTicks with a step of at least leastStep, so that counts get whole-number ticks.
Expected<TickScale, ScaleProblem> TicksWithStepAtLeast(double min, double max, double leastStep) {
  if (!AllFinite({min, max}) || std::fabs(min) > kLargest || std::fabs(max) > kLargest) {
    return Unexpected<ScaleProblem>{ScaleProblem::kOutOfRange};
  }
  if (min > max) std::swap(min, max);
  if (min == max) {
    const double half = min == 0 ? 1 : std::fabs(min) / 2;
    min -= half;
    max += half;
  }
  const double raw = (max - min) / kIntervals;
  if (!(raw >= kSmallestStep / 10)) return Unexpected<ScaleProblem>{ScaleProblem::kTooSmall};
  const double step = std::max(NiceStep(raw), leastStep);
  if (step < kSmallestStep) return Unexpected<ScaleProblem>{ScaleProblem::kTooSmall};
  if (step < kResolution * std::max(std::fabs(min), std::fabs(max))) {
    return Unexpected<ScaleProblem>{ScaleProblem::kTooClose};
  }
  // Whole multiples of step, so that the tick at 0 is exactly 0.
  double first = std::floor(min / step);
  double last = std::ceil(max / step);
  // The quotients may round, or underflow for ends near 0, to one step short.
  if (first * step > min) --first;
  if (last * step < max) ++last;
  TickScale scale{.min = first * step, .max = last * step, .step = step, .values = {}};
  const auto intervals = static_cast<int>(last - first);
  for (int i = 0; i <= intervals; ++i) scale.values.push_back((first + i) * step);
  return scale;
}

// The axis over a scale, with a labelled tick at each value; the tick at 0 is left out where
// the origin's "O" stands. A label has at most the decimals the step needs, so that noise of
// the multiplication never shows and neighbours always differ.
FigureAxis AxisOver(const TickScale& scale, std::u16string title, bool originLabelled) {
  FigureAxis axis{
      .min = scale.min, .max = scale.max, .ticks = {}, .title = std::move(title), .factor = {}};
  const double magnitude = std::max(std::fabs(scale.min), std::fabs(scale.max));
  int power = 0;
  if (magnitude < kSmallestPlainTick || magnitude >= kLargestPlainTick) {
    power = static_cast<int>(std::floor(std::log10(magnitude)));
    axis.factor = TimesPowerOfTen(power);
  }
  // The step is 1, 2 or 5 × 10ⁿ; the nudge keeps a log10 that rounds below n from losing it.
  const int stepPower = static_cast<int>(std::floor(std::log10(scale.step) + 1e-9));
  const int decimals = std::max(0, power - stepPower);
  const double unit = PowerOfTenValue(power);
  for (const double value : scale.values) {
    if (originLabelled && value == 0) continue;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value / unit);
    std::string label(buffer);
    // 1 and 1.5 rather than 1.0 and 1.5, as a textbook writes them.
    if (label.find('.') != std::string::npos) {
      label.erase(label.find_last_not_of('0') + 1);
      if (label.back() == '.') label.pop_back();
    }
    if (label == "-0") label = "0";
    axis.ticks.push_back({value, Widened(label)});
  }
  return axis;
}

FigureLabel OriginLabel() {
  return {.anchor = {0, 0},
          .text = u"O",
          .across = Across::kLeftOf,
          .along = Along::kBelow,
          .highlighted = false};
}

// The range from 0 to v, or from v to 0; [0, 1] for v = 0.
std::pair<double, double> RangeWithOrigin(double v) {
  if (v > 0) return {0, v};
  if (v < 0) return {v, 0};
  return {0, 1};
}

// "(1/3,-4/3)", from the texts FigureNumber gives.
std::u16string Coordinates(std::u16string_view x, std::u16string_view y) {
  return Concat({u"(", x, u",", y, u")"});
}

std::u16string AxisTitle(const AxisQuantity& quantity) {
  return Concat({quantity.letter, u"/", quantity.unit});
}

double PowerOfTenValue(int exponent) {
  // Read from its decimal text: std::from_chars rounds correctly on every platform, where pow
  // is off by an ulp for most exponents in some C libraries, and labels then show the noise.
  const std::string text = "1e" + std::to_string(exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) return exponent > 0 ? kInfinity : 0;
  return value;
}

ExactPointTexts MarkSolvedPoint(Figure& figure, FigurePoint point, const ExactPointTexts& exact) {
  figure.markers.push_back({point, true});
  ExactPointTexts shown{FigureNumber(point.x, exact.x), FigureNumber(point.y, exact.y)};
  if (point.x != 0) {
    figure.segments.push_back({point, {point.x, 0}, Stroke::kDashed});
    figure.labels.push_back({.anchor = {point.x, 0},
                             .text = shown.x,
                             .across = Across::kCentred,
                             .along = point.y >= 0 ? Along::kBelow : Along::kAbove,
                             .highlighted = true});
  }
  if (point.y != 0) {
    figure.segments.push_back({point, {0, point.y}, Stroke::kDashed});
    figure.labels.push_back({.anchor = {0, point.y},
                             .text = shown.y,
                             .across = point.x >= 0 ? Across::kLeftOf : Across::kRightOf,
                             .along = Along::kCentred,
                             .highlighted = true});
  }
  return shown;
}

Expected<TickScale, ScaleProblem> NiceTicks(double min, double max) {
  return TicksWithStepAtLeast(min, max, 0);
}

std::u16string FigureNumber(double value, std::u16string_view exact) {
  if (!exact.empty() && exact.size() <= kShortExact) return std::u16string(exact);
  if (value == 0 || !std::isfinite(value)) return FormatNumber(value);
  const Digits decimal = SignificantDigits(value, kDigitsOfADecimal, false);
  if (decimal.digits.size() <= static_cast<std::size_t>(kApproximateDigits)) {
    const std::string plain = Positional(decimal);
    return plain.size() <= kShortExact ? Widened(plain) : Scientific(decimal);
  }
  const Digits approximate = SignificantDigits(value, kApproximateDigits, true);
  const bool plain = approximate.exponent >= kSmallestPlainExponent &&
                     approximate.exponent <= kLargestPlainExponent;
  return Concat({u"≈", plain ? Widened(Positional(approximate)) : Scientific(approximate)});
}

std::u16string NamedValue(std::u16string_view name, std::u16string_view number) {
  return Concat({name, number.starts_with(u"≈") ? u"" : u"=", number});
}

}  // namespace qingyan
