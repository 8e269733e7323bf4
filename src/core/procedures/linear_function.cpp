/*
 * Solves y=kx+b from two typed points or from typed k and b. SolveLinearFunction requires exactly
 * one complete group. ReadGroup reads that group as exact rationals, and k and b are derived when
 * points were given. Describe then adds the function, its axis crossings and how y changes.
 * RightSide, Point and AnswerLine write every number in one Style. The Style is chosen from
 * whether any typed box of the group has a decimal point. The result carries solution lines, an
 * exact line, a note, and a figure marking the given points plus the crossings not already among
 * them.
 */
#include "linear_function.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_number.h"
#include "core/number_text.h"
#include "core/procedures/coefficient_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// Order is x1, y1, x2, y2, so the points read from this group are indexed p[0] to p[3] below.
constexpr std::array<QuantityId, 4> kPoints = {"pointX1", "pointY1", "pointX2", "pointY2"};
// k then b, so the coefficients read from this group are k at index 0 and b at index 1.
constexpr std::array<QuantityId, 2> kCoefficients = {"slopeK", "interceptB"};

constexpr std::u16string_view kNothing = u"请填写两个点的坐标，或者填写k和b！";
constexpr std::u16string_view kBothGroups = u"两个点的坐标和k、b只能填写其中一组！";
constexpr std::u16string_view kPointsIncomplete = u"请把两个点的坐标都填写完整！";
constexpr std::u16string_view kCoefficientsIncomplete = u"请把k和b都填写上！";
constexpr std::u16string_view kSamePoint = u"两个点重合，不能确定一条直线！";
constexpr std::u16string_view kVertical =
    u"两个点的横坐标相同，过这两点的直线垂直于x轴，它不是函数的图象！";

// The right side of y=kx+b: "2x+1", "-1/3x+1", "x-4", "5", "0".
std::u16string RightSide(const mpq_class& k, const mpq_class& b, Style style) {
  // The "+" before b is added only when an x term is already present. So k=0 and b=5 gives "5",
  // and an empty side at the end means both k and b are zero.
  std::u16string side = Term(k, u"x", true, style);
  if (sgn(b) < 0) {
    // A negative b is written as "-" and its absolute value, so k=1, b=-4 gives "x-4" and never
    // "x+-4".
    side += Concat({u"-", Written(abs(b), style)});
  } else if (sgn(b) > 0) {
    side += Concat({side.empty() ? u"" : u"+", Written(b, style)});
  }
  return side.empty() ? u"0" : side;
}

std::u16string Point(const mpq_class& x, const mpq_class& y, Style style) {
  return Concat({u"(", Written(x, style), u",", Written(y, style), u")"});
}

// "k=-1/3≈-0.333333333333333": the decimal beside a value that has no short exact decimal.
std::u16string AnswerLine(std::u16string_view letter, const mpq_class& value, Style style) {
  std::u16string line = Concat({letter, u"=", Written(value, style)});
  const std::u16string decimal = FormatRounded(value);
  // The "≈" part is added only when the rounded decimal differs from the exact text. For k=-1/3
  // this gives "k=-1/3≈-0.333333333333333".
  if (decimal != FormatExact(value)) line += Concat({u"≈", decimal});
  return line;
}

bool HasDecimalPoint(std::u16string_view typed) {
  // Both the ASCII "." and the full-width "．" count, so either one switches the output to
  // decimals.
  return typed.find_first_of(u".．") != std::u16string_view::npos;
}

// The typed numbers of a group, exactly, after the same checks as every calculator's boxes.
template <std::size_t N>
Expected<std::array<mpq_class, N>, Failure> ReadGroup(const InputTexts& inputs,
                                                      const std::array<QuantityId, N>& boxes) {
  std::array<mpq_class, N> values;
  // Boxes are checked in array order, and the first failure is the one returned. ReadNumber's
  // checks run before the exact re-read of the same text.
  for (std::size_t i = 0; i < N; ++i) {
    const Operand number = ReadNumber(inputs, boxes[i]);
    if (!number.ok()) return Unexpected<Failure>{number.failure()};
    const auto exact = ExactFromText(inputs.Text(boxes[i]));
    // A number with more digits than can be read exactly.
    if (!exact) return Unexpected<Failure>{{prompts::kOutOfRange, boxes[i]}};
    values[i] = *exact;
  }
  return values;
}

// The lines from y=… on: the function, its crossings with the axes and how y changes.
struct Described {
  // These lines are appended after the solution's own lines, starting with the analytic form.
  std::vector<std::u16string> lines;
  std::u16string exact;  // the crossings, as the panel's exact line ends
  // Marked on the figure with their exact text. The caller drops any crossing whose text equals a
  // given point.
  std::vector<FigureMarkedPoint> crossings;
};

Described Describe(const mpq_class& k, const mpq_class& b, Style style) {
  const std::u16string function = Concat({u"y=", RightSide(k, b, style)});
  Described described;
  std::vector<std::u16string>& lines = described.lines;
  // Built before branching because both the k=0 case and the k≠0 case report the y-axis crossing.
  const std::u16string onY = Point(0, b, style);
  // With k=0 there is no root to find, and the division by k below is never reached. Only the
  // y-axis crossing is marked, even when b=0 makes the line the x axis.
  if (sgn(k) == 0) {
    lines.push_back(Concat({u"所以函数的解析式为", function}));
    if (sgn(b) == 0) {
      lines.push_back(Concat({u"k为0，", function, u"不是一次函数，它的图象就是x轴"}));
      described.exact = u"图象是x轴";
    } else {
      lines.push_back(Concat({u"k为0，", function,
                              u"不是一次函数，它的图象是平行于x轴的直线，"
                              u"与x轴没有交点，与y轴交于",
                              onY}));
      described.exact = Concat({u"与x轴没有交点，与y轴交于", onY});
    }
    lines.emplace_back(u"y的值不随x的变化而变化");
    described.crossings.push_back({{0, ToDouble(b)}, onY, true});
    return described;
  }
  lines.push_back(Concat({u"所以一次函数的解析式为", function}));
  // k is nonzero here. For y=2x+1 the root is -1/2, giving the crossing "(-1/2,0)".
  const mpq_class root = -b / k;
  const std::u16string onX = Point(root, 0, style);
  lines.push_back(
      Concat({u"当y=0时，", RightSide(k, b, style), u"=0，解得", AnswerLine(u"x", root, style)}));
  lines.push_back(Concat({u"当x=0时，y=", Written(b, style)}));
  // With b=0 the root is also 0, so both crossings are the origin and only one point is marked.
  if (sgn(b) == 0) {
    lines.emplace_back(u"所以直线经过原点(0,0)");
    described.exact = u"经过原点(0,0)";
    described.crossings.push_back({{0, 0}, u"(0,0)", true});
  } else {
    const std::u16string crossings = Concat({u"与x轴交于", onX, u"，与y轴交于", onY});
    lines.push_back(Concat({u"所以直线", crossings}));
    described.exact = crossings;
    described.crossings.push_back({{ToDouble(root), 0}, onX, true});
    described.crossings.push_back({{0, ToDouble(b)}, onY, true});
  }
  // k is nonzero on this path, so only these two cases remain.
  lines.emplace_back(sgn(k) > 0 ? u"因为k>0，所以y随x的增大而增大"
                                : u"因为k<0，所以y随x的增大而减小");
  return described;
}

}  // namespace

Outcome SolveLinearFunction(const InputTexts& inputs) {
  const auto blank = [&inputs](QuantityId box) { return IsBlankField(inputs.Text(box)); };
  const auto firstBlank = [&](auto boxes) {
    // Dereferences the match without checking for end. It is called only after any_of has found a
    // blank; likewise firstFilled is called only when its group has a filled box.
    return *std::find_if(boxes.begin(), boxes.end(), blank);
  };
  const auto firstFilled = [&](auto boxes) {
    return *std::find_if_not(boxes.begin(), boxes.end(), blank);
  };
  const bool anyPoint = !std::all_of(kPoints.begin(), kPoints.end(), blank);
  const bool anyCoefficient = !std::all_of(kCoefficients.begin(), kCoefficients.end(), blank);
  // Touching both groups is refused, and the message points at the first filled coefficient box.
  if (anyPoint && anyCoefficient) {
    return Unexpected<Failure>{{kBothGroups, firstFilled(kCoefficients)}};
  }
  if (!anyPoint && !anyCoefficient) return Unexpected<Failure>{{kNothing, kPoints[0]}};
  // A partly filled group is refused at its first blank box, before any number in it is read.
  if (anyPoint && std::any_of(kPoints.begin(), kPoints.end(), blank)) {
    return Unexpected<Failure>{{kPointsIncomplete, firstBlank(kPoints)}};
  }
  if (anyCoefficient && std::any_of(kCoefficients.begin(), kCoefficients.end(), blank)) {
    return Unexpected<Failure>{{kCoefficientsIncomplete, firstBlank(kCoefficients)}};
  }
  const auto decimals = [&inputs](auto boxes) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&inputs](QuantityId box) { return HasDecimalPoint(inputs.Text(box)); });
  };

  Solution solution;
  mpq_class k;
  mpq_class b;
  // Replaced below by the chosen group's own decimal check.
  Style style = Style::kFractions;
  std::vector<FigureMarkedPoint> marked;
  std::u16string exactLine = u"精确值：";
  if (anyPoint) {
    const auto read = ReadGroup(inputs, kPoints);
    if (!read) return Unexpected<Failure>{read.error()};
    const std::array<mpq_class, 4>& p = *read;
    // A repeated point also shares its x, so this test must come before the vertical test to get
    // the right message. Both messages point at the second point's x box.
    if (p[0] == p[2] && p[1] == p[3]) return Unexpected<Failure>{{kSamePoint, kPoints[2]}};
    if (p[0] == p[2]) return Unexpected<Failure>{{kVertical, kPoints[2]}};
    style = decimals(kPoints) ? Style::kDecimals : Style::kFractions;
    // x1≠x2 holds here, so the divisor is nonzero. Points (0,1) and (3,0) give k=(0-1)/(3-0)=-1/3
    // and b=1-(-1/3)·0=1, so y=-1/3x+1.
    k = (p[3] - p[1]) / (p[2] - p[0]);
    b = p[1] - k * p[0];
    const std::u16string first = Point(p[0], p[1], style);
    const std::u16string second = Point(p[2], p[3], style);
    // x·k+b=y for each point.
    const auto equation = [style](const mpq_class& x, const mpq_class& y) {
      // When x is 0 the k term is empty, so point (0,1) gives "b=1" with no leading "+".
      const std::u16string term = Term(x, u"k", true, style);
      return Concat({term, term.empty() ? u"b=" : u"+b=", Written(y, style)});
    };
    solution.lines = {u"设一次函数的解析式为y=kx+b",
                      Concat({u"把", first, u"，", second, u"代入y=kx+b，得"}),
                      equation(p[0], p[1]),
                      equation(p[2], p[3]),
                      u"解得",
                      AnswerLine(u"k", k, style),
                      AnswerLine(u"b", b, style)};
    solution.problem = Concat({u"一次函数：经过点", first, u"和", second});
    // Only the points path states k and b here; with k and b typed in, the exact line holds just
    // the crossings.
    exactLine += Concat({u"k=", Written(k, style), u"，b=", Written(b, style), u"，"});
    marked.push_back({{ToDouble(p[0]), ToDouble(p[1])}, first, false});
    marked.push_back({{ToDouble(p[2]), ToDouble(p[3])}, second, false});
  } else {
    const auto read = ReadGroup(inputs, kCoefficients);
    if (!read) return Unexpected<Failure>{read.error()};
    k = (*read)[0];
    b = (*read)[1];
    style = decimals(kCoefficients) ? Style::kDecimals : Style::kFractions;
    solution.lines = {Concat({kGiven, u"k=", Written(k, style), u"，b=", Written(b, style)})};
    solution.problem = Concat({u"一次函数：k=", Written(k, style), u"，b=", Written(b, style)});
  }
  Described described = Describe(k, b, style);
  for (std::u16string& line : described.lines) solution.lines.push_back(std::move(line));
  solution.exactLine = exactLine + described.exact;
  const std::u16string function = Concat({u"y=", RightSide(k, b, style)});
  solution.notes.push_back(Concat({u"解析式：", function}));
  // The given points first, then the crossings that are not among them.
  for (FigureMarkedPoint& crossing : described.crossings) {
    const bool given = std::any_of(marked.begin(), marked.end(), [&crossing](const auto& point) {
      return point.text == crossing.text;
    });
    if (!given) marked.push_back(std::move(crossing));
  }
  // The line y=kx+b is passed as -k·x + 1·y = b. This is the same x, y, constant order the system
  // figure uses for each ax+by=c.
  solution.figure =
      LinearFunctionFigure(FigureLine{-ToDouble(k), 1, ToDouble(b), function}, marked);
  return solution;
}

// No line and no marked points.
Figure EmptyLinearFunctionFigure() {
  return LinearFunctionFigure(std::nullopt, {});
}

}  // namespace qingyan
