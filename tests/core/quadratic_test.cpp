#include "core/procedures/quadratic.h"

#include <gtest/gtest.h>

#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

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
  FakeFields fields{{"quadraticCoefficient", e.a},
                    {"linearCoefficient", e.b},
                    {"constantTerm", e.c},
                    {"solution", u"earlier"}};
  fields.Show(SolveQuadratic(fields));
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("solution"), e.solution);
  EXPECT_EQ(fields.Text("quadraticCoefficient"), e.a);
  EXPECT_EQ(fields.Text("linearCoefficient"), e.b);
  EXPECT_EQ(fields.Text("constantTerm"), e.c);
}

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
                 u"00033337037860311"}));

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
  const auto before = fields.boxes();
  fields.Show(SolveQuadratic(fields));
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, r.prompt);
  EXPECT_EQ(fields.errors[0].culprit, r.culprit);
  EXPECT_EQ(fields.boxes(), before);
}

constexpr std::u16string_view kBlank = u"请输入各项系数！若没有则填入0。";
constexpr std::u16string_view kZeroA = u"二次项系数不能为0！";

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

}  // namespace
}  // namespace qingyan
