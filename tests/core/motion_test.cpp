#include "core/procedures/motion.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

constexpr std::size_t kUpper = 0;  // Command1: Text1..Text3 in h, km/h, km
constexpr std::size_t kLower = 1;  // Command2: Text4..Text6 in s, m/s, m

class MotionSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(MotionSolves, FillTheBlankBoxAndWriteTheSolution) {
  testing::ExpectSolves(kMotionCalculator, GetParam());
}

// Each case leaves the other row blank: a row looks only at its own boxes.
INSTANTIATE_TEST_SUITE_P(
    Motion, MotionSolves,
    ::testing::Values(Solve{{{"Text2", u"60"}, {"Text3", u"120"}},
                            kUpper,
                            "Text1",
                            u"2",
                            u"已知：s=120km,v=60km/h\r\n∵t=s/v\r\n∴t=2h"},
                      Solve{{{"Text1", u"2"}, {"Text3", u"120"}},
                            kUpper,
                            "Text2",
                            u"60",
                            u"已知：s=120km,t=2h\r\n∵v=s/t\r\n∴v=60km/h"},
                      Solve{{{"Text1", u"2"}, {"Text2", u"60"}},
                            kUpper,
                            "Text3",
                            u"120",
                            u"已知：t=2h,v=60km/h\r\n∵s=vt\r\n∴s=120km"},
                      Solve{{{"Text5", u"4"}, {"Text6", u"100"}},
                            kLower,
                            "Text4",
                            u"25",
                            u"已知：s=100m,v=4m/s\r\n∵t=s/v\r\n∴t=25s"},
                      Solve{{{"Text4", u"25"}, {"Text6", u"100"}},
                            kLower,
                            "Text5",
                            u"4",
                            u"已知：s=100m,t=25s\r\n∵v=s/t\r\n∴v=4m/s"},
                      Solve{{{"Text4", u"25"}, {"Text5", u"4"}},
                            kLower,
                            "Text6",
                            u"100",
                            u"已知：t=25s,v=4m/s\r\n∵s=vt\r\n∴s=100m"},
                      Solve{{{"Text5", u"3"}, {"Text6", u"1"}},
                            kLower,
                            "Text4",
                            u"0.333333333333333",
                            u"已知：s=1m,v=3m/s\r\n∵t=s/v\r\n∴t=0.333333333333333s"}));

class MotionRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(MotionRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kMotionCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Motion, MotionRefuses,
    ::testing::Values(
        // t runs for the first blank box and tests the speed before the distance
        Refuse{{{"Text3", u"120"}}, kUpper, u"只能有一个空值！", "Text2"},
        Refuse{{{"Text6", u"100"}}, kLower, u"只能有一个空值！", "Text5"},
        // the lower row does not solve from the upper row's boxes
        Refuse{{{"Text1", u"2"}, {"Text2", u"60"}}, kLower, u"只能有一个空值！", "Text5"},
        Refuse{{{"Text2", u"0"}, {"Text3", u"120"}}, kUpper, u"除数不能为0！", "Text2"},
        Refuse{{{"Text4", u"0"}, {"Text6", u"100"}}, kLower, u"除数不能为0！", "Text4"},
        // t reads the distance before the speed
        Refuse{{{"Text2", u"x"}, {"Text3", u"y"}}, kUpper, u"请输入有效的数字！", "Text3"},
        Refuse{{{"Text4", u"1e300"}, {"Text5", u"1e10"}}, kLower, u"数值超出范围！", "Text4"}));

TEST(Motion, LowerRowReplacesTheUpperRowsSolutionAndLeavesItsBoxes) {
  testing::FakeFields fields{{"Text1", u"2"}, {"Text2", u"60"}};
  ComputeRow(kMotionCalculator, kMotionCalculator.rows[kUpper], fields);
  ASSERT_EQ(fields.Text("Text3"), u"120");

  fields.SetText("Text4", u"25");
  fields.SetText("Text5", u"4");
  ComputeRow(kMotionCalculator, kMotionCalculator.rows[kLower], fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("Text6"), u"100");
  EXPECT_EQ(fields.Text("Text8"), u"已知：t=25s,v=4m/s\r\n∵s=vt\r\n∴s=100m");
  EXPECT_EQ(fields.Text("Text1"), u"2");
  EXPECT_EQ(fields.Text("Text2"), u"60");
  EXPECT_EQ(fields.Text("Text3"), u"120");
}

TEST(Motion, ResetEmptiesBothRowsAndTheSolution) {
  testing::FakeFields fields{{"Text1", u"2"},  {"Text2", u"60"}, {"Text3", u"120"},
                             {"Text4", u"25"}, {"Text5", u"4"},  {"Text6", u"100"},
                             {"Text8", u"old"}};
  ClearFields(fields, kMotionCalculator.resetFields);
  for (const auto& [box, text] : fields.boxes()) EXPECT_EQ(text, u"") << box;
}

}  // namespace
}  // namespace qingyan
