#include "core/procedures/pressure.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

class PressureSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(PressureSolves, FillTheBlankBoxAndWriteTheSolution) {
  testing::ExpectSolves(kPressureCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Pressure, PressureSolves,
    ::testing::Values(Solve{{{"Text2", u"0.2"}, {"Text3", u"500"}},
                            0,
                            "Text1",
                            u"100",
                            u"已知：s=0.2m^2,p=500pa\r\n∵f=ps\r\n∴f=100N"},
                      Solve{{{"Text1", u"100"}, {"Text3", u"500"}},
                            0,
                            "Text2",
                            u"0.2",
                            u"已知：f=100N,p=500pa\r\n∵s=f/p\r\n∴s=0.2m^2"},
                      // the given line of p lists the area before the force
                      Solve{{{"Text1", u"100"}, {"Text2", u"0.2"}},
                            0,
                            "Text3",
                            u"500",
                            u"已知：s=0.2m^2,f=100N\r\n∵p=f/s\r\n∴p=500pa"},
                      Solve{{{"Text1", u"-2"}, {"Text2", u"3"}},
                            0,
                            "Text3",
                            u"-0.666666666666667",
                            u"已知：s=3m^2,f=-2N\r\n∵p=f/s\r\n∴p=-0.666666666666667pa"}));

class PressureRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(PressureRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kPressureCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Pressure, PressureRefuses,
    ::testing::Values(
        // f runs for the first blank box and tests the area before the pressure
        Refuse{{{"Text3", u"500"}}, 0, u"只能有一个空值！", "Text2"},
        Refuse{{{"Text2", u"0.2"}}, 0, u"只能有一个空值！", "Text3"},
        Refuse{{{"Text1", u"100"}, {"Text3", u"0"}}, 0, u"除数不能为0！", "Text3"},
        Refuse{{{"Text1", u"100"}, {"Text2", u"0"}}, 0, u"除数不能为0！", "Text2"},
        Refuse{{{"Text2", u"1,5"}, {"Text3", u"x"}}, 0, u"请输入有效的数字！", "Text2"},
        Refuse{{{"Text1", u"1e300"}, {"Text2", u"1e-10"}}, 0, u"数值超出范围！", "Text1"}));

TEST(Pressure, ResetEmptiesEveryBox) {
  testing::FakeFields fields{
      {"Text1", u"100"}, {"Text2", u"0.2"}, {"Text3", u"500"}, {"Text4", u"old"}};
  ClearFields(fields, kPressureCalculator.resetFields);
  for (const auto& [box, text] : fields.boxes()) EXPECT_EQ(text, u"") << box;
}

}  // namespace
}  // namespace qingyan
