#include "figure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <string>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

// Bounds that keep every step of building and painting finite and exact enough: coordinates
// up to ±1e300, steps of at least 1e-300 (far from subnormal doubles), and ticks that differ
// in the 13th significant digit at least, so that their 15-digit labels differ.
constexpr double kLargest = 1e300;
constexpr double kSmallestStep = 1e-300;
constexpr double kResolution = 1e-12;
constexpr double kIntervals = 5;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The line and curve run on past the points they show by this share.
constexpr double kOvershoot = 1.25;
constexpr int kCurveSamples = 121;
// A chart with more different values than this groups them into about kClasses classes.
constexpr std::size_t kMostBars = 40;
constexpr double kClasses = 30;
// The chart's description names each value up to this many bars.
constexpr std::size_t kMostNamedBars = 8;
// A triangle whose legs differ more than this cannot be drawn to scale and read.
constexpr double kMostUnevenLegs = 1000;

constexpr std::u16string_view kOutOfRange = u"无法作图：数值超出范围";
constexpr std::u16string_view kTooSmall = u"无法作图：数值太小";
constexpr std::u16string_view kTooClose = u"无法作图：数值相差太小，图上分辨不出";
constexpr std::u16string_view kZeroQuadraticCoefficient = u"无法作图：二次项系数不能为0";
constexpr std::u16string_view kSideNotPositive = u"无法作图：边长必须大于0";
constexpr std::u16string_view kNotRightTriangle = u"无法作图：三边不构成直角三角形";
constexpr std::u16string_view kLegsTooUneven = u"无法作图：两条直角边相差太悬殊";
constexpr std::u16string_view kNegativeDeviation = u"无法作图：标准差不能为负";

constexpr std::u16string_view kNoIntersection = u"与x轴没有交点";
constexpr std::u16string_view kMeanLetter = u"x￣";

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

// "⁻⁵", "¹²".
std::u16string Superscript(int exponent) {
  constexpr std::u16string_view kSuperscriptDigits = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string text = exponent < 0 ? u"⁻" : u"";
  for (const char digit : std::to_string(std::abs(exponent))) {
    text += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
  }
  return text;
}

std::u16string PowerOfTen(int exponent) {
  return Concat({u"×10", Superscript(exponent)});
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
  return Concat({Widened(mantissa), PowerOfTen(d.exponent)});
}

// A double read to 12 significant digits: 0.30000000000000004 is the decimal 0.3 to a student,
// while a value with more than 4 significant digits there is one to approximate.
constexpr int kDigitsOfADecimal = 12;
constexpr int kApproximateDigits = 4;
constexpr int kSmallestPlainExponent = -3;
constexpr int kLargestPlainExponent = 3;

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
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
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

// Tick labels are mantissas of a common power of ten beyond these magnitudes: "0.0005" and
// "20000" are hard to read apart from their neighbours by their zeros, and 5E-05 is no school
// notation.
constexpr double kSmallestPlainTick = 1e-3;
constexpr double kLargestPlainTick = 1e4;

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
    axis.factor = PowerOfTen(power);
  }
  // The step is 1, 2 or 5 × 10ⁿ; the nudge keeps a log10 that rounds below n from losing it.
  const int stepPower = static_cast<int>(std::floor(std::log10(scale.step) + 1e-9));
  const int decimals = std::max(0, power - stepPower);
  const double unit = std::pow(10.0, power);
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

}  // namespace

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

Figure ProportionalityFigure(const AxisQuantity& horizontal, const AxisQuantity& vertical,
                             std::u16string_view slopeLabel, double slope,
                             std::optional<FigurePoint> solved, const ExactPointTexts& exact) {
  const std::u16string relation = Concat({vertical.letter, u"-", horizontal.letter});
  if (!solved) {
    Figure figure;
    figure.horizontal.title = AxisTitle(horizontal);
    figure.vertical.title = AxisTitle(vertical);
    figure.labels.push_back(OriginLabel());
    figure.description = Concat({relation, u"图像的坐标轴，求解后画出过原点的直线"});
    return figure;
  }
  const FigurePoint point = *solved;
  const bool atOrigin = point.x == 0 && point.y == 0;
  // The slope only steers a line through the origin alone.
  if (!AllFinite({point.x, point.y, atOrigin ? slope : 0})) return Unmeaningful(kOutOfRange);
  const FigurePoint direction = atOrigin ? FigurePoint{1, slope} : point;
  const auto [xLow, xHigh] = RangeWithOrigin(kOvershoot * direction.x);
  const auto [yLow, yHigh] = RangeWithOrigin(kOvershoot * direction.y);
  const auto xsScale = NiceTicks(xLow, xHigh);
  if (!xsScale) return Unmeaningful(ReasonFor(xsScale.error()));
  const TickScale& xs = *xsScale;
  const auto ysScale = NiceTicks(yLow, yHigh);
  if (!ysScale) return Unmeaningful(ReasonFor(ysScale.error()));
  const TickScale& ys = *ysScale;

  Figure figure;
  figure.horizontal = AxisOver(xs, AxisTitle(horizontal), true);
  figure.vertical = AxisOver(ys, AxisTitle(vertical), true);
  // From the origin along the direction to the edge of the view it meets first.
  double reach = kInfinity;
  if (direction.x != 0) reach = std::min(reach, (direction.x > 0 ? xs.max : xs.min) / direction.x);
  if (direction.y != 0) reach = std::min(reach, (direction.y > 0 ? ys.max : ys.min) / direction.y);
  const FigurePoint end{std::clamp(reach * direction.x, xs.min, xs.max),
                        std::clamp(reach * direction.y, ys.min, ys.max)};
  figure.segments.push_back({{0, 0}, end, Stroke::kSolid});
  figure.markers.push_back({point, true});
  const std::u16string x = FigureNumber(point.x, exact.x);
  const std::u16string y = FigureNumber(point.y, exact.y);
  if (point.x != 0) {
    figure.segments.push_back({point, {point.x, 0}, Stroke::kDashed});
    figure.labels.push_back({.anchor = {point.x, 0},
                             .text = x,
                             .across = Across::kCentred,
                             .along = point.y >= 0 ? Along::kBelow : Along::kAbove,
                             .highlighted = true});
  }
  if (point.y != 0) {
    figure.segments.push_back({point, {0, point.y}, Stroke::kDashed});
    figure.labels.push_back({.anchor = {0, point.y},
                             .text = y,
                             .across = point.x >= 0 ? Across::kLeftOf : Across::kRightOf,
                             .along = Along::kCentred,
                             .highlighted = true});
  }
  if (!slopeLabel.empty()) {
    // Beside the middle of the line, on the side away from the origin's corner.
    figure.labels.push_back(
        {.anchor = {end.x / 2, end.y / 2},
         .text = std::u16string(slopeLabel),
         .across = Across::kRightOf,
         .along = direction.x * direction.y >= 0 ? Along::kBelow : Along::kAbove,
         .highlighted = false});
  }
  figure.labels.push_back(OriginLabel());
  figure.description =
      Concat({relation, u"图像是过原点的直线", slopeLabel.empty() ? u"" : u"，", slopeLabel,
              u"，图中标出", NamedValue(horizontal.letter, x), horizontal.unit, u"时",
              NamedValue(vertical.letter, y), vertical.unit});
  return figure;
}

namespace {

struct SideLabels {
  std::u16string ac;
  std::u16string bc;
  std::u16string ab;
};

// C at the origin, B along the horizontal axis and A up the vertical one.
Figure TriangleShape(double ac, double bc, const SideLabels& labels,
                     std::optional<TriangleSide> found) {
  Figure figure;
  figure.axesShown = false;
  figure.equalScale = true;
  figure.horizontal.max = bc;
  figure.vertical.max = ac;
  const FigurePoint a{0, ac};
  const FigurePoint b{bc, 0};
  const FigurePoint c{0, 0};
  const auto stroke = [&](TriangleSide side) {
    return found == side ? Stroke::kHighlighted : Stroke::kSolid;
  };
  figure.segments.push_back({a, c, stroke(TriangleSide::kAc)});
  figure.segments.push_back({b, c, stroke(TriangleSide::kBc)});
  figure.segments.push_back({a, b, stroke(TriangleSide::kAb)});
  const double mark = 0.12 * std::min(ac, bc);
  figure.segments.push_back({{mark, 0}, {mark, mark}, Stroke::kSolid});
  figure.segments.push_back({{mark, mark}, {0, mark}, Stroke::kSolid});

  figure.labels.push_back(
      {{0, ac / 2}, labels.ac, Across::kLeftOf, Along::kCentred, found == TriangleSide::kAc});
  figure.labels.push_back(
      {{bc / 2, 0}, labels.bc, Across::kCentred, Along::kBelow, found == TriangleSide::kBc});
  figure.labels.push_back(
      {{bc / 2, ac / 2}, labels.ab, Across::kRightOf, Along::kAbove, found == TriangleSide::kAb});
  figure.labels.push_back({a, u"A", Across::kCentred, Along::kAbove, false});
  figure.labels.push_back({b, u"B", Across::kRightOf, Along::kBelow, false});
  figure.labels.push_back({c, u"C", Across::kLeftOf, Along::kBelow, false});
  return figure;
}

std::u16string_view SideName(TriangleSide side) {
  switch (side) {
    case TriangleSide::kAc:
      return u"ac";
    case TriangleSide::kBc:
      return u"bc";
    case TriangleSide::kAb:
      return u"ab";
  }
  return u"ab";
}

std::u16string SideLabel(std::u16string_view name, const TriangleSideLength& side) {
  return NamedValue(name, FigureNumber(side.length, side.text));
}

}  // namespace

Figure RightTriangleFigure(const TriangleSideLength& ac, const TriangleSideLength& bc,
                           const TriangleSideLength& ab, std::optional<TriangleSide> found) {
  if (!AllFinite({ac.length, bc.length, ab.length})) return Unmeaningful(kOutOfRange);
  if (!(ac.length > 0 && bc.length > 0 && ab.length > 0)) return Unmeaningful(kSideNotPositive);
  const double shortest = std::min({ac.length, bc.length, ab.length});
  const double longest = std::max({ac.length, bc.length, ab.length});
  if (shortest < kSmallestStep) return Unmeaningful(kTooSmall);
  if (longest > kLargest) return Unmeaningful(kOutOfRange);
  // The found side was computed from the other two, so the three agree but for rounding.
  if (std::fabs(std::hypot(ac.length, bc.length) - ab.length) > 1e-9 * ab.length) {
    return Unmeaningful(kNotRightTriangle);
  }
  const double legRatio = std::max(ac.length, bc.length) / std::min(ac.length, bc.length);
  if (legRatio > kMostUnevenLegs) return Unmeaningful(kLegsTooUneven);

  const SideLabels labels{SideLabel(u"ac", ac), SideLabel(u"bc", bc), SideLabel(u"ab", ab)};
  Figure figure = TriangleShape(ac.length, bc.length, labels, found);
  figure.description =
      Concat({u"直角三角形ABC，直角在C，", labels.ac, u"，", labels.bc, u"，", labels.ab});
  if (found) figure.description += Concat({u"，所求的边是", SideName(*found)});
  return figure;
}

Figure EmptyTriangleFigure() {
  Figure figure = TriangleShape(3, 4, {u"ac", u"bc", u"ab"}, std::nullopt);
  figure.description = u"直角三角形ABC，直角在C，求解后标出三边的长";
  return figure;
}

Figure ParabolaFigure(double a, double b, double c, const ExactParabolaTexts& exact) {
  if (!AllFinite({a, b, c})) return Unmeaningful(kOutOfRange);
  if (a == 0) return Unmeaningful(kZeroQuadraticCoefficient);
  // The vertex (h, k): y = a(x - h)² + k, which also samples the curve without the
  // cancellation of ax² + bx + c far from the origin. The case follows the discriminant as the
  // solution computes it, and k = -D / 4a from the same D, so that the curve meets the axis
  // where the roots are marked.
  const double h = -b / (2 * a);
  const double discriminant = b * b - 4 * a * c;
  const double k = -(discriminant / 4) / a;
  if (!AllFinite({h, k, discriminant})) return Unmeaningful(kOutOfRange);
  std::vector<double> roots;
  if (discriminant > 0) {
    // The root of larger magnitude first, the other from the product of the roots, c / a.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    roots = {q / a, c / q};
    std::sort(roots.begin(), roots.end());
  } else if (discriminant == 0) {
    roots = {h};
  }
  if (!std::all_of(roots.begin(), roots.end(), [](double r) { return std::isfinite(r); })) {
    return Unmeaningful(kOutOfRange);
  }

  // Half the width to show around the axis of symmetry: the roots lie at h ± √(-k/a), and
  // without two roots the same width shows the curve rising clear of its vertex.
  double halfWidth = discriminant > 0 ? std::max(h - roots.front(), roots.back() - h)
                                      : std::sqrt(std::fabs(k / a));
  if (!(halfWidth > 0)) halfWidth = std::max(1 / std::sqrt(std::fabs(a)), std::fabs(h) / 2);
  double xLow = h - 1.5 * halfWidth;
  double xHigh = h + 1.5 * halfWidth;
  // The y-axis too, when it is near enough not to crowd the curve.
  if (std::fabs(h) <= 3 * halfWidth) {
    xLow = std::min(xLow, 0.0);
    xHigh = std::max(xHigh, 0.0);
  }
  const auto xsScale = NiceTicks(xLow, xHigh);
  if (!xsScale) return Unmeaningful(ReasonFor(xsScale.error()));
  const TickScale& xs = *xsScale;

  const bool throughOrigin = xs.min <= 0 && xs.max >= 0;
  const FigurePoint intercept{0, c};
  const bool interceptIsShown = throughOrigin && h != 0 && c != 0;

  FigureCurve curve;
  // The y-intercept too: the curve passes through it, but for a D that underflowed to 0.
  double yLow = std::min({0.0, k, interceptIsShown ? c : 0});
  double yHigh = std::max({0.0, k, interceptIsShown ? c : 0});
  for (int i = 0; i < kCurveSamples; ++i) {
    const double x = xs.min + (xs.max - xs.min) * i / (kCurveSamples - 1);
    const double y = a * (x - h) * (x - h) + k;
    if (!std::isfinite(y)) return Unmeaningful(kOutOfRange);
    curve.points.push_back({x, y});
    yLow = std::min(yLow, y);
    yHigh = std::max(yHigh, y);
  }
  const auto ysScale = NiceTicks(yLow, yHigh);
  if (!ysScale) return Unmeaningful(ReasonFor(ysScale.error()));
  const TickScale& ys = *ysScale;
  for (FigurePoint& point : curve.points) point.y = std::clamp(point.y, ys.min, ys.max);

  Figure figure;
  figure.horizontal = AxisOver(xs, u"x", throughOrigin);
  // Without x = 0 in view there is no y-axis, only its scale at the frame's edge.
  figure.vertical = AxisOver(ys, throughOrigin ? u"y" : u"", throughOrigin);
  figure.curves.push_back(std::move(curve));

  const bool opensUp = a > 0;
  // Labels go to the side of the curve that stays clear: below the vertex when the curve
  // opens upwards, above the axis between the roots, and so on.
  const Along outward = opensUp ? Along::kBelow : Along::kAbove;
  const Along inward = opensUp ? Along::kAbove : Along::kBelow;
  const FigurePoint vertex{h, k};
  const std::u16string axisText = FigureNumber(h, exact.vertexX);
  const std::u16string vertexText = Coordinates(axisText, FigureNumber(k, exact.vertexY));
  std::vector<std::u16string> rootTexts;
  if (roots.size() == 1) rootTexts = {Coordinates(axisText, u"0")};
  if (roots.size() == 2) {
    rootTexts = {Coordinates(FigureNumber(roots[0], exact.smallerRoot), u"0"),
                 Coordinates(FigureNumber(roots[1], exact.largerRoot), u"0")};
  }
  figure.segments.push_back({{h, ys.min}, {h, ys.max}, Stroke::kDashed});
  figure.markers.push_back({vertex, true});
  figure.labels.push_back({vertex, vertexText, Across::kRightOf, outward, true});
  if (roots.empty()) {
    figure.labels.push_back(
        {{h, 0}, std::u16string(kNoIntersection), Across::kCentred, outward, false});
  }
  if (roots.size() == 2) {
    figure.markers.push_back({{roots[0], 0}, true});
    figure.markers.push_back({{roots[1], 0}, true});
    figure.labels.push_back({{roots[0], 0}, rootTexts[0], Across::kRightOf, inward, true});
    figure.labels.push_back({{roots[1], 0}, rootTexts[1], Across::kLeftOf, inward, true});
  }
  figure.labels.push_back({{h, opensUp ? ys.max : ys.min},
                           NamedValue(u"x", axisText),
                           Across::kRightOf,
                           opensUp ? Along::kBelow : Along::kAbove,
                           false});
  if (interceptIsShown) {
    figure.markers.push_back({intercept, false});
    // Where the curve falls to the right of the y-axis the space above it is clear.
    figure.labels.push_back({intercept, Coordinates(u"0", FigureNumber(c, exact.intercept)),
                             Across::kRightOf, b < 0 ? Along::kAbove : Along::kBelow, false});
  }
  if (throughOrigin) figure.labels.push_back(OriginLabel());

  std::u16string crossings;
  if (roots.empty()) crossings = kNoIntersection;
  if (roots.size() == 1) crossings = Concat({u"与x轴交于", rootTexts[0]});
  if (roots.size() == 2) crossings = Concat({u"与x轴交于", rootTexts[0], u"和", rootTexts[1]});
  figure.description =
      Concat({u"抛物线开口", opensUp ? u"向上" : u"向下", u"，", crossings, u"，顶点", vertexText});
  return figure;
}

Figure EmptyParabolaFigure() {
  Figure figure;
  figure.horizontal = {.min = -1, .max = 1, .ticks = {}, .title = u"x", .factor = {}};
  figure.vertical = {.min = -1, .max = 1, .ticks = {}, .title = u"y", .factor = {}};
  figure.labels.push_back(OriginLabel());
  figure.description = u"平面直角坐标系，求解后画出抛物线y=ax²+bx+c";
  return figure;
}

namespace {

constexpr std::u16string_view kValueTitle = u"数据";
constexpr std::u16string_view kFrequencyTitle = u"频数";

struct LabelledSpan {
  double from = 0;
  double to = 0;
  std::u16string label;
};

Figure EmptyChart(std::u16string description) {
  Figure figure;
  figure.horizontal.title = kValueTitle;
  figure.vertical.title = kFrequencyTitle;
  figure.description = std::move(description);
  return figure;
}

// Rows with equal values summed into one, in ascending order of value.
std::vector<FrequencyRow> Merged(const std::vector<FrequencyRow>& rows) {
  std::vector<FrequencyRow> merged;
  for (const FrequencyRow& row : rows) {
    if (!merged.empty() && merged.back().value == row.value) {
      merged.back().frequency += row.frequency;
    } else {
      merged.push_back(row);
    }
  }
  return merged;
}

// The total frequency of each value, in ascending order of value. Values that print alike
// count as one where there are few enough to get a bar each; many values are grouped into
// classes anyway, which spares rounding every one of a long list through its text.
Expected<std::vector<FrequencyRow>, std::u16string_view> FrequencyTotals(
    std::span<const FrequencyRow> rows) {
  std::vector<FrequencyRow> sorted(rows.begin(), rows.end());
  for (const FrequencyRow& row : sorted) {
    if (!AllFinite({row.value, row.frequency})) {
      return Unexpected<std::u16string_view>{kOutOfRange};
    }
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const FrequencyRow& p, const FrequencyRow& q) { return p.value < q.value; });
  std::vector<FrequencyRow> totals = Merged(sorted);
  if (totals.size() <= kMostBars) {
    // Rounding keeps the order, so equal prints stay next to each other.
    for (FrequencyRow& total : totals) total.value = RoundThroughText(total.value);
    totals = Merged(totals);
  }
  for (const FrequencyRow& total : totals) {
    if (!std::isfinite(total.frequency) || std::fabs(total.value) > kLargest) {
      return Unexpected<std::u16string_view>{kOutOfRange};
    }
  }
  return totals;
}

// A bar for each value, narrower than the gap to its neighbours; or, with many values, a bar
// for each class of a round width that holds any.
Expected<std::vector<FigureBar>, std::u16string_view> BarsOf(
    const std::vector<FrequencyRow>& totals) {
  std::vector<FigureBar> bars;
  const double smallest = totals.front().value;
  const double largest = totals.back().value;
  if (totals.size() <= kMostBars) {
    double gap = kInfinity;
    for (std::size_t i = 1; i < totals.size(); ++i) {
      gap = std::min(gap, totals[i].value - totals[i - 1].value);
    }
    // A lone bar is a quarter of its value wide, so that it stands out from the origin; one
    // too near 0 for that is drawn as at 0.
    const double loneWidth =
        std::fabs(smallest) / 4 >= kSmallestStep ? std::fabs(smallest) / 4 : 0.5;
    const double width = totals.size() == 1 ? loneWidth : 0.6 * gap;
    for (const FrequencyRow& total : totals) bars.push_back({total.value, width, total.frequency});
    return bars;
  }
  const auto scale = NiceTicks(smallest, largest);
  if (!scale) return Unexpected<std::u16string_view>{ReasonFor(scale.error())};
  const double width = NiceStep((largest - smallest) / kClasses);
  const double origin = std::floor(smallest / width) * width;
  double classIndex = 0;
  for (const FrequencyRow& total : totals) {
    // The smallest value may lie a rounding below origin, in class -1.
    const double index = std::floor((total.value - origin) / width);
    if (bars.empty() || index != classIndex) {
      bars.push_back({origin + (index + 0.5) * width, width, 0});
      classIndex = index;
    }
    bars.back().height += total.frequency;
  }
  for (const FigureBar& bar : bars) {
    if (!std::isfinite(bar.height)) return Unexpected<std::u16string_view>{kOutOfRange};
  }
  return bars;
}

// "5个不同的数据，从3到10".
std::u16string ValueSpan(std::size_t count, double smallest, double largest) {
  return Concat({FormatNumber(static_cast<double>(count)), u"个不同的数据，从",
                 FormatNumber(smallest), u"到", FormatNumber(largest)});
}

// Bars with the mean dashed and a bracket above them, on round axes.
// meanText is the mean as FigureNumber writes it.
Figure Chart(std::vector<FigureBar> bars, std::optional<double> mean, std::u16string_view meanText,
             std::optional<LabelledSpan> spread, std::u16string description) {
  double left = kInfinity;
  double right = -kInfinity;
  double bottom = 0;
  double top = 0;
  bool wholeCounts = true;
  for (const FigureBar& bar : bars) {
    left = std::min(left, bar.centre - bar.width / 2);
    right = std::max(right, bar.centre + bar.width / 2);
    bottom = std::min(bottom, bar.height);
    top = std::max(top, bar.height);
    wholeCounts = wholeCounts && std::floor(bar.height) == bar.height;
  }
  const double widest =
      std::max_element(bars.begin(), bars.end(), [](const auto& p, const auto& q) {
        return p.width < q.width;
      })->width;
  std::vector<double> marked;
  if (mean) marked.push_back(*mean);
  if (spread) marked.insert(marked.end(), {spread->from, spread->to});
  for (const double x : marked) {
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // Room beside the outer bars, as wide as a bar at least.
  const double margin = std::max((right - left) / 10, widest);
  const auto xsScale = NiceTicks(left - margin, right + margin);
  if (!xsScale) return Unmeaningful(ReasonFor(xsScale.error()));
  const TickScale& xs = *xsScale;

  const double height = top - bottom > 0 ? top - bottom : 1;
  const double bracketLevel = top + 0.15 * height;
  if (spread) top = bracketLevel + 0.25 * height;
  const auto ysScale = TicksWithStepAtLeast(bottom, top, wholeCounts ? 1 : 0);
  if (!ysScale) return Unmeaningful(ReasonFor(ysScale.error()));
  const TickScale& ys = *ysScale;

  Figure figure;
  figure.horizontal = AxisOver(xs, std::u16string(kValueTitle), false);
  figure.vertical = AxisOver(ys, std::u16string(kFrequencyTitle), false);
  figure.bars = std::move(bars);
  if (mean) {
    figure.segments.push_back({{*mean, ys.min}, {*mean, ys.max}, Stroke::kDashed});
    figure.labels.push_back({{*mean, ys.max},
                             NamedValue(kMeanLetter, meanText),
                             Across::kRightOf,
                             Along::kBelow,
                             true});
  }
  if (spread) {
    const LabelledSpan& span = *spread;
    figure.brackets.push_back({span.from, span.to, bracketLevel});
    figure.labels.push_back({{(span.from + span.to) / 2, bracketLevel},
                             span.label,
                             Across::kCentred,
                             Along::kAbove,
                             false});
  }
  figure.description = std::move(description);
  return figure;
}

}  // namespace

Figure FrequencyChartFigure(std::span<const FrequencyRow> rows, std::optional<double> mean,
                            std::optional<double> range, const ExactChartTexts& exact) {
  if (!AllFinite({mean.value_or(0), range.value_or(0)})) return Unmeaningful(kOutOfRange);
  if (rows.empty()) return EmptyChart(u"频数条形图的坐标轴，插入数据后画出");
  const auto totalsByValue = FrequencyTotals(rows);
  if (!totalsByValue) return Unmeaningful(totalsByValue.error());
  const std::vector<FrequencyRow>& totals = *totalsByValue;
  auto bars = BarsOf(totals);
  if (!bars) return Unmeaningful(bars.error());

  const double smallest = totals.front().value;
  const double largest = totals.back().value;
  std::u16string description = u"频数条形图：";
  if (totals.size() <= kMostNamedBars) {
    bool first = true;
    for (const FrequencyRow& total : totals) {
      if (!first) description += u"，";
      description +=
          Concat({FormatNumber(total.value), u"的频数为", FormatNumber(total.frequency)});
      first = false;
    }
  } else {
    description += ValueSpan(totals.size(), smallest, largest);
    if (totals.size() > kMostBars) description += u"，分组画出";
  }
  std::optional<LabelledSpan> spread;
  const std::u16string meanText = mean ? FigureNumber(*mean, exact.mean) : u"";
  if (mean) description += Concat({u"，平均数", NamedValue(kMeanLetter, meanText)});
  if (range) {
    const std::u16string label = NamedValue(u"极差", FigureNumber(*range, exact.spread));
    description += Concat({u"，", label});
    spread = LabelledSpan{smallest, largest, label};
  }
  return Chart(*bars, mean, meanText, std::move(spread), std::move(description));
}

Figure VarianceFigure(std::span<const double> values, double mean, double deviation,
                      const ExactChartTexts& exact) {
  if (!AllFinite({mean, deviation})) return Unmeaningful(kOutOfRange);
  if (deviation < 0) return Unmeaningful(kNegativeDeviation);
  if (values.empty()) return EmptyChart(u"数据的频数条形图的坐标轴，输入数据后画出");
  std::vector<FrequencyRow> rows;
  rows.reserve(values.size());
  for (const double value : values) rows.push_back({value, 1});
  const auto totalsByValue = FrequencyTotals(rows);
  if (!totalsByValue) return Unmeaningful(totalsByValue.error());
  const std::vector<FrequencyRow>& totals = *totalsByValue;
  const auto bars = BarsOf(totals);
  if (!bars) return Unmeaningful(bars.error());
  const std::u16string meanText = FigureNumber(mean, exact.mean);
  const std::u16string deviationText = NamedValue(u"s", FigureNumber(deviation, exact.spread));
  const LabelledSpan spread{mean - deviation, mean + deviation,
                            Concat({kMeanLetter, u"±s（", deviationText, u"）"})};
  if (!AllFinite({spread.from, spread.to})) return Unmeaningful(kOutOfRange);

  std::u16string description =
      Concat({u"数据的频数条形图：共", FormatNumber(static_cast<double>(values.size())),
              u"个数据，从", FormatNumber(totals.front().value), u"到",
              FormatNumber(totals.back().value), u"，平均数", NamedValue(kMeanLetter, meanText),
              u"，标准差", deviationText, u"，括号标出", kMeanLetter, u"±s"});
  return Chart(*bars, mean, meanText, spread, std::move(description));
}

}  // namespace qingyan
