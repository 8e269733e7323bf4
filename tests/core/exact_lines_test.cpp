// The exact line each calculator gives beside its decimal answer, through the calculator list
// as the windows run them.
#include <gtest/gtest.h>

#include "core/calculator.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// One row of the table below: the calculator kind, the text typed into each box by quantity name,
// the commands pressed, and the exact line the last command must give.
struct ExactCase {
  const char* kind;
  // Each pair is a quantity name and the text typed into that box before any command runs;
  // full-width digits such as １００ are typed as a user would.
  std::vector<std::pair<std::string, std::u16string>> typed;
  std::vector<const char*> commands;  // pressed in order; the last one's line is checked
  // An empty string means the last command gives no exact line, as an insert of the data-analysis
  // table does.
  std::u16string exactLine;
  // Names the case in gtest's output by kind and expected line, so a failing row can be found
  // without counting.
  friend void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << c.kind << " gives " << testing::Utf8(c.exactLine);
  }
};

class ExactLines : public ::testing::TestWithParam<ExactCase> {};

// RunInOrder presses every command in turn, but only the outcome of the last one is checked.
TEST_P(ExactLines, StandBesideTheDecimalAnswer) {
  const ExactCase& c = GetParam();
  const Outcome last = testing::RunInOrder(c.kind, c.typed, c.commands);
  // ASSERT rather than EXPECT, so an error outcome stops here before `last->` is read, and the
  // error's prompt is printed.
  ASSERT_TRUE(last.has_value()) << testing::Utf8(last.error().prompt);
  EXPECT_EQ(last->exactLine, c.exactLine);
}

// Worked values: 3.2E5 × 0.125 = 40000; the buoyancy row is 1000 ÷ 10 ÷ 0.3 = 1000/3; legs 2 and 6
// give √40 = 2√10; x²-3x+1 has discriminant 9-4 = 5; x²+2x+1 has one root, -1; x²+1 has
// discriminant -4. For 3,5,7,8,10 the mean is 33/5 = 6.6, the squared deviations sum to 29.2, the
// variance is 5.84 = 146/25, and the deviation is √146/5.
INSTANTIATE_TEST_SUITE_P(
    EveryCalculator, ExactLines,
    ::testing::Values(
        ExactCase{"density", {{"mass", u"10"}, {"volume", u"3"}}, {"compute"}, u"精确值：p=10/3"},
        ExactCase{"density", {{"mass", u"-10"}, {"volume", u"3"}}, {"compute"}, u"精确值：p=-10/3"},
        ExactCase{"density",
                  {{"density", u"3.2E5"}, {"volume", u"0.125"}},
                  {"compute"},
                  u"精确值：m=40000"},
        ExactCase{"motion",
                  {{"speedMetresPerSecond", u"3"}, {"distanceMetres", u"１００"}},
                  {"computeMetreRow"},
                  u"精确值：t=100/3"},
        // ρ液 = F ÷ g ÷ V with g = 10
        ExactCase{"buoyancy",
                  {{"displacedVolume", u"0.3"}, {"buoyantForce", u"1000"}},
                  {"compute"},
                  u"精确值：p=1000/3"},
        ExactCase{"pressure", {{"force", u"1"}, {"area", u"8"}}, {"compute"}, u"精确值：p=0.125"},
        // the work fallback of 计算功率
        ExactCase{"workPower",
                  {{"force", u"1.5"}, {"distance", u"7"}, {"power", u"2"}},
                  {"computePower"},
                  u"精确值：w=10.5"},
        ExactCase{
            "workPower", {{"work", u"10"}, {"time", u"3"}}, {"computePower"}, u"精确值：p=10/3"},
        ExactCase{
            "pythagorean", {{"legAc", u"2"}, {"legBc", u"6"}}, {"compute"}, u"精确值：ab=2√10"},
        ExactCase{
            "pythagorean", {{"legAc", u"4"}, {"legBc", u"5"}}, {"compute"}, u"精确值：ab=√41"},
        ExactCase{
            "pythagorean", {{"legBc", u"3"}, {"hypotenuseAb", u"5"}}, {"compute"}, u"精确值：ac=4"},
        ExactCase{
            "quadratic",
            {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"-3"}, {"constantTerm", u"1"}},
            {"compute"},
            u"精确值：x=(3+√5)/2或x=(3-√5)/2"},
        ExactCase{
            "quadratic",
            {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"2"}, {"constantTerm", u"1"}},
            {"compute"},
            u"精确值：x=-1"},
        ExactCase{
            "quadratic",
            {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"0"}, {"constantTerm", u"1"}},
            {"compute"},
            u"精确值：没有实数根"},
        ExactCase{
            "dataAnalysis", {{"value", u"3"}, {"frequency", u"2"}}, {"insert", "insert"}, u""},
        ExactCase{"variance",
                  {{"data", u"3,5,7,8,10"}},
                  {"compute"},
                  u"精确值：x￣=6.6，s²=5.84，s=√146/5"},
        ExactCase{"variance", {{"data", u"2 2 2"}}, {"compute"}, u"精确值：x￣=2，s²=0，s=0"},
        // 15 significant digits and far exponents: readable only as a decimal
        ExactCase{"density",
                  {{"mass", u"1.23456789012345E300"}, {"volume", u"9.87654321098765E-7"}},
                  {"compute"},
                  u"精确值：（过长，从略）"},
        // beyond the digits read exactly, though the decimal answer reads them
        ExactCase{"pythagorean",
                  {{"legAc", u"3." + std::u16string(2100, u'0') + u"1"}, {"hypotenuseAb", u"5"}},
                  {"compute"},
                  u"精确值：（过长，从略）"},
        ExactCase{"quadratic",
                  {{"quadraticCoefficient", u"1." + std::u16string(2100, u'0') + u"1"},
                   {"linearCoefficient", u"-3"},
                   {"constantTerm", u"2"}},
                  {"compute"},
                  u"精确值：（过长，从略）"}));

// The table's mean and range come from every insert as typed.
TEST(ExactLines, DataAnalysisReportsTheMeanAndRangeOfTheInserts) {
  // One table serves every Run, so the inserts accumulate and the later commands see all three
  // rows.
  const auto table = FindCalculator("dataAnalysis")->create();
  // The rows 3, 3 and 5, each with frequency 1; the repeated 3 is counted twice rather than
  // merged.
  for (const auto& [value, frequency] : {std::pair{u"3", u"1"}, {u"3", u"1"}, {u"5", u"1"}}) {
    FakeFields row{{"value", value}, {"frequency", frequency}};
    EXPECT_EQ(table->Run("insert", row)->exactLine, u"");
  }
  // An empty FakeFields, so any box these commands read comes back empty.
  FakeFields none;
  // (3+3+5)/3 = 11/3 stays a fraction, and the range is 5-3 = 2.
  EXPECT_EQ(table->Run("weightedMean", none)->exactLine, u"精确值：x￣=11/3");
  EXPECT_EQ(table->Run("range", none)->exactLine, u"精确值：极差=2");
}

}  // namespace
}  // namespace qingyan
