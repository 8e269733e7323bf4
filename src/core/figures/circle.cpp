/*
 * Draws a circle of the given radius centred at the origin, with a solid radius along 0°, and with
 * an angle also a sector. Checks run first, and any failure returns Unmeaningful with its message.
 * With an angle, a second radius, a highlighted arc, an arc label just outside the arc's middle
 * and an angle label inside the sector are added. The description is built from the caller's
 * texts.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kNotPositive = u"无法作图：半径必须大于0";
constexpr std::u16string_view kNoAngle = u"无法作图：圆心角应大于0°且不大于360°";

FigurePoint OnCircle(double radius, double degrees) {
  // Converts degrees to radians, so 0° lies on the positive x-axis and angles turn
  // counterclockwise: OnCircle(2, 90) gives about (0, 2).
  const double turn = degrees * std::numbers::pi / 180;
  return {radius * std::cos(turn), radius * std::sin(turn)};
}

// The arc from 0° to the angle, counterclockwise, through kCurveSamples points.
FigureCurve Arc(double radius, double degrees, Stroke stroke) {
  FigureCurve arc{{}, stroke};
  for (int i = 0; i < kCurveSamples; ++i) {
    // i / (kCurveSamples - 1) runs from 0 to exactly 1, so the first point is at 0° and the last
    // lands exactly on the angle.
    arc.points.push_back(OnCircle(radius, degrees * i / (kCurveSamples - 1)));
  }
  return arc;
}

}  // namespace

Figure CircleFigure(double radius, std::optional<double> angle, const CircleTexts& texts) {
  // A missing angle counts as 0, and only for this finiteness check.
  if (!AllFinite({radius, angle.value_or(0)})) return Unmeaningful(kOutOfRange);
  if (!(radius > 0)) return Unmeaningful(kNotPositive);
  if (radius < kSmallestStep) return Unmeaningful(kTooSmall);
  // Under this bound the view's reach of 1.25·radius stays at most 0.625·kLargest.
  if (radius > kLargest / 2) return Unmeaningful(kOutOfRange);
  // A full 360° sector is allowed, but 0° is not.
  if (angle && !(*angle > 0 && *angle <= 360)) return Unmeaningful(kNoAngle);
  Figure figure;
  figure.axesShown = false;
  figure.equalScale = true;
  // Room around the circle for the labels.
  const double reach = radius * 1.25;
  figure.horizontal.min = -reach;
  figure.horizontal.max = reach;
  figure.vertical.min = -reach;
  figure.vertical.max = reach;
  const FigurePoint centre{0, 0};
  figure.curves.push_back(Arc(radius, 360, Stroke::kSolid));
  figure.labels.push_back({centre, u"O", Across::kLeftOf, Along::kBelow, false});
  const FigurePoint start = OnCircle(radius, 0);
  figure.segments.push_back({centre, start, Stroke::kSolid});
  figure.labels.push_back({{radius / 2, 0}, texts.radius, Across::kCentred, Along::kBelow, false});
  if (!angle) {
    figure.description = Concat({u"圆O，半径", texts.radius});
    return figure;
  }
  const FigurePoint end = OnCircle(radius, *angle);
  figure.segments.push_back({centre, end, Stroke::kSolid});
  figure.curves.push_back(Arc(radius, *angle, Stroke::kHighlighted));
  const FigurePoint middle = OnCircle(radius, *angle / 2);
  const FigurePoint outside = OnCircle(radius * 1.05, *angle / 2);
  // The arc label's side follows the quadrant of the arc's midpoint: for 270° the midpoint is at
  // 135°, where x < 0 and y ≥ 0, so the label goes left of and above a point 5% outside the
  // circle.
  figure.labels.insert(figure.labels.begin(),
                       {outside, texts.arc, middle.x >= 0 ? Across::kRightOf : Across::kLeftOf,
                        middle.y >= 0 ? Along::kAbove : Along::kBelow, true});
  // The angle label sits on the bisector at 0.3·radius, inside the sector.
  figure.labels.push_back(
      {OnCircle(radius * 0.3, *angle / 2), texts.angle, Across::kCentred, Along::kCentred, false});
  figure.description =
      Concat({u"圆O，半径", texts.radius, u"，圆心角", texts.angle, u"的扇形，弧长", texts.arc});
  return figure;
}

}  // namespace qingyan
