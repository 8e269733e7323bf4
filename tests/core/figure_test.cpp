/*
 * Tests the figure builders: NiceTicks axis scaling, the label text of FigureNumber and
 * NamedValue, the proportionality, right-triangle, parabola, frequency-chart and variance figures,
 * and PowerOfTenValue. Each builder returns a Figure, and the tests read its parts directly: the
 * axes with their ranges, ticks and titles, and the segments, curves, markers, labels, bars and
 * brackets. The helpers at the top find a label by its text, list an axis's tick texts in order,
 * and check that a drawable figure keeps everything it places inside its axes. A refused input is
 * checked through ExpectReason. Parameterised suites run one test body over a table of inputs.
 */
#include "core/figure.h"
#include "core/figures/axes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace qingyan {
namespace {

// Fed in as inputs that every builder must refuse with kOutOfRange.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Expected refusal texts, compared exactly with figure.reason and figure.description. As the
// NiceTicks refusal table shows, kOutOfRange covers non-finite values and ranges too wide for a
// double, kTooSmall covers ranges down near the subnormal floor, and kTooClose covers ends that
// differ only in their last digits.
constexpr std::u16string_view kOutOfRange = u"无法作图：数值超出范围";
constexpr std::u16string_view kTooSmall = u"无法作图：数值太小";
constexpr std::u16string_view kTooClose = u"无法作图：数值相差太小，图上分辨不出";

// Linear search by exact text that returns the first match, or nullptr when there is none. Most
// callers compare the result with nullptr to assert that a label is present or absent. A few
// callers dereference it directly, so those tests assume the label exists.
const FigureLabel* FindLabel(const Figure& figure, std::u16string_view text) {
  for (const FigureLabel& label : figure.labels) {
    if (label.text == text) return &label;
  }
  return nullptr;
}

// Keeps the ticks' order, so comparing with a vector checks the count, the order and each text at
// once.
std::vector<std::u16string> TickLabels(const FigureAxis& axis) {
  std::vector<std::u16string> labels;
  for (const FigureTick& tick : axis.ticks) labels.push_back(tick.label);
  return labels;
}

// Allows slack of 1e-9 of the axis span, so a coordinate that rounding pushed just past an end
// still counts as inside. For example, on [0, 2.5] the slack is 2.5e-9, so 2.5000000001 passes.
// When min equals max the slack is 0, which is why ExpectEverythingInView also asserts min < max.
bool Inside(double v, const FigureAxis& axis) {
  const double slack = 1e-9 * (axis.max - axis.min);
  return v >= axis.min - slack && v <= axis.max + slack;
}

// A point is inside only when each coordinate lies within its own axis.
bool Inside(FigurePoint p, const Figure& figure) {
  return Inside(p.x, figure.horizontal) && Inside(p.y, figure.vertical);
}

// What every drawable figure keeps: all it places lies within its axes' ranges.
void ExpectEverythingInView(const Figure& figure) {
  // Stops the test at once for a refused figure and prints the reason, so none of the checks below
  // run on a figure that was never drawn.
  ASSERT_TRUE(figure.drawable()) << ::testing::PrintToString(figure.reason);
  EXPECT_LT(figure.horizontal.min, figure.horizontal.max);
  EXPECT_LT(figure.vertical.min, figure.vertical.max);
  for (const auto& segment : figure.segments) {
    EXPECT_TRUE(Inside(segment.from, figure) && Inside(segment.to, figure));
  }
  for (const auto& curve : figure.curves) {
    for (const FigurePoint p : curve.points) EXPECT_TRUE(Inside(p, figure));
  }
  for (const auto& marker : figure.markers) EXPECT_TRUE(Inside(marker.at, figure));
  for (const auto& label : figure.labels) {
    EXPECT_TRUE(Inside(label.anchor, figure)) << ::testing::PrintToString(label.text);
  }
  // A bar spans from centre - width/2 to centre + width/2 across, and from 0 to its height upward.
  // So both edges must fit the horizontal axis, and 0 must lie on the vertical axis even when
  // every height is positive.
  for (const auto& bar : figure.bars) {
    EXPECT_TRUE(Inside(bar.centre - bar.width / 2, figure.horizontal));
    EXPECT_TRUE(Inside(bar.centre + bar.width / 2, figure.horizontal));
    EXPECT_TRUE(Inside(bar.height, figure.vertical) && Inside(0, figure.vertical));
  }
  for (const auto& tick : figure.horizontal.ticks)
    EXPECT_TRUE(Inside(tick.value, figure.horizontal));
  for (const auto& tick : figure.vertical.ticks) EXPECT_TRUE(Inside(tick.value, figure.vertical));
}

// A refused figure must carry the same text in reason and description, so whatever shows the
// description also tells why nothing was drawn.
void ExpectReason(const Figure& figure, std::u16string_view reason) {
  EXPECT_EQ(figure.reason, reason);
  EXPECT_EQ(figure.description, reason);
}

// ---- NiceTicks

struct Scale {
  // The input range, then the widened ends and the step that NiceTicks is expected to choose.
  double min, max;
  double niceMin, niceMax, step;
};

class NiceTickScales : public ::testing::TestWithParam<Scale> {};

// Ends and step are compared with DOUBLE_EQ. The first and last tick values must equal the ends
// exactly, and each gap must match the step to 1e-9 of it. For example, 0..12.5 gives a step of 5
// and ticks 0, 5, 10, 15.
TEST_P(NiceTickScales, WidenToWholeRoundSteps) {
  const Scale& s = GetParam();
  const auto result = NiceTicks(s.min, s.max);
  ASSERT_TRUE(result.has_value());
  const TickScale* scale = &result.value();
  EXPECT_DOUBLE_EQ(scale->min, s.niceMin);
  EXPECT_DOUBLE_EQ(scale->max, s.niceMax);
  EXPECT_DOUBLE_EQ(scale->step, s.step);
  ASSERT_GE(scale->values.size(), 2u);
  EXPECT_EQ(scale->values.front(), scale->min);
  EXPECT_EQ(scale->values.back(), scale->max);
  for (std::size_t i = 1; i < scale->values.size(); ++i) {
    EXPECT_NEAR(scale->values[i] - scale->values[i - 1], scale->step, 1e-9 * scale->step);
  }
}

// Cases run from ordinary ranges, such as -0.25..2 widened to -0.5..2 in halves, to ranges near
// both limits of a double. In those, 9e299 widens to 1e300 and 1.1e-290..3.9e-290 widens to whole
// steps of 1e-290, so neither the widening nor the step may overflow or underflow.
INSTANTIATE_TEST_SUITE_P(
    Figure, NiceTickScales,
    ::testing::Values(Scale{0, 10, 0, 10, 2}, Scale{0, 12.5, 0, 15, 5}, Scale{0, 2.5, 0, 2.5, 0.5},
                      Scale{-0.25, 2, -0.5, 2, 0.5}, Scale{0.0012, 0.0093, 0, 0.01, 0.002},
                      Scale{-3e7, 1e6, -3e7, 1e7, 1e7},
                      Scale{1.1e-290, 3.9e-290, 1e-290, 4e-290, 1e-290},
                      Scale{0, 9e299, 0, 1e300, 2e299},
                      // reversed ends are put in order; equal ends are widened around the value
                      // an end so near 0 that its quotient by the step underflows
                      Scale{8e-310, -4.9e216, -5e216, 1e216, 1e216}, Scale{10, 0, 0, 10, 2},
                      Scale{3, 3, 1, 5, 1}, Scale{0, 0, -1, 1, 0.5}));

// Zero must be one of the tick values under exact equality, so a tick that lands a rounding error
// away from 0 fails the test.
TEST(NiceTicks, ZeroFallsExactlyOnATick) {
  const auto result = NiceTicks(-0.3, 0.7);
  ASSERT_TRUE(result.has_value());
  const TickScale* scale = &result.value();
  EXPECT_EQ(scale->step, 0.2);
  bool zeroFound = false;
  for (const double value : scale->values) zeroFound = zeroFound || value == 0;
  EXPECT_TRUE(zeroFound);
}

// An input range and the ScaleProblem that NiceTicks must report for it.
struct Refused {
  double min, max;
  ScaleProblem problem;
};

class NiceTickRefusals : public ::testing::TestWithParam<Refused> {};

// NiceTicks returns either a TickScale or an error. When has_value() is false, error() holds the
// ScaleProblem.
TEST_P(NiceTickRefusals, SayWhy) {
  const Refused& r = GetParam();
  const auto scale = NiceTicks(r.min, r.max);
  ASSERT_FALSE(scale.has_value());
  EXPECT_EQ(scale.error(), r.problem);
}

// Non-finite ends are out of range. So are ends such as -1e301 or ±1.7e308, whose widened range
// leaves the double range. Ranges no wider than 1e-302 are too small, down to the single subnormal
// 5e-324. Ends one unit apart at 1e15, or 1e-13 apart at 1, are too close.
INSTANTIATE_TEST_SUITE_P(Figure, NiceTickRefusals,
                         ::testing::Values(Refused{0, kInf, ScaleProblem::kOutOfRange},
                                           Refused{kNaN, 1, ScaleProblem::kOutOfRange},
                                           Refused{-kInf, kInf, ScaleProblem::kOutOfRange},
                                           Refused{-1e301, 0, ScaleProblem::kOutOfRange},
                                           Refused{-1.7e308, 1.7e308, ScaleProblem::kOutOfRange},
                                           Refused{0, 1e-302, ScaleProblem::kTooSmall},
                                           Refused{0, 5e-324, ScaleProblem::kTooSmall},
                                           Refused{5e-324, 5e-324, ScaleProblem::kTooSmall},
                                           Refused{1e15, 1e15 + 1, ScaleProblem::kTooClose},
                                           Refused{1, 1 + 1e-13, ScaleProblem::kTooClose}));

// ---- proportionality

// ---- numbers on a figure

struct LabelNumber {
  // The value, the caller's exact text (empty when there is none), and the text expected on the
  // figure.
  double value;
  std::u16string_view exact;
  std::u16string_view shown;
  // googletest calls this to name a failing parameter, so a failure reports the value and the text
  // it should show.
  friend void PrintTo(const LabelNumber& n, std::ostream* out) {
    *out << n.value << " shows " << ::testing::PrintToString(std::u16string(n.shown));
  }
};

class LabelNumbers : public ::testing::TestWithParam<LabelNumber> {};

// FigureNumber keeps the exact text when it is short. Otherwise it gives four significant digits
// after "≈", as the table below shows.
TEST_P(LabelNumbers, ExactWhenShortElseFourDigits) {
  const LabelNumber& n = GetParam();
  EXPECT_EQ(FigureNumber(n.value, n.exact), n.shown);
}

// Values worked by hand: (3-√5)/2 = 0.381966…, (1+√5)/2 = 1.618033…, 1234567/7 = 176366.71….
INSTANTIATE_TEST_SUITE_P(
    Figure, LabelNumbers,
    ::testing::Values(LabelNumber{1.0 / 3, u"1/3", u"1/3"}, LabelNumber{-4.0 / 3, u"-4/3", u"-4/3"},
                      LabelNumber{0.3819660112501051, u"(3-√5)/2", u"(3-√5)/2"},
                      LabelNumber{1.4142135623730951, u"√2", u"√2"},
                      // longer than 8 characters: approximated
                      LabelNumber{-2.618033988749895, u"(-3-√5)/2", u"≈-2.618"},
                      LabelNumber{1234567.0 / 7, u"1234567/7", u"≈1.764×10⁵"},
                      // no exact form: 4 significant digits, their zeros kept
                      LabelNumber{1.618033988749895, u"", u"≈1.618"},
                      LabelNumber{-0.3819660112501051, u"", u"≈-0.3820"},
                      LabelNumber{1.23456e-5, u"", u"≈1.235×10⁻⁵"},
                      LabelNumber{9999.96, u"", u"≈1.000×10⁴"},
                      LabelNumber{0.00123456, u"", u"≈0.001235"},
                      // a short decimal but for the last bits of its double reads as it is
                      LabelNumber{0.1 + 0.2, u"", u"0.3"},
                      LabelNumber{0.0249999999999998, u"", u"0.025"},
                      LabelNumber{-0.25, u"", u"-0.25"}, LabelNumber{50000, u"", u"50000"},
                      LabelNumber{0, u"", u"0"},
                      // short in digits but not in characters
                      LabelNumber{1e-8, u"", u"1×10⁻⁸"}, LabelNumber{-2.5e-5, u"", u"-2.5×10⁻⁵"},
                      LabelNumber{1e150, u"", u"1×10¹⁵⁰"}));

// The name is joined to the text with "=", unless the text already begins with "≈". In that case
// the "≈" stands in place of the "=".
TEST(NamedValue, SaysEqualsOrAbout) {
  EXPECT_EQ(NamedValue(u"x", u"3/2"), u"x=3/2");
  EXPECT_EQ(NamedValue(u"s", u"≈2.417"), u"s≈2.417");
}

// ---- tick labels

TEST(TickLabels, HaveTheStepsDecimalsOnly) {
  // 0.5 steps from 0 to 2.5 on the horizontal axis; whole steps of 5 up to 15 on the vertical
  const Figure figure =
      ProportionalityFigure({u"V", u"m^3"}, {u"m", u"kg"}, u"", 0, FigurePoint{2, 10});
  // The 0 tick is absent here, since the origin carries the "O" label instead. The steps are 0.5
  // wide and need no power of ten, so the factor stays empty.
  EXPECT_EQ(TickLabels(figure.horizontal),
            (std::vector<std::u16string>{u"0.5", u"1", u"1.5", u"2", u"2.5"}));
  EXPECT_EQ(figure.horizontal.factor, u"");
}

TEST(TickLabels, LargeAndSmallRangesCarryAPowerOfTen) {
  // the point (40000, 20000) runs on to 50000 and 25000: steps of 10000 and 5000
  const Figure large =
      ProportionalityFigure({u"V", u"m^3"}, {u"m", u"kg"}, u"", 0, FigurePoint{40000, 20000});
  EXPECT_EQ(TickLabels(large.horizontal),
            (std::vector<std::u16string>{u"1", u"2", u"3", u"4", u"5"}));
  // The factor is shown once for the whole axis, and each tick label is its value divided by that
  // factor: 10000 ÷ 10⁴ reads "1".
  EXPECT_EQ(large.horizontal.factor, u"×10⁴");
  EXPECT_EQ(TickLabels(large.vertical),
            (std::vector<std::u16string>{u"0.5", u"1", u"1.5", u"2", u"2.5"}));
  EXPECT_EQ(large.vertical.factor, u"×10⁴");
  // (3e-5, 3e-5) runs on to 3.75e-5: steps of 1e-5 up to 4e-5
  const Figure small =
      ProportionalityFigure({u"V", u"m^3"}, {u"m", u"kg"}, u"", 0, FigurePoint{3e-5, 3e-5});
  // Ticks at 1e-5, 2e-5, 3e-5 and 4e-5 read 1 to 4 under the factor ×10⁻⁵.
  EXPECT_EQ(TickLabels(small.horizontal), (std::vector<std::u16string>{u"1", u"2", u"3", u"4"}));
  EXPECT_EQ(small.horizontal.factor, u"×10⁻⁵");
  EXPECT_EQ(small.vertical.factor, u"×10⁻⁵");
}

TEST(ParabolaFigure, NoYAxisWhereTheViewLeavesOutXZero) {
  // x²-5x+6: roots 2 and 3, vertex (2.5, -0.25); 1.5 half-widths either side of 2.5 is
  // [1.75, 3.25], widened to steps of 0.5; x = 0 is too far to take in
  const Figure figure = ParabolaFigure(1, -5, 6);
  EXPECT_EQ(figure.horizontal.min, 1.5);
  EXPECT_EQ(figure.horizontal.max, 3.5);
  EXPECT_EQ(TickLabels(figure.horizontal),
            (std::vector<std::u16string>{u"1.5", u"2", u"2.5", u"3", u"3.5"}));
  // An empty vertical title and a missing "O" both show that the y-axis is not drawn.
  EXPECT_EQ(figure.vertical.title, u"");
  EXPECT_EQ(FindLabel(figure, u"O"), nullptr);
  // Roots are listed from the smaller to the larger, followed by the vertex, each written in
  // FigureNumber's short form.
  EXPECT_EQ(figure.description, u"抛物线开口向上，与x轴交于(2,0)和(3,0)，顶点(2.5,-0.25)");
}

TEST(ParabolaFigure, LabelsTakeTheCallersExactForms) {
  // x²-3x+1: roots (3±√5)/2 = 0.381966… and 2.618033…, vertex (3/2, -5/4), intercept 1
  const Figure exact = ParabolaFigure(1, -3, 1, {u"(3-√5)/2", u"(3+√5)/2", u"3/2", u"-5/4", u"1"});
  EXPECT_EQ(exact.description,
            u"抛物线开口向上，与x轴交于((3-√5)/2,0)和((3+√5)/2,0)，顶点(3/2,-5/4)");
  for (const char16_t* text :
       {u"((3-√5)/2,0)", u"((3+√5)/2,0)", u"(3/2,-5/4)", u"x=3/2", u"(0,1)"}) {
    EXPECT_NE(FindLabel(exact, text), nullptr) << ::testing::PrintToString(std::u16string(text));
  }
  // without them, four digits
  const Figure rounded = ParabolaFigure(1, -3, 1);
  // With no exact forms, 0.381966… becomes "≈0.3820" and 2.618033… becomes "≈2.618", while the
  // short decimals 1.5 and -1.25 read as they are.
  EXPECT_EQ(rounded.description,
            u"抛物线开口向上，与x轴交于(≈0.3820,0)和(≈2.618,0)，顶点(1.5,-1.25)");
  EXPECT_NE(FindLabel(rounded, u"(≈0.3820,0)"), nullptr);
}

// Each axis title is built as name/unit, for example "V/m^3".
const AxisQuantity kVolume{u"V", u"m^3"};
const AxisQuantity kMass{u"m", u"kg"};

TEST(ProportionalityFigure, DensityWorkedExample) {
  const Figure figure = ProportionalityFigure(kVolume, kMass, u"ρ=5kg/m^3", 5, FigurePoint{2, 10});
  ExpectEverythingInView(figure);
  EXPECT_EQ(figure.horizontal.title, u"V/m^3");
  EXPECT_EQ(figure.vertical.title, u"m/kg");
  // the line runs on past the point; 0 is the origin's "O", not a tick
  EXPECT_EQ(figure.horizontal.max, 2.5);
  EXPECT_EQ(figure.vertical.max, 15);
  EXPECT_EQ(TickLabels(figure.horizontal),
            (std::vector<std::u16string>{u"0.5", u"1", u"1.5", u"2", u"2.5"}));
  EXPECT_EQ(TickLabels(figure.vertical), (std::vector<std::u16string>{u"5", u"10", u"15"}));

  ASSERT_EQ(figure.markers.size(), 1u);
  EXPECT_EQ(figure.markers[0].at, (FigurePoint{2, 10}));
  EXPECT_TRUE(figure.markers[0].highlighted);
  // The line comes first. Then two dashed guides run from the point, one down to (2,0) on the
  // x-axis and one across to (0,10) on the y-axis.
  ASSERT_EQ(figure.segments.size(), 3u);
  EXPECT_EQ(figure.segments[0].from, (FigurePoint{0, 0}));
  EXPECT_EQ(figure.segments[0].to, (FigurePoint{2.5, 12.5}));
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kSolid);
  EXPECT_EQ(figure.segments[1].to, (FigurePoint{2, 0}));
  EXPECT_EQ(figure.segments[1].stroke, Stroke::kDashed);
  EXPECT_EQ(figure.segments[2].to, (FigurePoint{0, 10}));
  EXPECT_EQ(figure.segments[2].stroke, Stroke::kDashed);

  // The point's coordinates are labelled where the guides meet the axes: below the horizontal
  // axis, and to the left of the vertical one.
  const FigureLabel* volume = FindLabel(figure, u"2");
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->anchor, (FigurePoint{2, 0}));
  EXPECT_EQ(volume->along, Along::kBelow);
  const FigureLabel* mass = FindLabel(figure, u"10");
  ASSERT_NE(mass, nullptr);
  EXPECT_EQ(mass->anchor, (FigurePoint{0, 10}));
  EXPECT_EQ(mass->across, Across::kLeftOf);
  const FigureLabel* slope = FindLabel(figure, u"ρ=5kg/m^3");
  ASSERT_NE(slope, nullptr);
  // The slope label sits at the midpoint of the drawn line: (2.5/2, 12.5/2) = (1.25, 6.25).
  EXPECT_EQ(slope->anchor, (FigurePoint{1.25, 6.25}));
  EXPECT_NE(FindLabel(figure, u"O"), nullptr);
  EXPECT_EQ(figure.description, u"m-V图像是过原点的直线，ρ=5kg/m^3，图中标出V=2m^3时m=10kg");
}

TEST(ProportionalityFigure, BeforeTheFirstSolveShowsTheAxesAlone) {
  // With no point, only the axes are drawn. ExpectEverythingInView still requires min < max, so
  // the empty axes must be given a nonempty range.
  const Figure figure = ProportionalityFigure({u"t", u"h"}, {u"s", u"km"}, u"v", 0, std::nullopt);
  ExpectEverythingInView(figure);
  EXPECT_EQ(figure.horizontal.title, u"t/h");
  EXPECT_EQ(figure.vertical.title, u"s/km");
  EXPECT_TRUE(figure.axesShown);
  EXPECT_TRUE(figure.segments.empty());
  EXPECT_TRUE(figure.markers.empty());
  EXPECT_TRUE(figure.horizontal.ticks.empty());
  EXPECT_EQ(figure.description, u"s-t图像的坐标轴，求解后画出过原点的直线");
}

// Any point the calculators can give: the line starts at the origin, passes through the point
// and ends on the edge of the view; the point has its guides to the axes it is off.
class ProportionalityPoints : public ::testing::TestWithParam<FigurePoint> {};

TEST_P(ProportionalityPoints, LineThroughTheOriginAndThePoint) {
  const FigurePoint point = GetParam();
  // A slope cannot be taken from a point with x = 0, so 3 is passed for that case.
  const double slope = point.x == 0 ? 3 : point.y / point.x;
  const Figure figure = ProportionalityFigure({u"S", u"m^2"}, {u"F", u"N"}, u"p", slope, point);
  ExpectEverythingInView(figure);
  const FigureSegment& line = figure.segments.at(0);
  EXPECT_EQ(line.from, (FigurePoint{0, 0}));
  // The origin gives no direction of its own, so the direction comes from the slope instead: (1,
  // slope).
  const FigurePoint direction = point == FigurePoint{0, 0} ? FigurePoint{1, slope} : point;
  // collinear with the direction, and beyond the point
  const double cross = line.to.x * direction.y - line.to.y * direction.x;
  EXPECT_NEAR(cross, 0,
              1e-12 * std::hypot(line.to.x, line.to.y) * std::hypot(direction.x, direction.y));
  EXPECT_GE(line.to.x * direction.x + line.to.y * direction.y,
            direction.x * direction.x + direction.y * direction.y);
  // The checks use exact ==, so the line must be clipped to exactly an axis end.
  const bool onVerticalEdge =
      line.to.x == figure.horizontal.min || line.to.x == figure.horizontal.max;
  const bool onHorizontalEdge =
      line.to.y == figure.vertical.min || line.to.y == figure.vertical.max;
  EXPECT_TRUE(onVerticalEdge || onHorizontalEdge);
  // Each nonzero coordinate adds one guide. For (2,0) that makes one guide and two segments in
  // all, and for the origin the line stands alone.
  const std::size_t guides = (point.x != 0 ? 1 : 0) + (point.y != 0 ? 1 : 0);
  EXPECT_EQ(figure.segments.size(), 1 + guides);
}

INSTANTIATE_TEST_SUITE_P(Figure, ProportionalityPoints,
                         ::testing::Values(FigurePoint{2, 10}, FigurePoint{0.003, 7e5},
                                           FigurePoint{-2, -10}, FigurePoint{-4, 2},
                                           FigurePoint{2, 0}, FigurePoint{0, 0},
                                           FigurePoint{1e-200, 3e250}, FigurePoint{7e299, 1}));

TEST(ProportionalityFigure, RefusesWhatCannotBeDrawn) {
  // A NaN slope and a NaN or infinite coordinate are out of range. So is a y of 1.7e308, whose
  // widened axis passes the largest double. A point as small as 1e-305 is too small to scale.
  ExpectReason(ProportionalityFigure(kVolume, kMass, u"ρ", kNaN, FigurePoint{0, 0}), kOutOfRange);
  ExpectReason(ProportionalityFigure(kVolume, kMass, u"ρ", 1, FigurePoint{1, kNaN}), kOutOfRange);
  ExpectReason(ProportionalityFigure(kVolume, kMass, u"ρ", 1, FigurePoint{kInf, 1}), kOutOfRange);
  ExpectReason(ProportionalityFigure(kVolume, kMass, u"ρ", 1e300, FigurePoint{1e300, 1.7e308}),
               kOutOfRange);
  ExpectReason(ProportionalityFigure(kVolume, kMass, u"ρ", 1, FigurePoint{1e-305, 1e-305}),
               kTooSmall);
}

// ---- right triangle

TEST(RightTriangleFigure, ThreeFourFiveToScaleWithTheFoundSideHighlighted) {
  // Each side is passed as {length, text}, in the order ac, bc, ab, followed by the side being
  // sought. C is placed at the origin, A up the y-axis at ac, and B along the x-axis at bc, with
  // equal scale so the triangle keeps its true shape.
  const Figure figure = RightTriangleFigure({3, u"3"}, {4, u"4"}, {5, u"5"}, TriangleSide::kAb);
  ExpectEverythingInView(figure);
  EXPECT_FALSE(figure.axesShown);
  EXPECT_TRUE(figure.equalScale);
  EXPECT_EQ(figure.horizontal.max, 4);
  EXPECT_EQ(figure.vertical.max, 3);
  ASSERT_GE(figure.segments.size(), 3u);
  const FigurePoint a{0, 3}, b{4, 0}, c{0, 0};
  EXPECT_EQ(figure.segments[0].from, a);
  EXPECT_EQ(figure.segments[0].to, c);
  EXPECT_EQ(figure.segments[1].from, b);
  EXPECT_EQ(figure.segments[1].to, c);
  EXPECT_EQ(figure.segments[2].from, a);
  EXPECT_EQ(figure.segments[2].to, b);
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kSolid);
  EXPECT_EQ(figure.segments[1].stroke, Stroke::kSolid);
  EXPECT_EQ(figure.segments[2].stroke, Stroke::kHighlighted);
  // the right-angle mark: two short strokes meeting inside the corner at C
  ASSERT_EQ(figure.segments.size(), 5u);
  // The two strokes of the right-angle mark share their inner corner. That corner's x lies between
  // 0 and 1, which is small beside legs of 3 and 4.
  EXPECT_EQ(figure.segments[3].to, figure.segments[4].from);
  EXPECT_GT(figure.segments[3].to.x, 0);
  EXPECT_LT(figure.segments[3].to.x, 1);

  // Each side label is written as name=text, and only the label of the side being sought is
  // highlighted.
  for (const auto& [text, highlighted] :
       {std::pair{u"ac=3", false}, std::pair{u"bc=4", false}, std::pair{u"ab=5", true}}) {
    const FigureLabel* label = FindLabel(figure, text);
    ASSERT_NE(label, nullptr) << ::testing::PrintToString(std::u16string(text));
    EXPECT_EQ(label->highlighted, highlighted);
  }
  // These lookups are dereferenced directly, so the vertex labels A, B and C must exist.
  EXPECT_EQ(FindLabel(figure, u"A")->anchor, a);
  EXPECT_EQ(FindLabel(figure, u"B")->anchor, b);
  EXPECT_EQ(FindLabel(figure, u"C")->anchor, c);
  EXPECT_EQ(figure.description, u"直角三角形ABC，直角在C，ac=3，bc=4，ab=5，所求的边是ab");
}

TEST(RightTriangleFigure, LabelsTakeTheCallersTextOrElseTheNumber) {
  const Figure figure =
      RightTriangleFigure({2, u""}, {6, u"6"}, {std::sqrt(40.0), u"2√10"}, TriangleSide::kAc);
  ExpectEverythingInView(figure);
  EXPECT_NE(FindLabel(figure, u"ab=2√10"), nullptr);
  EXPECT_TRUE(FindLabel(figure, u"ac=2")->highlighted);
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kHighlighted);
  EXPECT_EQ(figure.description, u"直角三角形ABC，直角在C，ac=2，bc=6，ab=2√10，所求的边是ac");
}

TEST(RightTriangleFigure, EmptyTriangleBeforeTheFirstSolve) {
  // The empty figure carries only the names and no highlight, since nothing has been sought yet.
  const Figure figure = EmptyTriangleFigure();
  ExpectEverythingInView(figure);
  for (const char16_t* name : {u"ac", u"bc", u"ab", u"A", u"B", u"C"}) {
    EXPECT_NE(FindLabel(figure, name), nullptr);
  }
  for (const auto& segment : figure.segments) EXPECT_NE(segment.stroke, Stroke::kHighlighted);
}

// Three side lengths and the refusal text they must produce.
struct BadTriangle {
  double ac, bc, ab;
  std::u16string_view reason;
};

class BadTriangles : public ::testing::TestWithParam<BadTriangle> {};

TEST_P(BadTriangles, GiveTheirReason) {
  const BadTriangle& t = GetParam();
  // The figure is refused before drawing, so the texts "x", "y", "z" and the side being sought
  // have no effect on the result.
  ExpectReason(RightTriangleFigure({t.ac, u"x"}, {t.bc, u"y"}, {t.ab, u"z"}, TriangleSide::kBc),
               t.reason);
}

// Cases cover a zero or negative side, a NaN or infinite side, and sides 3, 4, 6, where 9 + 16 ≠
// 36. They also cover legs 1 and 1e4, which are too uneven to draw, and triangles scaled to 1e-301
// or 1e300.
INSTANTIATE_TEST_SUITE_P(
    Figure, BadTriangles,
    ::testing::Values(BadTriangle{0, 4, 4, u"无法作图：边长必须大于0"},
                      BadTriangle{3, -4, 5, u"无法作图：边长必须大于0"},
                      BadTriangle{kNaN, 4, 5, kOutOfRange}, BadTriangle{3, 4, kInf, kOutOfRange},
                      BadTriangle{3, 4, 6, u"无法作图：三边不构成直角三角形"},
                      BadTriangle{1, 1e4, std::hypot(1.0, 1e4), u"无法作图：两条直角边相差太悬殊"},
                      BadTriangle{3e-301, 4e-301, 5e-301, kTooSmall},
                      BadTriangle{3e300, 4e300, 5e300, kOutOfRange}));

TEST(RightTriangleFigure, ExtremeButEvenSidesAreDrawn) {
  // {} passes the default TriangleSide. Sides of 3e-300 and 3e299 are drawn even though 3e-301 and
  // 3e300 are refused, and legs 1 and 1000 are drawn even though 1 and 1e4 are refused.
  ExpectEverythingInView(RightTriangleFigure({3e-300, u"a"}, {4e-300, u"b"}, {5e-300, u"c"}, {}));
  ExpectEverythingInView(RightTriangleFigure({3e299, u"a"}, {4e299, u"b"}, {5e299, u"c"}, {}));
  ExpectEverythingInView(
      RightTriangleFigure({1, u"1"}, {1000, u"1000"}, {std::hypot(1.0, 1000.0), u"c"}, {}));
}

// ---- parabola

TEST(ParabolaFigure, WorkedExampleMarksRootsVertexAxisAndIntercept) {
  // For x²-3x+2 the roots are 1 and 2, the vertex is (1.5,-0.25) and the y-intercept is (0,2).
  const Figure figure = ParabolaFigure(1, -3, 2);
  ExpectEverythingInView(figure);
  EXPECT_EQ(figure.description, u"抛物线开口向上，与x轴交于(1,0)和(2,0)，顶点(1.5,-0.25)");
  EXPECT_EQ(figure.horizontal.title, u"x");
  EXPECT_EQ(figure.vertical.title, u"y");
  // the roots are 0.5 from the axis of symmetry; the view shows them with margin and reaches
  // the y-axis, which is near
  EXPECT_EQ(figure.horizontal.min, 0);
  EXPECT_EQ(figure.horizontal.max, 2.5);
  // The vertical range runs from -0.5 below the vertex up to 2, which is the curve's height at x =
  // 0.
  EXPECT_EQ(figure.vertical.min, -0.5);
  EXPECT_EQ(figure.vertical.max, 2);

  std::vector<FigurePoint> highlighted;
  std::vector<FigurePoint> plain;
  for (const auto& marker : figure.markers) {
    (marker.highlighted ? highlighted : plain).push_back(marker.at);
  }
  // The vertex and the roots are highlighted, in that order. The intercept is the one plain
  // marker.
  EXPECT_EQ(highlighted, (std::vector<FigurePoint>{{1.5, -0.25}, {1, 0}, {2, 0}}));
  EXPECT_EQ(plain, (std::vector<FigurePoint>{{0, 2}}));

  for (const char16_t* text : {u"(1,0)", u"(2,0)", u"(1.5,-0.25)", u"(0,2)", u"x=1.5", u"O"}) {
    EXPECT_NE(FindLabel(figure, text), nullptr) << ::testing::PrintToString(std::u16string(text));
  }
  // the root labels lie above the axis, between the roots, where the curve is not
  EXPECT_EQ(FindLabel(figure, u"(1,0)")->across, Across::kRightOf);
  EXPECT_EQ(FindLabel(figure, u"(2,0)")->across, Across::kLeftOf);
  EXPECT_EQ(FindLabel(figure, u"(1,0)")->along, Along::kAbove);

  // The only segment is the dashed axis of symmetry x = 1.5, which spans the whole vertical range.
  ASSERT_EQ(figure.segments.size(), 1u);
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kDashed);
  EXPECT_EQ(figure.segments[0].from, (FigurePoint{1.5, -0.5}));
  EXPECT_EQ(figure.segments[0].to, (FigurePoint{1.5, 2}));

  // The curve is sampled at no fewer than 50 points across the view, from x = 0 to 2.5, and each
  // point lies on the polynomial to within 1e-12. The last point is (2.5, 6.25 - 7.5 + 2) = (2.5,
  // 0.75).
  ASSERT_EQ(figure.curves.size(), 1u);
  const auto& points = figure.curves[0].points;
  ASSERT_GE(points.size(), 50u);
  EXPECT_EQ(points.front(), (FigurePoint{0, 2}));
  EXPECT_EQ(points.back(), (FigurePoint{2.5, 0.75}));
  for (const FigurePoint p : points) EXPECT_NEAR(p.y, p.x * p.x - 3 * p.x + 2, 1e-12);
}

// The coefficients, the expected description, the number of markers at y = 0, and whether the
// no-intersection label appears.
struct Parabola {
  double a, b, c;
  std::u16string description;
  std::size_t rootMarkers;
  bool noIntersectionText;
};

class Parabolas : public ::testing::TestWithParam<Parabola> {};

TEST_P(Parabolas, TellTheCaseByTheDiscriminant) {
  const Parabola& p = GetParam();
  const Figure figure = ParabolaFigure(p.a, p.b, p.c);
  ExpectEverythingInView(figure);
  EXPECT_EQ(figure.description, p.description);
  std::size_t onTheAxis = 0;
  // This counts the markers that lie on the x-axis. The table shows that points which coincide are
  // marked once: in {1,2,1} the vertex is the double root, and in {-1,2,0} the intercept is the
  // root at 0.
  for (const auto& marker : figure.markers) onTheAxis += marker.at.y == 0 ? 1 : 0;
  EXPECT_EQ(onTheAxis, p.rootMarkers);
  EXPECT_EQ(FindLabel(figure, u"与x轴没有交点") != nullptr, p.noIntersectionText);
  // The vertex's x, -b/(2a), must always be within the horizontal view.
  const double h = -p.b / (2 * p.a);
  EXPECT_TRUE(Inside(h, figure.horizontal));
}

INSTANTIATE_TEST_SUITE_P(
    Figure, Parabolas,
    ::testing::Values(
        // the double root is the vertex, marked once
        Parabola{1, 2, 1, u"抛物线开口向上，与x轴交于(-1,0)，顶点(-1,0)", 1, false},
        Parabola{1, 0, 1, u"抛物线开口向上，与x轴没有交点，顶点(0,1)", 0, true},
        Parabola{-1, 2, 0, u"抛物线开口向下，与x轴交于(0,0)和(2,0)，顶点(1,1)", 2, false},
        Parabola{-2, 0, -8, u"抛物线开口向下，与x轴没有交点，顶点(0,-8)", 0, true},
        Parabola{1, 0, 0, u"抛物线开口向上，与x轴交于(0,0)，顶点(0,0)", 1, false},
        // far from the origin: the y-axis is left out rather than crowd the curve
        Parabola{1, -2000, 999999, u"抛物线开口向上，与x轴交于(999,0)和(1001,0)，顶点(1000,-1)", 2,
                 false},
        // tiny and huge coefficients within what the calculator accepts
        Parabola{1e-150, 0, -1e-150, u"抛物线开口向上，与x轴交于(-1,0)和(1,0)，顶点(0,-1×10⁻¹⁵⁰)",
                 2, false},
        Parabola{1e150, 0, -1e150, u"抛物线开口向上，与x轴交于(-1,0)和(1,0)，顶点(0,-1×10¹⁵⁰)", 2,
                 false}));

TEST(ParabolaFigure, FarVertexLeavesTheYAxisOut) {
  const Figure figure = ParabolaFigure(1, -2000, 999999);
  EXPECT_GT(figure.horizontal.min, 0);
  // no y-axis, so no "y": its scale stands at the frame's edge, 0 labelled there
  EXPECT_EQ(figure.vertical.title, u"");
  EXPECT_EQ(figure.horizontal.title, u"x");
  const std::vector<std::u16string> scale = TickLabels(figure.vertical);
  EXPECT_NE(std::find(scale.begin(), scale.end(), u"0"), scale.end());
  EXPECT_EQ(FindLabel(figure, u"O"), nullptr);
  EXPECT_EQ(FindLabel(figure, u"(0,999999)"), nullptr);
}

TEST(ParabolaFigure, InterceptStaysInViewWhenTheDiscriminantUnderflows) {
  // 4ac underflows to 0, so D = 0 and the curve drawn from it misses (0, c)
  const Figure figure = ParabolaFigure(6.4e-323, 3.035563483262025e-294, -1e-4);
  ExpectEverythingInView(figure);
  // The intercept is labelled in FigureNumber's form, so -1e-4 reads "-0.0001".
  EXPECT_NE(FindLabel(figure, u"(0,-0.0001)"), nullptr);
}

TEST(ParabolaFigure, RefusesWhatCannotBeDrawn) {
  // A zero x² coefficient is refused with its own text. NaN or infinite coefficients, and a c of
  // -1e308 whose range overflows, are out of range.
  ExpectReason(ParabolaFigure(0, 1, 1), u"无法作图：二次项系数不能为0");
  ExpectReason(ParabolaFigure(kNaN, 1, 1), kOutOfRange);
  ExpectReason(ParabolaFigure(1, kInf, 1), kOutOfRange);
  ExpectReason(ParabolaFigure(1, 0, -1e308), kOutOfRange);
}

TEST(ParabolaFigure, EmptyAxesBeforeTheFirstSolve) {
  const Figure figure = EmptyParabolaFigure();
  ExpectEverythingInView(figure);
  EXPECT_TRUE(figure.curves.empty());
  EXPECT_EQ(figure.horizontal.title, u"x");
  EXPECT_EQ(figure.vertical.title, u"y");
  // With nothing solved yet, both axes start at -1 and carry the titles x and y.
  EXPECT_EQ(figure.horizontal.min, -1);
  EXPECT_EQ(figure.vertical.min, -1);
}

// ---- frequency chart

TEST(FrequencyChartFigure, WorkedExampleBarsMeanAndRange) {
  // Each row is {value, frequency}. The mean (3·2 + 5)/3 = 11/3 and the range 5 - 3 = 2 are passed
  // in by the caller.
  const std::vector<FrequencyRow> rows{{3, 2}, {5, 1}};
  const Figure figure = FrequencyChartFigure(rows, 11.0 / 3, 2);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 2u);
  EXPECT_EQ(figure.bars[0].centre, 3);
  EXPECT_EQ(figure.bars[0].height, 2);
  EXPECT_EQ(figure.bars[1].centre, 5);
  EXPECT_EQ(figure.bars[1].height, 1);
  // narrower than the gap between neighbours
  EXPECT_GT(figure.bars[0].width, 0);
  EXPECT_LT(figure.bars[0].width, 2);
  EXPECT_EQ(figure.horizontal.title, u"数据");
  EXPECT_EQ(figure.vertical.title, u"频数");
  // bars 1.2 wide at 3 and 5 with margin 1.2 give [1.2, 6.8], widened to steps of 2: the
  // frequency axis stands at 0
  EXPECT_EQ(figure.horizontal.min, 0);
  EXPECT_EQ(figure.horizontal.max, 8);
  // counts get whole-number ticks
  EXPECT_EQ(TickLabels(figure.vertical), (std::vector<std::u16string>{u"0", u"1", u"2", u"3"}));

  ASSERT_EQ(figure.segments.size(), 1u);
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kDashed);
  EXPECT_EQ(figure.segments[0].from.x, 11.0 / 3);
  EXPECT_EQ(figure.segments[0].to.x, 11.0 / 3);
  // 11/3 has no short decimal, so the mean label reads "≈3.667".
  EXPECT_NE(FindLabel(figure, u"x￣≈3.667"), nullptr);

  ASSERT_EQ(figure.brackets.size(), 1u);
  EXPECT_EQ(figure.brackets[0].from, 3);
  EXPECT_EQ(figure.brackets[0].to, 5);
  // The range bracket runs from the smallest value to the largest, above the bars. Its label sits
  // at the midpoint, (3 + 5)/2 = 4.
  EXPECT_GT(figure.brackets[0].level, 2);  // above the bars
  const FigureLabel* range = FindLabel(figure, u"极差=2");
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->anchor, (FigurePoint{4, figure.brackets[0].level}));
  EXPECT_EQ(figure.description, u"频数条形图：3的频数为2，5的频数为1，平均数x￣≈3.667，极差=2");
}

TEST(FrequencyChartFigure, EqualValuesAreSummedAsTheProgramPrintsThem) {
  // 3 and 3.000000000000001 print alike, so they share a bar
  const std::vector<FrequencyRow> rows{{3, 1}, {5, 1}, {3.000000000000001, 1}};
  // Passing nullopt for both the mean and the range leaves out the mean line and the bracket.
  const Figure figure = FrequencyChartFigure(rows, std::nullopt, std::nullopt);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 2u);
  EXPECT_EQ(figure.bars[0].height, 2);
  EXPECT_TRUE(figure.segments.empty());
  EXPECT_TRUE(figure.brackets.empty());
  EXPECT_EQ(figure.description, u"频数条形图：3的频数为2，5的频数为1");
}

TEST(FrequencyChartFigure, ZeroAndNegativeFrequenciesStillDraw) {
  // Rows are summed by value: 3 gets 2 + (-2) = 0 and keeps a bar of height 0. A negative total
  // such as -1.5 extends the vertical axis below 0.
  const std::vector<FrequencyRow> rows{{3, 2}, {3, -2}, {4, -1.5}, {6, 1}};
  const Figure figure = FrequencyChartFigure(rows, std::nullopt, 3);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 3u);
  EXPECT_EQ(figure.bars[0].height, 0);
  EXPECT_EQ(figure.bars[1].height, -1.5);
  EXPECT_LT(figure.vertical.min, -1.5 + 1e-9);
  // the range runs over every value inserted, the one whose total is 0 included
  EXPECT_EQ(figure.brackets.at(0).from, 3);
  EXPECT_EQ(figure.brackets.at(0).to, 6);
}

TEST(FrequencyChartFigure, SingleValueStandsInTheMiddle) {
  const std::vector<FrequencyRow> rows{{90, 4}};
  // A single value has no neighbours to size its bar, yet it must stand with at least a quarter of
  // the span on each side and a width under half the span.
  const Figure figure = FrequencyChartFigure(rows, 90, 0);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 1u);
  const double span = figure.horizontal.max - figure.horizontal.min;
  EXPECT_LT(figure.bars[0].width, span / 2);
  EXPECT_GT(90 - figure.horizontal.min, span / 4);
  EXPECT_GT(figure.horizontal.max - 90, span / 4);
}

TEST(FrequencyChartFigure, LoneValueNearZeroStillHasAWidth) {
  // Even a value of 1e-323 with frequency 0 gets a positive bar width.
  const std::vector<FrequencyRow> rows{{1e-323, 0}};
  const Figure figure = FrequencyChartFigure(rows, -0.1, 8.6e26);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 1u);
  EXPECT_GT(figure.bars[0].width, 0);
}

TEST(FrequencyChartFigure, ManyValuesAreGroupedIntoRoundClasses) {
  std::vector<FrequencyRow> rows;
  double total = 0;
  for (int i = 0; i < 1000; ++i) {
    // 1000 distinct values from 0 to 999 × 0.37 = 369.63 are grouped into classes. Frequencies
    // cycle 0, 1, 2, and total keeps their sum.
    rows.push_back({i * 0.37, static_cast<double>(i % 3)});
    total += i % 3;
  }
  const Figure figure = FrequencyChartFigure(rows, std::nullopt, std::nullopt);
  ExpectEverythingInView(figure);
  EXPECT_LE(figure.bars.size(), 40u);
  EXPECT_GE(figure.bars.size(), 10u);
  double drawn = 0;
  for (const auto& bar : figure.bars) {
    drawn += bar.height;
    EXPECT_EQ(bar.width, 20);  // 369.63 ÷ 30 rounded up to a round step
  }
  // Bar heights must add up to the sum of all frequencies, so no row may be lost between classes.
  EXPECT_EQ(drawn, total);
  // With this many values, the description gives the count and the range instead of listing each
  // value.
  EXPECT_EQ(figure.description, u"频数条形图：1000个不同的数据，从0到369.63，分组画出");
}

TEST(FrequencyChartFigure, SmallestValueJustBelowItsClassStillGetsABar) {
  // The smallest value divided by the class width rounds up to a whole number, so the value
  // lies a hair below the first class's lower end.
  std::vector<FrequencyRow> rows{{-1.0000000000000001e23, 1}};
  for (int i = 0; i <= 40; ++i) rows.push_back({static_cast<double>(i), 1});
  const Figure figure = FrequencyChartFigure(rows, std::nullopt, std::nullopt);
  ExpectEverythingInView(figure);
  double drawn = 0;
  for (const auto& bar : figure.bars) drawn += bar.height;
  // 41 whole values plus the large negative one make 42. That total is reached only if the
  // smallest value is counted in a class.
  EXPECT_EQ(drawn, 42);
}

TEST(FrequencyChartFigure, EmptyAxesWithoutRows) {
  // Without rows only the titled axes are drawn, and the given mean and range add nothing.
  const Figure figure = FrequencyChartFigure({}, 3, 2);
  ExpectEverythingInView(figure);
  EXPECT_TRUE(figure.bars.empty());
  EXPECT_TRUE(figure.segments.empty());
  EXPECT_EQ(figure.horizontal.title, u"数据");
  EXPECT_EQ(figure.vertical.title, u"频数");
}

TEST(FrequencyChartFigure, RefusesWhatCannotBeDrawn) {
  const std::vector<FrequencyRow> nan{{3, kNaN}};
  // A NaN frequency is out of range. So is 1.7e308 + 1.7e308, which overflows when the two rows
  // are summed, and so is an infinite mean. 1 and 1.00000000000001 are too close to separate.
  ExpectReason(FrequencyChartFigure(nan, std::nullopt, std::nullopt), kOutOfRange);
  const std::vector<FrequencyRow> overflow{{3, 1.7e308}, {3, 1.7e308}};
  ExpectReason(FrequencyChartFigure(overflow, std::nullopt, std::nullopt), kOutOfRange);
  const std::vector<FrequencyRow> rows{{3, 1}};
  ExpectReason(FrequencyChartFigure(rows, kInf, std::nullopt), kOutOfRange);
  // different to 15 digits, yet too close to tell apart on any axis
  const std::vector<FrequencyRow> close{{1, 1}, {1.00000000000001, 1}};
  ExpectReason(FrequencyChartFigure(close, std::nullopt, std::nullopt), kTooClose);
}

// ---- variance

TEST(VarianceFigure, WorkedExampleBarsMeanAndSpread) {
  const std::vector<double> values{3, 5, 7, 8, 10};
  const double s = 2.41660919471891;
  // Five values, each drawn as a bar of height 1, with mean 6.6 and standard deviation s. A dashed
  // line marks the mean, and the bracket spans from 6.6 - s to 6.6 + s.
  const Figure figure = VarianceFigure(values, 6.6, s);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 5u);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(figure.bars[i].centre, values[i]);
    EXPECT_EQ(figure.bars[i].height, 1);
  }
  ASSERT_EQ(figure.segments.size(), 1u);
  EXPECT_EQ(figure.segments[0].from.x, 6.6);
  EXPECT_NE(FindLabel(figure, u"x￣=6.6"), nullptr);
  ASSERT_EQ(figure.brackets.size(), 1u);
  EXPECT_DOUBLE_EQ(figure.brackets[0].from, 6.6 - s);
  EXPECT_DOUBLE_EQ(figure.brackets[0].to, 6.6 + s);
  // s = √(29.2/5) = √5.84 = 2.41660…, to 4 significant digits
  EXPECT_NE(FindLabel(figure, u"x￣±s（s≈2.417）"), nullptr);
  EXPECT_EQ(figure.description,
            u"数据的频数条形图：共5个数据，从3到10，平均数x￣=6.6，标准差s≈2.417，括号标出x￣±s");
}

TEST(VarianceFigure, TakesTheExactMeanAndDeviationFromItsCaller) {
  const std::vector<double> values{3, 5, 7, 8, 10};
  // √5.84 = √(146/25) = √146/5
  const Figure figure = VarianceFigure(values, 6.6, std::sqrt(5.84), {u"6.6", u"√146/5"});
  EXPECT_NE(FindLabel(figure, u"x￣±s（s=√146/5）"), nullptr);
  EXPECT_EQ(figure.description,
            u"数据的频数条形图：共5个数据，从3到10，平均数x￣=6.6，标准差s=√146/5，括号标出x￣±s");
}

TEST(VarianceFigure, EqualValuesShareABarAndTheSpreadMayBeZero) {
  const std::vector<double> values{4, 4, 4};
  // The three 4s share one bar of height 3, and a zero deviation is still drawn.
  const Figure figure = VarianceFigure(values, 4, 0);
  ExpectEverythingInView(figure);
  ASSERT_EQ(figure.bars.size(), 1u);
  EXPECT_EQ(figure.bars[0].height, 3);
}

TEST(VarianceFigure, EmptyOrInvalid) {
  // An empty list is drawn. A negative s is refused with its own text, a NaN mean is out of range,
  // and values of ±1e300 with s of 1e300 are too wide to scale.
  ExpectEverythingInView(VarianceFigure({}, 0, 0));
  const std::vector<double> values{1, 2};
  ExpectReason(VarianceFigure(values, 1.5, -0.5), u"无法作图：标准差不能为负");
  ExpectReason(VarianceFigure(values, kNaN, 0.5), kOutOfRange);
  const std::vector<double> huge{-1e300, 1e300};
  ExpectReason(VarianceFigure(huge, 0, 1e300), kOutOfRange);
}

}  // namespace
}  // namespace qingyan

// The ticks' powers of ten are the doubles nearest to 10ⁿ, as the compiler reads these literals;
// pow(10, n) is an ulp off for most n in some C libraries, and a tick then reads
// "8.00000000000001E-07".
TEST(PowersOfTen, AreTheNearestDoubles) {
  // 1e22 is the largest power of ten that a double holds exactly. The entries on either side of
  // it, and those near the ends of the exponent range, test both exact and rounded cases.
  const std::pair<int, double> powers[] = {
      {-300, 1e-300}, {-200, 1e-200}, {-100, 1e-100}, {-23, 1e-23}, {-7, 1e-7},
      {-5, 1e-5},     {-1, 0.1},      {0, 1},         {5, 1e5},     {22, 1e22},
      {23, 1e23},     {100, 1e100},   {200, 1e200},   {300, 1e300}, {308, 1e308}};
  for (const auto& [exponent, nearest] : powers) {
    EXPECT_EQ(qingyan::PowerOfTenValue(exponent), nearest) << "10^" << exponent;
  }
  // 10⁴⁰⁰ is beyond the largest double, and the expected result is infinity.
  EXPECT_EQ(qingyan::PowerOfTenValue(400), std::numeric_limits<double>::infinity());
}
