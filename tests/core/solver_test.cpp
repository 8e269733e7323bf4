#include "core/solver.h"

#include <gtest/gtest.h>

#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// A small calculator of a = b + c that exercises every feature of the table: a fallback on a
// blank input, an operation testing one input only, and a solution without a given line.
constexpr QuantityField kQuantities[] = {{"A", u"a", u"u"}, {"B", u"b", u"u"}, {"C", u"c", u""}};

constexpr SolveOperation kSum{
    .name = "a",
    .target = "A",
    .tested = {"C", "B"},
    .parsed = {"C", "B"},
    .formula = [](const Operand& c, const Operand& b) { return b + c; },
    .given = {"B", "C"},
    .premise = u"a=b+c",
};

constexpr SolveOperation kDifferenceOrSum{
    .name = "b",
    .target = "B",
    .tested = {"A", "C"},
    .parsed = {"A", "C"},
    .formula = [](const Operand& a, const Operand& c) { return a - c; },
    .given = {"A", "C"},
    .premise = u"b=a-c",
    .onBlankInput = &kSum,
};

constexpr SolveOperation kOneTest{
    .name = "c",
    .target = "C",
    .tested = {"B", ""},
    .parsed = {"A", "B"},
    .formula = [](const Operand& a, const Operand& b) { return a - b; },
    .given = {},
    .premise = u"c=a-b",
};

constexpr SolverRow kRows[] = {{"Go", {&kSum, &kDifferenceOrSum, &kOneTest}}};
constexpr FieldName kResetFields[] = {"A", "B", "C", "Out"};
constexpr SolverCalculator kCalculator{.quantities = kQuantities,
                                       .rows = kRows,
                                       .output = "Out",
                                       .resetButton = "Reset",
                                       .resetFields = kResetFields};

TEST(Solver, TheFirstBlankBoxWinsAndLaterBoxesAreNotRead) {
  FakeFields fields{{"A", u""}, {"B", u"2"}, {"C", u"3"}};
  ComputeRow(kCalculator, kRows[0], fields);
  EXPECT_EQ(fields.Text("A"), u"5");
  EXPECT_EQ(fields.Text("Out"), u"已知：b=2u,c=3\r\n∵a=b+c\r\n∴a=5u");

  FakeFields secondBlank{{"A", u"7"}, {"B", u""}, {"C", u""}};
  ComputeRow(kCalculator, kRows[0], secondBlank);
  // b finds C blank and falls back on the sum, whose own test of C shows the message
  ASSERT_EQ(secondBlank.errors.size(), 1u);
  EXPECT_EQ(secondBlank.errors[0], (Failure{u"只能有一个空值！", "C"}));
}

TEST(Solver, NoBlankBoxDoesNothing) {
  FakeFields fields{{"A", u"1"}, {"B", u"x"}, {"C", u"y"}, {"Out", u"kept"}};
  const auto before = fields.boxes();
  ComputeRow(kCalculator, kRows[0], fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.boxes(), before);
}

TEST(Solver, FallbackRunsInsteadOfTheMessage) {
  FakeFields fields{{"A", u""}, {"B", u""}, {"C", u"3"}};
  RunOperation(kCalculator, kDifferenceOrSum, fields);
  // the sum ran in its place and found its own input B blank
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].culprit, "B");

  FakeFields filled{{"A", u""}, {"B", u"4"}, {"C", u"3"}};
  RunOperation(kCalculator, kDifferenceOrSum, filled);
  EXPECT_TRUE(filled.errors.empty());
  EXPECT_EQ(filled.Text("A"), u"7");
  EXPECT_EQ(filled.Text("B"), u"4");
}

TEST(Solver, UntestedInputIsStillReadAndReported) {
  FakeFields fields{{"A", u""}, {"B", u"4"}, {"C", u""}};
  RunOperation(kCalculator, kOneTest, fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0], (Failure{u"请输入有效的数字！", "A"}));
}

TEST(Solver, SolutionWithoutGivenLineHasTwoLines) {
  FakeFields fields{{"A", u"10"}, {"B", u"4"}, {"C", u""}};
  ComputeRow(kCalculator, kRows[0], fields);
  EXPECT_EQ(fields.Text("C"), u"6");
  EXPECT_EQ(fields.Text("Out"), u"∵c=a-b\r\n∴c=6");
}

TEST(Solver, FailureInTheArithmeticWritesNothing) {
  FakeFields fields{{"A", u"1e308"}, {"B", u"-1e308"}, {"C", u""}, {"Out", u"kept"}};
  const auto before = fields.boxes();
  ComputeRow(kCalculator, kRows[0], fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0], (Failure{u"数值超出范围！", "A"}));
  EXPECT_EQ(fields.boxes(), before);
}

}  // namespace
}  // namespace qingyan
