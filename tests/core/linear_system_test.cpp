/*
 * Tests SolveLinearSystem on two equations a·x+b·y=c typed into six boxes. Success rows check the
 * elimination steps that Show writes into the solution box, the exact-value line, the single note
 * built from a₁b₂-a₂b₁, and that the typed boxes keep their text. Refusal rows run Show on a
 * failed outcome and expect one recorded error and all boxes untouched, including the preset
 * solution text. The figure tests check both segments, the crossing marker and its label, and the
 * direct calls to LinearSystemFigure on undrawable input.
 */
#include "core/procedures/linear_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/solution_text.h"
#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

// The box order matches the a₁ b₁ c₁ a₂ b₂ c₂ order of each row's numbers. Typed fills only the
// first numbers.size() boxes, so a row may hold at most six numbers.
constexpr const char* kBoxes[] = {"xCoefficient1", "yCoefficient1", "constant1",
                                  "xCoefficient2", "yCoefficient2", "constant2"};

FakeFields Typed(const std::vector<std::u16string>& numbers) {
  FakeFields fields;
  for (std::size_t i = 0; i < numbers.size(); ++i) fields.SetText(kBoxes[i], numbers[i]);
  // The solution box starts as "earlier". Success rows then see Show replace it, and refusal rows
  // see it left as is.
  fields.SetText("solution", u"earlier");
  return fields;
}

std::u16string Lines(std::initializer_list<std::u16string_view> lines) {
  return JoinLines(lines);
}

// One success row. note is the only entry expected in Outcome::notes.
struct System {
  std::vector<std::u16string> numbers;  // a₁ b₁ c₁ a₂ b₂ c₂
  std::u16string solution;
  std::u16string exactLine;
  std::u16string note;
  friend void PrintTo(const System& s, std::ostream* out) {
    *out << ::testing::PrintToString(s.solution);
  }
};

class LinearSystems : public ::testing::TestWithParam<System> {};

TEST_P(LinearSystems, WriteTheEliminationAndKeepTheBoxes) {
  const System& s = GetParam();
  FakeFields fields = Typed(s.numbers);
  const Outcome outcome = SolveLinearSystem(fields);
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->found.empty());
  EXPECT_EQ(outcome->exactLine, s.exactLine);
  // notes must hold exactly this one entry, so any extra note fails the row.
  EXPECT_EQ(outcome->notes, std::vector<std::u16string>{s.note});
  fields.Show(outcome);
  EXPECT_EQ(fields.Text("solution"), s.solution);
  // Only the six number boxes are compared, because the solution box is expected to change.
  for (std::size_t i = 0; i < s.numbers.size(); ++i)
    EXPECT_EQ(fields.Text(kBoxes[i]), s.numbers[i]);
}

// ① is a₁x+b₁y=c₁ and ② is a₂x+b₂y=c₂. The note's value is a₁b₂-a₂b₁: for the first row,
// 1·(-1)-2·1=-3. Zero gives the coincident or parallel rows.
INSTANTIATE_TEST_SUITE_P(
    Systems, LinearSystems,
    ::testing::Values(
        // b₁ = 1 and b₂ = -1: adding eliminates y
        System{{u"1", u"1", u"5", u"2", u"-1", u"1"},
               Lines({u"①+②得3x=6", u"解得x=2", u"把x=2代入①得2+y=5", u"解得y=3",
                      u"所以原方程组的解是", u"x=2", u"y=3"}),
               u"精确值：x=2，y=3",
               u"a₁b₂-a₂b₁=-3≠0，两条直线相交，方程组有唯一的解"},
        // |b₂| = 2|b₁| with opposite signs: ①+②×2; 3+2y=1 gives y=-1
        System{{u"3", u"2", u"1", u"1", u"-1", u"2"},
               Lines({u"①+②×2得5x=5", u"解得x=1", u"把x=1代入①得3+2y=1", u"解得y=-1",
                      u"所以原方程组的解是", u"x=1", u"y=-1"}),
               u"精确值：x=1，y=-1",
               u"a₁b₂-a₂b₁=-5≠0，两条直线相交，方程组有唯一的解"},
        // the fraction stays a fraction: 6x=3, 1+4y=3
        System{{u"2", u"4", u"3", u"1", u"-1", u"0"},
               Lines({u"①+②×4得6x=3", u"解得x=1/2", u"把x=1/2代入①得1+4y=3", u"解得y=1/2",
                      u"所以原方程组的解是", u"x=1/2", u"y=1/2"}),
               u"精确值：x=1/2，y=1/2",
               u"a₁b₂-a₂b₁=-6≠0，两条直线相交，方程组有唯一的解"},
        // b of the same sign, 3 and 2: ①×2-②×3 gives -5x=-15
        System{{u"2", u"3", u"12", u"3", u"2", u"13"},
               Lines({u"①×2-②×3得-5x=-15", u"解得x=3", u"把x=3代入①得6+3y=12", u"解得y=2",
                      u"所以原方程组的解是", u"x=3", u"y=2"}),
               u"精确值：x=3，y=2",
               u"a₁b₂-a₂b₁=-5≠0，两条直线相交，方程组有唯一的解"},
        // a fraction that does not end gets its decimal: 2/3 and 1/3
        System{
            {u"1", u"1", u"1", u"1", u"-2", u"0"},
            Lines({u"①×2+②得3x=2", u"解得x=2/3", u"把x=2/3代入①得2/3+y=1", u"解得y=1/3",
                   u"所以原方程组的解是", u"x=2/3≈0.666666666666667", u"y=1/3≈0.333333333333333"}),
            u"精确值：x=2/3，y=1/3",
            u"a₁b₂-a₂b₁=-3≠0，两条直线相交，方程组有唯一的解"},
        // decimals typed, decimals written: 1.5x=3, 0.5×2=1
        System{{u"0.5", u"1", u"2", u"1", u"-1", u"1"},
               Lines({u"①+②得1.5x=3", u"解得x=2", u"把x=2代入①得1+y=2", u"解得y=1",
                      u"所以原方程组的解是", u"x=2", u"y=1"}),
               u"精确值：x=2，y=1",
               u"a₁b₂-a₂b₁=-1.5≠0，两条直线相交，方程组有唯一的解"},
        // ① without y gives x at once, and y comes from ②
        System{{u"2", u"0", u"4", u"1", u"1", u"5"},
               Lines({u"由①得x=2", u"把x=2代入②得2+y=5", u"解得y=3", u"所以原方程组的解是", u"x=2",
                      u"y=3"}),
               u"精确值：x=2，y=3",
               u"a₁b₂-a₂b₁=2≠0，两条直线相交，方程组有唯一的解"},
        // ② without y: x from ②, y from ①
        System{{u"1", u"-1", u"1", u"3", u"0", u"6"},
               Lines({u"由②得x=2", u"把x=2代入①得2-y=1", u"解得y=1", u"所以原方程组的解是", u"x=2",
                      u"y=1"}),
               u"精确值：x=2，y=1",
               u"a₁b₂-a₂b₁=3≠0，两条直线相交，方程组有唯一的解"},
        // the same line: ②=①×2
        System{{u"2", u"3", u"7", u"4", u"6", u"14"},
               Lines({u"①×2-②得0=0", u"这个等式恒成立，所以原方程组有无数个解"}),
               u"精确值：方程组有无数个解",
               u"a₁b₂-a₂b₁=0，两条直线重合，方程组有无数个解"},
        // parallel lines
        System{{u"1", u"1", u"1", u"1", u"1", u"2"},
               Lines({u"①-②得0=-1", u"这个等式不成立，所以原方程组无解"}),
               u"精确值：方程组无解",
               u"a₁b₂-a₂b₁=0，两条直线平行，方程组无解"},
        // neither holds y: x=1 and 2x=2 are one line, eliminating x
        System{{u"1", u"0", u"1", u"2", u"0", u"2"},
               Lines({u"①×2-②得0=0", u"这个等式恒成立，所以原方程组有无数个解"}),
               u"精确值：方程组有无数个解",
               u"a₁b₂-a₂b₁=0，两条直线重合，方程组有无数个解"},
        // x=1 and -x=2: adding leaves 0=3
        System{{u"1", u"0", u"1", u"-1", u"0", u"2"},
               Lines({u"①+②得0=3", u"这个等式不成立，所以原方程组无解"}),
               u"精确值：方程组无解",
               u"a₁b₂-a₂b₁=0，两条直线平行，方程组无解"}));

TEST(LinearSystem, ProblemLineWritesBothEquations) {
  FakeFields fields = Typed({u"1", u"1", u"5", u"2", u"-1", u"1"});
  // A coefficient of 1 is written as a bare x or y, and -1 as -x.
  EXPECT_EQ(SolveLinearSystem(fields)->problem, u"二元一次方程组：x+y=5，2x-y=1");
  fields = Typed({u"0", u"-3", u"1/3", u"-1", u"2", u"0"});
  // A zero term is dropped: 0x-3y=1/3 is written -3y=1/3.
  EXPECT_EQ(SolveLinearSystem(fields)->problem, u"二元一次方程组：-3y=1/3，-x+2y=0");
}

// One refusal row: the six numbers as typed (blank entries allowed) and the Failure expected.
struct Refusal {
  std::vector<std::u16string> numbers;
  Failure failure;
};

class LinearSystemRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(LinearSystemRefusals, NameTheBoxAtFaultAndChangeNothing) {
  const Refusal& r = GetParam();
  FakeFields fields = Typed(r.numbers);
  const FakeFields before = fields;
  // Show receives the failed outcome itself, so the test covers how errors reach the boxes.
  fields.Show(SolveLinearSystem(fields));
  ASSERT_EQ(fields.errors.size(), 1U);
  EXPECT_EQ(fields.errors[0], r.failure);
  // Every box, including the preset solution text, must equal its value from before solving.
  EXPECT_EQ(fields.boxes(), before.boxes());
}

// A blank constant names its own box. Zero coefficients for both x and y name that equation's x
// coefficient box. A non-number names the box it was typed in.
INSTANTIATE_TEST_SUITE_P(
    Refusals, LinearSystemRefusals,
    ::testing::Values(Refusal{{u"1", u"1", u"", u"2", u"-1", u"1"},
                              {u"请输入方程组的各项系数和常数项！若没有则填入0", "constant1"}},
                      Refusal{{u"1", u"1", u"5", u"2", u"-1", u""},
                              {u"请输入方程组的各项系数和常数项！若没有则填入0", "constant2"}},
                      Refusal{{u"0", u"0", u"5", u"2", u"-1", u"1"},
                              {u"方程①中x和y的系数不能都为0！", "xCoefficient1"}},
                      Refusal{{u"1", u"1", u"5", u"0", u"0", u"0"},
                              {u"方程②中x和y的系数不能都为0！", "xCoefficient2"}},
                      Refusal{{u"1", u"abc", u"5", u"2", u"-1", u"1"},
                              {prompts::kNotANumber, "yCoefficient1"}}));

// Whether the point lies within the figure's axes.
bool Inside(const Figure& figure, FigurePoint point) {
  // Bounds are inclusive, so a point on the frame's edge counts as inside.
  return point.x >= figure.horizontal.min && point.x <= figure.horizontal.max &&
         point.y >= figure.vertical.min && point.y <= figure.vertical.max;
}

const FigureLabel* LabelWithText(const Figure& figure, std::u16string_view text) {
  // Returns the first label whose text matches exactly, or nullptr when there is none.
  const auto found = std::find_if(figure.labels.begin(), figure.labels.end(),
                                  [text](const FigureLabel& label) { return label.text == text; });
  return found == figure.labels.end() ? nullptr : &*found;
}

// Each segment's ends lie on its line a·x+b·y=c, within rounding.
void ExpectOnLine(const FigureSegment& segment, double a, double b, double c) {
  // Checks both ends of the segment against a·x+b·y=c within 1e-9.
  for (const FigurePoint end : {segment.from, segment.to}) {
    EXPECT_NEAR(a * end.x + b * end.y, c, 1e-9) << end.x << "," << end.y;
  }
}

TEST(LinearSystemFigure, MarksAndLabelsTheCrossing) {
  // x+y=5 and 2x-y=1 cross at (2,3).
  FakeFields fields = Typed({u"1", u"1", u"5", u"2", u"-1", u"1"});
  const Figure figure = *SolveLinearSystem(fields)->figure;
  ASSERT_TRUE(figure.drawable());
  ASSERT_EQ(figure.markers.size(), 1U);
  EXPECT_EQ(figure.markers[0].at, (FigurePoint{2, 3}));
  EXPECT_TRUE(figure.markers[0].highlighted);
  const FigureLabel* crossing = LabelWithText(figure, u"(2,3)");
  ASSERT_NE(crossing, nullptr);
  EXPECT_EQ(crossing->anchor, (FigurePoint{2, 3}));
  EXPECT_TRUE(crossing->highlighted);
  ASSERT_EQ(figure.segments.size(), 2U);
  // Segments follow equation order: ① first, then ②.
  ExpectOnLine(figure.segments[0], 1, 1, 5);
  ExpectOnLine(figure.segments[1], 2, -1, 1);
  for (const FigureSegment& segment : figure.segments) {
    EXPECT_TRUE(Inside(figure, segment.from));
    EXPECT_TRUE(Inside(figure, segment.to));
    // long enough to be seen as a line, not a dot at the crossing
    EXPECT_GT(std::hypot(segment.to.x - segment.from.x, segment.to.y - segment.from.y), 3);
  }
  // The frame keeps the origin in view.
  EXPECT_TRUE(Inside(figure, {0, 0}));
  EXPECT_NE(LabelWithText(figure, u"①x+y=5"), nullptr);
  EXPECT_NE(LabelWithText(figure, u"②2x-y=1"), nullptr);
  EXPECT_EQ(figure.description, u"直线①x+y=5与直线②2x-y=1相交于(2,3)");
}

TEST(LinearSystemFigure, LabelsAFractionalCrossingExactly) {
  // 2x+4y=3 and x-y=0 cross at (0.5,0.5). The marker uses the decimal, and the label keeps "1/2".
  FakeFields fields = Typed({u"2", u"4", u"3", u"1", u"-1", u"0"});
  const Figure figure = *SolveLinearSystem(fields)->figure;
  ASSERT_EQ(figure.markers.size(), 1U);
  EXPECT_EQ(figure.markers[0].at, (FigurePoint{0.5, 0.5}));
  EXPECT_NE(LabelWithText(figure, u"(1/2,1/2)"), nullptr);
}

TEST(LinearSystemFigure, ParallelLinesHaveNoCrossing) {
  // x+y=1 and x+y=2 are parallel, so there is no marker, but both lines are still drawn.
  FakeFields fields = Typed({u"1", u"1", u"1", u"1", u"1", u"2"});
  const Figure figure = *SolveLinearSystem(fields)->figure;
  ASSERT_TRUE(figure.drawable());
  EXPECT_TRUE(figure.markers.empty());
  ASSERT_EQ(figure.segments.size(), 2U);
  ExpectOnLine(figure.segments[0], 1, 1, 1);
  ExpectOnLine(figure.segments[1], 1, 1, 2);
  EXPECT_EQ(figure.description, u"直线①x+y=1与直线②x+y=2没有唯一的交点");
}

TEST(LinearSystemFigure, VerticalLineIsDrawn) {
  // x=2 and x+y=5 cross at (2,3)
  FakeFields fields = Typed({u"1", u"0", u"2", u"1", u"1", u"5"});
  // With b₁=0, ① is the vertical line x=2, so both ends of its segment have x exactly 2.
  const Figure figure = *SolveLinearSystem(fields)->figure;
  ASSERT_EQ(figure.segments.size(), 2U);
  EXPECT_EQ(figure.segments[0].from.x, 2);
  EXPECT_EQ(figure.segments[0].to.x, 2);
  EXPECT_NE(LabelWithText(figure, u"(2,3)"), nullptr);
}

TEST(LinearSystemFigure, UndrawableInputsSayWhy) {
  // ① is 0·x+0·y=1, which is no line, and no crossing is given.
  const FigureLine noLine[] = {{0, 0, 1, u"①"}, {1, 1, 1, u"②"}};
  EXPECT_FALSE(LinearSystemFigure(noLine, std::nullopt).drawable());
  const FigureLine huge[] = {{1e-300, 1, 1e300, u"①"}, {1, 0, 1e300, u"②"}};
  // The huge case has its reason text checked as well as failing to draw.
  EXPECT_EQ(LinearSystemFigure(huge, FigurePoint{1e300, 1e300}).reason, u"无法作图：数值超出范围");
  // The empty figure is drawable and has no segments.
  EXPECT_TRUE(EmptyLinearSystemFigure().drawable());
  EXPECT_TRUE(EmptyLinearSystemFigure().segments.empty());
}

}  // namespace
}  // namespace qingyan
