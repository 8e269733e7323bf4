#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "expected.h"

namespace qingyan {

// The figure of a problem as plain data, in the units of its axes; the ui layer only paints
// it. Every builder below is total: any doubles give either a figure whose coordinates are
// all finite and inside its axes' ranges, or a reason line, in bounded time and size.

struct FigurePoint {
  double x = 0;
  double y = 0;
  friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};

// Highlighted marks the quantity just found.
enum class Stroke { kSolid, kDashed, kHighlighted };

struct FigureSegment {
  FigurePoint from;
  FigurePoint to;
  Stroke stroke = Stroke::kSolid;
};

// A curve through its points in order.
struct FigureCurve {
  std::vector<FigurePoint> points;
  Stroke stroke = Stroke::kSolid;
};

// A dot on a point of interest: a root, the vertex, the solved point.
struct FigureMarker {
  FigurePoint at;
  bool highlighted = false;
};

// Which side of its anchor a label's text lies on, across and along the page.
enum class Across { kLeftOf, kCentred, kRightOf };
enum class Along { kAbove, kCentred, kBelow };

struct FigureLabel {
  FigurePoint anchor;
  std::u16string text;
  Across across = Across::kCentred;
  Along along = Along::kCentred;
  bool highlighted = false;
};

// A bar from 0 to height (below the axis when negative), centred on a value.
struct FigureBar {
  double centre = 0;
  double width = 0;
  double height = 0;
};

// A horizontal bracket over [from, to] at a height, its ends bent down; its text is a label.
struct FigureBracket {
  double from = 0;
  double to = 0;
  double level = 0;
};

struct FigureTick {
  double value = 0;
  std::u16string label;  // in the program's number format
};

struct FigureAxis {
  double min = 0;
  double max = 1;
  std::vector<FigureTick> ticks;
  std::u16string title;  // letter and unit, "V/m^3"
  // "×10⁻⁵" where the tick labels are mantissas of values that small or that large.
  std::u16string factor;
};

struct Figure {
  // Not empty when no drawing can be meaningful: shown in place of the figure.
  std::u16string reason;
  // One sentence that says what the figure shows, for screen readers; the reason, if any.
  std::u16string description;

  // The visible ranges. An axis is drawn only through 0 of the other, with an arrow at its end
  // of larger value. Where the other's range leaves out 0 there is no such line: its ticks stand
  // at the frame's edge and a break mark "//" on the axis there says the values do not start
  // at 0. A shape without axes (the triangle) only uses their ranges.
  FigureAxis horizontal;
  FigureAxis vertical;
  bool axesShown = true;
  // One data unit as long across as up, for a shape to scale.
  bool equalScale = false;

  std::vector<FigureBar> bars;
  std::vector<FigureCurve> curves;
  std::vector<FigureSegment> segments;
  std::vector<FigureBracket> brackets;
  std::vector<FigureMarker> markers;
  // In order of importance: a label that would cover an earlier one moves to another side or
  // away on a leader line; highlighted labels (roots, vertex, solved point) are never left out.
  // Tick labels come after all of these.
  std::vector<FigureLabel> labels;

  [[nodiscard]] bool drawable() const { return reason.empty(); }
};

// Round ticks for an axis: a step of 1, 2 or 5 × 10ⁿ giving about five intervals, and the
// range widened outward to whole steps. Equal ends are widened around their value first.
struct TickScale {
  double min = 0;
  double max = 0;
  double step = 0;
  std::vector<double> values;  // multiples of step from min to max, 0 exactly where it falls
};

enum class ScaleProblem {
  kOutOfRange,  // an end is not finite or beyond ±1e300
  kTooSmall,    // the step would be below 1e-300
  kTooClose,    // the ticks would not differ in 15 significant digits
};

Expected<TickScale, ScaleProblem> NiceTicks(double min, double max);

// A number as a figure labels it: the exact form when it has at most kShortExact characters
// ("-4/3", "(3-√5)/2"), a double that is a decimal of at most 4 significant digits as that
// decimal, and otherwise "≈" with 4 significant digits ("≈1.618", "≈-0.3820"). Beyond
// [10⁻³, 10⁴) an approximation reads "≈1.235×10⁻⁵": four digits of 12345 would print as
// "12350", which reads as exact, and "0.0001235" hides its magnitude in zeros. A short decimal
// keeps its plain form while that has at most kShortExact characters ("50000"), else "1×10⁻⁸".
inline constexpr std::size_t kShortExact = 8;
std::u16string FigureNumber(double value, std::u16string_view exact = {});

// "x=3/2", or "x≈1.618" where the number is approximate.
std::u16string NamedValue(std::u16string_view name, std::u16string_view number);

// A quantity as its axis names it: letter "V", unit "m^3".
struct AxisQuantity {
  std::u16string_view letter;
  std::u16string_view unit;
};

// y = slope · x through the origin: m–V with slope ρ, s–t with slope v, and so on. The solved
// point gets dashed guides to both axes and its values; without a point the figure is the
// empty axes shown before the first solve. The line passes through the point, or has the
// given slope when the point is the origin. slopeLabel is written on the line: "ρ=5kg/m^3".
// The point's values are labelled with their exact forms where the caller knows them.
struct ExactPointTexts {
  std::u16string x;
  std::u16string y;
};

Figure ProportionalityFigure(const AxisQuantity& horizontal, const AxisQuantity& vertical,
                             std::u16string_view slopeLabel, double slope,
                             std::optional<FigurePoint> solved, const ExactPointTexts& exact = {});

// y against x as a formula links them with the other quantities held:
//   y^root = coefficient·x^power + shift,
// power 1, -1, 2 or -2; root 1, 2 (y the square root, not negative) or -1 (y the reciprocal).
// A product's curve has no shift: y = k·xⁿ with n = power/root, a line through the origin
// (n = 1), a hyperbola branch (-1), a parabola branch (2 or 1/2), or a curve (-2, -1/2). A sum's
// is a straight line (root 1), or for a sum of reciprocals (1/R=1/R₁+1/R₂) a curve.
struct PowerLaw {
  int power = 1;
  int root = 1;
  double coefficient = 1;
  double shift = 0;
};

// The curve of the law on the solved point's side of the origin, the point highlighted with
// dashed guides to both axes and its values labelled (with the exact texts where the caller
// gives them), and `held` ("g=9.8N/kg", what the other quantities are) written beside the curve.
// Where the curve rises without bound the view reaches to three times the point's values.
// Without a point, the empty axes shown before the first solve. An axis is titled "G/N", or
// only by its letter where the quantity has no unit.
// A value the student gave for the found quantity, drawn above or below the right one when
// checked: the value and its text ("50").
struct TypedPoint {
  double y = 0;
  std::u16string text;
};

// With a typed point, that point is marked too, plainly, and labelled "所填：50N"; the view holds
// both.
Figure PowerCurveFigure(const AxisQuantity& horizontal, const AxisQuantity& vertical,
                        const PowerLaw& law, std::optional<FigurePoint> solved,
                        std::u16string_view held = {}, const ExactPointTexts& exact = {},
                        const std::optional<TypedPoint>& typed = std::nullopt);

// The right triangle ABC to scale with the right angle at C: legs ac and bc, hypotenuse ab.
enum class TriangleSide { kAc, kBc, kAb };

struct TriangleSideLength {
  double length = 0;
  std::u16string_view text;  // the exact length where known, "2√10"; else the length is shown
};

Figure RightTriangleFigure(const TriangleSideLength& ac, const TriangleSideLength& bc,
                           const TriangleSideLength& ab, std::optional<TriangleSide> found);

// A triangle of the same shape without lengths, for before the first solve.
Figure EmptyTriangleFigure();

// A side or angle of a solved right triangle as the figure writes it ("a=3", "∠A≈22.6°"), and
// whether it was found rather than given.
struct TrianglePartText {
  std::u16string text;
  bool found = false;
};

struct RightTriangleTexts {
  TrianglePartText a;  // BC, opposite A
  TrianglePartText b;  // AC, opposite B
  TrianglePartText c;  // AB, the hypotenuse
  TrianglePartText angleA;
  TrianglePartText angleB;
};

// The right triangle ABC to scale with legs a = BC and b = AC, the right angle at C: every side
// and both acute angles labelled, what was found highlighted.
Figure SolvedRightTriangleFigure(double a, double b, const RightTriangleTexts& texts);

// y = ax² + bx + c over a range that shows the vertex and the roots with margin: the roots,
// the vertex, the y-intercept, the dashed axis of symmetry, or "与x轴没有交点" when D < 0. The
// case follows D = b² - 4ac as the worked solution computes it; the roots are computed without
// the cancellation of the textbook formula. The points are labelled with the exact forms the
// caller gives (empty where unknown); the root texts count only when the figure finds two roots.
struct ExactParabolaTexts {
  std::u16string smallerRoot;
  std::u16string largerRoot;
  std::u16string vertexX;
  std::u16string vertexY;
  std::u16string intercept;  // c
};

Figure ParabolaFigure(double a, double b, double c, const ExactParabolaTexts& exact = {});

// The axes x and y, for before the first solve.
Figure EmptyParabolaFigure();

// A straight line x·x + y·y = constant of a system of equations, and its mark on the figure
// ("①x+y=5").
struct FigureLine {
  double x = 0;
  double y = 0;
  double constant = 0;
  std::u16string mark;
};

// The lines over a range that shows where they cross, or, without a crossing, the points of
// each nearest the origin; each labelled with its mark at its end. The crossing is marked and
// labelled "(2,3)" with the exact texts the caller gives. With no lines, the empty axes. A line
// whose x and y are both 0 is no line: the figure says so.
Figure LinearSystemFigure(std::span<const FigureLine> lines, std::optional<FigurePoint> crossing,
                          const ExactPointTexts& exact = {});

// A point a figure marks with a dot and its text, "(1,3)"; highlighted where it was found.
struct FigureMarkedPoint {
  FigurePoint at;
  std::u16string text;
  bool highlighted = false;
};

// The graph of a linear function: the line (its mark "y=2x+1" at its end) over a range that
// shows the origin and every marked point. Without a line, the empty axes.
Figure LinearFunctionFigure(const std::optional<FigureLine>& line,
                            std::span<const FigureMarkedPoint> points);

// A circle of the radius, centred at O, its radius drawn to the right and labelled; with a
// central angle (degrees, in (0, 360]) the sector's two radii and its arc highlighted and
// labelled, and the angle written at the centre. The texts are the exact lengths the caller
// gives ("r=3", "l=4π").
struct CircleTexts {
  std::u16string radius;
  std::u16string arc;
  std::u16string angle;
};

Figure CircleFigure(double radius, std::optional<double> angle, const CircleTexts& texts);

// One inserted row of the data-analysis table.
struct FrequencyRow {
  double value = 0;
  double frequency = 0;
};

// Frequency against value, equal values (as the program prints them) summed; the weighted mean
// as a dashed line "x￣=…" and the range as a bracket "极差=…" from the smallest value to the
// largest, each when given. With no rows, the empty axes. Many different values are grouped
// into classes of equal round width. The texts are the exact mean and range where known.
struct ExactChartTexts {
  std::u16string mean;
  std::u16string spread;  // the range, or the standard deviation s
};

Figure FrequencyChartFigure(std::span<const FrequencyRow> rows, std::optional<double> mean,
                            std::optional<double> range, const ExactChartTexts& exact = {});

// The values as a frequency chart, their mean x￣ dashed and the spread x￣ ± s as a bracket.
// With no values, the empty axes.
Figure VarianceFigure(std::span<const double> values, double mean, double deviation,
                      const ExactChartTexts& exact = {});

}  // namespace qingyan
