/*
 * Tests SolveLinearFunction, which takes either two points or a slope k and intercept b from
 * FakeFields boxes. Each success row checks the worked solution that Show writes into the solution
 * box, the exact-value line, and that every typed box keeps its text. Refusal rows check that a
 * bad input yields a Failure naming the box at fault. The figure tests read Outcome::figure and
 * call LinearFunctionFigure directly, checking the segment, markers, labels and description.
 */
#include "core/procedures/linear_function.h"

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

// One success row: the boxes as typed, the solution box text expected after Show, and the expected
// exactLine.
struct Function {
  FakeFields typed;
  std::u16string solution;
  std::u16string exactLine;
  // Prints only the expected solution, so a failing row is shown by its worked text rather than by
  // the struct's bytes.
  friend void PrintTo(const Function& f, std::ostream* out) {
    *out << ::testing::PrintToString(f.solution);
  }
};

// Every box is set even when its text is empty, so refusal rows can leave a single point box blank
// with u"".
FakeFields Points(std::u16string_view x1, std::u16string_view y1, std::u16string_view x2,
                  std::u16string_view y2) {
  return {{"pointX1", std::u16string(x1)},
          {"pointY1", std::u16string(y1)},
          {"pointX2", std::u16string(x2)},
          {"pointY2", std::u16string(y2)}};
}

// Fills only the k and b boxes, the second way of typing a line.
FakeFields Coefficients(std::u16string_view k, std::u16string_view b) {
  return {{"slopeK", std::u16string(k)}, {"interceptB", std::u16string(b)}};
}

// Expected explanation line for the k=0, b=5 row.
constexpr std::u16string_view kParallelToX =
    u"k为0，y=5不是一次函数，它的图象是平行于x轴的直线，与x轴没有交点，与y轴交于(0,5)";

class LinearFunctions : public ::testing::TestWithParam<Function> {};

TEST_P(LinearFunctions, WriteTheFunctionItsCrossingsAndKeepTheBoxes) {
  const Function& f = GetParam();
  // GetParam is const, so the boxes are copied before solving. The copy in before lets the last
  // loop check that no typed box was changed.
  FakeFields fields = f.typed;
  const FakeFields before = fields;
  const Outcome outcome = SolveLinearFunction(fields);
  // On an unexpected failure, the message shows the failure's prompt.
  ASSERT_TRUE(outcome.has_value())
      << ::testing::PrintToString(std::u16string(outcome.error().prompt));
  // Every success row expects found to be empty.
  EXPECT_TRUE(outcome->found.empty());
  EXPECT_EQ(outcome->exactLine, f.exactLine);
  // Show writes the outcome into the boxes, and only then is the solution box read back.
  fields.Show(outcome);
  EXPECT_EQ(fields.Text("solution"), f.solution);
  // Only boxes present before solving are checked, so the solution box written by Show is not
  // compared here.
  for (const auto& [box, text] : before.boxes()) EXPECT_EQ(fields.Text(box), text);
}

// k=(y₂-y₁)/(x₂-x₁) and b=y₁-kx₁, worked by hand for each row.
INSTANTIATE_TEST_SUITE_P(
    LinearFunction, LinearFunctions,
    ::testing::Values(
        // k=4/2=2, b=3-2=1; 2x+1=0 at x=-1/2
        Function{Points(u"1", u"3", u"3", u"7"),
                 JoinLines({u"设一次函数的解析式为y=kx+b", u"把(1,3)，(3,7)代入y=kx+b，得",
                            u"k+b=3", u"3k+b=7", u"解得", u"k=2", u"b=1",
                            u"所以一次函数的解析式为y=2x+1", u"当y=0时，2x+1=0，解得x=-1/2",
                            u"当x=0时，y=1", u"所以直线与x轴交于(-1/2,0)，与y轴交于(0,1)",
                            u"因为k>0，所以y随x的增大而增大"}),
                 u"精确值：k=2，b=1，与x轴交于(-1/2,0)，与y轴交于(0,1)"},
        // k=-1/3, b=1 from the point on the y axis; -1/3x+1=0 at x=3
        Function{Points(u"0", u"1", u"3", u"0"),
                 JoinLines({u"设一次函数的解析式为y=kx+b", u"把(0,1)，(3,0)代入y=kx+b，得", u"b=1",
                            u"3k+b=0", u"解得", u"k=-1/3≈-0.333333333333333", u"b=1",
                            u"所以一次函数的解析式为y=-1/3x+1", u"当y=0时，-1/3x+1=0，解得x=3",
                            u"当x=0时，y=1", u"所以直线与x轴交于(3,0)，与y轴交于(0,1)",
                            u"因为k<0，所以y随x的增大而减小"}),
                 u"精确值：k=-1/3，b=1，与x轴交于(3,0)，与y轴交于(0,1)"},
        // given k and b: 2x-4=0 at x=2
        Function{Coefficients(u"2", u"-4"),
                 JoinLines({u"已知：k=2，b=-4", u"所以一次函数的解析式为y=2x-4",
                            u"当y=0时，2x-4=0，解得x=2", u"当x=0时，y=-4",
                            u"所以直线与x轴交于(2,0)，与y轴交于(0,-4)",
                            u"因为k>0，所以y随x的增大而增大"}),
                 u"精确值：与x轴交于(2,0)，与y轴交于(0,-4)"},
        // equal y: k=0/3=0, b=5, parallel to the x axis
        Function{Points(u"1", u"5", u"4", u"5"),
                 JoinLines({u"设一次函数的解析式为y=kx+b", u"把(1,5)，(4,5)代入y=kx+b，得",
                            u"k+b=5", u"4k+b=5", u"解得", u"k=0", u"b=5", u"所以函数的解析式为y=5",
                            kParallelToX, u"y的值不随x的变化而变化"}),
                 u"精确值：k=0，b=5，与x轴没有交点，与y轴交于(0,5)"},
        // both points on the x axis: y=0 is the axis itself
        Function{
            Points(u"-2", u"0", u"3", u"0"),
            JoinLines({u"设一次函数的解析式为y=kx+b", u"把(-2,0)，(3,0)代入y=kx+b，得", u"-2k+b=0",
                       u"3k+b=0", u"解得", u"k=0", u"b=0", u"所以函数的解析式为y=0",
                       u"k为0，y=0不是一次函数，它的图象就是x轴", u"y的值不随x的变化而变化"}),
            u"精确值：k=0，b=0，图象是x轴"},
        // k=-6/3=-2, b=2-(-2)(-1)=0: through the origin
        Function{
            Points(u"-1", u"2", u"2", u"-4"),
            JoinLines({u"设一次函数的解析式为y=kx+b", u"把(-1,2)，(2,-4)代入y=kx+b，得", u"-k+b=2",
                       u"2k+b=-4", u"解得", u"k=-2", u"b=0", u"所以一次函数的解析式为y=-2x",
                       u"当y=0时，-2x=0，解得x=0", u"当x=0时，y=0", u"所以直线经过原点(0,0)",
                       u"因为k<0，所以y随x的增大而减小"}),
            u"精确值：k=-2，b=0，经过原点(0,0)"},
        // decimals typed, decimals written: k=2/1=2, b=2-1=1, x=-0.5
        Function{Points(u"0.5", u"2", u"1.5", u"4"),
                 JoinLines({u"设一次函数的解析式为y=kx+b", u"把(0.5,2)，(1.5,4)代入y=kx+b，得",
                            u"0.5k+b=2", u"1.5k+b=4", u"解得", u"k=2", u"b=1",
                            u"所以一次函数的解析式为y=2x+1", u"当y=0时，2x+1=0，解得x=-0.5",
                            u"当x=0时，y=1", u"所以直线与x轴交于(-0.5,0)，与y轴交于(0,1)",
                            u"因为k>0，所以y随x的增大而增大"}),
                 u"精确值：k=2，b=1，与x轴交于(-0.5,0)，与y轴交于(0,1)"},
        // k=-1 is written -x; -x+1/3=0 at x=1/3, whose decimal does not end
        Function{Coefficients(u"-1", u"1/3"),
                 JoinLines({u"已知：k=-1，b=1/3", u"所以一次函数的解析式为y=-x+1/3",
                            u"当y=0时，-x+1/3=0，解得x=1/3≈0.333333333333333", u"当x=0时，y=1/3",
                            u"所以直线与x轴交于(1/3,0)，与y轴交于(0,1/3)",
                            u"因为k<0，所以y随x的增大而减小"}),
                 u"精确值：与x轴交于(1/3,0)，与y轴交于(0,1/3)"}));

// One refusal row: the typed boxes and the Failure (prompt and box name) expected back.
struct Refusal {
  FakeFields typed;
  Failure failure;
};

class LinearFunctionRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(LinearFunctionRefusals, NameTheBoxAtFault) {
  const Refusal& r = GetParam();
  const Outcome outcome = SolveLinearFunction(r.typed);
  ASSERT_FALSE(outcome.has_value());
  // The whole Failure is compared, so both the prompt and the named box must match.
  EXPECT_EQ(outcome.error(), r.failure);
}

// Takes the fields by value, so the caller's set of boxes is left unchanged and a modified copy is
// returned.
FakeFields With(FakeFields fields, std::string_view box, std::u16string_view text) {
  fields.SetText(box, text);
  return fields;
}

// Rows, in order: no input names pointX1; points plus a b names interceptB; a partly filled pair
// names its first blank box (pointY2, or pointX1 when three are blank); k alone names interceptB;
// identical points name pointX2. "1" against "1.0" still counts as the same x, so x values are
// compared as numbers and not as text. "abc" is not a number, and 1e400 is beyond the range of a
// double.
INSTANTIATE_TEST_SUITE_P(
    LinearFunction, LinearFunctionRefusals,
    ::testing::Values(
        Refusal{{}, {u"请填写两个点的坐标，或者填写k和b！", "pointX1"}},
        Refusal{With(Points(u"1", u"3", u"3", u"7"), "interceptB", u"1"),
                {u"两个点的坐标和k、b只能填写其中一组！", "interceptB"}},
        Refusal{Points(u"1", u"3", u"3", u""), {u"请把两个点的坐标都填写完整！", "pointY2"}},
        Refusal{Points(u"", u"3", u"", u""), {u"请把两个点的坐标都填写完整！", "pointX1"}},
        Refusal{{{"slopeK", u"2"}}, {u"请把k和b都填写上！", "interceptB"}},
        Refusal{Points(u"1", u"2", u"1", u"2"), {u"两个点重合，不能确定一条直线！", "pointX2"}},
        Refusal{Points(u"1", u"2", u"1.0", u"5"),
                {u"两个点的横坐标相同，过这两点的直线垂直于x轴，它不是函数的图象！", "pointX2"}},
        Refusal{Coefficients(u"abc", u"1"), {prompts::kNotANumber, "slopeK"}},
        Refusal{Points(u"1", u"3", u"1e400", u"7"), {prompts::kOutOfRange, "pointX2"}}));

// ---- The figure

const FigureLabel* LabelWithText(const Figure& figure, std::u16string_view text) {
  // Returns the first label whose text matches exactly, or nullptr when there is none. The pointer
  // refers into figure.labels and stays valid only while figure lives.
  const auto found = std::find_if(figure.labels.begin(), figure.labels.end(),
                                  [text](const FigureLabel& label) { return label.text == text; });
  return found == figure.labels.end() ? nullptr : &*found;
}

TEST(LinearFunctionFigure, LineThroughThePointsWithTheCrossingsMarked) {
  // Points (1,3) and (3,7) give y=2x+1, as in the first success row.
  const Figure figure = *SolveLinearFunction(Points(u"1", u"3", u"3", u"7"))->figure;
  ASSERT_TRUE(figure.drawable());
  ASSERT_EQ(figure.segments.size(), 1U);
  // both ends on y=2x+1, inside the frame
  for (const FigurePoint end : {figure.segments[0].from, figure.segments[0].to}) {
    // Each end must satisfy y=2x+1 within 1e-9 and lie inside the horizontal range, so the segment
    // is clipped to the frame.
    EXPECT_NEAR(end.y, 2 * end.x + 1, 1e-9);
    EXPECT_GE(end.x, figure.horizontal.min);
    EXPECT_LE(end.x, figure.horizontal.max);
  }
  // Markers come in order: the two given points, not highlighted, then the x crossing (-0.5,0) and
  // the y crossing (0,1), with the x crossing highlighted.
  ASSERT_EQ(figure.markers.size(), 4U);
  EXPECT_EQ(figure.markers[0].at, (FigurePoint{1, 3}));
  EXPECT_FALSE(figure.markers[0].highlighted);
  EXPECT_EQ(figure.markers[2].at, (FigurePoint{-0.5, 0}));
  EXPECT_TRUE(figure.markers[2].highlighted);
  EXPECT_EQ(figure.markers[3].at, (FigurePoint{0, 1}));
  // Marker positions are decimals, but labels keep the exact fraction, so the x crossing is
  // labelled "(-1/2,0)" and not "(-0.5,0)".
  for (const auto* text : {u"(1,3)", u"(3,7)", u"(-1/2,0)", u"(0,1)", u"y=2x+1"}) {
    EXPECT_NE(LabelWithText(figure, text), nullptr) << ::testing::PrintToString(text);
  }
  EXPECT_EQ(figure.description, u"直线y=2x+1，标出(1,3)、(3,7)、(-1/2,0)、(0,1)");
}

TEST(LinearFunctionFigure, CrossingsThatAreGivenPointsAreMarkedOnce) {
  // The given points (0,1) and (3,0) are the crossings themselves, so they are marked once and
  // there are two markers rather than four.
  const Figure figure = *SolveLinearFunction(Points(u"0", u"1", u"3", u"0"))->figure;
  ASSERT_EQ(figure.markers.size(), 2U);
  EXPECT_EQ(figure.description, u"直线y=-1/3x+1，标出(0,1)、(3,0)");
}

TEST(LinearFunctionFigure, ConstantFunctionIsHorizontal) {
  // k=0, b=5 is horizontal at y=5. It has no x crossing, so the only marker is the y crossing.
  const Figure figure = *SolveLinearFunction(Coefficients(u"0", u"5"))->figure;
  ASSERT_EQ(figure.segments.size(), 1U);
  EXPECT_EQ(figure.segments[0].from.y, 5);
  EXPECT_EQ(figure.segments[0].to.y, 5);
  ASSERT_EQ(figure.markers.size(), 1U);
  EXPECT_EQ(figure.markers[0].at, (FigurePoint{0, 5}));
}

TEST(LinearFunctionFigure, UndrawableInputsSayWhy) {
  // FigureLine holds a, b, c of a·x+b·y=c, followed by a label. 0·x+0·y=1 has no points, and
  // x+y=1e308 lies far outside any frame. In both cases the figure is undrawable.
  EXPECT_FALSE(LinearFunctionFigure(FigureLine{0, 0, 1, u"?"}, {}).drawable());
  EXPECT_FALSE(LinearFunctionFigure(FigureLine{1, 1, 1e308, u"?"}, {}).drawable());
  const FigureMarkedPoint far{{1e305, 0}, u"far", false};
  // The line y=x is drawable on its own, but a marker at x=1e305 makes the figure undrawable.
  EXPECT_FALSE(LinearFunctionFigure(FigureLine{-1, 1, 0, u"y=x"}, {&far, 1}).drawable());
  // The figure for an empty input still counts as drawable.
  EXPECT_TRUE(EmptyLinearFunctionFigure().drawable());
}

}  // namespace
}  // namespace qingyan
