#include "core/procedures/work_power.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

constexpr std::size_t kWork = 0;   // "计算功": force, distance, work
constexpr std::size_t kPower = 1;  // "计算功率": work, time, power

class WorkPowerSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(WorkPowerSolves, FillTheBlankBoxAndWriteTheSolution) {
  testing::ExpectSolves(kWorkPowerCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkPower, WorkPowerSolves,
    ::testing::Values(
        Solve{{{"Text2", u"5"}, {"Text3", u"50"}},
              kWork,
              "Text1",
              u"10",
              u"已知：w=50j,s=5m\r\n∵f=w/s\r\n∴f=10N"},
        Solve{{{"Text1", u"10"}, {"Text3", u"50"}},
              kWork,
              "Text2",
              u"5",
              u"已知：w=50j,f=10N\r\n∵s=w/f\r\n∴s=5m"},
        Solve{{{"Text1", u"10"}, {"Text2", u"5"}},
              kWork,
              "Text3",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"},
        Solve{{{"Text4", u"4"}, {"Text5", u"25"}},
              kPower,
              "Text3",
              u"100",
              u"已知：t=4s,p=25w\r\n∵w=pt\r\n∴w=100j"},
        Solve{{{"Text3", u"100"}, {"Text5", u"25"}},
              kPower,
              "Text4",
              u"4",
              u"已知：w=100j,p=25w\r\n∵t=w/p\r\n∴t=4s"},
        Solve{{{"Text3", u"100"}, {"Text4", u"4"}},
              kPower,
              "Text5",
              u"25",
              u"已知：w=100j,t=4s\r\n∵p=w/t\r\n∴p=25w"},
        // lacking the time, w2 silently finds the work from force and distance instead
        Solve{{{"Text1", u"10"}, {"Text2", u"5"}, {"Text5", u"20"}},
              kPower,
              "Text3",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"},
        Solve{{{"Text1", u"10"}, {"Text2", u"5"}, {"Text4", u"4"}},
              kPower,
              "Text3",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"}));

class WorkPowerRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(WorkPowerRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kWorkPowerCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkPower, WorkPowerRefuses,
    ::testing::Values(
        // f runs for the first blank box and tests the distance before the work
        Refuse{{{"Text3", u"50"}}, kWork, u"只能有一个空值！", "Text2"},
        // w2 falls back on w1, whose own test of the force gives the message
        Refuse{{}, kPower, u"只能有一个空值！", "Text1"},
        Refuse{{{"Text1", u"10"}, {"Text5", u"20"}}, kPower, u"只能有一个空值！", "Text2"},
        // t tests only the power
        Refuse{{{"Text3", u"100"}}, kPower, u"只能有一个空值！", "Text5"},
        // f reads the work before the distance
        Refuse{{{"Text2", u"x"}, {"Text3", u"y"}}, kWork, u"请输入有效的数字！", "Text3"},
        Refuse{{{"Text1", u"0"}, {"Text3", u"50"}}, kWork, u"除数不能为0！", "Text1"},
        Refuse{{{"Text3", u"100"}, {"Text5", u"0"}}, kPower, u"除数不能为0！", "Text5"},
        Refuse{{{"Text3", u"100"}, {"Text4", u"0"}}, kPower, u"除数不能为0！", "Text4"},
        Refuse{{{"Text4", u"1e300"}, {"Text5", u"1e300"}}, kPower, u"数值超出范围！", "Text5"}));

TEST(WorkPower, PowerNeedsNeitherForceNorDistance) {
  // p tests only the time, so the blank force and distance boxes of the other formula stay so
  testing::FakeFields fields{{"Text3", u"100"}, {"Text4", u"4"}};
  ComputeRow(kWorkPowerCalculator, kWorkPowerCalculator.rows[kPower], fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("Text5"), u"25");
  EXPECT_EQ(fields.Text("Text1"), u"");
  EXPECT_EQ(fields.Text("Text2"), u"");
}

TEST(WorkPower, ComputeWorkWithItsBoxesFilledDoesNothingWhateverTheOtherFormulaLacks) {
  testing::FakeFields fields{
      {"Text1", u"10"}, {"Text2", u"5"}, {"Text3", u"50"}, {"Text6", u"old"}};
  const auto before = fields.boxes();
  ComputeRow(kWorkPowerCalculator, kWorkPowerCalculator.rows[kWork], fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.boxes(), before);
}

TEST(WorkPower, CleanEmptiesEveryBox) {
  testing::FakeFields fields{{"Text1", u"10"}, {"Text2", u"5"},  {"Text3", u"50"},
                             {"Text4", u"4"},  {"Text5", u"25"}, {"Text6", u"old"}};
  ClearFields(fields, kWorkPowerCalculator.resetFields);
  for (const auto& [box, text] : fields.boxes()) EXPECT_EQ(text, u"") << box;
}

}  // namespace
}  // namespace qingyan
