// What the three-quantity windows tell beside their boxes: the problem for the homework sheet,
// the constant a formula assumes, values that cannot be real, and filled boxes checked.
#include <gtest/gtest.h>

#include "core/procedures/buoyancy.h"
#include "core/procedures/density.h"
#include "core/procedures/motion.h"
#include "core/procedures/pythagorean.h"
#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// One solved row, with the expected problem line and the expected notes in order. The problem line
// gives the title, then the given values with units, then 求 and the wanted quantity.
struct PanelCase {
  const SolverTable* table;
  std::size_t row;
  FakeFields fields;
  std::u16string_view problem;
  std::vector<std::u16string> notes;
};

// Translated, the notes say a quantity is negative and not realistic, and for buoyancy that g is
// taken as 10 N/kg. Density flags the mass and the computed volume. Motion flags the distance but
// not the negative speed. With no negative value, the Pythagorean row has no note.
TEST(PanelNotes, SayWhatTheBoxesDoNot) {
  const std::vector<PanelCase> cases{
      {&kDensityTable,
       0,
       FakeFields{{"density", u""}, {"mass", u"10"}, {"volume", u"2"}},
       u"密度 质量 体积：m=10kg，v=2m^3，求p",
       {}},
      {&kDensityTable,
       0,
       FakeFields{{"density", u"2"}, {"mass", u"-10"}, {"volume", u""}},
       u"密度 质量 体积：m=-10kg，p=2kg/m^3，求v",
       {u"注意：质量为负数，不合实际", u"注意：体积为负数，不合实际"}},
      {&kBuoyancyTable,
       0,
       FakeFields{{"displacedVolume", u"0.002"}, {"liquidDensity", u"1000"}, {"buoyantForce", u""}},
       u"浮力的计算：v=0.002m^3，p=1000kg/m^3，求f",
       {u"g取10N/kg"}},
      // the speed may be negative, the time may not
      {&kMotionTable,
       0,
       FakeFields{{"timeHours", u""}, {"speedKmPerHour", u"-60"}, {"distanceKm", u"-120"}},
       u"时间 速度 路程：s=-120km，v=-60km/h，求t",
       {u"注意：路程为负数，不合实际"}},
      {&kPythagoreanTable,
       0,
       FakeFields{{"legAc", u"2"}, {"legBc", u"6"}, {"hypotenuseAb", u""}},
       u"勾股定理：ac=2，bc=6，求ab",
       {}},
  };
  // c.table->rows[c.row] picks the row; each case must solve, since a refused row has no notes to
  // compare.
  for (const PanelCase& c : cases) {
    const auto solved = ComputeRow(*c.table, c.table->rows[c.row], c.fields);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(solved->problem, c.problem);
    EXPECT_EQ(solved->notes, c.notes);
  }
}

TEST(PanelNotes, FilledBoxesAreCheckedAndLeftAsTheyWere) {
  struct Filled {
    const SolverTable* table;
    FakeFields fields;
    std::u16string_view agreement;
  };
  // The first note asks the user to clear the wanted box before computing. The second compares the
  // formula's value with the filled one as text: 10 / 4 = 2.5 differs from 5, and √(36 - 16) =
  // 4.47213595499958 differs from the typed 4.47.
  const std::vector<Filled> cases{
      {&kDensityTable, FakeFields{{"density", u"5"}, {"mass", u"10"}, {"volume", u"4"}},
       u"按p=m/v，m/v=2.5，与所填的p=5不一致"},
      {&kDensityTable, FakeFields{{"density", u"2.5"}, {"mass", u"10"}, {"volume", u"4"}},
       u"按p=m/v，m/v=2.5，与所填的p=2.5一致"},
      // ρ = F/(gV) = 20/(10 × 0.002) = 1000
      {&kBuoyancyTable,
       FakeFields{
           {"displacedVolume", u"0.002"}, {"liquidDensity", u"1000"}, {"buoyantForce", u"20"}},
       u"按v=f/g/p，f/g/p=0.002，与所填的v=0.002一致"},
      // √(5² - 4²) = 3; √(6² - 4²) = 2√5 = 4.47213595499958
      {&kPythagoreanTable, FakeFields{{"legAc", u"3"}, {"legBc", u"4"}, {"hypotenuseAb", u"5"}},
       u"按ac=√(ab²-bc²)，√(ab²-bc²)=3，与所填的ac=3一致"},
      {&kPythagoreanTable, FakeFields{{"legAc", u"4.47"}, {"legBc", u"4"}, {"hypotenuseAb", u"6"}},
       u"按ac=√(ab²-bc²)，√(ab²-bc²)=4.47213595499958，与所填的ac=4.47不一致"},
  };
  for (const Filled& c : cases) {
    // The fields are copied because c is const and Show writes into them. The snapshot taken
    // before computing must equal the boxes after Show, so a filled row changes no box.
    FakeFields fields = c.fields;
    const auto before = fields.boxes();
    const auto solved = ComputeRow(*c.table, c.table->rows[0], fields);
    ASSERT_TRUE(solved.has_value());
    fields.Show(solved);
    EXPECT_EQ(fields.boxes(), before);
    EXPECT_EQ(solved->notes, (std::vector<std::u16string>{u"每个框都已填写：请清空要求的量再运算",
                                                          std::u16string(c.agreement)}));
  }
}

// Decimals computed in doubles lost their last digit or their value; the exact ones do not.
TEST(PanelNotes, TinyLegsKeepTheirHypotenuse) {
  // Squaring 1e-200 gives 1e-400, which is below the smallest double. The expected answer is √2 ×
  // 1e-200, printed to fifteen digits with its trailing zero dropped.
  FakeFields fields{{"legAc", u"1e-200"}, {"legBc", u"1e-200"}, {"hypotenuseAb", u""}};
  testing::PressRow(kPythagoreanTable, 0, fields);
  EXPECT_EQ(fields.Text("hypotenuseAb"), u"1.4142135623731E-200");
}

}  // namespace
}  // namespace qingyan
