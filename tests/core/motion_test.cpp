/*
 * Checks the motion table's two rows through the shared Solve and Refuse cases of solver_cases.h.
 * The upper row works in hours, km/h and km, and the lower row in seconds, m/s and metres. Each
 * Solve case types two boxes, presses one row, and expects the third box filled and a solution of
 * three lines joined by \r\n: the given values, the formula, then the result. Each Refuse case
 * expects a prompt and a blamed box, with no box changed. The last test presses both rows in turn
 * on one set of fields, to show that each row reads and writes only its own boxes.
 */
#include "core/procedures/motion.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

// Indices into kMotionTable.rows that each case passes as the row to press.
constexpr std::size_t kUpper = 0;  // hours, km/h and km
constexpr std::size_t kLower = 1;  // seconds, m/s and metres

class MotionSolves : public ::testing::TestWithParam<Solve> {};

TEST_P(MotionSolves, FillTheBlankBoxAndWriteTheSolution) {
  testing::ExpectSolves(kMotionTable, GetParam());
}

// Each case leaves the other row blank: a row looks only at its own boxes.
INSTANTIATE_TEST_SUITE_P(
    Motion, MotionSolves,
    ::testing::Values(Solve{{{"speedKmPerHour", u"60"}, {"distanceKm", u"120"}},
                            kUpper,
                            "timeHours",
                            u"2",
                            u"已知：s=120km,v=60km/h\r\n∵t=s/v\r\n∴t=2h"},
                      Solve{{{"timeHours", u"2"}, {"distanceKm", u"120"}},
                            kUpper,
                            "speedKmPerHour",
                            u"60",
                            u"已知：s=120km,t=2h\r\n∵v=s/t\r\n∴v=60km/h"},
                      Solve{{{"timeHours", u"2"}, {"speedKmPerHour", u"60"}},
                            kUpper,
                            "distanceKm",
                            u"120",
                            u"已知：t=2h,v=60km/h\r\n∵s=vt\r\n∴s=120km"},
                      Solve{{{"speedMetresPerSecond", u"4"}, {"distanceMetres", u"100"}},
                            kLower,
                            "timeSeconds",
                            u"25",
                            u"已知：s=100m,v=4m/s\r\n∵t=s/v\r\n∴t=25s"},
                      Solve{{{"timeSeconds", u"25"}, {"distanceMetres", u"100"}},
                            kLower,
                            "speedMetresPerSecond",
                            u"4",
                            u"已知：s=100m,t=25s\r\n∵v=s/t\r\n∴v=4m/s"},
                      Solve{{{"timeSeconds", u"25"}, {"speedMetresPerSecond", u"4"}},
                            kLower,
                            "distanceMetres",
                            u"100",
                            u"已知：t=25s,v=4m/s\r\n∵s=vt\r\n∴s=100m"},
                      Solve{{{"speedMetresPerSecond", u"3"}, {"distanceMetres", u"1"}},
                            kLower,
                            "timeSeconds",
                            u"0.333333333333333",
                            u"已知：s=1m,v=3m/s\r\n∵t=s/v\r\n∴t=0.333333333333333s"}));

// Runs the same kind of cases through ExpectRefuses, which takes a prompt and the box it blames
// instead of an answer.
class MotionRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(MotionRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kMotionTable, GetParam());
}

// Prompts, in case order: only one blank allowed, divisor cannot be 0, please enter a valid
// number, value out of range. A blank time divides distance by speed, so speed 0 is blamed; a
// blank speed divides by time, so time 0 is blamed. 1e300 s × 1e10 m/s = 1e310 passes the largest
// double (about 1.8e308) and blames the time.
INSTANTIATE_TEST_SUITE_P(
    Motion, MotionRefuses,
    ::testing::Values(
        // t runs for the first blank box and tests the speed before the distance
        Refuse{{{"distanceKm", u"120"}}, kUpper, u"只能有一个空值！", "speedKmPerHour"},
        Refuse{{{"distanceMetres", u"100"}}, kLower, u"只能有一个空值！", "speedMetresPerSecond"},
        // the lower row does not solve from the upper row's boxes
        Refuse{{{"timeHours", u"2"}, {"speedKmPerHour", u"60"}},
               kLower,
               u"只能有一个空值！",
               "speedMetresPerSecond"},
        Refuse{{{"speedKmPerHour", u"0"}, {"distanceKm", u"120"}},
               kUpper,
               u"除数不能为0！",
               "speedKmPerHour"},
        Refuse{{{"timeSeconds", u"0"}, {"distanceMetres", u"100"}},
               kLower,
               u"除数不能为0！",
               "timeSeconds"},
        // t reads the distance before the speed
        Refuse{{{"speedKmPerHour", u"x"}, {"distanceKm", u"y"}},
               kUpper,
               u"请输入有效的数字！",
               "distanceKm"},
        Refuse{{{"timeSeconds", u"1e300"}, {"speedMetresPerSecond", u"1e10"}},
               kLower,
               u"数值超出范围！",
               "timeSeconds"}));

// Solves the upper row first (60 km/h × 2 h = 120 km). It then types the lower row's inputs into
// the same fields while the upper boxes still hold their values.
TEST(Motion, LowerRowReplacesTheUpperRowsSolutionAndLeavesItsBoxes) {
  testing::FakeFields fields{{"timeHours", u"2"}, {"speedKmPerHour", u"60"}};
  testing::PressRow(kMotionTable, kUpper, fields);
  // ASSERT stops here if the first press failed, since the rest of the test builds on its output.
  ASSERT_EQ(fields.Text("distanceKm"), u"120");

  fields.SetText("timeSeconds", u"25");
  fields.SetText("speedMetresPerSecond", u"4");
  testing::PressRow(kMotionTable, kLower, fields);
  // No prompt was raised: the three filled upper boxes do not count against the lower row's
  // one-blank rule.
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("distanceMetres"), u"100");
  // The single solution box now holds the lower row's text, for 4 m/s × 25 s = 100 m.
  EXPECT_EQ(fields.Text("solution"), u"已知：t=25s,v=4m/s\r\n∵s=vt\r\n∴s=100m");
  // The lower press leaves all three upper boxes untouched, including the distance the upper row
  // wrote.
  EXPECT_EQ(fields.Text("timeHours"), u"2");
  EXPECT_EQ(fields.Text("speedKmPerHour"), u"60");
  EXPECT_EQ(fields.Text("distanceKm"), u"120");
}

}  // namespace
}  // namespace qingyan
