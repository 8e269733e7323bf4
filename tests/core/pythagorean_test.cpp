/*
 * Drives the Pythagorean solver table through its single compute row and checks the exact-root
 * helpers. Each Solve case fills the named boxes, presses row 0 through ExpectSolves, and expects
 * the blank side filled with a rounded decimal and a two-line solution. Each Refuse case expects
 * exactly one error prompt naming a culprit box, with every box left as it was. ExactHypotenuse
 * and ExactLeg take the two typed texts directly, and their value or NoExactText reason is
 * compared as text through Shown.
 */
#include "core/procedures/pythagorean.h"

#include <gtest/gtest.h>

#include <vector>

#include "exact_shown.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::kTooLong;
using testing::kUndefined;
using testing::Refuse;
using testing::Shown;
using testing::Solve;

class PythagoreanSolves : public ::testing::TestWithParam<Solve> {};

// ExpectSolves also compares the whole box map, so any box other than the target and the solution
// box that changed would fail the case.
TEST_P(PythagoreanSolves, FillTheBlankSideAndWriteTwoLines) {
  testing::ExpectSolves(kPythagoreanTable, GetParam());
}

// The target is whichever of the three boxes is blank. Decimals carry 15 significant digits with
// trailing zeros dropped: √2 = 1.41421356237309504… rounds to 1.41421356237310 and is written
// 1.4142135623731.
INSTANTIATE_TEST_SUITE_P(
    Pythagorean, PythagoreanSolves,
    ::testing::Values(
        Solve{{{"legAc", u"3"}, {"legBc", u"4"}}, 0, "hypotenuseAb", u"5", u"∵∠c=90°\r\n∴ab=5"},
        Solve{{{"legAc", u"1"}, {"legBc", u"1"}},
              0,
              "hypotenuseAb",
              u"1.4142135623731",
              u"∵∠c=90°\r\n∴ab=1.4142135623731"},
        Solve{{{"legBc", u"3"}, {"hypotenuseAb", u"5"}}, 0, "legAc", u"4", u"∵∠c=90°\r\n∴ac=4"},
        Solve{{{"legAc", u"3"}, {"hypotenuseAb", u"5"}}, 0, "legBc", u"4", u"∵∠c=90°\r\n∴bc=4"},
        // a hypotenuse equal to the leg leaves nothing for the other leg
        // the exact √0.5 = 0.70710678118654752… and √0.12 = 0.34641016151377545…, rounded
        // (computed in doubles they came out ...547 and ...776)
        Solve{{{"legAc", u"0.1"}, {"legBc", u"0.7"}},
              0,
              "hypotenuseAb",
              u"0.707106781186548",
              u"∵∠c=90°\r\n∴ab=0.707106781186548"},
        Solve{{{"legBc", u"0.2"}, {"hypotenuseAb", u"0.4"}},
              0,
              "legAc",
              u"0.346410161513775",
              u"∵∠c=90°\r\n∴ac=0.346410161513775"}));

class PythagoreanRefuses : public ::testing::TestWithParam<Refuse> {};

// ExpectRefuses seeds the solution box with earlier text and snapshots every box, so a refusal
// that wrote anything, even the solution, would show up.
TEST_P(PythagoreanRefuses, ShowTheirPromptAndChangeNoBox) {
  testing::ExpectRefuses(kPythagoreanTable, GetParam());
}

// The culprit is the box the prompt points at. With two blanks it is the later blank that the
// check reaches, with a short or equal hypotenuse it is the hypotenuse, and with an unreadable or
// overflowing number it is that box. 1.00000000000000001 is 1 as a double, so that case meets the
// same refusal as equal lengths.
INSTANTIATE_TEST_SUITE_P(
    Pythagorean, PythagoreanRefuses,
    ::testing::Values(
        // finding ac runs for the first blank box and tests bc before ab
        Refuse{{{"hypotenuseAb", u"5"}}, 0, u"只能有一个空值！", "legBc"},
        Refuse{{{"legBc", u"4"}}, 0, u"只能有一个空值！", "hypotenuseAb"},
        Refuse{
            {{"legBc", u"5"}, {"hypotenuseAb", u"3"}}, 0, u"斜边必须大于直角边！", "hypotenuseAb"},
        Refuse{{{"legAc", u"5"}, {"hypotenuseAb", u"4.999"}},
               0,
               u"斜边必须大于直角边！",
               "hypotenuseAb"},
        // a hypotenuse as long as the leg would leave a leg of 0: no triangle
        Refuse{{{"legAc", u"2.5"}, {"hypotenuseAb", u"2.5"}},
               0,
               u"斜边必须大于直角边！",
               "hypotenuseAb"},
        Refuse{{{"legBc", u"1"}, {"hypotenuseAb", u"1.00000000000000001"}},
               0,
               u"斜边必须大于直角边！",
               "hypotenuseAb"},
        Refuse{{{"legAc", u"3"}, {"legBc", u"四"}}, 0, u"请输入有效的数字！", "legBc"},
        // the square of bc is formed first
        Refuse{{{"legAc", u"1e200"}, {"legBc", u"1e200"}}, 0, u"数值超出范围！", "legBc"},
        Refuse{{{"legAc", u"1e200"}, {"legBc", u"3"}}, 0, u"数值超出范围！", "legAc"}));

// Two sides as typed, in the order the helper takes them, and the side it gives.
struct SidesCase {
  // first and second are passed in this order; for ExactLeg, first is the leg and second the
  // hypotenuse.
  std::u16string first, second;
  std::u16string side;
};

TEST(ExactHypotenuse, SimplifiesTheRoot) {
  // Signs vanish in the squares, so -3 and 4 give 5 as 3 and 4 do. 2 and 6 give √40 = 2√10, and
  // 0.1 and 0.7 give √0.5 = √2/2. Full-width digits are read as digits. Squares as large as 1e600,
  // or an input as small as 1e-99999999, give the too-long text instead of a root.
  for (const SidesCase& sides :
       std::vector<SidesCase>{{u"4", u"5", u"√41"},
                              {u"2", u"6", u"2√10"},
                              {u"3", u"4", u"5"},
                              {u"0.1", u"0.7", u"√2/2"},
                              {u"１", u"１", u"√2"},
                              {u"0", u"0", u"0"},
                              {u"-3", u"4", u"5"},
                              {u"1.5", u"2", u"2.5"},
                              {u"1e300", u"1e300", std::u16string(kTooLong)},
                              {u"1e-99999999", u"1", std::u16string(kTooLong)}}) {
    // Streams the two inputs so that a failing case in the loop names itself.
    EXPECT_EQ(Shown(ExactHypotenuse(sides.first, sides.second)), sides.side)
        << ::testing::PrintToString(sides.first) << ", " << ::testing::PrintToString(sides.second);
  }
}

TEST(ExactLeg, SimplifiesTheRootAndRefusesAShortHypotenuse) {
  // Leg and hypotenuse both 5 give 0 here rather than a refusal, unlike the solver row, which
  // refuses equal lengths. For 1 and 1.5: √(2.25 − 1) = √1.25 = √5/2. A hypotenuse shorter than
  // the leg gives the undefined text.
  for (const SidesCase& sides :
       std::vector<SidesCase>{{u"3", u"5", u"4"},
                              {u"1", u"2", u"√3"},
                              {u"2", u"7", u"3√5"},
                              {u"5", u"5", u"0"},
                              {u"0.6", u"1", u"0.8"},
                              {u"1", u"1.5", u"√5/2"},
                              {u"5", u"3", std::u16string(kUndefined)},
                              // equal as doubles, but exactly the hypotenuse is shorter
                              {u"1.00000000000000001", u"1", std::u16string(kUndefined)}}) {
    EXPECT_EQ(Shown(ExactLeg(sides.first, sides.second)), sides.side)
        << ::testing::PrintToString(sides.first) << ", " << ::testing::PrintToString(sides.second);
  }
}

}  // namespace
}  // namespace qingyan
