#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {

namespace {

constexpr std::u16string_view kZeroQuadraticCoefficient = u"无法作图：二次项系数不能为0";
constexpr std::u16string_view kNoIntersection = u"与x轴没有交点";

}  // namespace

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

}  // namespace qingyan
