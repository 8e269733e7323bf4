/*
 * Draws the straight line through the origin for a quantity proportional to another, and marks the
 * solved point on it. Without a solved point it returns only titled axes and the origin label. The
 * line's direction is the solved point, or (1, slope) when that point is the origin. Each axis is
 * a nice tick range around the origin and the overshot direction. The segment then runs from the
 * origin to the first edge of the view that it meets.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {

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
  // At least one component is nonzero, because the origin is replaced by (1, slope). For direction
  // (2, 6) with xs.max 3 and ys.max 8, the reach is min(1.5, 1.33), which is 1.33, so the line
  // ends at (2.67, 8) on the top edge.
  if (direction.x != 0) reach = std::min(reach, (direction.x > 0 ? xs.max : xs.min) / direction.x);
  if (direction.y != 0) reach = std::min(reach, (direction.y > 0 ? ys.max : ys.min) / direction.y);
  // The clamps keep the end inside the frame if rounding carries the product past an edge.
  const FigurePoint end{std::clamp(reach * direction.x, xs.min, xs.max),
                        std::clamp(reach * direction.y, ys.min, ys.max)};
  figure.segments.push_back({{0, 0}, end, Stroke::kSolid});
  // MarkSolvedPoint returns the coordinate texts that the description reuses.
  const auto [x, y] = MarkSolvedPoint(figure, point, exact);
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

}  // namespace qingyan
