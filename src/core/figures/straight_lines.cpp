/*
 * Draws straight lines on a frame of equal scale: two lines with their crossing for a linear
 * system, or one line with marked points for a linear function. Each line is checked, then
 * rescaled by Scaled. SquareFrame picks the frame around the origin and a few key points. Clipped
 * cuts each line to that frame, and LineLabel places its name. Empty input gets a bare -1..1
 * frame, and every rejection leaves through Unmeaningful with a reason.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// Reason given when the x and y coefficients are both 0, since such an equation has no direction
// to draw.
constexpr std::u16string_view kNoLine = u"无法作图：方程中x和y的系数不能都为0";

// The line with its coefficients scaled so that the larger of x and y has size 1: its point
// nearest the origin and its direction stay finite for any finite coefficients.
struct ScaledLine {
  double x;
  double y;
  double constant;

  // Foot of the perpendicular from the origin to x·X + y·Y = constant; e.g. (1, 1, 2) gives (1,
  // 1). After scaling, squared lies between 1 and 2, so it is never 0.
  [[nodiscard]] FigurePoint Nearest() const {
    const double squared = x * x + y * y;
    return {constant * x / squared, constant * y / squared};
  }
  // Perpendicular to the normal (x, y), so it runs along the line; its length lies between 1 and
  // √2.
  [[nodiscard]] FigurePoint Direction() const { return {-y, x}; }
};

// Callers must reject x = y = 0 first, or size is 0. Example: 2x + 4y = 8 becomes (0.5, 1, 2). A
// tiny size can overflow the constant to infinity, which callers check.
ScaledLine Scaled(const FigureLine& line) {
  const double size = std::max(std::fabs(line.x), std::fabs(line.y));
  return {line.x / size, line.y / size, line.constant / size};
}

// The part of the line inside the frame, by Liang–Barsky; none where it misses the frame.
std::optional<FigureSegment> Clipped(const ScaledLine& line, const TickScale& xs,
                                     const TickScale& ys) {
  // The line is start + t·direction; low and high narrow to the range of t inside both axis
  // ranges.
  const FigurePoint start = line.Nearest();
  const FigurePoint direction = line.Direction();
  double low = -kInfinity;
  double high = kInfinity;
  const auto limit = [&](double from, double step, double min, double max) {
    // A zero step means the line is parallel to these bounds: it is inside for every t only if its
    // coordinate lies between them, else it misses.
    if (step == 0) return from >= min && from <= max;
    // The t where the line meets each bound, taken as entry and exit whatever the sign of step.
    // Example: from 0, step -1, bounds -2 and 3 give 2 and -3, so t is kept within -3..2.
    const double one = (min - from) / step;
    const double other = (max - from) / step;
    low = std::max(low, std::min(one, other));
    high = std::min(high, std::max(one, other));
    return true;
  };
  // Failing low < high rejects a miss, and also a line that only touches a corner.
  if (!limit(start.x, direction.x, xs.min, xs.max) ||
      !limit(start.y, direction.y, ys.min, ys.max) || !(low < high)) {
    return std::nullopt;
  }
  const auto at = [&](double t) {
    // Clamping keeps rounding from putting an endpoint just outside the frame.
    return FigurePoint{std::clamp(start.x + t * direction.x, xs.min, xs.max),
                       std::clamp(start.y + t * direction.y, ys.min, ys.max)};
  };
  // Runs from entry to exit, so `to` is the exit end where LineLabel places the name.
  return FigureSegment{at(low), at(high), Stroke::kSolid};
}

// Scales as wide as high around the points, so that a line keeps its slope, with a margin of
// half their span; the reason where the points are too far out to draw.
Expected<std::pair<TickScale, TickScale>, std::u16string_view> SquareFrame(
    const std::vector<FigurePoint>& shown) {
  // Within kLargest/4, the span is at most kLargest/2 and the centre at most kLargest/4, so centre
  // ± half stays within 3/4·kLargest.
  for (const FigurePoint& point : shown) {
    if (!AllFinite({point.x, point.y}) || std::fabs(point.x) > kLargest / 4 ||
        std::fabs(point.y) > kLargest / 4) {
      return Unexpected<std::u16string_view>{kOutOfRange};
    }
  }
  // Callers always include the origin, so shown is never empty and the iterators are valid.
  const auto [xLeast, xMost] = std::minmax_element(
      shown.begin(), shown.end(), [](FigurePoint a, FigurePoint b) { return a.x < b.x; });
  const auto [yLeast, yMost] = std::minmax_element(
      shown.begin(), shown.end(), [](FigurePoint a, FigurePoint b) { return a.y < b.y; });
  // Each axis spans twice the larger span around its centre. Example: points (0,0) and (4,2) give
  // half 4 and centre (2,1), so x runs -2..6 and y runs -3..5.
  double half = std::max(xMost->x - xLeast->x, yMost->y - yLeast->y);
  // All points equal, e.g. only the origin, leaves a span of 0, which would give an empty range.
  if (half == 0) half = 1;
  // Halving before adding keeps the sum from overflowing.
  const double xCentre = xLeast->x / 2 + xMost->x / 2;
  const double yCentre = yLeast->y / 2 + yMost->y / 2;
  const auto xs = NiceTicks(xCentre - half, xCentre + half);
  if (!xs) return Unexpected<std::u16string_view>{ReasonFor(xs.error())};
  const auto ys = NiceTicks(yCentre - half, yCentre + half);
  if (!ys) return Unexpected<std::u16string_view>{ReasonFor(ys.error())};
  return std::pair{*xs, *ys};
}

// The label of a line at its end, on the side towards the middle of the frame.
FigureLabel LineLabel(const FigureSegment& segment, std::u16string text, const TickScale& xs,
                      const TickScale& ys) {
  const FigurePoint end = segment.to;
  // Beside and above or below the end, on the side facing the frame's centre, so the name leans
  // inward.
  return {end, std::move(text), end.x > (xs.min + xs.max) / 2 ? Across::kLeftOf : Across::kRightOf,
          end.y > (ys.min + ys.max) / 2 ? Along::kBelow : Along::kAbove, false};
}

}  // namespace

Figure LinearSystemFigure(std::span<const FigureLine> lines, std::optional<FigurePoint> crossing,
                          const ExactPointTexts& exact) {
  // Placeholder shown before anything is solved.
  if (lines.empty()) {
    Figure figure;
    figure.horizontal = {.min = -1, .max = 1, .ticks = {}, .title = u"x", .factor = {}};
    figure.vertical = {.min = -1, .max = 1, .ticks = {}, .title = u"y", .factor = {}};
    figure.labels.push_back(OriginLabel());
    figure.description = u"平面直角坐标系，求解后画出两条直线和它们的交点";
    return figure;
  }
  std::vector<ScaledLine> scaled;
  for (const FigureLine& line : lines) {
    if (!AllFinite({line.x, line.y, line.constant})) return Unmeaningful(kOutOfRange);
    if (line.x == 0 && line.y == 0) return Unmeaningful(kNoLine);
    scaled.push_back(Scaled(line));
    // E.g. x = 1e-300, y = 0, constant 1e10 scales the constant to 1e310, which is infinite.
    if (!std::isfinite(scaled.back().constant)) return Unmeaningful(kOutOfRange);
  }
  // The frame holds the origin and the crossing, or each line's point nearest the origin.
  std::vector<FigurePoint> shown{{0, 0}};
  // Without a crossing (parallel or coinciding lines), each line's nearest point keeps every line
  // near the frame.
  if (crossing) {
    shown.push_back(*crossing);
  } else {
    for (const ScaledLine& line : scaled) shown.push_back(line.Nearest());
  }
  const auto frame = SquareFrame(shown);
  if (!frame) return Unmeaningful(frame.error());
  const TickScale& xs = frame->first;
  const TickScale& ys = frame->second;

  Figure figure;
  figure.equalScale = true;
  figure.horizontal = AxisOver(xs, u"x", true);
  figure.vertical = AxisOver(ys, u"y", true);
  std::u16string marks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::optional<FigureSegment> segment = Clipped(scaled[i], xs, ys);
    // Every line is named in the description, even one that misses the frame.
    if (i > 0) marks += u"与";
    marks += Concat({u"直线", lines[i].mark});
    if (!segment) continue;
    // The second line dashed, so that it still shows where it lies on the first.
    if (i > 0) segment->stroke = Stroke::kDashed;
    figure.segments.push_back(*segment);
    figure.labels.push_back(LineLabel(*segment, lines[i].mark, xs, ys));
  }
  if (crossing) {
    const std::u16string at =
        Coordinates(FigureNumber(crossing->x, exact.x), FigureNumber(crossing->y, exact.y));
    figure.markers.push_back({*crossing, true});
    // The crossing's label goes ahead of the line labels.
    figure.labels.insert(figure.labels.begin(),
                         {*crossing, at, Across::kRightOf, Along::kAbove, true});
    figure.description = Concat({marks, u"相交于", at});
  } else {
    figure.description = Concat({marks, u"没有唯一的交点"});
  }
  figure.labels.push_back(OriginLabel());
  return figure;
}

Figure LinearFunctionFigure(const std::optional<FigureLine>& line,
                            std::span<const FigureMarkedPoint> points) {
  if (!line) {
    Figure figure;
    figure.horizontal = {.min = -1, .max = 1, .ticks = {}, .title = u"x", .factor = {}};
    figure.vertical = {.min = -1, .max = 1, .ticks = {}, .title = u"y", .factor = {}};
    figure.labels.push_back(OriginLabel());
    figure.description = u"平面直角坐标系，求解后画出一次函数的图象";
    return figure;
  }
  // The same checks as for a system, in the same order, before anything is scaled.
  if (!AllFinite({line->x, line->y, line->constant})) return Unmeaningful(kOutOfRange);
  if (line->x == 0 && line->y == 0) return Unmeaningful(kNoLine);
  const ScaledLine scaled = Scaled(*line);
  if (!std::isfinite(scaled.constant)) return Unmeaningful(kOutOfRange);
  // The origin, the line's point nearest it and every marked point.
  std::vector<FigurePoint> shown{{0, 0}, scaled.Nearest()};
  for (const FigureMarkedPoint& point : points) shown.push_back(point.at);
  const auto frame = SquareFrame(shown);
  if (!frame) return Unmeaningful(frame.error());
  const TickScale& xs = frame->first;
  const TickScale& ys = frame->second;

  Figure figure;
  figure.equalScale = true;
  figure.horizontal = AxisOver(xs, u"x", true);
  figure.vertical = AxisOver(ys, u"y", true);
  std::u16string marked;
  for (const FigureMarkedPoint& point : points) {
    figure.markers.push_back({point.at, point.highlighted});
    figure.labels.push_back(
        {point.at, point.text, Across::kRightOf, Along::kAbove, point.highlighted});
    // The first marked point brings in the phrase, and later ones only a separator.
    marked += Concat({marked.empty() ? u"，标出" : u"、", point.text});
  }
  if (const std::optional<FigureSegment> segment = Clipped(scaled, xs, ys)) {
    figure.segments.push_back(*segment);
    figure.labels.push_back(LineLabel(*segment, line->mark, xs, ys));
  }
  figure.labels.push_back(OriginLabel());
  figure.description = Concat({u"直线", line->mark, marked});
  return figure;
}

}  // namespace qingyan
