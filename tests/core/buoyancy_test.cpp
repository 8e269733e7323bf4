/*
 * Checks the buoyancy calculator through the shared table helpers, with g taken as 10 in every
 * worked number. Each Solve case types some boxes, runs command 0 and expects the named blank box
 * to receive the value and the solution text. Each Refuse case expects a prompt and names the box
 * it points at. The cases pin down the order of the divisions and multiplications, so that results
 * stay exact and do not overflow.
 */
#include "core/procedures/buoyancy.h"

#include <gtest/gtest.h>

#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Refuse;
using testing::Solve;

// Each Solve value below becomes one instance of the test.
class BuoyancySolves : public ::testing::TestWithParam<Solve> {};

TEST_P(BuoyancySolves, FillTheBlankBoxAndWriteTheSolution) {
  // For example, 5000 N ÷ 10 ÷ 1000 kg/m^3 gives 0.5 m^3. In the last solve case, 1e308 would
  // reach 1e309 if it were multiplied by 10 before dividing, which is past the largest double.
  testing::ExpectSolves(kBuoyancyTable, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Buoyancy, BuoyancySolves,
    ::testing::Values(
        // the given line of v lists the density before the force
        Solve{{{"liquidDensity", u"1000"}, {"buoyantForce", u"5000"}},
              0,
              "displacedVolume",
              u"0.5",
              u"已知：p=1000kg/m^3,f=5000N\r\n∵v=f/g/p\r\n∴v=0.5m^3"},
        Solve{{{"displacedVolume", u"0.5"}, {"buoyantForce", u"5000"}},
              0,
              "liquidDensity",
              u"1000",
              u"已知：v=0.5m^3,f=5000N\r\n∵p=f/g/v\r\n∴p=1000kg/m^3"},
        Solve{{{"displacedVolume", u"0.5"}, {"liquidDensity", u"1000"}},
              0,
              "buoyantForce",
              u"5000",
              u"已知：v=0.5m^3,p=1000kg/m^3\r\n∵f=pvg\r\n∴f=5000N"},
        // F ÷ 10 ÷ ρ: both F ÷ (10ρ) and F ÷ ρ ÷ 10 end in ...551 here
        Solve{{{"liquidDensity", u"10.9"}, {"buoyantForce", u"0.1"}},
              0,
              "displacedVolume",
              u"0.00091743119266055",
              u"已知：p=10.9kg/m^3,f=0.1N\r\n∵v=f/g/p\r\n∴v=0.00091743119266055m^3"},
        Solve{{{"displacedVolume", u"10.9"}, {"buoyantForce", u"0.1"}},
              0,
              "liquidDensity",
              u"0.00091743119266055",
              u"已知：v=10.9m^3,f=0.1N\r\n∵p=f/g/v\r\n∴p=0.00091743119266055kg/m^3"},
        // 10ρ would overflow; dividing by 10 first does not
        Solve{{{"liquidDensity", u"1e308"}, {"buoyantForce", u"1e10"}},
              0,
              "displacedVolume",
              u"1E-299",
              u"已知：p=1E+308kg/m^3,f=10000000000N\r\n∵v=f/g/p\r\n∴v=1E-299m^3"},
        // ρV first, then g
        Solve{{{"displacedVolume", u"1e-10"}, {"liquidDensity", u"1e308"}},
              0,
              "buoyantForce",
              u"1E+299",
              u"已知：v=1E-10m^3,p=1E+308kg/m^3\r\n∵f=pvg\r\n∴f=1E+299N"}));

// Each Refuse value below becomes one instance of the test.
class BuoyancyRefuses : public ::testing::TestWithParam<Refuse> {};

TEST_P(BuoyancyRefuses, ShowTheirPromptAndChangeNoBox) {
  // In the last refuse case, V·ρ = 1e300 × 1e9 is already past the largest double, so the range
  // prompt points at the volume box.
  testing::ExpectRefuses(kBuoyancyTable, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Buoyancy, BuoyancyRefuses,
    ::testing::Values(
        // v runs for the first blank box and tests the density before the force
        Refuse{{{"buoyantForce", u"5000"}}, 0, u"只能有一个空值！", "liquidDensity"},
        Refuse{{{"liquidDensity", u"1000"}}, 0, u"只能有一个空值！", "buoyantForce"},
        Refuse{{{"liquidDensity", u"0"}, {"buoyantForce", u"5000"}},
               0,
               u"除数不能为0！",
               "liquidDensity"},
        Refuse{{{"displacedVolume", u"0"}, {"buoyantForce", u"5000"}},
               0,
               u"除数不能为0！",
               "displacedVolume"},
        Refuse{{{"displacedVolume", u"0.5"}, {"liquidDensity", u"水"}},
               0,
               u"请输入有效的数字！",
               "liquidDensity"},
        Refuse{{{"displacedVolume", u"1e300"}, {"liquidDensity", u"1e9"}},
               0,
               u"数值超出范围！",
               "displacedVolume"}));

}  // namespace
}  // namespace qingyan
