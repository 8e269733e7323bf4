#include "core/procedures/pythagorean.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

class PythagoreanSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(PythagoreanSolves, FillTheBlankSideAndWriteTwoLines) {
  testing::ExpectSolves(kPythagoreanCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Pythagorean, PythagoreanSolves,
    ::testing::Values(
        Solve{{{"Text1", u"3"}, {"Text2", u"4"}}, 0, "Text3", u"5", u"∵∠c=90°\r\n∴ab=5"},
        Solve{{{"Text1", u"1"}, {"Text2", u"1"}},
              0,
              "Text3",
              u"1.4142135623731",
              u"∵∠c=90°\r\n∴ab=1.4142135623731"},
        Solve{{{"Text2", u"3"}, {"Text3", u"5"}}, 0, "Text1", u"4", u"∵∠c=90°\r\n∴ac=4"},
        Solve{{{"Text1", u"3"}, {"Text3", u"5"}}, 0, "Text2", u"4", u"∵∠c=90°\r\n∴bc=4"},
        // a hypotenuse equal to the leg leaves nothing for the other leg
        Solve{{{"Text1", u"2.5"}, {"Text3", u"2.5"}}, 0, "Text2", u"0", u"∵∠c=90°\r\n∴bc=0"},
        // qiuc rounds both squares (unrounded: ...547); qiua rounds neither (rounded: ...775)
        Solve{{{"Text1", u"0.1"}, {"Text2", u"0.7"}},
              0,
              "Text3",
              u"0.707106781186548",
              u"∵∠c=90°\r\n∴ab=0.707106781186548"},
        Solve{{{"Text2", u"0.2"}, {"Text3", u"0.4"}},
              0,
              "Text1",
              u"0.346410161513776",
              u"∵∠c=90°\r\n∴ac=0.346410161513776"}));

class PythagoreanRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(PythagoreanRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kPythagoreanCalculator, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Pythagorean, PythagoreanRefuses,
    ::testing::Values(
        // qiua runs for the first blank box and tests bc before ab
        Refuse{{{"Text3", u"5"}}, 0, u"只能有一个空值！", "Text2"},
        Refuse{{{"Text2", u"4"}}, 0, u"只能有一个空值！", "Text3"},
        Refuse{{{"Text2", u"5"}, {"Text3", u"3"}}, 0, u"斜边必须大于直角边！", "Text3"},
        Refuse{{{"Text1", u"5"}, {"Text3", u"4.999"}}, 0, u"斜边必须大于直角边！", "Text3"},
        Refuse{{{"Text1", u"3"}, {"Text2", u"四"}}, 0, u"请输入有效的数字！", "Text2"},
        // the square of bc is formed first
        Refuse{{{"Text1", u"1e200"}, {"Text2", u"1e200"}}, 0, u"数值超出范围！", "Text2"},
        Refuse{{{"Text1", u"1e200"}, {"Text2", u"3"}}, 0, u"数值超出范围！", "Text1"}));

TEST(Pythagorean, ResetEmptiesEveryBox) {
  testing::FakeFields fields{{"Text1", u"3"}, {"Text2", u"4"}, {"Text3", u"5"}, {"Text4", u"old"}};
  ClearFields(fields, kPythagoreanCalculator.resetFields);
  for (const auto& [box, text] : fields.boxes()) EXPECT_EQ(text, u"") << box;
}

}  // namespace
}  // namespace qingyan
