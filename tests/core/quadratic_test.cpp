/*
 * Checks the quadratic procedure in two layers: SolveQuadratic on fake boxes, and
 * ExactQuadraticRoots on the typed texts. SolveQuadratic returns an outcome that FakeFields::Show
 * then applies. The tests check the written solution, the problem statement, the discriminant note
 * and the refusals. Solving cases expect the solution box replaced and the three coefficient boxes
 * kept as typed. Refusing cases expect exactly one error with every box unchanged. A local Shown
 * overload passes the exact roots through QuadraticRootsText before the shared Shown, so root
 * lists and NoExactText reasons compare as plain strings.
 */
#include "core/procedures/quadratic.h"

#include <gtest/gtest.h>

#include "exact_shown.h"
#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;
using testing::kTooLong;
using testing::kUndefined;

// Either the roots or the NoExactText reason goes through QuadraticRootsText, so kTooLong and
// kUndefined cases compare against the same texts as the shared helpers expect.
std::u16string Shown(const Expected<QuadraticRoots, NoExactText>& roots) {
  return testing::Shown(QuadraticRootsText(roots));
}

// Three coefficient texts as typed and the full expected solution box; PrintTo names a failing
// case by its expected solution.
struct Equation {
  std::u16string a, b, c;
  std::u16string solution;
  friend void PrintTo(const Equation& e, std::ostream* out) {
    *out << ::testing::PrintToString(e.solution);
  }
};

class QuadraticSolutions : public ::testing::TestWithParam<Equation> {};

TEST_P(QuadraticSolutions, ReplaceTheOutputAndKeepTheCoefficients) {
  const Equation& e = GetParam();
  // The solution box starts as "earlier", so a case that left it alone would fail the comparison
  // below.
  FakeFields fields{{"quadraticCoefficient", e.a},
                    {"linearCoefficient", e.b},
                    {"constantTerm", e.c},
                    {"solution", u"earlier"}};
  // SolveQuadratic only returns the outcome; Show writes it to the boxes, or records the failure
  // in errors.
  fields.Show(SolveQuadratic(fields));
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("solution"), e.solution);
  EXPECT_EQ(fields.Text("quadraticCoefficient"), e.a);
  EXPECT_EQ(fields.Text("linearCoefficient"), e.b);
  EXPECT_EQ(fields.Text("constantTerm"), e.c);
}

// For 1, -3, 2: D = 9 − 8 = 1 > 0, and the roots are (3 ± 1)/2 = 2 and 1. Lines are joined with
// CRLF. When D = 0 the middle line is dropped and a single root is written; when D < 0 the third
// line says there is no solution.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, QuadraticSolutions,
    ::testing::Values(
        Equation{u"1", u"-3", u"2", u"∵a=1,b=-3,c=2\r\n∴b^2-4ac>0\r\n∴解得：x=2或x=1"},
        Equation{u"1", u"2", u"1", u"∵a=1,b=2,c=1\r\n∴解得：x=-1"},
        Equation{u"1", u"0", u"1", u"∵a=1,b=0,c=1\r\n∴b^2-4ac<0\r\n∴方程无解"},
        // x² = 0: the double root is -(0 ÷ 2), printed as 0
        Equation{u"1", u"0", u"0", u"∵a=1,b=0,c=0\r\n∴解得：x=0"},
        // with a < 0 the first root is the smaller one, here (-2 + 2) ÷ -2, printed as 0
        Equation{u"-1", u"2", u"0", u"∵a=-1,b=2,c=0\r\n∴b^2-4ac>0\r\n∴解得：x=0或x=2"},
        // the given line shows the numbers, not the typed texts
        Equation{u"02", u"+4.0", u"2e0", u"∵a=2,b=4,c=2\r\n∴解得：x=-1"},
        // where -b and √D cancel away more than half of their digits, that root is c ÷ (a × the
        // other root): the textbook formula gave 0 and 1.00000033853576E-05 for these two
        Equation{u"1", u"100000000", u"1",
                 u"∵a=1,b=100000000,c=1\r\n∴b^2-4ac>0\r\n∴解得：x=-1E-08或x=-100000000"},
        Equation{u"1", u"-100000", u"1",
                 u"∵a=1,b=-100000,c=1\r\n∴b^2-4ac>0\r\n∴解得：x=99999.99999或x=1.0000000001E-05"},
        Equation{u"3", u"7", u"-1e-9",
                 u"∵a=3,b=7,c=-1E-09\r\n∴b^2-4ac>0\r\n∴解得：x=1.42857142848397E-10或x=-2."
                 u"33333333347619"},
        Equation{u"3", u"-7", u"-1e-9",
                 u"∵a=3,b=-7,c=-1E-09\r\n∴b^2-4ac>0\r\n∴解得：x=2.33333333347619或x=-1."
                 u"42857142848397E-10"},
        // (3 ± √8.996)/2 = 2.99966662962139689… and 0.00033337037860310999…, rounded
        Equation{u"1", u"-3", u"0.001",
                 u"∵a=1,b=-3,c=0.001\r\n∴b^2-4ac>0\r\n∴解得：x=2.9996666296214或x=0."
                 u"00033337037860311"},
        // ±√2 = ±1.41421356237309504…, which doubles wrote 1.41421356237309 and -1.4142135623731
        Equation{u"1", u"0", u"-2",
                 u"∵a=1,b=0,c=-2\r\n∴b^2-4ac>0\r\n∴解得：x=1.4142135623731或x=-1.4142135623731"},
        // 1 ± √1001 = 32.63858403911274914… and -30.63858403911274914…
        Equation{u"1", u"-2", u"-1000",
                 u"∵a=1,b=-2,c=-1000\r\n∴b^2-4ac>0\r\n∴解得：x=32.6385840391127或x=-30."
                 u"6385840391127"},
        // (-10001 ± √100019969)/2 = -0.00079992007198001415… and -10000.99920007992801…
        Equation{u"1", u"10001", u"8",
                 u"∵a=1,b=10001,c=8\r\n∴b^2-4ac>0\r\n∴解得：x=-0.000799920071980014或x=-10000."
                 u"9992000799"},
        // D = 10⁻⁴⁰⁰, which doubles round to 0 and took for a double root x=1.5
        Equation{u"1e-200", u"-3e-200", u"2e-200",
                 u"∵a=1E-200,b=-3E-200,c=2E-200\r\n∴b^2-4ac>0\r\n∴解得：x=2或x=1"}));

// problem and note are views of the string literals in the loop below.
struct Panel {
  std::u16string a, b, c;
  std::u16string_view problem;
  std::u16string_view note;
};

TEST(Quadratic, ThePanelStatesTheEquationAndTheCaseOfTheDiscriminant) {
  // The problem drops a coefficient of 1 (x², -x²), a zero term and trailing zeros (-2.50 becomes
  // -2.5). For 3, -2, -1: D = 4 + 12 = 16. For 4, -4, 1: D = 0 and the note adds the double root
  // 4/8 = 0.5.
  for (const Panel& p : {
           Panel{u"1", u"-3", u"1", u"一元二次方程：x²-3x+1=0",
                 u"Δ=b²-4ac=5>0，方程有两个不相等的实数根"},
           Panel{u"3", u"-2", u"-1", u"一元二次方程：3x²-2x-1=0",
                 u"Δ=b²-4ac=16>0，方程有两个不相等的实数根"},
           Panel{u"1", u"2", u"1", u"一元二次方程：x²+2x+1=0",
                 u"Δ=b²-4ac=0，方程有两个相等的实数根x₁=x₂=-1"},
           Panel{u"4", u"-4", u"1", u"一元二次方程：4x²-4x+1=0",
                 u"Δ=b²-4ac=0，方程有两个相等的实数根x₁=x₂=0.5"},
           Panel{u"1", u"0", u"1", u"一元二次方程：x²+1=0", u"Δ=b²-4ac=-4<0，方程没有实数根"},
           Panel{u"-1", u"1", u"0", u"一元二次方程：-x²+x=0",
                 u"Δ=b²-4ac=1>0，方程有两个不相等的实数根"},
           Panel{u"0.5", u"-1", u"-2.50", u"一元二次方程：0.5x²-x-2.5=0",
                 u"Δ=b²-4ac=6>0，方程有两个不相等的实数根"},
       }) {
    const auto solved = SolveQuadratic(FakeFields{
        {"quadraticCoefficient", p.a}, {"linearCoefficient", p.b}, {"constantTerm", p.c}});
    // ASSERT stops the case before the dereferences below when SolveQuadratic refused.
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->problem, p.problem);
    // Exactly one note, the discriminant case, is expected.
    EXPECT_EQ(solved->notes, std::vector<std::u16string>{std::u16string(p.note)});
  }
}

// culprit is the id of the box the error points at; PrintTo shows it with the prompt.
struct Refusal {
  std::u16string a, b, c;
  std::u16string_view prompt;
  const char* culprit;
  friend void PrintTo(const Refusal& r, std::ostream* out) {
    *out << ::testing::PrintToString(r.prompt) << " at " << r.culprit;
  }
};

class QuadraticRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(QuadraticRefusals, ShowTheirPromptAndChangeNoBox) {
  const Refusal& r = GetParam();
  FakeFields fields{{"quadraticCoefficient", r.a},
                    {"linearCoefficient", r.b},
                    {"constantTerm", r.c},
                    {"solution", u"earlier"}};
  // Snapshot of every box, including the seeded solution, to prove that a refusal writes nothing.
  const auto before = fields.boxes();
  fields.Show(SolveQuadratic(fields));
  // ASSERT guards the errors[0] reads below.
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, r.prompt);
  EXPECT_EQ(fields.errors[0].culprit, r.culprit);
  EXPECT_EQ(fields.boxes(), before);
}

constexpr std::u16string_view kBlank = u"请输入各项系数！若没有则填入0。";
constexpr std::u16string_view kZeroA = u"二次项系数不能为0！";

// Blank checks come first, then reading, then the zero check on a, then the range checks. A single
// space is not blank but unreadable. 1e200 in b overflows b² = 1e400. With b = 1, the 1e300 case
// overflows in the product of a and c and is blamed on a.
INSTANTIATE_TEST_SUITE_P(
    Quadratic, QuadraticRefusals,
    ::testing::Values(Refusal{u"", u"1", u"1", kBlank, "quadraticCoefficient"},
                      Refusal{u"1", u"1", u"", kBlank, "constantTerm"},
                      // every box is tested for blanks before any is read
                      Refusal{u"x", u"", u"1", kBlank, "linearCoefficient"},
                      Refusal{u"0", u"2", u"1", kZeroA, "quadraticCoefficient"},
                      Refusal{u"-0.0", u"0", u"0", kZeroA, "quadraticCoefficient"},
                      // the coefficients are read in order before a = 0 is looked at
                      Refusal{u"0", u"1", u"abc", u"请输入有效的数字！", "constantTerm"},
                      Refusal{u"1", u" ", u"1", u"请输入有效的数字！", "linearCoefficient"},
                      Refusal{u"1", u"1e200", u"1", u"数值超出范围！", "linearCoefficient"},
                      Refusal{u"1e300", u"1", u"1e300", u"数值超出范围！", "quadraticCoefficient"},
                      // a tiny a sends the second root beyond double range
                      Refusal{u"1e-320", u"1", u"0", u"数值超出范围！", "linearCoefficient"}));

// The expected roots text; PrintTo names a case by its three coefficients.
struct QuadraticCase {
  std::u16string a, b, c;
  std::u16string roots;
  friend void PrintTo(const QuadraticCase& q, std::ostream* out) {
    *out << ::testing::PrintToString(q.a) << ", " << ::testing::PrintToString(q.b) << ", "
         << ::testing::PrintToString(q.c);
  }
};

class QuadraticRoots : public ::testing::TestWithParam<QuadraticCase> {};

TEST_P(QuadraticRoots, AsTheWorkedSolutionNamesThem) {
  const QuadraticCase& q = GetParam();
  // ExactQuadraticRoots reads the texts itself, so a zero a or an unreadable coefficient yields
  // the undefined text rather than a prompt.
  EXPECT_EQ(Shown(ExactQuadraticRoots(q.a, q.b, q.c)), q.roots);
}

// Roots sharing a surd are written (p±√q)/r in lowest terms, and the fraction goes once the
// denominator divides out. For 1, 2, -1: (-2 ± √8)/2 = -1 ± √2. For 6, 2, -1: D = 4 + 24 = 28, and
// (-2 ± 2√7)/12 = (-1 ± √7)/6. Here -1/2 is written -0.5, while 1/3 and -1/3 stay fractions.
INSTANTIATE_TEST_SUITE_P(
    Equations, QuadraticRoots,
    ::testing::Values(
        QuadraticCase{u"1", u"-3", u"1", u"x=(3+√5)/2或x=(3-√5)/2"},
        QuadraticCase{u"1", u"-3", u"2", u"x=2或x=1"}, QuadraticCase{u"1", u"2", u"1", u"x=-1"},
        QuadraticCase{u"1", u"0", u"1", u"没有实数根"},
        // a < 0: the first root is still (-b+√D)/2a, over a positive denominator
        QuadraticCase{u"-1", u"3", u"-1", u"x=(3-√5)/2或x=(3+√5)/2"},
        QuadraticCase{u"-1", u"3", u"-2", u"x=1或x=2"},
        QuadraticCase{u"1", u"0", u"-2", u"x=√2或x=-√2"},
        QuadraticCase{u"2", u"0", u"-1", u"x=√2/2或x=-√2/2"},
        QuadraticCase{u"1", u"2", u"-1", u"x=-1+√2或x=-1-√2"},
        QuadraticCase{u"3", u"2", u"-1", u"x=1/3或x=-1"},
        QuadraticCase{u"3", u"2", u"1", u"没有实数根"}, QuadraticCase{u"9", u"6", u"1", u"x=-1/3"},
        QuadraticCase{u"4", u"4", u"1", u"x=-0.5"}, QuadraticCase{u"1", u"0", u"0", u"x=0"},
        QuadraticCase{u"6", u"2", u"-1", u"x=(-1+√7)/6或x=(-1-√7)/6"},
        // typed decimals and full-width forms are read as typed
        QuadraticCase{u"0.5", u"-1.5", u"0.5", u"x=(3+√5)/2或x=(3-√5)/2"},
        QuadraticCase{u"１", u"－３", u"１", u"x=(3+√5)/2或x=(3-√5)/2"},
        QuadraticCase{u"0.1", u"0.2", u"-0.3", u"x=1或x=-3"},
        // a discriminant that the doubles would read as 0 is negative
        QuadraticCase{u"1", u"2", u"1.0000000000000000001", u"没有实数根"},
        // 15-digit mantissas far out in the exponent range: too long, quickly
        QuadraticCase{u"1.23456789012345E+300", u"-9.87654321098765E-300",
                      u"-5.55555555555555E+299", std::u16string(kTooLong)},
        QuadraticCase{u"1.23456789012345E-300", u"9.87654321098765E+300", u"5.55555555555555E-299",
                      std::u16string(kTooLong)},
        QuadraticCase{u"1e-99999999", u"1", u"1", std::u16string(kTooLong)},
        QuadraticCase{u"0", u"1", u"1", std::u16string(kUndefined)},
        QuadraticCase{u"1", u"x", u"1", std::u16string(kUndefined)}));

}  // namespace
}  // namespace qingyan
