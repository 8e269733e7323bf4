// The figure each calculator hands its side panel: after a solve, before the first one and
// after reset, through the calculator list as the windows run them.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/calculator.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::FakeFields;

struct FigureCase {
  const char* kind;
  std::vector<std::pair<std::string, std::u16string>> typed;
  std::vector<const char*> commands;  // pressed in order; the last one's figure is checked
  std::u16string horizontalTitle;
  std::u16string verticalTitle;
  std::u16string description;
  friend void PrintTo(const FigureCase& c, std::ostream* out) {
    *out << c.kind << " draws " << testing::Utf8(c.description);
  }
};

const FigureCase kCases[] = {
    {"density",
     {{"mass", u"10"}, {"volume", u"2"}},
     {"compute"},
     u"V/m^3",
     u"m/kg",
     u"m-V图像是过原点的直线，ρ=5kg/m^3，图中标出V=2m^3时m=10kg"},
    {"motion",
     {{"timeHours", u"2"}, {"distanceKm", u"100"}},
     {"computeKilometreRow"},
     u"t/h",
     u"s/km",
     u"s-t图像是过原点的直线，v=50km/h，图中标出t=2h时s=100km"},
    {"motion",
     {{"timeSeconds", u"20"}, {"speedMetresPerSecond", u"3"}},
     {"computeMetreRow"},
     u"t/s",
     u"s/m",
     u"s-t图像是过原点的直线，v=3m/s，图中标出t=20s时s=60m"},
    {"buoyancy",
     {{"displacedVolume", u"0.3"}, {"liquidDensity", u"1000"}},
     {"compute"},
     u"V排/m^3",
     u"F浮/N",
     u"F浮-V排图像是过原点的直线，ρ液g=10000N/m^3，图中标出V排=0.3m^3时F浮=3000N"},
    {"pressure",
     {{"force", u"20"}, {"area", u"4"}},
     {"compute"},
     u"S/m^2",
     u"F/N",
     u"F-S图像是过原点的直线，p=5pa，图中标出S=4m^2时F=20N"},
    {"workPower",
     {{"force", u"5"}, {"distance", u"2"}},
     {"computeWork"},
     u"s/m",
     u"W/j",
     u"W-s图像是过原点的直线，F=5N，图中标出s=2m时W=10j"},
    {"workPower",
     {{"work", u"10"}, {"time", u"4"}},
     {"computePower"},
     u"t/s",
     u"W/j",
     u"W-t图像是过原点的直线，P=2.5w，图中标出t=4s时W=10j"},
    // lacking time and power, 计算功率 finds the work from force and distance: the W–s line
    {"workPower",
     {{"force", u"5"}, {"distance", u"2"}},
     {"computePower"},
     u"s/m",
     u"W/j",
     u"W-s图像是过原点的直线，F=5N，图中标出s=2m时W=10j"},
    {"pythagorean",
     {{"legAc", u"2"}, {"legBc", u"6"}},
     {"compute"},
     u"",
     u"",
     u"直角三角形ABC，直角在C，ac=2，bc=6，ab=2√10，所求的边是ab"},
    {"pythagorean",
     {{"legAc", u"3"}, {"hypotenuseAb", u"5"}},
     {"compute"},
     u"",
     u"",
     u"直角三角形ABC，直角在C，ac=3，bc=4，ab=5，所求的边是bc"},
    {"quadratic",
     {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"-3"}, {"constantTerm", u"2"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于(1,0)和(2,0)，顶点(1.5,-0.25)"},
    {"quadratic",
     {{"quadraticCoefficient", u"-1"}, {"linearCoefficient", u"0"}, {"constantTerm", u"-1"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向下，与x轴没有交点，顶点(0,-1)"},
    {"dataAnalysis",
     {{"value", u"3"}, {"frequency", u"2"}},
     {"insert"},
     u"数据",
     u"频数",
     u"频数条形图：3的频数为2，平均数x￣=3，极差=0"},
    {"variance",
     {{"data", u"3,5,7,8,10"}},
     {"compute"},
     u"数据",
     u"频数",
     // s² = 5.84 = 146/25, so s = √146/5, short enough to write exactly
     u"数据的频数条形图：共5个数据，从3到10，平均数x￣=6.6，标准差s=√146/5，括号标出x￣±s"},
    // The found value is labelled exactly: v = 10 ÷ 3; the slope 10 ÷ (10/3) reads 3.
    {"density",
     {{"mass", u"10"}, {"density", u"3"}},
     {"compute"},
     u"V/m^3",
     u"m/kg",
     u"m-V图像是过原点的直线，ρ=3kg/m^3，图中标出V=10/3m^3时m=10kg"},
    // The parabola's points in their exact forms where short. 3x²-2x-1: D = 4+12 = 16, roots
    // (2±4)/6 = 1 and -1/3, vertex (2/6, -1-4/12) = (1/3, -4/3).
    {"quadratic",
     {{"quadraticCoefficient", u"3"}, {"linearCoefficient", u"-2"}, {"constantTerm", u"-1"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于(-1/3,0)和(1,0)，顶点(1/3,-4/3)"},
    // x²-3x+1: D = 5, roots (3±√5)/2, vertex (3/2, 1-9/4) = (1.5, -1.25).
    {"quadratic",
     {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"-3"}, {"constantTerm", u"1"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于((3-√5)/2,0)和((3+√5)/2,0)，顶点(1.5,-1.25)"},
    // x²-2: roots ±√2, vertex (0, -2).
    {"quadratic",
     {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"0"}, {"constantTerm", u"-2"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于(-√2,0)和(√2,0)，顶点(0,-2)"},
    // 2x²-x: roots 0 and 1/2, vertex (1/4, -1/8).
    {"quadratic",
     {{"quadraticCoefficient", u"2"}, {"linearCoefficient", u"-1"}, {"constantTerm", u"0"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于(0,0)和(0.5,0)，顶点(0.25,-0.125)"},
    // x²-5x+6: roots 2 and 3, vertex (2.5, -0.25); x = 0 lies out of view, so there is no
    // y-axis and no "y".
    {"quadratic",
     {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"-5"}, {"constantTerm", u"6"}},
     {"compute"},
     u"x",
     u"",
     u"抛物线开口向上，与x轴交于(2,0)和(3,0)，顶点(2.5,-0.25)"},
    // x²-3x+0.001: the roots (3±√8.996)/2 = 2.99966662… and 0.000333370… are too long to write
    // exactly; vertex (1.5, 0.001-2.25).
    {"quadratic",
     {{"quadraticCoefficient", u"1"}, {"linearCoefficient", u"-3"}, {"constantTerm", u"0.001"}},
     {"compute"},
     u"x",
     u"y",
     u"抛物线开口向上，与x轴交于(≈3.334×10⁻⁴,0)和(≈3.000,0)，顶点(1.5,-2.249)"},
};

class CalculatorFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(CalculatorFigures, DrawTheSolvedProblem) {
  const FigureCase& c = GetParam();
  const Outcome last = testing::RunInOrder(c.kind, c.typed, c.commands);
  ASSERT_TRUE(last.has_value()) << testing::Utf8(last.error().prompt);
  ASSERT_TRUE(last->figure.has_value());
  const Figure& figure = *last->figure;
  EXPECT_TRUE(figure.drawable()) << testing::Utf8(figure.reason);
  EXPECT_EQ(figure.horizontal.title, c.horizontalTitle);
  EXPECT_EQ(figure.vertical.title, c.verticalTitle);
  EXPECT_EQ(figure.description, c.description);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CalculatorFigures, ::testing::ValuesIn(kCases));

// Before the first solve each calculator shows its axes or shape, with no solved point.
TEST(CalculatorFigures, InitialFigureHasItsAxesAndNothingSolved) {
  for (const CalculatorKind& kind : Calculators()) {
    const Figure figure = kind.create()->InitialFigure();
    SCOPED_TRACE(std::string(kind.id));
    EXPECT_TRUE(figure.drawable());
    EXPECT_FALSE(figure.description.empty());
    EXPECT_TRUE(figure.markers.empty());
    EXPECT_TRUE(figure.bars.empty());
  }
}

TEST(CalculatorFigures, MotionStartsWithTheKilometreRowsAxes) {
  const Figure figure = FindCalculator("motion")->create()->InitialFigure();
  EXPECT_EQ(figure.horizontal.title, u"t/h");
  EXPECT_EQ(figure.vertical.title, u"s/km");
}

// The chart follows every insert and report; reset empties it again.
TEST(CalculatorFigures, DataAnalysisChartGrowsWithEachInsertAndEmptiesOnReset) {
  const auto calculator = FindCalculator("dataAnalysis")->create();
  FakeFields fields{{"value", u"3"}, {"frequency", u"2"}};
  ASSERT_TRUE(calculator->Run("insert", fields).has_value());
  fields.SetText("value", u"5");
  fields.SetText("frequency", u"1");
  const Outcome inserted = calculator->Run("insert", fields);
  ASSERT_TRUE(inserted.has_value() && inserted->figure.has_value());
  EXPECT_EQ(inserted->figure->bars.size(), 2u);
  const Outcome range = calculator->Run("range", fields);
  ASSERT_TRUE(range.has_value() && range->figure.has_value());
  // the mean (3·2 + 5) ÷ 3 = 11/3, exactly
  EXPECT_EQ(range->figure->description,
            u"频数条形图：3的频数为2，5的频数为1，平均数x￣=11/3，极差=2");
  calculator->Reset();
  EXPECT_TRUE(calculator->InitialFigure().bars.empty());
  fields.SetText("value", u"x");
  const Outcome refused = calculator->Run("insert", fields);
  EXPECT_FALSE(refused.has_value());
}

// The range of 9.8 and 10.2 is 0.4 exactly, not the 0.399999999999999 of their doubles.
TEST(CalculatorFigures, DataAnalysisRangeIsExact) {
  const auto calculator = FindCalculator("dataAnalysis")->create();
  FakeFields fields{{"value", u"9.8"}, {"frequency", u"1"}};
  ASSERT_TRUE(calculator->Run("insert", fields).has_value());
  fields.SetText("value", u"10.2");
  ASSERT_TRUE(calculator->Run("insert", fields).has_value());
  const Outcome range = calculator->Run("range", fields);
  ASSERT_TRUE(range.has_value() && range->figure.has_value());
  EXPECT_EQ(range->figure->description,
            u"频数条形图：9.8的频数为1，10.2的频数为1，平均数x￣=10，极差=0.4");
  const auto& labels = range->figure->labels;
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const FigureLabel& label) { return label.text == u"极差=0.4"; }));
}

// A solved value too large to draw with its axes gives a reason line, never a broken figure.
TEST(CalculatorFigures, UndrawableSolutionsSayWhy) {
  const auto calculator = FindCalculator("density")->create();
  FakeFields fields{{"mass", u"1E+300"}, {"volume", u"0.001"}};
  const Outcome solved = calculator->Run("compute", fields);
  ASSERT_TRUE(solved.has_value() && solved->figure.has_value());
  EXPECT_FALSE(solved->figure->drawable());
  EXPECT_EQ(solved->figure->description, solved->figure->reason);
}

}  // namespace
}  // namespace qingyan
