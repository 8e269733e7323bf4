#include "pythagorean.h"

#include "core/number_text.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kHypotenuseTooShort = u"斜边必须大于直角边！";
constexpr std::u16string_view kRightAngleAtC = u"∠c=90°";

// The sides carry no unit, and the solution states the right angle instead of the givens.
constexpr Quantity kQuantities[] = {
    {"legAc", u"ac", u"", u"边长", true},
    {"legBc", u"bc", u"", u"边长", true},
    {"hypotenuseAb", u"ab", u"", u"边长", true},
};

// A leg from the hypotenuse and the other leg; a hypotenuse that is not longer than the leg
// fails, as no right triangle has a leg of 0.
Operand Leg(const Operand& leg, const Operand& hypotenuse) {
  const Operand squaredLeg = Square(hypotenuse) - Square(leg);
  if (squaredLeg.ok() && squaredLeg.value() == 0) {
    return Operand::Failed({kHypotenuseTooShort, squaredLeg.source()});
  }
  return SquareRoot(squaredLeg, kHypotenuseTooShort);
}

constexpr SolveOperation kFindLegAc{
    .target = "legAc",
    .inputs = {"legBc", "hypotenuseAb"},
    .formula = Leg,
    .exact = ExactLeg,
    .given = {},
    .premise = kRightAngleAtC,
    .checkedFormula = u"ac=√(ab²-bc²)",
};

constexpr SolveOperation kFindLegBc{
    .target = "legBc",
    .inputs = {"legAc", "hypotenuseAb"},
    .formula = Leg,
    .exact = ExactLeg,
    .given = {},
    .premise = kRightAngleAtC,
    .checkedFormula = u"bc=√(ab²-ac²)",
};

// Each square is rounded through its 15-digit text before the two are added, as a student adds
// the squares written down (legs 0.1 and 0.7 give 0.707106781186548, not ...547). The square of
// bc is formed first, so when both overflow bc is the box reported.
constexpr SolveOperation kFindHypotenuse{
    .target = "hypotenuseAb",
    .inputs = {"legAc", "legBc"},
    .formula =
        [](const Operand& ac, const Operand& bc) {
          const Operand bcSquared = RoundedThroughText(Square(bc));
          const Operand acSquared = RoundedThroughText(Square(ac));
          return SquareRoot(bcSquared + acSquared, kHypotenuseTooShort);
        },
    .exact = ExactHypotenuse,
    .given = {},
    .premise = kRightAngleAtC,
    .checkedFormula = u"ab=√(ac²+bc²)",
};

// The triangle to scale, the side just found highlighted and labelled with its exact form where
// that is short ("2√10").
Figure DrawTriangle(const RowValues* solved) {
  if (solved == nullptr) return EmptyTriangleFigure();
  const auto side = [solved](QuantityId quantity) {
    return TriangleSideLength{solved->ValueOf(quantity),
                              quantity == solved->found ? std::u16string_view(solved->foundExact)
                                                        : std::u16string_view()};
  };
  const TriangleSide found = solved->found == "legAc"   ? TriangleSide::kAc
                             : solved->found == "legBc" ? TriangleSide::kBc
                                                        : TriangleSide::kAb;
  return RightTriangleFigure(side("legAc"), side("legBc"), side("hypotenuseAb"), found);
}

constexpr SolverRow kRows[] = {
    {"compute", {&kFindLegAc, &kFindLegBc, &kFindHypotenuse}, DrawTriangle}};

}  // namespace

const SolverTable kPythagoreanTable{u"勾股定理", kQuantities, kRows};

ExactValue ExactHypotenuse(std::u16string_view leg, std::u16string_view otherLeg) {
  const auto values = ReadAllExact<2>({leg, otherLeg});
  if (!values) return Unexpected<NoExactText>{values.error()};
  const auto& [a, b] = *values;
  return ExactSquareRoot(a * a + b * b);
}

ExactValue ExactLeg(std::u16string_view leg, std::u16string_view hypotenuse) {
  const auto values = ReadAllExact<2>({leg, hypotenuse});
  if (!values) return Unexpected<NoExactText>{values.error()};
  const auto& [b, c] = *values;
  const mpq_class square = c * c - b * b;
  if (sgn(square) < 0) return Unexpected<NoExactText>{NoExactText::kUndefined};
  return ExactSquareRoot(square);
}

}  // namespace qingyan
