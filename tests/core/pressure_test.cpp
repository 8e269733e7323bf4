/*
 * Checks the pressure table's single row of force, area and pressure. Each blank box is solved by
 * f = ps, s = f/p or p = f/s, and each refusal names its prompt and the box it blames.
 */
#include "core/procedures/pressure.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

class PressureSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(PressureSolves, FillTheBlankBoxAndWriteTheSolution) {
  testing::ExpectSolves(kPressureTable, GetParam());
}

// Negative results are not refused: -2 N over 3 m² gives -0.666666666666667 pa, rounded to fifteen
// digits.
INSTANTIATE_TEST_SUITE_P(
    Pressure, PressureSolves,
    ::testing::Values(Solve{{{"area", u"0.2"}, {"pressure", u"500"}},
                            0,
                            "force",
                            u"100",
                            u"已知：s=0.2m^2,p=500pa\r\n∵f=ps\r\n∴f=100N"},
                      Solve{{{"force", u"100"}, {"pressure", u"500"}},
                            0,
                            "area",
                            u"0.2",
                            u"已知：f=100N,p=500pa\r\n∵s=f/p\r\n∴s=0.2m^2"},
                      // the given line of p lists the area before the force
                      Solve{{{"force", u"100"}, {"area", u"0.2"}},
                            0,
                            "pressure",
                            u"500",
                            u"已知：s=0.2m^2,f=100N\r\n∵p=f/s\r\n∴p=500pa"},
                      Solve{{{"force", u"-2"}, {"area", u"3"}},
                            0,
                            "pressure",
                            u"-0.666666666666667",
                            u"已知：s=3m^2,f=-2N\r\n∵p=f/s\r\n∴p=-0.666666666666667pa"}));

class PressureRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(PressureRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kPressureTable, GetParam());
}

// With force blank, area is read before pressure, so 1,5 is blamed even though both inputs are
// unreadable. A zero divisor blames the divisor's own box, and 1e300 / 1e-10 = 1e310 overflows and
// blames the force.
INSTANTIATE_TEST_SUITE_P(
    Pressure, PressureRefuses,
    ::testing::Values(
        // f runs for the first blank box and tests the area before the pressure
        Refuse{{{"pressure", u"500"}}, 0, u"只能有一个空值！", "area"},
        Refuse{{{"area", u"0.2"}}, 0, u"只能有一个空值！", "pressure"},
        Refuse{{{"force", u"100"}, {"pressure", u"0"}}, 0, u"除数不能为0！", "pressure"},
        Refuse{{{"force", u"100"}, {"area", u"0"}}, 0, u"除数不能为0！", "area"},
        Refuse{{{"area", u"1,5"}, {"pressure", u"x"}}, 0, u"请输入有效的数字！", "area"},
        Refuse{{{"force", u"1e300"}, {"area", u"1e-10"}}, 0, u"数值超出范围！", "force"}));

}  // namespace
}  // namespace qingyan
