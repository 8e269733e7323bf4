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
  testing::ExpectSolves(kWorkPowerTable, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkPower, WorkPowerSolves,
    ::testing::Values(
        Solve{{{"distance", u"5"}, {"work", u"50"}},
              kWork,
              "force",
              u"10",
              u"已知：w=50j,s=5m\r\n∵f=w/s\r\n∴f=10N"},
        Solve{{{"force", u"10"}, {"work", u"50"}},
              kWork,
              "distance",
              u"5",
              u"已知：w=50j,f=10N\r\n∵s=w/f\r\n∴s=5m"},
        Solve{{{"force", u"10"}, {"distance", u"5"}},
              kWork,
              "work",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"},
        Solve{{{"time", u"4"}, {"power", u"25"}},
              kPower,
              "work",
              u"100",
              u"已知：t=4s,p=25w\r\n∵w=pt\r\n∴w=100j"},
        Solve{{{"work", u"100"}, {"power", u"25"}},
              kPower,
              "time",
              u"4",
              u"已知：w=100j,p=25w\r\n∵t=w/p\r\n∴t=4s"},
        Solve{{{"work", u"100"}, {"time", u"4"}},
              kPower,
              "power",
              u"25",
              u"已知：w=100j,t=4s\r\n∵p=w/t\r\n∴p=25w"},
        // lacking the time, w2 silently finds the work from force and distance instead
        Solve{{{"force", u"10"}, {"distance", u"5"}, {"power", u"20"}},
              kPower,
              "work",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"},
        Solve{{{"force", u"10"}, {"distance", u"5"}, {"time", u"4"}},
              kPower,
              "work",
              u"50",
              u"已知：s=5m,f=10N\r\n∵w=fs\r\n∴w=50j"}));

class WorkPowerRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(WorkPowerRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kWorkPowerTable, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    WorkPower, WorkPowerRefuses,
    ::testing::Values(
        // f runs for the first blank box and tests the distance before the work
        Refuse{{{"work", u"50"}}, kWork, u"只能有一个空值！", "distance"},
        // w2 falls back on w1, whose own test of the force gives the message
        Refuse{{}, kPower, u"只能有一个空值！", "force"},
        Refuse{{{"force", u"10"}, {"power", u"20"}}, kPower, u"只能有一个空值！", "distance"},
        // t tests only the power
        Refuse{{{"work", u"100"}}, kPower, u"只能有一个空值！", "power"},
        // f reads the work before the distance
        Refuse{{{"distance", u"x"}, {"work", u"y"}}, kWork, u"请输入有效的数字！", "work"},
        Refuse{{{"force", u"0"}, {"work", u"50"}}, kWork, u"除数不能为0！", "force"},
        Refuse{{{"work", u"100"}, {"power", u"0"}}, kPower, u"除数不能为0！", "power"},
        Refuse{{{"work", u"100"}, {"time", u"0"}}, kPower, u"除数不能为0！", "time"},
        Refuse{{{"time", u"1e300"}, {"power", u"1e300"}}, kPower, u"数值超出范围！", "power"}));

TEST(WorkPower, PowerNeedsNeitherForceNorDistance) {
  // p tests only the time, so the blank force and distance boxes of the other formula stay so
  testing::FakeFields fields{{"work", u"100"}, {"time", u"4"}};
  testing::PressRow(kWorkPowerTable, kPower, fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("power"), u"25");
  EXPECT_EQ(fields.Text("force"), u"");
  EXPECT_EQ(fields.Text("distance"), u"");
}

TEST(WorkPower, ComputeWorkWithItsBoxesFilledDoesNothingWhateverTheOtherFormulaLacks) {
  testing::FakeFields fields{
      {"force", u"10"}, {"distance", u"5"}, {"work", u"50"}, {"solution", u"old"}};
  const auto before = fields.boxes();
  testing::PressRow(kWorkPowerTable, kWork, fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.boxes(), before);
}

}  // namespace
}  // namespace qingyan
