#pragma once

// What the figure builders share: the bounds every figure keeps, the reasons for drawing
// nothing, and the axes with their ticks.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "core/figure.h"

namespace qingyan {

// Bounds that keep every step of building and painting finite and exact enough: coordinates
// up to ±1e300, steps of at least 1e-300 (far from subnormal doubles), and ticks that differ
// in the 13th significant digit at least, so that their 15-digit labels differ.
inline constexpr double kLargest = 1e300;
inline constexpr double kSmallestStep = 1e-300;
inline constexpr double kResolution = 1e-12;
inline constexpr double kIntervals = 5;
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The line and curve run on past the points they show by this share.
inline constexpr double kOvershoot = 1.25;
inline constexpr int kCurveSamples = 121;

inline constexpr std::u16string_view kOutOfRange = u"无法作图：数值超出范围";
inline constexpr std::u16string_view kTooSmall = u"无法作图：数值太小";
inline constexpr std::u16string_view kTooClose = u"无法作图：数值相差太小，图上分辨不出";

Figure Unmeaningful(std::u16string_view reason);

std::u16string_view ReasonFor(ScaleProblem problem);

bool AllFinite(std::initializer_list<double> values);

// The least of 1, 2, 5 × 10ⁿ at or above raw, for a positive raw of at least kSmallestStep/10.
double NiceStep(double raw);

// NiceTicks with a step of at least leastStep, so that counts get whole-number ticks.
Expected<TickScale, ScaleProblem> TicksWithStepAtLeast(double min, double max, double leastStep);

// The axis over a scale, with a labelled tick at each value; the tick at 0 is left out where
// the origin's "O" stands. A label has at most the decimals the step needs, so that noise of
// the multiplication never shows and neighbours always differ.
FigureAxis AxisOver(const TickScale& scale, std::u16string title, bool originLabelled);

FigureLabel OriginLabel();

// The range from 0 to v, or from v to 0; [0, 1] for v = 0.
std::pair<double, double> RangeWithOrigin(double v);

// "(1/3,-4/3)", from the texts FigureNumber gives.
std::u16string Coordinates(std::u16string_view x, std::u16string_view y);

std::u16string AxisTitle(const AxisQuantity& quantity);

// 10^exponent, the double nearest to it: 0 below the smallest subnormal, infinity beyond the
// largest double.
double PowerOfTenValue(int exponent);

// The solved point highlighted, with dashed guides to both axes and its values labelled at
// their feet (the exact texts where known); the texts it labelled them with.
ExactPointTexts MarkSolvedPoint(Figure& figure, FigurePoint point, const ExactPointTexts& exact);

}  // namespace qingyan
