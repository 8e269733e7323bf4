#include "quadratic.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/exact_number.h"
#include "core/expected.h"
#include "core/figure.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr std::array<QuantityId, 3> kCoefficients = {"quadraticCoefficient", "linearCoefficient",
                                                     "constantTerm"};

constexpr std::u16string_view kBlankCoefficient = u"请输入各项系数！若没有则填入0。";
constexpr std::u16string_view kZeroQuadraticCoefficient = u"二次项系数不能为0！";

// (-b ± √D) ÷ 2a, with signedRoot = ±√D.
QuadraticSurd RootOver(const mpq_class& minusB, const QuadraticSurd& signedRoot,
                       const mpq_class& twoA) {
  return {(minusB + signedRoot.rational) / twoA, signedRoot.coefficient / twoA,
          signedRoot.radicand};
}

QuadraticSurd Negated(const QuadraticSurd& x) {
  return {-x.rational, -x.coefficient, x.radicand};
}

// Whether −b ± √D lost more than half of the digits of b to cancellation.
bool Cancels(const Operand& numerator, const Operand& b) {
  return numerator.ok() && std::abs(numerator.value()) < 1e-7 * std::abs(b.value());
}

// The lines after the given line, by the sign of the discriminant D: no real root, two roots
// (the first formed with √D rounded through its text, the second with the unrounded √D, so
// that the larger comes first when a > 0) or the double root.
Expected<std::vector<std::u16string>, Failure> RootLines(const Operand& a, const Operand& b,
                                                         const Operand& c,
                                                         const Operand& discriminant) {
  const Operand twoA = 2 * a;
  if (discriminant.value() < 0) {
    return std::vector<std::u16string>{Concat({kTherefore, u"b^2-4ac<0"}),
                                       Concat({kTherefore, u"方程无解"})};
  }
  if (discriminant.value() == 0) {
    const Operand root = -(b / twoA);
    if (!root.ok()) return Unexpected<Failure>{root.failure()};
    return std::vector<std::u16string>{
        Concat({kTherefore, u"解得：x=", FormatNumber(root.value())})};
  }
  const Operand exactRoot = SquareRoot(discriminant, prompts::kOutOfRange);  // D > 0 here
  const Operand largerNumerator = -b + RoundedThroughText(exactRoot);
  const Operand smallerNumerator = -b - exactRoot;
  Operand larger = largerNumerator / twoA;
  Operand smaller = smallerNumerator / twoA;
  // Where a numerator cancels away more than half of its digits, that root comes from the
  // product of the roots, c/a, and the other root, which kept its digits.
  if (Cancels(largerNumerator, b)) larger = c / (a * smaller);
  if (Cancels(smallerNumerator, b)) smaller = c / (a * larger);
  for (const Operand& root : {larger, smaller}) {
    if (!root.ok()) return Unexpected<Failure>{root.failure()};
  }
  return std::vector<std::u16string>{Concat({kTherefore, u"b^2-4ac>0"}),
                                     Concat({kTherefore, u"解得：x=", FormatNumber(larger.value()),
                                             u"或x=", FormatNumber(smaller.value())})};
}

// The root lines from the exact roots, which also decide the case: doubles can round a tiny
// discriminant to 0 (coefficients 1e-200, -3e-200, 2e-200) or lose digits of a root.
std::vector<std::u16string> ExactRootLines(const QuadraticRoots& roots) {
  const int sign = sgn(roots.discriminant);
  if (sign < 0) {
    return {Concat({kTherefore, u"b^2-4ac<0"}), Concat({kTherefore, u"方程无解"})};
  }
  if (sign == 0) return {Concat({kTherefore, u"解得：x=", FormatRounded(roots.first)})};
  return {Concat({kTherefore, u"b^2-4ac>0"}),
          Concat({kTherefore, u"解得：x=", FormatRounded(roots.first), u"或x=",
                  FormatRounded(roots.second)})};
}

// The text of an exact value, or its decimal where that is too long to read.
std::u16string Readable(const QuadraticSurd& x) {
  const ExactText exact = ExactValueText(x);
  return exact ? *exact : FormatRounded(x);
}

// What the sign of the discriminant says: "Δ=b²-4ac=5>0，方程有两个不相等的实数根".
std::u16string DiscriminantNote(const QuadraticRoots& roots) {
  const int sign = sgn(roots.discriminant);
  const std::u16string value = Readable({roots.discriminant, 0, 1});
  if (sign > 0) return Concat({u"Δ=b²-4ac=", value, u">0，方程有两个不相等的实数根"});
  if (sign < 0) return Concat({u"Δ=b²-4ac=", value, u"<0，方程没有实数根"});
  return Concat({u"Δ=b²-4ac=0，方程有两个相等的实数根x₁=x₂=", Readable(roots.first)});
}

// "一元二次方程：x²-3x+1=0": a coefficient of 1 is left out, a term with 0 too.
std::u16string Equation(const std::array<std::u16string, 3>& coefficients) {
  std::u16string equation = u"一元二次方程：";
  constexpr std::array<std::u16string_view, 3> kPowers = {u"x²", u"x", u""};
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    const std::u16string& coefficient = coefficients[i];
    if (coefficient == u"0") continue;
    const bool negative = coefficient.starts_with(u'-');
    if (!negative && i > 0) equation += u'+';
    const bool unit = !kPowers[i].empty() && (coefficient == u"1" || coefficient == u"-1");
    equation += unit ? std::u16string(negative ? u"-" : u"") : coefficient;
    equation += kPowers[i];
  }
  return equation + u"=0";
}

// The exact forms of the points the parabola marks, from the typed coefficients; a text stays
// empty where a coefficient cannot be read exactly or its value is too long.
ExactParabolaTexts ExactParabolaPoints(const std::array<std::u16string, 3>& typed,
                                       const Expected<QuadraticRoots, NoExactText>& roots) {
  ExactParabolaTexts texts;
  const auto a = ExactFromText(typed[0]);
  const auto b = ExactFromText(typed[1]);
  const auto c = ExactFromText(typed[2]);
  if (!a || !b || !c || *a == 0) return texts;
  const auto text = [](const auto& value) {
    const ExactText written = ExactValueText(value);
    return written ? *written : std::u16string();
  };
  texts.vertexX = text(mpq_class(-*b / (2 * *a)));
  texts.vertexY = text(mpq_class(*c - *b * *b / (4 * *a)));
  texts.intercept = text(*c);
  if (roots && sgn(roots->discriminant) > 0) {
    // (-b-√D)/2a is the smaller root where a > 0.
    const bool secondIsSmaller = *a > 0;
    texts.smallerRoot = text(secondIsSmaller ? roots->second : roots->first);
    texts.largerRoot = text(secondIsSmaller ? roots->first : roots->second);
  }
  return texts;
}

}  // namespace

Expected<QuadraticRoots, NoExactText> ExactQuadraticRoots(std::u16string_view a,
                                                          std::u16string_view b,
                                                          std::u16string_view c) {
  const auto values = ReadAllExact<3>({a, b, c});
  if (!values) return Unexpected<NoExactText>{values.error()};
  const mpq_class& quadratic = (*values)[0];
  if (sgn(quadratic) == 0) return Unexpected<NoExactText>{NoExactText::kUndefined};
  const mpq_class minusB = -(*values)[1];
  const mpq_class twoA = 2 * quadratic;
  QuadraticRoots roots{
      .discriminant = minusB * minusB - 4 * quadratic * (*values)[2], .first = {}, .second = {}};
  if (sgn(roots.discriminant) < 0) return roots;
  const QuadraticSurd root = ExactSquareRoot(roots.discriminant);
  roots.first = RootOver(minusB, root, twoA);
  roots.second = RootOver(minusB, Negated(root), twoA);
  return roots;
}

ExactText QuadraticRootsText(const Expected<QuadraticRoots, NoExactText>& roots) {
  if (!roots) return Unexpected<NoExactText>{roots.error()};
  return QuadraticRootsText(*roots);
}

ExactText QuadraticRootsText(const QuadraticRoots& roots) {
  if (sgn(roots.discriminant) < 0) return std::u16string(u"没有实数根");
  ExactText first = ExactValueText(roots.first);
  if (!first) return first;
  if (sgn(roots.discriminant) == 0) return u"x=" + *first;
  ExactText second = ExactValueText(roots.second);
  if (!second) return second;
  return u"x=" + *first + u"或x=" + *second;
}

Outcome SolveQuadratic(const InputTexts& inputs) {
  for (const QuantityId coefficient : kCoefficients) {
    if (IsBlankField(inputs.Text(coefficient))) {
      return Unexpected<Failure>{{kBlankCoefficient, coefficient}};
    }
  }
  const std::array<Operand, 3> values{ReadNumber(inputs, kCoefficients[0]),
                                      ReadNumber(inputs, kCoefficients[1]),
                                      ReadNumber(inputs, kCoefficients[2])};
  for (const Operand& value : values) {
    if (!value.ok()) return Unexpected<Failure>{value.failure()};
  }
  const auto& [a, b, c] = values;
  // Every root formula divides by 2a.
  if (a.value() == 0) return Unexpected<Failure>{{kZeroQuadraticCoefficient, a.source()}};
  // The computation in doubles decides what fails; the exact roots, where the coefficients can
  // be read exactly, give what is written.
  const Operand discriminant = Square(b) - (4 * a) * c;
  if (!discriminant.ok()) return Unexpected<Failure>{discriminant.failure()};
  auto roots = RootLines(a, b, c, discriminant);
  if (!roots) return Unexpected<Failure>{roots.error()};
  const std::array<std::u16string, 3> typed{
      inputs.Text(kCoefficients[0]), inputs.Text(kCoefficients[1]), inputs.Text(kCoefficients[2])};
  const auto exactRoots = ExactQuadraticRoots(typed[0], typed[1], typed[2]);
  const std::array<std::u16string, 3> given{RoundedTyped(typed[0]).value_or(u""),
                                            RoundedTyped(typed[1]).value_or(u""),
                                            RoundedTyped(typed[2]).value_or(u"")};
  Solution solution;
  solution.problem = Equation(given);
  if (exactRoots) solution.notes.push_back(DiscriminantNote(*exactRoots));
  solution.exactLine = ExactLine(u"", QuadraticRootsText(exactRoots));
  solution.figure =
      ParabolaFigure(a.value(), b.value(), c.value(), ExactParabolaPoints(typed, exactRoots));
  solution.lines.push_back(Concat({kBecause, u"a=", given[0], u",b=", given[1], u",c=", given[2]}));
  const std::vector<std::u16string> rootLines = exactRoots ? ExactRootLines(*exactRoots) : *roots;
  solution.lines.insert(solution.lines.end(), rootLines.begin(), rootLines.end());
  return solution;
}

}  // namespace qingyan
