#include "core/procedures/variance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fake_fields.h"

namespace qingyan {
namespace {

using Lines = std::vector<std::u16string>;
using testing::FakeFields;

struct Worked {
  std::u16string data;
  Lines lines;
  friend void PrintTo(const Worked& w, std::ostream* out) {
    *out << ::testing::PrintToString(w.data);
  }
};

class VarianceSolutions : public ::testing::TestWithParam<Worked> {};

TEST_P(VarianceSolutions, WriteTheWorkedSolution) {
  const auto solution = ComputeVariance(GetParam().data);
  ASSERT_TRUE(solution.has_value()) << ::testing::PrintToString(solution.error().prompt);
  EXPECT_EQ(solution.value().lines, GetParam().lines);
}

const Lines kExample = {
    u"已知：数据3,5,7,8,10，共5个",
    u"∵x￣=(3+5+7+8+10)/5=6.6",
    u"∴s²=1/5[(3-6.6)²+(5-6.6)²+(7-6.6)²+(8-6.6)²+(10-6.6)²]=5.84",
    u"∴s=2.41660919471891",
};

INSTANTIATE_TEST_SUITE_P(
    Variance, VarianceSolutions,
    ::testing::Values(
        Worked{u"3,5,7,8,10", kExample},
        // every separator, alone and in runs, and a column pasted with CR LF
        Worked{u"3，5、7 8\t10", kExample}, Worked{u"3\r\n5\r\n7\r\n8\r\n10\r\n", kExample},
        Worked{u"\n 3, 5,\t\t7\u30008 ,10\n", kExample},
        // full-width digits, point and sign as a Chinese input method types them
        Worked{u"３，５．０，７，８，１０", kExample},
        // the lists show the numbers, not the typed texts
        Worked{u"+3 05 7.0 8e0 1E1", kExample},
        Worked{u"5", {u"已知：数据5，共1个", u"∵x￣=(5)/1=5", u"∴s²=1/1[(5-5)²]=0", u"∴s=0"}},
        Worked{u"4 4 4",
               {u"已知：数据4,4,4，共3个", u"∵x￣=(4+4+4)/3=4", u"∴s²=1/3[(4-4)²+(4-4)²+(4-4)²]=0",
                u"∴s=0"}},
        // a negative value stands bare where nothing precedes it, in parentheses after a sign
        Worked{u"-2,5",
               {u"已知：数据-2,5，共2个", u"∵x￣=(-2+5)/2=1.5",
                u"∴s²=1/2[(-2-1.5)²+(5-1.5)²]=12.25", u"∴s=3.5"}},
        Worked{u"3,-6",
               {u"已知：数据3,-6，共2个", u"∵x￣=(3+(-6))/2=-1.5",
                u"∴s²=1/2[(3-(-1.5))²+(-6-(-1.5))²]=20.25", u"∴s=4.5"}},
        // negative zero prints as 0
        Worked{u"-0 0",
               {u"已知：数据0,0，共2个", u"∵x￣=(0+0)/2=0", u"∴s²=1/2[(0-0)²+(0-0)²]=0", u"∴s=0"}},
        // far from zero, the spread keeps its digits: no sum of squares less square of sums
        Worked{u"1000000001,1000000002,1000000003",
               {u"已知：数据1000000001,1000000002,1000000003，共3个",
                u"∵x￣=(1000000001+1000000002+1000000003)/3=1000000002",
                u"∴s²=1/3[(1000000001-1000000002)²+(1000000002-1000000002)²+(1000000003-"
                u"1000000002)²]=0.666666666666667",
                u"∴s=0.816496580927726"}},
        // ten values are written in full
        Worked{u"1 2 3 4 5 6 7 8 9 10",
               {u"已知：数据1,2,3,4,5,6,7,8,9,10，共10个", u"∵x￣=(1+2+3+4+5+6+7+8+9+10)/10=5.5",
                u"∴s²=1/10[(1-5.5)²+(2-5.5)²+(3-5.5)²+(4-5.5)²+(5-5.5)²+(6-5.5)²+(7-5.5)²+(8-"
                u"5.5)²+(9-5.5)²+(10-5.5)²]=8.25",
                u"∴s=2.87228132326901"}},
        // from eleven on, each list shows its first three terms, "…" and the last
        Worked{u"1 2 3 4 5 6 7 8 9 10 11",
               {u"已知：数据1,2,3,…,11，共11个", u"∵x￣=(1+2+3+…+11)/11=6",
                u"∴s²=1/11[(1-6)²+(2-6)²+(3-6)²+…+(11-6)²]=10", u"∴s=3.16227766016838"}},
        Worked{u"-1 2 3 4 5 6 7 8 9 10 -9",
               {u"已知：数据-1,2,3,…,-9，共11个", u"∵x￣=(-1+2+3+…+(-9))/11=4",
                u"∴s²=1/11[(-1-4)²+(2-4)²+(3-4)²+…+(-9-4)²]=26.3636363636364",
                u"∴s=5.1345531805247"}}));

TEST(Variance, SolutionHoldsTheValuesInOrderAndTheResults) {
  const auto solution = ComputeVariance(u"10、-2.5\r\n３");
  ASSERT_TRUE(solution.has_value());
  EXPECT_EQ(solution.value().values, (std::vector<double>{10, -2.5, 3}));
  EXPECT_DOUBLE_EQ(solution.value().mean, 3.5);
  EXPECT_DOUBLE_EQ(solution.value().variance, 78.5 / 3);
  EXPECT_DOUBLE_EQ(solution.value().standardDeviation, std::sqrt(78.5 / 3));
}

// 100 000 times 0.1: added one by one, the total drifts to 10000.0000000188 and the mean
// would print as 0.100000000000188 with a spread that is not there.
TEST(Variance, ALongListAddsUpWithoutDrift) {
  std::u16string data;
  for (int i = 0; i < 100'000; ++i) data += u"0.1\r\n";
  const auto solution = ComputeVariance(data);
  ASSERT_TRUE(solution.has_value());
  EXPECT_EQ(
      solution.value().lines,
      (Lines{u"已知：数据0.1,0.1,0.1,…,0.1，共100000个", u"∵x￣=(0.1+0.1+0.1+…+0.1)/100000=0.1",
             u"∴s²=1/100000[(0.1-0.1)²+(0.1-0.1)²+(0.1-0.1)²+…+(0.1-0.1)²]=0", u"∴s=0"}));
}

// The decimals are the exact answers correctly rounded, where doubles once wrote
// 0.0249999999999998 for 1/40, lost a digit of √10/20, or squared 1e-300 to 0.
struct Rounded {
  std::u16string data;
  std::u16string mean;
  std::u16string variance;
  std::u16string deviation;
  friend void PrintTo(const Rounded& r, std::ostream* out) {
    *out << ::testing::PrintToString(r.data);
  }
};

class VarianceRounding : public ::testing::TestWithParam<Rounded> {};

TEST_P(VarianceRounding, WritesTheExactAnswersCorrectlyRounded) {
  const Rounded& r = GetParam();
  const auto solution = ComputeVariance(r.data);
  ASSERT_TRUE(solution.has_value());
  const Lines& lines = solution.value().lines;
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_TRUE(lines[1].ends_with(u"=" + r.mean)) << ::testing::PrintToString(lines[1]);
  EXPECT_TRUE(lines[2].ends_with(u"-" + r.mean + u")²]=" + r.variance))
      << ::testing::PrintToString(lines[2]);
  EXPECT_EQ(lines[3], u"∴s=" + r.deviation);
}

INSTANTIATE_TEST_SUITE_P(
    Variance, VarianceRounding,
    ::testing::Values(
        // s² = 1/40, s = √10/20 = 0.158113883008418966...
        Rounded{u"9.8,9.9,10.1,10.2", u"10", u"0.025", u"0.158113883008419"},
        // s² = 13/250, s = 0.228035085019827575...
        Rounded{u"9.7,9.8,10,10.2,10.3", u"10", u"0.052", u"0.228035085019828"},
        // s² = 1/150, s = √6/30 = 0.0816496580927726...
        Rounded{u"9.9,10.0,10.1", u"10", u"0.00666666666666667", u"0.0816496580927726"},
        Rounded{u"3,5,7,8,10", u"6.6", u"5.84", u"2.41660919471891"},
        Rounded{u"0.1 0.1 0.1 0.3", u"0.15", u"0.0075", u"0.0866025403784439"},
        // s² = 2/3·10^-600, s = √6/3·10^-300, far below double range
        Rounded{u"1e-300,2e-300,3e-300", u"2E-300", u"6.66666666666667E-601",
                u"8.16496580927726E-301"},
        // x￣ = s = (10^150 + 10^-300)/2: integers of 450 digits
        Rounded{u"1e150 1e-300", u"5E+149", u"2.5E+299", u"5E+149"}));

TEST(Variance, TheFigureAndTheWindowGetTheExactAnswersAsDoubles) {
  const auto solution = ComputeVariance(u"9.8,9.9,10.1,10.2");
  ASSERT_TRUE(solution.has_value());
  EXPECT_EQ(solution.value().mean, 10.0);
  EXPECT_EQ(solution.value().variance, 0.025);
  // within a unit in the last place of √10/20
  EXPECT_DOUBLE_EQ(solution.value().standardDeviation, 0.15811388300841897);
  ASSERT_TRUE(solution.value().exact.has_value());
  EXPECT_EQ(solution.value().exact->variance, mpq_class(1, 40));

  FakeFields window{{"data", u"9.8,9.9,10.1,10.2"}};
  const Outcome solved = SolveVariance(window);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->value, 0.025);
  EXPECT_EQ(solved->exactLine, u"精确值：x￣=10，s²=0.025，s=√10/20");
}

// Fractions in the list: "/" separates no values, and the exact answers stay exact.
TEST(Variance, FractionsAreValuesReadExactly) {
  FakeFields halves{{"data", u"1/2,3/2"}};
  const Outcome solved = SolveVariance(halves);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->lines, (Lines{u"已知：数据0.5,1.5，共2个", u"∵x￣=(0.5+1.5)/2=1",
                                  u"∴s²=1/2[(0.5-1)²+(1.5-1)²]=0.25", u"∴s=0.5"}));
  EXPECT_EQ(solved->exactLine, u"精确值：x￣=1，s²=0.25，s=0.5");

  // x￣ = 1/2, s² = (1/36 + 1/36)/2 = 1/36, s = 1/6
  FakeFields thirds{{"data", u"1/3 2/3"}};
  const Outcome exact = SolveVariance(thirds);
  ASSERT_TRUE(exact.has_value());
  EXPECT_EQ(exact->exactLine, u"精确值：x￣=0.5，s²=1/36，s=1/6");
  EXPECT_EQ(exact->lines.back(), u"∴s=0.166666666666667");
}

// A value too long to read exactly leaves the answers to the doubles, as before.
TEST(Variance, AValueTooLongToReadExactlyFallsBackToTheDoubles) {
  const std::u16string longOne = u"1." + std::u16string(2100, u'0') + u"1";
  FakeFields window{{"data", longOne + u" 3"}};
  const Outcome solved = SolveVariance(window);
  ASSERT_TRUE(solved.has_value());
  EXPECT_EQ(solved->lines, (Lines{u"已知：数据1,3，共2个", u"∵x￣=(1+3)/2=2",
                                  u"∴s²=1/2[(1-2)²+(3-2)²]=1", u"∴s=1"}));
  EXPECT_EQ(solved->exactLine, u"精确值：（过长，从略）");
  EXPECT_FALSE(ComputeVariance(longOne + u" 3").value().exact.has_value());
}

// The sheet is headed by the data as the given line lists it.
TEST(Variance, TheProblemIsTheListOfValues) {
  for (const auto& [data, problem] : {std::pair{u"3，5、7 8\t10", u"方差：3,5,7,8,10"},
                                      {u"1 2 3 4 5 6 7 8 9 10 11", u"方差：1,2,3,…,11"},
                                      {u"-0 +2.50", u"方差：0,2.5"}}) {
    FakeFields window{{"data", data}};
    const Outcome solved = SolveVariance(window);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->problem, problem);
    EXPECT_TRUE(solved->notes.empty());
  }
}

struct Refusal {
  std::u16string data;
  std::u16string_view prompt;
  // The piece the window selects, and where it starts in UTF-16 code units; none when empty.
  std::u16string_view piece = {};
  std::size_t position = 0;
  friend void PrintTo(const Refusal& r, std::ostream* out) {
    *out << ::testing::PrintToString(r.data);
  }
};

class VarianceRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(VarianceRefusals, GiveThePromptAndThePieceAtFault) {
  const Refusal& r = GetParam();
  const auto solution = ComputeVariance(r.data);
  ASSERT_FALSE(solution.has_value());
  EXPECT_EQ(solution.error().prompt, r.prompt);
  if (r.piece.empty()) {
    EXPECT_EQ(solution.error().piece, std::nullopt);
  } else {
    ASSERT_TRUE(solution.error().piece.has_value());
    const TextSpan span = *solution.error().piece;
    EXPECT_EQ(span, (TextSpan{r.position, r.piece.size()}));
    EXPECT_EQ(std::u16string_view(r.data).substr(span.position, span.length), r.piece);
  }
}

constexpr std::u16string_view kEnterData = u"请输入数据！";
constexpr std::u16string_view kNotANumber = u"请输入有效的数字！";
constexpr std::u16string_view kOutOfRange = u"数值超出范围！";

INSTANTIATE_TEST_SUITE_P(
    Variance, VarianceRefusals,
    ::testing::Values(
        Refusal{u"", kEnterData},
        // separators alone hold no data
        Refusal{u" \t\r\n,，、\u3000", kEnterData},
        // the piece that is not a number
        Refusal{u"3,abc,5", kNotANumber, u"abc", 2}, Refusal{u"3,-,5", kNotANumber, u"-", 2},
        // a semicolon is no separator; two points or a typographic minus sign make no number
        Refusal{u"1;2 3", kNotANumber, u"1;2", 0}, Refusal{u"1 2.3.4", kNotANumber, u"2.3.4", 2},
        Refusal{u"1 \u22122", kNotANumber, u"\u22122", 2},
        // positions count UTF-16 code units: after full-width separators, after CR LF, and
        // two for a character beyond the basic plane
        Refusal{u"３，５、ｘ", kNotANumber, u"ｘ", 4},
        Refusal{u"3\r\n5\r\n7a\r\n8", kNotANumber, u"7a", 6},
        Refusal{u"1 \U0001F600 2", kNotANumber, u"\U0001F600", 2},
        // the first faulty piece is the one reported
        Refusal{u"abc 1e400", kNotANumber, u"abc", 0},
        Refusal{u"1,2\n1e400 abc", kOutOfRange, u"1e400", 4},
        // beyond double range along the way, where no piece alone is at fault: a square, a sum
        Refusal{u"1e200,-1e200", kOutOfRange}, Refusal{u"1e308 1e308 -1e308", kOutOfRange},
        // a mean whose 15-digit text would not read back
        Refusal{u"1.7976931348623157E+308", kOutOfRange}));

}  // namespace
}  // namespace qingyan
