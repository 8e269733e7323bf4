/*
 * Tests the density row of kDensityTable, pressed through PressRow on FakeFields holding density,
 * mass and volume boxes. With one box blank, the row fills it from the other two, writes a
 * given/formula/result solution, and leaves the typed boxes as typed. Any failure leaves every box
 * unchanged and reports one prompt and the box to blame. With no box blank, nothing happens.
 */
#include "core/procedures/density.h"

#include <gtest/gtest.h>

#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// One solvable input: the three typed boxes, the box expected to be filled, its expected text, and
// the expected solution.
struct Solve {
  std::u16string density, mass, volume;
  const char* target;
  std::u16string result;
  std::u16string solution;
  friend void PrintTo(const Solve& c, std::ostream* out) {
    *out << "solves " << c.target << " as " << ::testing::PrintToString(c.result);
  }
};

class DensityOperations : public ::testing::TestWithParam<Solve> {};

TEST_P(DensityOperations, FillTheBlankBoxAndWriteTheSolution) {
  const Solve& c = GetParam();
  FakeFields fields{{"density", c.density}, {"mass", c.mass}, {"volume", c.volume}};
  testing::PressRow(kDensityTable, 0, fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text(c.target), c.result);
  EXPECT_EQ(fields.Text("solution"), c.solution);
}

// Results are written to 15 significant digits, so 1/3 gives 0.333333333333333 both in the box and
// in the solution.
INSTANTIATE_TEST_SUITE_P(
    Density, DensityOperations,
    ::testing::Values(
        Solve{u"", u"10", u"2", "density", u"5", u"已知：m=10kg,v=2m^3\r\n∵p=m/v\r\n∴p=5kg/m^3"},
        Solve{u"", u"1", u"3", "density", u"0.333333333333333",
              u"已知：m=1kg,v=3m^3\r\n∵p=m/v\r\n∴p=0.333333333333333kg/m^3"},
        Solve{u"2.5", u"", u"4", "mass", u"10", u"已知：p=2.5kg/m^3,v=4m^3\r\n∵m=pv\r\n∴m=10kg"},
        Solve{u"1000", u"5", u"", "volume", u"0.005",
              u"已知：m=5kg,p=1000kg/m^3\r\n∵v=m/p\r\n∴v=0.005m^3"},
        // typed texts stay as typed, the solution shows the numbers
        Solve{u"", u"05", u"２", "density", u"2.5",
              u"已知：m=5kg,v=2m^3\r\n∵p=m/v\r\n∴p=2.5kg/m^3"},
        // a power of ten and fractions compute as their decimals and are given as them
        Solve{u"", u"1.0×10³", u"2", "density", u"500",
              u"已知：m=1000kg,v=2m^3\r\n∵p=m/v\r\n∴p=500kg/m^3"},
        Solve{u"", u"3/4", u"1/4", "density", u"3",
              u"已知：m=0.75kg,v=0.25m^3\r\n∵p=m/v\r\n∴p=3kg/m^3"},
        Solve{u"1/3", u"", u"3", "mass", u"1",
              u"已知：p=0.333333333333333kg/m^3,v=3m^3\r\n∵m=pv\r\n∴m=1kg"}));

TEST(Density, InputBoxesKeepTheirTypedText) {
  FakeFields fields{{"density", u""}, {"mass", u"05"}, {"volume", u"２"}};
  testing::PressRow(kDensityTable, 0, fields);
  EXPECT_EQ(fields.Text("mass"), u"05");
  EXPECT_EQ(fields.Text("volume"), u"２");
}

// With only volume typed, density and mass are both blank. Solving density reads volume and then
// finds mass blank, so mass is blamed and neither density nor solution is written.
TEST(Density, TwoBlankBoxesRunTheFirstAndAskForOneBlank) {
  FakeFields fields{{"volume", u"2"}};
  testing::PressRow(kDensityTable, 0, fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, u"只能有一个空值！");
  EXPECT_EQ(fields.errors[0].culprit, "mass");  // density tests volume, then mass
  EXPECT_EQ(fields.Text("density"), u"");
  EXPECT_EQ(fields.Text("solution"), u"");
}

struct Failing {
  std::u16string density, mass, volume;
  std::u16string_view prompt;
  const char* culprit;
  friend void PrintTo(const Failing& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.prompt) << " at " << c.culprit;
  }
};

class DensityFailures : public ::testing::TestWithParam<Failing> {};

// The solution box starts with earlier text, so the comparison also proves a failure does not
// clear it.
TEST_P(DensityFailures, ShowTheirPromptAndChangeNoBox) {
  const Failing& c = GetParam();
  FakeFields fields{{"density", c.density},
                    {"mass", c.mass},
                    {"volume", c.volume},
                    {"solution", u"earlier solution"}};
  const auto before = fields.boxes();
  testing::PressRow(kDensityTable, 0, fields);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, c.prompt);
  EXPECT_EQ(fields.errors[0].culprit, c.culprit);
  EXPECT_EQ(fields.boxes(), before);
}

// Each case blames the box behind the fault: a zero volume when ρ is sought, or a zero density
// when v is sought. For overflow, 1e300 × 1e300 is blamed on the density, and 1e300 ÷ 1e-300 =
// 1e600 on the mass.
INSTANTIATE_TEST_SUITE_P(
    Density, DensityFailures,
    ::testing::Values(Failing{u"", u"10", u"0", u"除数不能为0！", "volume"},
                      Failing{u"0", u"10", u"", u"除数不能为0！", "density"},
                      Failing{u"", u"10", u" ", u"请输入有效的数字！", "volume"},
                      // the volume is read before the mass, so its fault is reported first
                      Failing{u"", u"x", u"y", u"请输入有效的数字！", "volume"},
                      Failing{u"", u"abc", u"2", u"请输入有效的数字！", "mass"},
                      Failing{u"1e300", u"", u"1e300", u"数值超出范围！", "density"},
                      Failing{u"", u"1e300", u"1e-300", u"数值超出范围！", "mass"},
                      Failing{u"", u"1E+400", u"2", u"数值超出范围！", "mass"},
                      // the exact ρ rounds half-way up to 1.79769313486232E+308, a text no double
                      // reads back, though the double quotient reads as ...231E+308
                      Failing{u"", u"1.797693134862315E+308", u"1", u"数值超出范围！", "mass"}));

// With all three boxes filled there is nothing to solve: no error is raised, and every box, the
// old solution included, keeps its text.
TEST(Density, AllBoxesFilledDoesNothing) {
  FakeFields fields{{"density", u"5"}, {"mass", u"10"}, {"volume", u"2"}, {"solution", u"old"}};
  const auto before = fields.boxes();
  testing::PressRow(kDensityTable, 0, fields);
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.boxes(), before);
}

}  // namespace
}  // namespace qingyan
