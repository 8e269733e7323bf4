/*
 * Draws right triangle ABC with the right angle at C, from three side lengths, from two solved
 * legs with angle labels, or as an empty placeholder. The public functions validate their numbers
 * and return Unmeaningful with a reason. TriangleShape then lays out the points, sides,
 * right-angle mark and labels in a fixed order. SolvedRightTriangleFigure relies on that order to
 * highlight found parts by index.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {

namespace {

// A triangle whose legs differ more than this cannot be drawn to scale and read.
constexpr double kMostUnevenLegs = 1000;

constexpr std::u16string_view kSideNotPositive = u"无法作图：边长必须大于0";
constexpr std::u16string_view kNotRightTriangle = u"无法作图：三边不构成直角三角形";
constexpr std::u16string_view kLegsTooUneven = u"无法作图：两条直角边相差太悬殊";

}  // namespace

namespace {

// Texts for the three sides, in the order TriangleShape draws them.
struct SideLabels {
  std::u16string ac;
  std::u16string bc;
  std::u16string ab;
};

// C at the origin, B along the horizontal axis and A up the vertical one.
Figure TriangleShape(double ac, double bc, const SideLabels& labels,
                     std::optional<TriangleSide> found) {
  // Axes are hidden and the scale kept equal, so the legs keep their true ratio.
  Figure figure;
  figure.axesShown = false;
  figure.equalScale = true;
  figure.horizontal.max = bc;
  figure.vertical.max = ac;
  const FigurePoint a{0, ac};
  const FigurePoint b{bc, 0};
  const FigurePoint c{0, 0};
  const auto stroke = [&](TriangleSide side) {
    // Only the found side is highlighted; with no found side, none is.
    return found == side ? Stroke::kHighlighted : Stroke::kSolid;
  };
  // AC, BC, AB become segments and labels 0, 1 and 2, indices SolvedRightTriangleFigure uses.
  figure.segments.push_back({a, c, stroke(TriangleSide::kAc)});
  figure.segments.push_back({b, c, stroke(TriangleSide::kBc)});
  figure.segments.push_back({a, b, stroke(TriangleSide::kAb)});
  // The right-angle square has 12% of the shorter leg as its side; legs 3 and 4 give 0.36. Its two
  // outer edges are drawn from the axes.
  const double mark = 0.12 * std::min(ac, bc);
  figure.segments.push_back({{mark, 0}, {mark, mark}, Stroke::kSolid});
  figure.segments.push_back({{mark, mark}, {0, mark}, Stroke::kSolid});

  figure.labels.push_back(
      {{0, ac / 2}, labels.ac, Across::kLeftOf, Along::kCentred, found == TriangleSide::kAc});
  figure.labels.push_back(
      {{bc / 2, 0}, labels.bc, Across::kCentred, Along::kBelow, found == TriangleSide::kBc});
  // The hypotenuse's label sits at its midpoint.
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
  // Reached only by a value outside the three enumerators.
  return u"ab";
}

std::u16string SideLabel(std::u16string_view name, const TriangleSideLength& side) {
  return NamedValue(name, FigureNumber(side.length, side.text));
}

}  // namespace

Figure RightTriangleFigure(const TriangleSideLength& ac, const TriangleSideLength& bc,
                           const TriangleSideLength& ab, std::optional<TriangleSide> found) {
  // Checks run in order: finite, positive, not too small, not too large, then right-angled.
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
  // Legs 1 and 2000 give 2000, over the limit of 1000, so the triangle is refused.
  const double legRatio = std::max(ac.length, bc.length) / std::min(ac.length, bc.length);
  if (legRatio > kMostUnevenLegs) return Unmeaningful(kLegsTooUneven);

  const SideLabels labels{SideLabel(u"ac", ac), SideLabel(u"bc", bc), SideLabel(u"ab", ab)};
  Figure figure = TriangleShape(ac.length, bc.length, labels, found);
  figure.description =
      Concat({u"直角三角形ABC，直角在C，", labels.ac, u"，", labels.bc, u"，", labels.ab});
  if (found) figure.description += Concat({u"，所求的边是", SideName(*found)});
  return figure;
}

Figure SolvedRightTriangleFigure(double a, double b, const RightTriangleTexts& texts) {
  if (!AllFinite({a, b})) return Unmeaningful(kOutOfRange);
  if (!(a > 0 && b > 0)) return Unmeaningful(kSideNotPositive);
  if (std::min(a, b) < kSmallestStep) return Unmeaningful(kTooSmall);
  // The hypotenuse is at most √2 times the longer leg, so it stays below kLargest.
  if (std::max(a, b) > kLargest / 2) return Unmeaningful(kOutOfRange);
  if (std::max(a, b) / std::min(a, b) > kMostUnevenLegs) return Unmeaningful(kLegsTooUneven);
  // a becomes BC along the horizontal axis and b becomes AC up the vertical one.
  Figure figure = TriangleShape(b, a, {texts.b.text, texts.a.text, texts.c.text}, std::nullopt);
  // TriangleShape draws and labels AC, BC, AB first, in that order.
  const std::array<const TrianglePartText*, 3> sides = {&texts.b, &texts.a, &texts.c};
  for (std::size_t i = 0; i < sides.size(); ++i) {
    if (!sides[i]->found) continue;
    figure.segments[i].stroke = Stroke::kHighlighted;
    figure.labels[i].highlighted = true;
  }
  // Each angle inside the triangle near its vertex: A at (0, b), B at (a, 0).
  figure.labels.push_back({{0.12 * a, 0.75 * b},
                           texts.angleA.text,
                           Across::kRightOf,
                           Along::kCentred,
                           texts.angleA.found});
  figure.labels.push_back({{0.7 * a, 0.08 * b},
                           texts.angleB.text,
                           Across::kCentred,
                           Along::kAbove,
                           texts.angleB.found});
  std::u16string found;
  for (const TrianglePartText* part :
       {&texts.a, &texts.b, &texts.c, &texts.angleA, &texts.angleB}) {
    // Lists found parts as a, b, c, angle A, angle B; the first brings in the phrase.
    if (part->found) found += Concat({found.empty() ? u"，求出" : u"、", part->text});
  }
  figure.description =
      Concat({u"直角三角形ABC，∠C=90°，", texts.a.text, u"，", texts.b.text, u"，", texts.c.text,
              u"，", texts.angleA.text, u"，", texts.angleB.text, found});
  return figure;
}

Figure EmptyTriangleFigure() {
  // Legs AC = 3 and BC = 4 make hypotenuse 5, with bare side names as labels.
  Figure figure = TriangleShape(3, 4, {u"ac", u"bc", u"ab"}, std::nullopt);
  figure.description = u"直角三角形ABC，直角在C，求解后标出三边的长";
  return figure;
}

}  // namespace qingyan
