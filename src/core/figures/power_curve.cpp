#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kNoSuchLaw = u"无法作图：没有这样的关系";
// Where the curve rises without bound the view reaches this many times the point's values:
// a hyperbola branch is seen from x₀/3 to 3x₀.
constexpr double kBranchReach = 3;
// Samples of such a curve, denser near its asymptote than kCurveSamples would be.
constexpr int kBranchSamples = 4 * kCurveSamples;
constexpr int kHalvings = 64;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool Valid(const PowerLaw& law) {
  const bool power = law.power == 1 || law.power == -1 || law.power == 2 || law.power == -2;
  const bool root = law.root == 1 || law.root == 2 || law.root == -1;
  return power && root;
}

// k·xᵖ + c; not a number where xᵖ has none.
double Base(const PowerLaw& law, double x) {
  if (law.power < 0 && x == 0) return kNaN;
  double raised = x;
  if (law.power == 2 || law.power == -2) raised = x * x;
  if (law.power < 0) raised = 1 / raised;
  return law.coefficient * raised + law.shift;
}

// y at x; not a number outside the curve's domain or at a pole.
double Evaluate(const PowerLaw& law, double x) {
  const double base = Base(law, x);
  if (law.root == 2) return base >= 0 ? std::sqrt(base) : kNaN;
  if (law.root == -1) return base != 0 ? 1 / base : kNaN;
  return base;
}

// Whether y rises without bound on the point's side: a negative power, or a reciprocal's pole.
bool Unbounded(const PowerLaw& law) {
  return law.root == -1 || law.power < 0;
}

std::u16string Title(const AxisQuantity& quantity) {
  if (quantity.unit.empty()) return std::u16string(quantity.letter);
  // A unit that is a quotient itself stands in parentheses after the slash: ρ/(g/cm³).
  if (quantity.unit.find(u'/') != std::u16string_view::npos) {
    return Concat({quantity.letter, u"/(", quantity.unit, u")"});
  }
  return AxisTitle(quantity);
}

// "过原点的直线，G与m成正比".
std::u16string Shape(const PowerLaw& law, std::u16string_view y, std::u16string_view x) {
  if (law.coefficient == 0) return u"平行于横轴的直线";
  if (law.root == -1) return u"曲线";
  if (law.shift != 0) return law.power == 1 && law.root == 1 ? u"直线" : u"曲线";
  // Twice n = power / root: the square root of x² is a line again.
  switch (2 * law.power / law.root) {
    case 2:
      return Concat({u"过原点的直线，", y, u"与", x, u"成正比"});
    case -2:
      return Concat({u"双曲线的一支，", y, u"与", x, u"成反比"});
    case 4:
      return Concat({u"抛物线的一支，", y, u"与", x, u"²成正比"});
    case 1:
      return Concat({u"抛物线的一支，", y, u"与√", x, u"成正比"});
    case -4:
      return Concat({u"曲线，", y, u"与", x, u"²成反比"});
    default:
      return Concat({u"曲线，", y, u"与√", x, u"成反比"});
  }
}

// The pieces of the curve inside the view, each ending where the curve leaves it.
std::vector<FigureCurve> Pieces(const PowerLaw& law, const TickScale& xs, const TickScale& ys,
                                int samples) {
  const auto inView = [&](double x) {
    const double y = Evaluate(law, x);
    return std::isfinite(y) && y >= ys.min && y <= ys.max;
  };
  // The last point inside the view from an inside x towards an outside one, found by halving.
  const auto edge = [&](double inside, double outside) {
    for (int i = 0; i < kHalvings; ++i) {
      const double middle = inside + (outside - inside) / 2;
      if (middle == inside || middle == outside) break;
      (inView(middle) ? inside : outside) = middle;
    }
    return FigurePoint{inside, Evaluate(law, inside)};
  };
  // A reciprocal's pole between two samples: where k·xᵖ + c changes its sign.
  const auto pole = [&](double from, double to) {
    const bool negative = Base(law, from) < 0;
    for (int i = 0; i < kHalvings; ++i) {
      const double middle = from + (to - from) / 2;
      if (middle == from || middle == to) break;
      ((Base(law, middle) < 0) == negative ? from : to) = middle;
    }
    return to;
  };
  std::vector<FigureCurve> pieces;
  FigureCurve piece;
  const auto close = [&] {
    if (piece.points.size() >= 2) pieces.push_back(std::move(piece));
    piece = FigureCurve{};
  };
  double previous = xs.min;
  for (int i = 0; i < samples; ++i) {
    const double x = i == samples - 1 ? xs.max : xs.min + (xs.max - xs.min) * i / (samples - 1);
    const bool inside = inView(x);
    if (i > 0 && law.root == -1 && !piece.points.empty() && inside) {
      const double before = Base(law, previous);
      const double now = Base(law, x);
      if ((before < 0) != (now < 0)) {
        const double at = pole(previous, x);
        piece.points.push_back(edge(previous, at));
        close();
        piece.points.push_back(edge(x, at));
      }
    }
    if (inside) {
      if (piece.points.empty() && i > 0) piece.points.push_back(edge(x, previous));
      piece.points.push_back({x, Evaluate(law, x)});
    } else if (!piece.points.empty()) {
      piece.points.push_back(edge(previous, x));
      close();
    }
    previous = x;
  }
  close();
  return pieces;
}

}  // namespace

Figure PowerCurveFigure(const AxisQuantity& horizontal, const AxisQuantity& vertical,
                        const PowerLaw& law, std::optional<FigurePoint> solved,
                        std::u16string_view held, const ExactPointTexts& exact,
                        const std::optional<TypedPoint>& typed) {
  const std::u16string relation = Concat({vertical.letter, u"-", horizontal.letter});
  if (!solved) {
    Figure figure;
    figure.horizontal.title = Title(horizontal);
    figure.vertical.title = Title(vertical);
    figure.labels.push_back(OriginLabel());
    figure.description = Concat({relation, u"图像的坐标轴，求解后画出图像"});
    return figure;
  }
  const FigurePoint point = *solved;
  if (!AllFinite({point.x, point.y, law.coefficient, law.shift})) return Unmeaningful(kOutOfRange);
  if (typed && !AllFinite({typed->y})) return Unmeaningful(kOutOfRange);
  if (!Valid(law)) return Unmeaningful(kNoSuchLaw);
  const bool unbounded = Unbounded(law);
  const bool branch = unbounded && law.root != -1 && law.shift == 0;
  const auto [xLow, xHigh] = RangeWithOrigin((branch ? kBranchReach : kOvershoot) * point.x);
  const auto xsScale = NiceTicks(xLow, xHigh);
  if (!xsScale) return Unmeaningful(ReasonFor(xsScale.error()));
  const TickScale& xs = *xsScale;

  // The point with margin, and the curve over the view as far as it stays near the point.
  const int samples = unbounded ? kBranchSamples : kCurveSamples;
  std::vector<double> ys;
  ys.reserve(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    ys.push_back(Evaluate(law, xs.min + (xs.max - xs.min) * i / (samples - 1)));
  }
  double cap = kLargest;
  if (unbounded) {
    double scale = std::fabs(point.y);
    for (int i = samples / 2; scale == 0 && i < samples; ++i) {
      if (std::isfinite(ys[static_cast<std::size_t>(i)])) {
        scale = std::max(scale, std::fabs(ys[static_cast<std::size_t>(i)]));
      }
    }
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    cap = std::min(cap, kBranchReach * scale);
  }
  auto [yLow, yHigh] = RangeWithOrigin(kOvershoot * point.y);
  if (typed) {
    const auto [typedLow, typedHigh] = RangeWithOrigin(kOvershoot * typed->y);
    yLow = std::min(yLow, typedLow);
    yHigh = std::max(yHigh, typedHigh);
  }
  for (const double y : ys) {
    if (std::isfinite(y) && std::fabs(y) <= cap) {
      yLow = std::min(yLow, y);
      yHigh = std::max(yHigh, y);
    }
  }
  const auto ysScale = NiceTicks(yLow, yHigh);
  if (!ysScale) return Unmeaningful(ReasonFor(ysScale.error()));

  Figure figure;
  figure.horizontal = AxisOver(xs, Title(horizontal), true);
  figure.vertical = AxisOver(*ysScale, Title(vertical), true);
  figure.curves = Pieces(law, xs, *ysScale, samples);
  const auto [x, y] = MarkSolvedPoint(figure, point, exact);
  if (!held.empty() && !figure.curves.empty()) {
    // Beside the middle of the longest piece.
    const auto longest = std::max_element(figure.curves.begin(), figure.curves.end(),
                                          [](const FigureCurve& a, const FigureCurve& b) {
                                            return a.points.size() < b.points.size();
                                          });
    figure.labels.push_back({.anchor = longest->points[longest->points.size() / 2],
                             .text = std::u16string(held),
                             .across = Across::kRightOf,
                             .along = Along::kBelow,
                             .highlighted = false});
  }
  figure.labels.push_back(OriginLabel());
  figure.description =
      Concat({relation, u"图像是", Shape(law, vertical.letter, horizontal.letter),
              held.empty() ? u"" : u"，", held, u"，图中标出", NamedValue(horizontal.letter, x),
              horizontal.unit, u"时", NamedValue(vertical.letter, y), vertical.unit});
  if (typed) {
    const std::u16string text = Concat({u"所填：", typed->text, vertical.unit});
    const FigurePoint at{point.x, typed->y};
    figure.markers.push_back({at, false});
    figure.labels.push_back({.anchor = at,
                             .text = text,
                             .across = Across::kLeftOf,
                             .along = Along::kCentred,
                             .highlighted = false});
    figure.description += Concat({u"，及", text});
  }
  return figure;
}

}  // namespace qingyan
