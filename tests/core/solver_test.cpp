/*
 * Exercises the table-driven solver on a toy table for a = b + c, then checks the registered
 * calculators. A SolverTable lists quantities, rows of SolveOperations and assumptions. Pressing a
 * row runs the operation whose target is the first blank box: it reads and tests its inputs, then
 * writes the target and a solution of given, premise and result lines. Otherwise it records one
 * Failure and changes nothing. An operation may name a fallback for a blank input, a subset of
 * inputs to test, and an exact-value function that feeds the exact line. The last suite checks
 * which command Enter runs from each quantity's box.
 */
#include "core/solver.h"
#include "core/calculator.h"
#include "core/solution_text.h"

#include <gtest/gtest.h>

#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// A small calculator of a = b + c that exercises every feature of the table: a fallback on a
// blank input, an operation testing one input only, tests in another order than the reads, and
// a solution without a given line.
constexpr Quantity kQuantities[] = {
    {"A", u"a", u"u", u"甲", false}, {"B", u"b", u"u", u"乙", true}, {"C", u"c", u"", u"丙", true}};

// Inputs are listed C then B, so both lambdas take c first. given lists B then C, which is the
// order of the given line "b=2u,c=3".
constexpr SolveOperation kSum{
    .target = "A",
    .inputs = {"C", "B"},
    .formula = [](const Operand& c, const Operand& b) { return b + c; },
    .exact = [](std::u16string_view c, std::u16string_view b) -> ExactValue {
      // Any text that ExactFromText cannot read makes the exact value undefined, so only numeric
      // pairs produce an exact line.
      const auto exactB = ExactFromText(b);
      const auto exactC = ExactFromText(c);
      if (!exactB || !exactC) return Unexpected<NoExactText>{NoExactText::kUndefined};
      return QuadraticSurd{*exactB + *exactC, 0, 1};
    },
    .given = {"B", "C"},
    .premise = u"a=b+c",
};

// onBlankInput hands a press that finds an input blank to kSum instead of reporting it. The exact
// function always reports kTooLong, which produces the shortened exact line.
constexpr SolveOperation kDifferenceOrSum{
    .target = "B",
    .inputs = {"A", "C"},
    .formula = [](const Operand& a, const Operand& c) { return a - c; },
    .exact = [](std::u16string_view, std::u16string_view) -> ExactValue {
      return Unexpected<NoExactText>{NoExactText::kTooLong};
    },
    .given = {"A", "C"},
    .premise = u"b=a-c",
    .onBlankInput = &kSum,
};

// given is empty, so its solution has no given line. tested names only B, so a blank A is still
// read and fails as an unreadable number.
constexpr SolveOperation kOneTest{
    .target = "C",
    .inputs = {"A", "B"},
    .formula = [](const Operand& a, const Operand& b) { return a - b; },
    .exact = [](std::u16string_view, std::u16string_view) -> ExactValue {
      // kUndefined leaves the exact line empty.
      return Unexpected<NoExactText>{NoExactText::kUndefined};
    },
    .given = {},
    .premise = u"c=a-b",
    .tested = {"B", {}},
};

// The only row, "go", with its operations in box order A, B, C.
constexpr SolverRow kRows[] = {{"go", {&kSum, &kDifferenceOrSum, &kOneTest}, nullptr}};
constexpr std::u16string_view kAssumptions[] = {u"c取整数"};
constexpr SolverTable kTable{u"加法", kQuantities, kRows, kAssumptions};

TEST(Solver, TheFirstBlankBoxWinsAndLaterBoxesAreNotRead) {
  // A is blank, so kSum runs: 2 + 3 = 5. The units come from the quantity table, u on a and b and
  // none on c.
  FakeFields fields{{"A", u""}, {"B", u"2"}, {"C", u"3"}};
  testing::PressRow(kTable, 0, fields);
  EXPECT_EQ(fields.Text("A"), u"5");
  EXPECT_EQ(fields.Text("solution"), u"已知：b=2u,c=3\r\n∵a=b+c\r\n∴a=5u");

  FakeFields secondBlank{{"A", u"7"}, {"B", u""}, {"C", u""}};
  testing::PressRow(kTable, 0, secondBlank);
  // b finds C blank and falls back on the sum, whose own test of C shows the message
  ASSERT_EQ(secondBlank.errors.size(), 1u);
  // The culprit is C, the box kSum tests, even though the press began with B's operation.
  EXPECT_EQ(secondBlank.errors[0], (Failure{u"只能有一个空值！", "C"}));
}

TEST(Solver, NoBlankBoxChangesNoBoxAndSaysSo) {
  // Every box holds text, so no operation runs and the press neither writes nor complains.
  FakeFields fields{{"A", u"1"}, {"B", u"x"}, {"C", u"y"}, {"solution", u"kept"}};
  const auto before = fields.boxes();
  testing::PressRow(kTable, 0, fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.boxes(), before);
  // boxes that hold no numbers leave nothing to check
  const auto outcome = ComputeRow(kTable, kRows[0], fields);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->empty());
  EXPECT_EQ(outcome->notes, std::vector<std::u16string>{u"每个框都已填写：请清空要求的量再运算"});
}

TEST(Solver, FilledBoxesAreCheckedAgainstTheFirstFormulaOfTheRow) {
  struct Case {
    std::u16string a, b, c;
    std::u16string_view agreement;
  };
  // b + c is computed exactly and compared with a, so 5.0 and 3.00 agree with 5, and the note
  // writes numbers without trailing zeros.
  for (const Case& c : {
           Case{u"5", u"2", u"3", u"按a=b+c，b+c=5，与所填的a=5一致"},
           Case{u"5.0", u"2", u"3.00", u"按a=b+c，b+c=5，与所填的a=5一致"},
           Case{u"6", u"2", u"3", u"按a=b+c，b+c=5，与所填的a=6不一致"},
           // 0.1 + 0.2 is 0.3 exactly, whatever doubles make of it
           Case{u"0.3", u"0.1", u"0.2", u"按a=b+c，b+c=0.3，与所填的a=0.3一致"},
       }) {
    const auto outcome =
        ComputeRow(kTable, kRows[0], FakeFields{{"A", c.a}, {"B", c.b}, {"C", c.c}});
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->empty());
    EXPECT_EQ(outcome->notes, (std::vector<std::u16string>{u"每个框都已填写：请清空要求的量再运算",
                                                           std::u16string(c.agreement)}));
  }
}

TEST(Solver, SolutionStatesTheProblemTheAssumptionsAndNegativeValues) {
  // The problem is the table name, each given with its unit, and the quantity sought; the table's
  // assumption becomes the note.
  const auto sum = RunOperation(kTable, kSum, FakeFields{{"B", u"2"}, {"C", u"3"}});
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(sum->problem, u"加法：b=2u，c=3，求a");
  EXPECT_EQ(sum->notes, std::vector<std::u16string>{u"c取整数"});

  // b and c cannot be negative, a can: b given negative, c found negative
  const auto negatives = RunOperation(kTable, kOneTest, FakeFields{{"A", u"-3"}, {"B", u"-1"}});
  ASSERT_TRUE(negatives.has_value());
  EXPECT_EQ(negatives->valueText, u"-2");
  EXPECT_EQ(negatives->problem, u"加法：a=-3u，b=-1u，求c");
  EXPECT_EQ(negatives->notes, (std::vector<std::u16string>{u"c取整数", u"注意：乙为负数，不合实际",
                                                           u"注意：丙为负数，不合实际"}));
}

TEST(Solver, FallbackRunsInsteadOfTheMessage) {
  FakeFields fields{{"A", u""}, {"B", u""}, {"C", u"3"}};
  // kDifferenceOrSum is called directly with A blank, so the fallback decides the error.
  fields.Show(RunOperation(kTable, kDifferenceOrSum, fields));
  // the sum ran in its place and found its own input B blank
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].culprit, "B");

  // With B given, the fallback fills A = 4 + 3 = 7 and leaves B as typed.
  FakeFields filled{{"A", u""}, {"B", u"4"}, {"C", u"3"}};
  filled.Show(RunOperation(kTable, kDifferenceOrSum, filled));
  EXPECT_TRUE(filled.errors.empty());
  EXPECT_EQ(filled.Text("A"), u"7");
  EXPECT_EQ(filled.Text("B"), u"4");
}

TEST(Solver, UntestedInputIsStillReadAndReported) {
  FakeFields fields{{"A", u""}, {"B", u"4"}, {"C", u""}};
  fields.Show(RunOperation(kTable, kOneTest, fields));
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0], (Failure{u"请输入有效的数字！", "A"}));
}

TEST(Solver, SolutionWithoutGivenLineHasTwoLines) {
  // C blank: 10 − 4 = 6. There is no given line, and c has no unit.
  FakeFields fields{{"A", u"10"}, {"B", u"4"}, {"C", u""}};
  testing::PressRow(kTable, 0, fields);
  EXPECT_EQ(fields.Text("C"), u"6");
  EXPECT_EQ(fields.Text("solution"), u"∵c=a-b\r\n∴c=6");
}

TEST(Solver, FailureInTheArithmeticWritesNothing) {
  // 1e308 − (−1e308) = 2e308 exceeds the double range; the failure is blamed on A and nothing is
  // written.
  FakeFields fields{{"A", u"1e308"}, {"B", u"-1e308"}, {"C", u""}, {"solution", u"kept"}};
  const auto before = fields.boxes();
  testing::PressRow(kTable, 0, fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0], (Failure{u"数值超出范围！", "A"}));
  EXPECT_EQ(fields.boxes(), before);
}

TEST(Solver, CalculatorRunsTheRowOfTheCommand) {
  // Commands are matched to row names; an unknown command runs nothing and records no error.
  SolverCalculator calculator(kTable);
  FakeFields fields{{"A", u""}, {"B", u"2"}, {"C", u"3"}};
  fields.Press(calculator, "go");
  EXPECT_EQ(fields.Text("A"), u"5");
  fields.SetText("A", u"");
  fields.Press(calculator, "unknown");
  EXPECT_EQ(fields.Text("A"), u"");
  EXPECT_TRUE(fields.errors.empty());
}

TEST(Calculators, AreFoundByTheirId) {
  // Each registered kind is found by its own id, and an unknown id yields nullptr.
  for (const CalculatorKind& kind : Calculators()) EXPECT_EQ(FindCalculator(kind.id), &kind);
  EXPECT_EQ(FindCalculator("Form4"), nullptr);
}

TEST(Solver, ExactLineNamesTheFoundQuantity) {
  const auto sum = RunOperation(kTable, kSum, FakeFields{{"B", u"2"}, {"C", u"3.0"}});
  // 3.0 reads as 3, so the exact sum is 5.
  EXPECT_EQ(sum->exactLine, u"精确值：a=5");
  const auto difference =
      RunOperation(kTable, kDifferenceOrSum, FakeFields{{"A", u"5"}, {"C", u"3"}});
  // kDifferenceOrSum's kTooLong yields the shortened placeholder.
  EXPECT_EQ(difference->exactLine, u"精确值：（过长，从略）");
  const auto none = RunOperation(kTable, kOneTest, FakeFields{{"A", u"5"}, {"B", u"3"}});
  ASSERT_TRUE(none.has_value());
  // kUndefined yields no exact line at all.
  EXPECT_EQ(none->exactLine, u"");
}

}  // namespace
}  // namespace qingyan

namespace qingyan {
namespace {

// Enter in a box presses the command of the box's row.
struct CommandCase {
  const char* kind;
  const char* quantity;
  const char* command;
};

class CommandForQuantity : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandForQuantity, IsTheCommandOfTheQuantitysRow) {
  const CommandCase& c = GetParam();
  // Each case builds a fresh calculator of the kind and asks which command Enter in that box runs.
  EXPECT_EQ(FindCalculator(c.kind)->create()->CommandFor(c.quantity), c.command);
}

// motion and workPower each have two rows and map quantities to their own row's command; density
// and dataAnalysis use a single command for the boxes shown.
INSTANTIATE_TEST_SUITE_P(
    RowsOfTheirOwn, CommandForQuantity,
    ::testing::Values(CommandCase{"motion", "timeHours", "computeKilometreRow"},
                      CommandCase{"motion", "distanceKm", "computeKilometreRow"},
                      CommandCase{"motion", "speedMetresPerSecond", "computeMetreRow"},
                      CommandCase{"workPower", "force", "computeWork"},
                      CommandCase{"workPower", "distance", "computeWork"},
                      // the work is found by either row; its box belongs to 计算功
                      CommandCase{"workPower", "work", "computeWork"},
                      CommandCase{"workPower", "time", "computePower"},
                      CommandCase{"workPower", "power", "computePower"},
                      CommandCase{"density", "volume", "compute"},
                      CommandCase{"dataAnalysis", "frequency", "insert"}));

}  // namespace
}  // namespace qingyan
