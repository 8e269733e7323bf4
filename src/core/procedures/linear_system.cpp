/*
 * Solves a two-unknown linear system exactly and writes the matching elimination steps.
 * SolveLinearSystem checks and reads the six boxes into two LinearEquation values. Work takes the
 * numbers from SolveExactly and writes elimination lines that lead to those same numbers.
 * DeterminantNote, SolutionExactLine and SystemFigure each present the same SystemSolution. A
 * single Style is chosen from the typed text and passed to every text helper, so all output is
 * fractions or all is decimals.
 */
#include "linear_system.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_number.h"
#include "core/number_text.h"
#include "core/procedures/coefficient_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// Widens each char one to one, which suits the ASCII digit and minus strings GMP's get_str
// produces.
std::u16string FromAscii(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

// Indices 0–2 are equation ①'s x, y and constant; indices 3–5 are equation ②'s.
constexpr std::array<QuantityId, 6> kNumbers = {"xCoefficient1", "yCoefficient1", "constant1",
                                                "xCoefficient2", "yCoefficient2", "constant2"};

constexpr std::u16string_view kBlank = u"请输入方程组的各项系数和常数项！若没有则填入0";
constexpr std::u16string_view kFirstHasNoUnknown = u"方程①中x和y的系数不能都为0！";
constexpr std::u16string_view kSecondHasNoUnknown = u"方程②中x和y的系数不能都为0！";

// Equation index 0 or 1 maps to its mark. The mark is used in step text and in the figure's line
// labels.
constexpr std::array<std::u16string_view, 2> kMarks = {u"①", u"②"};

// "x+y=5", "2x-y=1", "y=3", "0=0".
std::u16string EquationText(const mpq_class& x, const mpq_class& y, const mpq_class& constant,
                            Style style) {
  const std::u16string xTerm = Term(x, u"x", true, style);
  // When the x term is empty, the y term is written as the leading term, so no "+" appears. With
  // both empty the left side becomes "0": x=0, y=1, c=3 gives "y=3", and all zeros give "0=0".
  const std::u16string yTerm = Term(y, u"y", xTerm.empty(), style);
  const bool none = xTerm.empty() && yTerm.empty();
  return Concat({xTerm, yTerm, none ? u"0" : u"", u"=", Written(constant, style)});
}

std::u16string EquationText(const LinearEquation& equation, Style style) {
  return EquationText(equation.x, equation.y, equation.constant, style);
}

// "①", "①×2".
std::u16string Multiple(std::size_t equation, const mpz_class& factor) {
  // A factor of 1 is omitted, so this gives "①" rather than "①×1".
  return Concat({kMarks[equation], factor == 1 ? u"" : u"×",
                 factor == 1 ? u"" : FromAscii(factor.get_str())});
}

// The two equations multiplied so that the coefficients of the unknown to eliminate have equal
// sizes, then added or subtracted: the smallest whole multipliers m₁, m₂ with
// m₁|u₁| = m₂|u₂|, and a sum where the signs differ.
struct Elimination {
  // Multiplier for ①.
  mpz_class first;
  // Multiplier for ②.
  mpz_class second;
  // True when the coefficients' signs differ, so adding the scaled equations cancels the unknown.
  bool adds = false;

  [[nodiscard]] std::u16string Text() const {
    return Concat({Multiple(0, first), adds ? u"+" : u"-", Multiple(1, second)});
  }
  [[nodiscard]] mpq_class Combined(const mpq_class& one, const mpq_class& two) const {
    // Applies the same multipliers and sign to one number from each equation. It is used on the
    // coefficient that remains and on the constants.
    return adds ? mpq_class(first * one + second * two) : mpq_class(first * one - second * two);
  }
};

// Both arguments must be nonzero; the callers guarantee this. The ratio is in lowest terms, so its
// numerator and denominator are the smallest multipliers. Example: one=2, two=-3 gives ratio 3/2,
// so first=3 and second=2. The signs differ, so the equations are added: 3·2+2·(-3)=0.
Elimination Eliminating(const mpq_class& one, const mpq_class& two) {
  const mpq_class ratio = abs(two) / abs(one);
  return {ratio.get_num(), ratio.get_den(), sgn(one) != sgn(two)};
}

// The lines that end an elimination which left no unknown: "…得0=-1" and what it means.
std::vector<std::u16string> NoUnknownLeft(const Elimination& elimination, const mpq_class& constant,
                                          Style style) {
  // A zero constant leaves "0=0", which always holds. Any other constant gives a false equation.
  const bool holds = sgn(constant) == 0;
  return {Concat({elimination.Text(), u"得0=", Written(constant, style)}),
          holds ? u"这个等式恒成立，所以原方程组有无数个解" : u"这个等式不成立，所以原方程组无解"};
}

// "把x=2代入①得2+y=5", then "解得y=3".
std::vector<std::u16string> SubstitutionLines(std::size_t into, const LinearEquation& equation,
                                              const mpq_class& x, Style style) {
  // x's share of the left side. When it is 0 the left side starts with the y term instead. With
  // x=2 in x+y=5 this gives "把x=2代入①得2+y=5", then y=(5-2)/1=3.
  const mpq_class known = equation.x * x;
  std::u16string left = sgn(known) == 0 ? u"" : Written(known, style);
  left += Term(equation.y, u"y", left.empty(), style);
  // equation.y is nonzero, because the caller substitutes only into an equation that holds y.
  const mpq_class y = (equation.constant - known) / equation.y;
  return {Concat({u"把x=", Written(x, style), u"代入", kMarks[into], u"得", left, u"=",
                  Written(equation.constant, style)}),
          Concat({u"解得y=", Written(y, style)})};
}

// "x=1/3≈0.333333333333333": the decimal beside a value that has no short exact decimal.
std::u16string AnswerLine(std::u16string_view letter, const mpq_class& value, Style style) {
  std::u16string line = Concat({letter, u"=", Written(value, style)});
  const std::u16string decimal = FormatRounded(value);
  // The "≈" part is shown only when rounding changed the exact decimal text.
  if (decimal != FormatExact(value)) line += Concat({u"≈", decimal});
  return line;
}

struct WorkedSolution {
  SystemSolution solution;
  std::vector<std::u16string> lines;
};

WorkedSolution Work(const std::array<LinearEquation, 2>& equations, Style style) {
  // Named references, not a structured binding, so that the lambda below may capture them.
  const LinearEquation& first = equations[0];
  const LinearEquation& second = equations[1];
  // The numbers come from SolveExactly. The steps below only narrate how they are reached, and
  // quote solution.x wherever x appears.
  WorkedSolution worked{SolveExactly(first, second), {}};
  std::vector<std::u16string>& lines = worked.lines;
  const SystemSolution& solution = worked.solution;
  // The lines that found x, then y from ① where it holds y, else from ②.
  const auto unique = [&](std::vector<std::u16string> xLines) {
    lines = std::move(xLines);
    // When ① has no y, ② must hold y, because the case where neither does returns before this
    // lambda is called.
    const std::size_t into = sgn(first.y) != 0 ? 0 : 1;
    for (std::u16string& line : SubstitutionLines(into, equations[into], solution.x, style)) {
      lines.push_back(std::move(line));
    }
  };
  // Each equation is ax=c with a≠0; both-zero equations were refused earlier. The determinant is 0
  // here, so the answer is no solution or infinitely many. Example: x=1 and 2x=3 give
  // "①×2-②得0=-1", so there is no solution.
  if (sgn(first.y) == 0 && sgn(second.y) == 0) {
    // Neither holds y: eliminating x says whether the two equations agree.
    const Elimination elimination = Eliminating(first.x, second.x);
    lines =
        NoUnknownLeft(elimination, elimination.Combined(first.constant, second.constant), style);
    return worked;
  }
  // The equation without y gives x=c/a directly. The determinant is then a₁b₂ or -a₂b₁, which is
  // nonzero, so solution.x is that value.
  if (sgn(first.y) == 0 || sgn(second.y) == 0) {
    const std::size_t without = sgn(first.y) == 0 ? 0 : 1;
    unique({Concat({u"由", kMarks[without], u"得x=", Written(solution.x, style)})});
  } else {
    // Both equations hold y. The x coefficient left after eliminating y is 0 exactly when the
    // determinant is 0.
    const Elimination elimination = Eliminating(first.y, second.y);
    const mpq_class x = elimination.Combined(first.x, second.x);
    const mpq_class constant = elimination.Combined(first.constant, second.constant);
    if (sgn(x) == 0) {
      lines = NoUnknownLeft(elimination, constant, style);
      return worked;
    }
    // Example: x+y=5 and 2x-y=1 give "①+②得3x=6", then "解得x=2", and substitution into ① gives y=3.
    unique({Concat({elimination.Text(), u"得", EquationText(x, 0, constant, style)}),
            Concat({u"解得x=", Written(solution.x, style)})});
  }
  lines.emplace_back(u"所以原方程组的解是");
  lines.push_back(AnswerLine(u"x", solution.x, style));
  lines.push_back(AnswerLine(u"y", solution.y, style));
  return worked;
}

// What a₁b₂-a₂b₁ says of the two lines.
std::u16string DeterminantNote(const std::array<LinearEquation, 2>& equations,
                               const SystemSolution& solution) {
  const mpq_class determinant = equations[0].x * equations[1].y - equations[1].x * equations[0].y;
  const ExactText value = ExactValueText(determinant);
  // Falls back to the rounded decimal when no exact text is available for the determinant.
  const std::u16string shown = value ? *value : FormatRounded(determinant);
  switch (solution.solved) {
    case SystemCase::kOneSolution:
      return Concat({u"a₁b₂-a₂b₁=", shown, u"≠0，两条直线相交，方程组有唯一的解"});
    case SystemCase::kNoSolution:
      return u"a₁b₂-a₂b₁=0，两条直线平行，方程组无解";
    case SystemCase::kEverySolution:
      break;
  }
  // Reached only for kEverySolution, which breaks out of the switch.
  return u"a₁b₂-a₂b₁=0，两条直线重合，方程组有无数个解";
}

// The exact solution for the panel: "精确值：x=1/2，y=1/2", "（过长，从略）" where a value is
// too long to read; in words where there is no one solution.
std::u16string SolutionExactLine(const SystemSolution& solution, Style style) {
  if (solution.solved == SystemCase::kNoSolution) return u"精确值：方程组无解";
  if (solution.solved == SystemCase::kEverySolution) return u"精确值：方程组有无数个解";
  const std::u16string x = Written(solution.x, style);
  const std::u16string y = Written(solution.y, style);
  // One value that is too long replaces the whole line with the too-long form.
  if (std::max(x.size(), y.size()) > kMaxExactTextLength) {
    return ExactLine(u"", Unexpected<NoExactText>{NoExactText::kTooLong});
  }
  return Concat({u"精确值：x=", x, u"，y=", y});
}

// The figure's lines and crossing, from the exact numbers.
Figure SystemFigure(const std::array<LinearEquation, 2>& equations, const SystemSolution& solution,
                    Style style) {
  std::array<FigureLine, 2> lines;
  for (std::size_t i = 0; i < equations.size(); ++i) {
    // Coefficients become doubles for drawing. The label joins the mark and the equation, as in
    // "①x+y=5".
    lines[i] = {ToDouble(equations[i].x), ToDouble(equations[i].y), ToDouble(equations[i].constant),
                Concat({kMarks[i], EquationText(equations[i], style)})};
  }
  // No solution or infinitely many solutions gives lines with no crossing point.
  if (solution.solved != SystemCase::kOneSolution) return LinearSystemFigure(lines, std::nullopt);
  // As the solution writes them; the figure shortens a long one.
  const auto exact = [style](const mpq_class& value) {
    std::u16string text = Written(value, style);
    // An empty label is passed for a value that is too long to write out.
    return text.size() <= kMaxExactTextLength ? text : std::u16string();
  };
  return LinearSystemFigure(lines, FigurePoint{ToDouble(solution.x), ToDouble(solution.y)},
                            {exact(solution.x), exact(solution.y)});
}

bool HasDecimalPoint(std::u16string_view typed) {
  return typed.find_first_of(u".．") != std::u16string_view::npos;
}

}  // namespace

// For x+y=5 and 2x-y=1 the determinant is 1·(-1)-2·1=-3. This gives x=(5·(-1)-1·1)/-3=2 and
// y=(1·1-2·5)/-3=3.
SystemSolution SolveExactly(const LinearEquation& first, const LinearEquation& second) {
  const mpq_class determinant = first.x * second.y - second.x * first.y;
  if (sgn(determinant) != 0) {
    // Cramer's rule, which the elimination written out agrees with.
    return {SystemCase::kOneSolution,
            (first.constant * second.y - second.constant * first.y) / determinant,
            (first.x * second.constant - second.x * first.constant) / determinant};
  }
  // Parallel rows: the same line where the constants follow the same proportion.
  const bool same = first.x * second.constant == second.x * first.constant &&
                    first.y * second.constant == second.y * first.constant;
  // With all constants 0, both products equal 0, so two parallel lines through the origin count as
  // the same line. The x and y fields are set to 0 and carry no meaning in these cases.
  return {same ? SystemCase::kEverySolution : SystemCase::kNoSolution, 0, 0};
}

Outcome SolveLinearSystem(const InputTexts& inputs) {
  std::array<std::u16string, 6> typed;
  // Every box is checked for blank before any is read, so the blank message takes precedence over
  // a malformed number.
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    typed[i] = inputs.Text(kNumbers[i]);
    if (IsBlankField(typed[i])) return Unexpected<Failure>{{kBlank, kNumbers[i]}};
  }
  std::array<mpq_class, 6> values;
  for (std::size_t i = 0; i < kNumbers.size(); ++i) {
    const Operand number = ReadNumber(inputs, kNumbers[i]);
    if (!number.ok()) return Unexpected<Failure>{number.failure()};
    const auto exact = ExactFromText(typed[i]);
    // A number with more digits than can be read exactly.
    if (!exact) return Unexpected<Failure>{{prompts::kOutOfRange, kNumbers[i]}};
    values[i] = *exact;
  }
  const std::array<LinearEquation, 2> equations{LinearEquation{values[0], values[1], values[2]},
                                                LinearEquation{values[3], values[4], values[5]}};
  // These checks run after reading, so a malformed or over-long number in any box is reported
  // first.
  if (sgn(values[0]) == 0 && sgn(values[1]) == 0) {
    return Unexpected<Failure>{{kFirstHasNoUnknown, kNumbers[0]}};
  }
  if (sgn(values[3]) == 0 && sgn(values[4]) == 0) {
    return Unexpected<Failure>{{kSecondHasNoUnknown, kNumbers[3]}};
  }
  // A decimal point in any of the six boxes switches every written number to decimals.
  const bool decimals = std::any_of(typed.begin(), typed.end(),
                                    [](const auto& text) { return HasDecimalPoint(text); });
  const Style style = decimals ? Style::kDecimals : Style::kFractions;
  WorkedSolution worked = Work(equations, style);
  Solution solution;
  solution.lines = std::move(worked.lines);
  solution.problem = Concat({u"二元一次方程组：", EquationText(equations[0], style), u"，",
                             EquationText(equations[1], style)});
  solution.exactLine = SolutionExactLine(worked.solution, style);
  solution.notes.push_back(DeterminantNote(equations, worked.solution));
  solution.figure = SystemFigure(equations, worked.solution, style);
  return solution;
}

Figure EmptyLinearSystemFigure() {
  return LinearSystemFigure({}, std::nullopt);
}

}  // namespace qingyan
