// Every operation of the five tables of product = factor · factor (· g): what it writes, the
// order in which it reads and blames its inputs, and what the panel says. Negative inputs
// make the notes show the order in which the quantities are looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/procedures/buoyancy.h"
#include "core/procedures/density.h"
#include "core/procedures/motion.h"
#include "core/procedures/pressure.h"
#include "core/procedures/work_power.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::Boxes;
using testing::FakeFields;

// One operation: a table row, two typed inputs, and everything the solved row must report. That is
// the solution text, the problem line, the notes, the exact-value line, and the box blamed when
// both inputs are unreadable.
struct OperationCase {
  const SolverTable* table;
  std::size_t row;
  // The two inputs; every other box of the row is blank.
  Boxes typed;
  std::u16string solution;
  std::u16string problem;
  // Notes follow the order in which quantities are checked, not the typed order or the given line:
  // solving density from m = -2 and v = -4 notes the volume first. Each table flags only some
  // quantities, and a computed value counts too, so pressure 2 N / -4 pa gives area -0.5 and that
  // area's note.
  std::vector<std::u16string> notes;
  // The exact-value line (精确值) names the wanted quantity and its value, with no unit.
  std::u16string exactLine;
  // The input blamed when neither input is a number: the one read first.
  const char* readFirst;
  // PrintPress shows the row and the typed boxes, so gtest output names a failing parameter.
  friend void PrintTo(const OperationCase& c, std::ostream* out) {
    testing::PrintPress(c.row, c.typed, out);
  }
};

// Each case runs through both tests below: once with its numbers, and once with both inputs made
// unreadable.
class ProportionalOperations : public ::testing::TestWithParam<OperationCase> {};

// Compares the four reported parts of a solved outcome, including all three lines of the solution.
TEST_P(ProportionalOperations, WriteTheSolutionAndTheNotes) {
  const OperationCase& c = GetParam();
  // Holding fills only the typed boxes, so the row has exactly one blank box to solve.
  FakeFields fields = testing::Holding(c.typed);
  const Outcome solved = ComputeRow(*c.table, c.table->rows[c.row], fields);
  // When the row refuses, the prompt is printed in UTF-8 so the failure says why.
  ASSERT_TRUE(solved.has_value()) << testing::Utf8(solved.error().prompt);
  EXPECT_EQ(solved->OutputText(), c.solution);
  EXPECT_EQ(solved->problem, c.problem);
  EXPECT_EQ(solved->notes, c.notes);
  EXPECT_EQ(solved->exactLine, c.exactLine);
}

// The error must match both the prompt (please enter a valid number) and the input read first.
TEST_P(ProportionalOperations, BlameTheInputReadFirst) {
  const OperationCase& c = GetParam();
  // Copies the inputs and sets each to x; the structured binding is by reference, so the copy
  // itself changes.
  Boxes unreadable = c.typed;
  for (auto& [box, text] : unreadable) text = u"x";
  FakeFields fields = testing::Holding(unreadable);
  const Outcome solved = ComputeRow(*c.table, c.table->rows[c.row], fields);
  ASSERT_FALSE(solved.has_value());
  // The culprit shows which input is read first. For pressure p = f/s it is the force, even though
  // the given line lists the area first.
  EXPECT_EQ(solved.error(), (Failure{u"请输入有效的数字！", c.readFirst}));
}

// Row indices of the work-and-power table: row 0 relates work, force and distance, and row 1
// relates work, power and time.
constexpr std::size_t kWork = 0;
constexpr std::size_t kPower = 1;
// Row indices of the motion table, in kilometres or in metres.
constexpr std::size_t kKilometres = 0;
constexpr std::size_t kMetres = 1;

// Worked numbers with g = 10: v = f/g/p = -2 / 10 / -4 = 0.05, and f = pvg = -4 × -2 × 10 = 80.
// Each buoyancy case here begins its notes with the g note, and no motion case flags the negative
// speed.
INSTANTIATE_TEST_SUITE_P(
    EveryTable, ProportionalOperations,
    ::testing::Values(OperationCase{&kDensityTable,
                                    0,
                                    {{"volume", u"-4"}, {"mass", u"-2"}},
                                    u"已知：m=-2kg,v=-4m^3\r\n∵p=m/v\r\n∴p=0.5kg/m^3",
                                    u"密度 质量 体积：m=-2kg，v=-4m^3，求p",
                                    {u"注意：体积为负数，不合实际", u"注意：质量为负数，不合实际"},
                                    u"精确值：p=0.5",
                                    "volume"},
                      OperationCase{&kDensityTable,
                                    0,
                                    {{"density", u"-2"}, {"volume", u"-4"}},
                                    u"已知：p=-2kg/m^3,v=-4m^3\r\n∵m=pv\r\n∴m=8kg",
                                    u"密度 质量 体积：p=-2kg/m^3，v=-4m^3，求m",
                                    {u"注意：密度为负数，不合实际", u"注意：体积为负数，不合实际"},
                                    u"精确值：m=8",
                                    "density"},
                      OperationCase{&kDensityTable,
                                    0,
                                    {{"density", u"-4"}, {"mass", u"-2"}},
                                    u"已知：m=-2kg,p=-4kg/m^3\r\n∵v=m/p\r\n∴v=0.5m^3",
                                    u"密度 质量 体积：m=-2kg，p=-4kg/m^3，求v",
                                    {u"注意：密度为负数，不合实际", u"注意：质量为负数，不合实际"},
                                    u"精确值：v=0.5",
                                    "density"},
                      OperationCase{&kPressureTable,
                                    0,
                                    {{"area", u"-2"}, {"pressure", u"-4"}},
                                    u"已知：s=-2m^2,p=-4pa\r\n∵f=ps\r\n∴f=8N",
                                    u"压强的计算：s=-2m^2，p=-4pa，求f",
                                    {u"注意：受力面积为负数，不合实际"},
                                    u"精确值：f=8",
                                    "area"},
                      OperationCase{&kPressureTable,
                                    0,
                                    {{"force", u"2"}, {"pressure", u"-4"}},
                                    u"已知：f=2N,p=-4pa\r\n∵s=f/p\r\n∴s=-0.5m^2",
                                    u"压强的计算：f=2N，p=-4pa，求s",
                                    {u"注意：受力面积为负数，不合实际"},
                                    u"精确值：s=-0.5",
                                    "force"},
                      OperationCase{&kPressureTable,
                                    0,
                                    {{"force", u"-2"}, {"area", u"-4"}},
                                    u"已知：s=-4m^2,f=-2N\r\n∵p=f/s\r\n∴p=0.5pa",
                                    u"压强的计算：s=-4m^2，f=-2N，求p",
                                    {u"注意：受力面积为负数，不合实际"},
                                    u"精确值：p=0.5",
                                    "force"},
                      OperationCase{&kBuoyancyTable,
                                    0,
                                    {{"liquidDensity", u"-4"}, {"buoyantForce", u"-2"}},
                                    u"已知：p=-4kg/m^3,f=-2N\r\n∵v=f/g/p\r\n∴v=0.05m^3",
                                    u"浮力的计算：p=-4kg/m^3，f=-2N，求v",
                                    {u"g取10N/kg", u"注意：液体的密度为负数，不合实际"},
                                    u"精确值：v=0.05",
                                    "liquidDensity"},
                      OperationCase{&kBuoyancyTable,
                                    0,
                                    {{"displacedVolume", u"-4"}, {"buoyantForce", u"-2"}},
                                    u"已知：v=-4m^3,f=-2N\r\n∵p=f/g/v\r\n∴p=0.05kg/m^3",
                                    u"浮力的计算：v=-4m^3，f=-2N，求p",
                                    {u"g取10N/kg", u"注意：排开液体的体积为负数，不合实际"},
                                    u"精确值：p=0.05",
                                    "displacedVolume"},
                      OperationCase{&kBuoyancyTable,
                                    0,
                                    {{"displacedVolume", u"-2"}, {"liquidDensity", u"-4"}},
                                    u"已知：v=-2m^3,p=-4kg/m^3\r\n∵f=pvg\r\n∴f=80N",
                                    u"浮力的计算：v=-2m^3，p=-4kg/m^3，求f",
                                    {u"g取10N/kg", u"注意：排开液体的体积为负数，不合实际",
                                     u"注意：液体的密度为负数，不合实际"},
                                    u"精确值：f=80",
                                    "displacedVolume"},
                      OperationCase{&kWorkPowerTable,
                                    kWork,
                                    {{"work", u"-2"}, {"distance", u"-4"}},
                                    u"已知：w=-2j,s=-4m\r\n∵f=w/s\r\n∴f=0.5N",
                                    u"功的计算：w=-2j，s=-4m，求f",
                                    {u"注意：距离为负数，不合实际"},
                                    u"精确值：f=0.5",
                                    "work"},
                      OperationCase{&kWorkPowerTable,
                                    kWork,
                                    {{"force", u"-4"}, {"work", u"2"}},
                                    u"已知：w=2j,f=-4N\r\n∵s=w/f\r\n∴s=-0.5m",
                                    u"功的计算：w=2j，f=-4N，求s",
                                    {u"注意：距离为负数，不合实际"},
                                    u"精确值：s=-0.5",
                                    "force"},
                      OperationCase{&kWorkPowerTable,
                                    kWork,
                                    {{"force", u"-2"}, {"distance", u"-4"}},
                                    u"已知：s=-4m,f=-2N\r\n∵w=fs\r\n∴w=8j",
                                    u"功的计算：s=-4m，f=-2N，求w",
                                    {u"注意：距离为负数，不合实际"},
                                    u"精确值：w=8",
                                    "force"},
                      OperationCase{&kWorkPowerTable,
                                    kPower,
                                    {{"time", u"-2"}, {"power", u"-4"}},
                                    u"已知：t=-2s,p=-4w\r\n∵w=pt\r\n∴w=8j",
                                    u"功的计算：t=-2s，p=-4w，求w",
                                    {u"注意：时间为负数，不合实际"},
                                    u"精确值：w=8",
                                    "time"},
                      OperationCase{&kWorkPowerTable,
                                    kPower,
                                    {{"work", u"2"}, {"power", u"-4"}},
                                    u"已知：w=2j,p=-4w\r\n∵t=w/p\r\n∴t=-0.5s",
                                    u"功的计算：w=2j，p=-4w，求t",
                                    {u"注意：时间为负数，不合实际"},
                                    u"精确值：t=-0.5",
                                    "work"},
                      OperationCase{&kWorkPowerTable,
                                    kPower,
                                    {{"work", u"2"}, {"time", u"-4"}},
                                    u"已知：w=2j,t=-4s\r\n∵p=w/t\r\n∴p=-0.5w",
                                    u"功的计算：w=2j，t=-4s，求p",
                                    {u"注意：时间为负数，不合实际"},
                                    u"精确值：p=-0.5",
                                    "work"},
                      OperationCase{&kMotionTable,
                                    kKilometres,
                                    {{"distanceKm", u"-2"}, {"speedKmPerHour", u"-4"}},
                                    u"已知：s=-2km,v=-4km/h\r\n∵t=s/v\r\n∴t=0.5h",
                                    u"时间 速度 路程：s=-2km，v=-4km/h，求t",
                                    {u"注意：路程为负数，不合实际"},
                                    u"精确值：t=0.5",
                                    "distanceKm"},
                      OperationCase{&kMotionTable,
                                    kKilometres,
                                    {{"timeHours", u"-4"}, {"distanceKm", u"-2"}},
                                    u"已知：s=-2km,t=-4h\r\n∵v=s/t\r\n∴v=0.5km/h",
                                    u"时间 速度 路程：s=-2km，t=-4h，求v",
                                    {u"注意：时间为负数，不合实际", u"注意：路程为负数，不合实际"},
                                    u"精确值：v=0.5",
                                    "timeHours"},
                      OperationCase{&kMotionTable,
                                    kMetres,
                                    {{"timeSeconds", u"-2"}, {"speedMetresPerSecond", u"-4"}},
                                    u"已知：t=-2s,v=-4m/s\r\n∵s=vt\r\n∴s=8m",
                                    u"时间 速度 路程：t=-2s，v=-4m/s，求s",
                                    {u"注意：时间为负数，不合实际"},
                                    u"精确值：s=8",
                                    "timeSeconds"}));

// A product past double range blames the factor multiplied first, whichever was read first.
TEST(ProportionalProducts, BlameTheFirstFactorWhenTheyOverflow) {
  // A row whose first multiplication leaves double range, with the box it must blame.
  struct Overflow {
    const SolverTable* table;
    std::size_t row;
    Boxes typed;
    const char* culprit;
  };
  // 1e200 × 1e200 = 1e400, which is past the largest double of about 1.8e308. The blamed factor
  // can differ from the one read first: pressure blames pressure although reading starts at area,
  // and power blames power although reading starts at time.
  const std::vector<Overflow> cases{
      {&kDensityTable, 0, {{"density", u"1e200"}, {"volume", u"1e200"}}, "density"},
      {&kPressureTable, 0, {{"area", u"1e200"}, {"pressure", u"1e200"}}, "pressure"},
      {&kBuoyancyTable,
       0,
       {{"displacedVolume", u"1e200"}, {"liquidDensity", u"1e200"}},
       "displacedVolume"},
      {&kWorkPowerTable, kWork, {{"force", u"1e200"}, {"distance", u"1e200"}}, "force"},
      {&kWorkPowerTable, kPower, {{"time", u"1e200"}, {"power", u"1e200"}}, "power"},
      {&kMotionTable,
       kMetres,
       {{"timeSeconds", u"1e200"}, {"speedMetresPerSecond", u"1e200"}},
       "timeSeconds"},
  };
  // The fields hold only the two huge inputs, so the third box is the one being solved.
  for (const Overflow& c : cases) {
    FakeFields fields = testing::Holding(c.typed);
    const Outcome solved = ComputeRow(*c.table, c.table->rows[c.row], fields);
    // Streaming the culprit names the failing case, since this loop has no parameter names.
    ASSERT_FALSE(solved.has_value()) << c.culprit;
    EXPECT_EQ(solved.error(), (Failure{u"数值超出范围！", c.culprit}));
  }
}

// With every box filled, a row checks them against its first operation's formula.
TEST(ProportionalProducts, FilledRowsAreCheckedByTheirFirstFormula) {
  // A fully typed row and the agreement note it must give.
  struct Filled {
    const SolverTable* table;
    std::size_t row;
    Boxes typed;
    std::u16string agreement;
  };
  // The formula used for the check depends on the row. Pressure uses f = ps, 2 × 4 = 8, which
  // agrees. The work row uses f = w/s, 12 / 4 = 3. The power row uses w = pt, 2 × 4 = 8 against
  // 12. The metre row uses t = s/v, 10 / 4 = 2.5 against 3.
  const std::vector<Filled> cases{
      {&kPressureTable,
       0,
       {{"force", u"8"}, {"area", u"2"}, {"pressure", u"4"}},
       u"按f=ps，ps=8，与所填的f=8一致"},
      {&kWorkPowerTable,
       kWork,
       {{"force", u"3"}, {"distance", u"4"}, {"work", u"12"}},
       u"按f=w/s，w/s=3，与所填的f=3一致"},
      {&kWorkPowerTable,
       kPower,
       {{"work", u"12"}, {"time", u"4"}, {"power", u"2"}},
       u"按w=pt，pt=8，与所填的w=12不一致"},
      {&kMotionTable,
       kKilometres,
       {{"timeHours", u"2"}, {"speedKmPerHour", u"60"}, {"distanceKm", u"120"}},
       u"按t=s/v，s/v=2，与所填的t=2一致"},
      {&kMotionTable,
       kMetres,
       {{"timeSeconds", u"3"}, {"speedMetresPerSecond", u"4"}, {"distanceMetres", u"10"}},
       u"按t=s/v，s/v=2.5，与所填的t=3不一致"},
  };
  for (const Filled& c : cases) {
    FakeFields fields = testing::Holding(c.typed);
    const Outcome solved = ComputeRow(*c.table, c.table->rows[c.row], fields);
    ASSERT_TRUE(solved.has_value());
    // A filled row solves to an outcome with nothing to write, whether or not the values agree;
    // only the notes report the check.
    EXPECT_TRUE(solved->empty());
    // The first note says every box is filled and the wanted quantity must be cleared before
    // computing.
    EXPECT_EQ(solved->notes,
              (std::vector<std::u16string>{u"每个框都已填写：请清空要求的量再运算", c.agreement}));
  }
}

}  // namespace
}  // namespace qingyan
