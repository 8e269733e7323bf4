#include "quadratic.h"

#include <array>
#include <string>

#include "core/expected.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr std::array<FieldName, 3> kCoefficients = {"Text1", "Text2", "Text3"};
constexpr FieldName kSolution = "Text4";

constexpr std::u16string_view kBlankCoefficient = u"请输入各项系数！若没有则填入0。";
constexpr std::u16string_view kZeroQuadraticCoefficient = u"二次项系数不能为0！";

// The lines after the given line, by the sign of the discriminant D: no real root, two roots
// (the first formed with √D rounded through its text, the second with the unrounded √D, so
// that the larger comes first when a > 0) or the double root.
Expected<std::u16string, Failure> RootLines(const Operand& a, const Operand& b,
                                            const Operand& discriminant) {
  const Operand twoA = 2 * a;
  if (discriminant.value() < 0) {
    return JoinLines({Concat({kTherefore, u"b^2-4ac<0"}), Concat({kTherefore, u"方程无解"})});
  }
  if (discriminant.value() == 0) {
    const Operand root = -(b / twoA);
    if (!root.ok()) return Unexpected<Failure>{root.failure()};
    return Concat({kTherefore, u"解得：x=", FormatNumber(root.value())});
  }
  const Operand exactRoot = SquareRoot(discriminant, prompts::kOutOfRange);  // D > 0 here
  const Operand larger = (-b + RoundedThroughText(exactRoot)) / twoA;
  const Operand smaller = (-b - exactRoot) / twoA;
  for (const Operand& root : {larger, smaller}) {
    if (!root.ok()) return Unexpected<Failure>{root.failure()};
  }
  return JoinLines({Concat({kTherefore, u"b^2-4ac>0"}),
                    Concat({kTherefore, u"解得：x=", FormatNumber(larger.value()), u"或x=",
                            FormatNumber(smaller.value())})});
}

}  // namespace

void SolveQuadratic(FieldAccess& fields) {
  for (const FieldName coefficient : kCoefficients) {
    if (IsBlankField(fields.Text(coefficient))) {
      fields.ShowError({kBlankCoefficient, coefficient});
      return;
    }
  }
  const std::array<Operand, 3> values{ReadNumber(fields, kCoefficients[0]),
                                      ReadNumber(fields, kCoefficients[1]),
                                      ReadNumber(fields, kCoefficients[2])};
  for (const Operand& value : values) {
    if (!value.ok()) {
      fields.ShowError(value.failure());
      return;
    }
  }
  const auto& [a, b, c] = values;
  // Every root formula divides by 2a.
  if (a.value() == 0) {
    fields.ShowError({kZeroQuadraticCoefficient, a.source()});
    return;
  }
  const Operand discriminant = Square(b) - (4 * a) * c;
  if (!discriminant.ok()) {
    fields.ShowError(discriminant.failure());
    return;
  }
  const auto roots = RootLines(a, b, discriminant);
  if (!roots) {
    fields.ShowError(roots.error());
    return;
  }
  const std::u16string given = Concat({kBecause, u"a=", FormatNumber(a.value()), u",b=",
                                       FormatNumber(b.value()), u",c=", FormatNumber(c.value())});
  fields.SetText(kSolution, JoinLines({given, *roots}));
}

}  // namespace qingyan
