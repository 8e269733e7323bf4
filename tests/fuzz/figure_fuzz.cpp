// Every figure builder with arbitrary doubles: each gives a reason line or a figure whose
// coordinates are all finite and inside its axes, with a bounded number of elements, labels
// that say something, and ticks whose labels differ.
//
// Input: one byte choosing the builder, then its numbers. Each number is a tag byte and what it
// needs: 0 the next eight bytes as a double's bits; 1 an entry of kEdgeValues; 2 a signed byte;
// 3 a signed byte times a power of ten given by the byte after it. Missing bytes read as 0.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/figure.h"
#include "fuzz/fuzz_support.h"

namespace qingyan {
namespace {

using fuzz::Require;

// Doubles at the edges of floating point: both signed zeros, the smallest subnormal and normal,
// the largest finite value and its negative, both infinities, NaN and epsilon. 1e15 and 1e16 sit
// either side of 2^53, past which doubles no longer hold every integer. The 19 entries are picked
// by a byte modulo their count, so a byte of 20 picks -0.0.
constexpr double kEdgeValues[] = {0,
                                  -0.0,
                                  1,
                                  -1,
                                  0.1,
                                  std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::epsilon(),
                                  1e-300,
                                  1e300,
                                  1e15,
                                  1e16,
                                  2.5,
                                  1.0 / 3};

// Caps the rows read for the frequency chart and the values read for the variance figure, so a
// long input cannot grow them without bound.
constexpr std::size_t kMostRows = 300;

// Reads the input front to back as one stream shared by every read, so a builder's arguments come
// in the order its case asks for them.
class Numbers {
 public:
  Numbers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Past the end this returns 0 and never advances, so AtEnd stays true and every later read is
  // defined.
  std::uint8_t Byte() { return position_ < size_ ? data_[position_++] : 0; }
  [[nodiscard]] bool AtEnd() const { return position_ >= size_; }

  // A tag byte modulo 4 picks how the number is made. At the end of input the tag reads 0 and the
  // eight bytes read 0, so Next returns +0.0.
  double Next() {
    switch (Byte() % 4) {
      // Raw bits copied into a double reach every pattern, including NaN payloads, subnormals and
      // infinities.
      case 0: {
        std::uint8_t bytes[sizeof(double)];
        for (std::uint8_t& byte : bytes) byte = Byte();
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
      }
      case 1:
        return kEdgeValues[Byte() % std::size(kEdgeValues)];
      // Cast through int8_t, so the value lies between -128 and 127.
      case 2:
        return static_cast<std::int8_t>(Byte());
      // Both bytes are signed. C++ % keeps the dividend's sign, so the exponent runs from -39 to
      // 39: bytes 0xFB, 0x02 give -5 × 10^2 = -500, and an exponent byte of 0xFF gives 10^-1.
      default: {
        const double mantissa = static_cast<std::int8_t>(Byte());
        return mantissa * std::pow(10.0, static_cast<std::int8_t>(Byte()) % 40);
      }
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// False for NaN and for either infinity.
bool Finite(double v) {
  return std::isfinite(v);
}

// The slack is relative to the span, so a value placed exactly at an end passes despite rounding:
// on a 0..10 axis the slack is 1e-8, so 10.000000005 passes. NaN fails through Finite before any
// comparison.
bool InRange(double v, const FigureAxis& axis) {
  const double slack = 1e-9 * (axis.max - axis.min);
  return Finite(v) && v >= axis.min - slack && v <= axis.max + slack;
}

bool InView(FigurePoint p, const Figure& figure) {
  return InRange(p.x, figure.horizontal) && InRange(p.y, figure.vertical);
}

// standsAtZero: the other axis's range holds 0, so that this axis is a line there.
void CheckAxis(const FigureAxis& axis, bool shown, bool standsAtZero) {
  // Equal ends fail here, as do reversed ones.
  Require(Finite(axis.min) && Finite(axis.max) && axis.min < axis.max,
          "an axis's range is finite and not empty");
  // The ends can be finite while their difference is not: min = -DBL_MAX and max = DBL_MAX give an
  // infinite span.
  Require(Finite(axis.max - axis.min), "an axis's span is finite");
  Require(axis.ticks.size() <= 15, "an axis has few ticks");
  for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
    const FigureTick& tick = axis.ticks[i];
    Require(InRange(tick.value, axis), "a tick lies on its axis");
    Require(!tick.label.empty() && tick.label.size() <= 20, "a tick's label is short");
    if (i > 0) {
      // Strictly ascending, so two ticks at the same value fail.
      Require(tick.value > axis.ticks[i - 1].value, "ticks ascend");
      // Catches formatting that prints two neighbouring values alike, such as two ticks that both
      // round to the same short text.
      Require(tick.label != axis.ticks[i - 1].label, "neighbouring ticks are labelled apart");
    }
  }
  // A title is demanded only when axes are shown and this axis is drawn as a line through the
  // other axis's 0.
  if (shown && standsAtZero) Require(!axis.title.empty(), "an axis through 0 has a title");
}

void CheckFigure(const Figure& figure) {
  Require(!figure.description.empty() && figure.description.size() <= 1000,
          "the description is one sentence");
  // A figure that cannot be drawn must be a bare reason line and carry no element.
  if (!figure.drawable()) {
    Require(figure.reason.starts_with(u"无法作图："),
            "a reason line says the figure cannot be drawn");
    Require(figure.description == figure.reason, "the description of a reason line is the reason");
    Require(figure.bars.empty() && figure.curves.empty() && figure.segments.empty() &&
                figure.markers.empty() && figure.labels.empty() && figure.brackets.empty(),
            "a reason line comes without elements");
    return;
  }
  // The horizontal axis crosses at y = 0 only if the vertical range holds 0, hence the crossed
  // arguments below.
  const auto holdsZero = [](const FigureAxis& axis) { return axis.min <= 0 && axis.max >= 0; };
  CheckAxis(figure.horizontal, figure.axesShown, holdsZero(figure.vertical));
  CheckAxis(figure.vertical, figure.axesShown, holdsZero(figure.horizontal));

  Require(figure.bars.size() <= 100, "bounded bars");
  for (const FigureBar& bar : figure.bars) {
    Require(Finite(bar.width) && bar.width > 0, "a bar has a width");
    Require(InRange(bar.centre - bar.width / 2, figure.horizontal) &&
                InRange(bar.centre + bar.width / 2, figure.horizontal),
            "a bar lies across the view");
    // A bar rises from 0 to its height, so both ends must lie in the vertical range.
    Require(InRange(bar.height, figure.vertical) && InRange(0, figure.vertical),
            "a bar lies up the view");
  }
  Require(figure.curves.size() <= 2, "bounded curves");
  for (const FigureCurve& curve : figure.curves) {
    // A branch that rises without bound is sampled more densely: 484 points and its ends.
    Require(curve.points.size() >= 2 && curve.points.size() <= 500, "bounded curve points");
    for (const FigurePoint p : curve.points) Require(InView(p, figure), "a curve lies in view");
  }
  Require(figure.segments.size() <= 10, "bounded segments");
  for (const FigureSegment& segment : figure.segments) {
    Require(InView(segment.from, figure) && InView(segment.to, figure), "a segment lies in view");
  }
  Require(figure.brackets.size() <= 2, "bounded brackets");
  for (const FigureBracket& bracket : figure.brackets) {
    Require(InRange(bracket.from, figure.horizontal) && InRange(bracket.to, figure.horizontal) &&
                InRange(bracket.level, figure.vertical),
            "a bracket lies in view");
  }
  Require(figure.markers.size() <= 10, "bounded markers");
  for (const FigureMarker& marker : figure.markers) {
    Require(InView(marker.at, figure), "a marker lies in view");
  }
  Require(figure.labels.size() <= 20, "bounded labels");
  for (const FigureLabel& label : figure.labels) {
    Require(InView(label.anchor, figure), "a label is anchored in view");
    Require(!label.text.empty() && label.text.size() <= 80, "a label says something short");
  }
}

// Label texts for the builders: empty, a plain number, a root form and a text with an equals sign
// and an exponent in its unit.
constexpr std::u16string_view kTexts[] = {u"", u"3", u"2√10", u"ρ=5kg/m^3"};

std::u16string_view Text(Numbers& numbers) {
  return kTexts[numbers.Byte() % std::size(kTexts)];
}

// Always consumes the choosing byte: an even byte gives no value, an odd one reads a number.
std::optional<double> Optional(Numbers& numbers) {
  if (numbers.Byte() % 2 == 0) return std::nullopt;
  return numbers.Next();
}

}  // namespace
}  // namespace qingyan

// The first byte modulo 7 picks the builder. Case 5 checks NiceTicks alone, and the default case
// runs fixed empty figures followed by the formula, line and triangle builders.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qingyan;
  Numbers numbers(data, size);
  switch (numbers.Byte() % 7) {
    case 0: {
      const std::u16string_view slopeLabel = Text(numbers);
      const double slope = numbers.Next();
      std::optional<FigurePoint> point;
      // Braced initialisers evaluate left to right, so x is read before y.
      if (numbers.Byte() % 2 == 1) point = FigurePoint{numbers.Next(), numbers.Next()};
      CheckFigure(ProportionalityFigure({u"V", u"m^3"}, {u"m", u"kg"}, slopeLabel, slope, point));
      break;
    }
    case 1: {
      const TriangleSideLength ac{numbers.Next(), Text(numbers)};
      const TriangleSideLength bc{numbers.Next(), Text(numbers)};
      const TriangleSideLength ab{numbers.Next(), Text(numbers)};
      // Values 0 to 2 are cast to a TriangleSide; 3 means no side is marked as found.
      const std::uint8_t found = numbers.Byte() % 4;
      CheckFigure(RightTriangleFigure(
          ac, bc, ab,
          found == 3 ? std::nullopt
                     : std::optional<TriangleSide>(static_cast<TriangleSide>(found))));
      break;
    }
    case 2: {
      // a and b are read in their own statements because the order in which function arguments are
      // evaluated is unspecified.
      const double a = numbers.Next();
      const double b = numbers.Next();
      CheckFigure(ParabolaFigure(a, b, numbers.Next()));
      break;
    }
    case 3: {
      const std::optional<double> mean = Optional(numbers);
      const std::optional<double> range = Optional(numbers);
      std::vector<FrequencyRow> rows;
      // Reads pairs until the input runs out or 300 rows are reached. A pair begun on the last
      // bytes completes with zeros.
      while (!numbers.AtEnd() && rows.size() < kMostRows) {
        const double value = numbers.Next();
        // The value is read on the line above so it comes before its count; the order inside a
        // call's arguments is not fixed.
        rows.push_back({value, numbers.Next()});
      }
      CheckFigure(FrequencyChartFigure(rows, mean, range));
      break;
    }
    case 4: {
      const double mean = numbers.Next();
      const double deviation = numbers.Next();
      std::vector<double> values;
      while (!numbers.AtEnd() && values.size() < kMostRows) values.push_back(numbers.Next());
      CheckFigure(VarianceFigure(values, mean, deviation));
      break;
    }
    case 5: {
      const double from = numbers.Next();
      const double to = numbers.Next();
      // An empty result is allowed and skips every check.
      const auto scale = NiceTicks(from, to);
      if (scale) {
        const TickScale& ticks = scale.value();
        Require(ticks.min <= std::min(from, to) && ticks.max >= std::max(from, to),
                "the ticks cover both ends");
        Require(ticks.values.size() >= 2 && ticks.values.size() <= 15, "a few ticks");
        Require(ticks.values.front() == ticks.min && ticks.values.back() == ticks.max,
                "the ticks run from end to end");
        // The step divided by its power of ten: a step of 0.5 has floor(log10) = -1, giving 0.5 /
        // 0.1 = 5. A mantissa of 10 is accepted alongside 1, so a power-of-ten step passes even
        // when floor(log10) lands one below its exponent.
        const double mantissa = ticks.step / std::pow(10.0, std::floor(std::log10(ticks.step)));
        Require(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
                    std::fabs(mantissa - 5) < 1e-9 || std::fabs(mantissa - 10) < 1e-9,
                "the step is 1, 2 or 5 times a power of ten");
      }
      break;
    }
    default: {
      // These take no input, so each run also checks the fixed empty figures and a zero slope.
      CheckFigure(EmptyTriangleFigure());
      CheckFigure(EmptyParabolaFigure());
      CheckFigure(ProportionalityFigure({u"t", u"s"}, {u"s", u"m"}, u"v", 0, std::nullopt));
      // A declared formula's curve, with the laws its relations can give and any numbers.
      constexpr int kPowers[] = {1, -1, 2, -2};
      constexpr int kRoots[] = {1, 2, -1};
      // Power and root come from small tables. The shift is 0 or a free number, chosen by a byte.
      PowerLaw law;
      law.power = kPowers[numbers.Byte() % std::size(kPowers)];
      law.root = kRoots[numbers.Byte() % std::size(kRoots)];
      law.coefficient = numbers.Next();
      law.shift = numbers.Byte() % 2 == 0 ? 0 : numbers.Next();
      std::optional<FigurePoint> point;
      if (numbers.Byte() % 2 == 1) point = FigurePoint{numbers.Next(), numbers.Next()};
      const std::u16string_view held = Text(numbers);
      // Both texts are read left to right, as the braced initialiser fixes.
      const ExactPointTexts exact{std::u16string(Text(numbers)), std::u16string(Text(numbers))};
      // and perhaps the student's value beside the solution, as a check draws it
      std::optional<TypedPoint> typed;
      if (numbers.Byte() % 2 == 1) {
        typed = TypedPoint{numbers.Next(), std::u16string(Text(numbers))};
      }
      CheckFigure(PowerCurveFigure({u"m", u"kg"}, {u"G", u"N"}, law, point, held, exact, typed));
      // A linear function's line with a marked point, and a solved right triangle's legs.
      const FigureLine line{numbers.Next(), numbers.Next(), numbers.Next(), u"y=2x+1"};
      const FigureMarkedPoint marked{{numbers.Next(), numbers.Next()}, u"(1,3)", true};
      // A span over the one marked point.
      CheckFigure(LinearFunctionFigure(line, {&marked, 1}));
      // Read before the call so the two numbers keep their order.
      const double a = numbers.Next();
      CheckFigure(SolvedRightTriangleFigure(
          a, numbers.Next(),
          {{u"a=3", true}, {u"b", false}, {u"c", false}, {u"∠A=30°", true}, {u"∠B", false}}));
      break;
    }
  }
  return 0;
}
