/*
 * Tests the right-triangle procedure, which takes known sides a, b, c and acute angles A, B, with
 * C the right angle, and writes a worked solution. SolveRightTriangle returns an Outcome. On
 * success it holds solution lines, an exact-value line, notes and a figure; on failure it holds a
 * Failure with the prompt and the culprit box. ReadAngle is checked parsing decimal and
 * degree-minute-second text into exact rationals, and AngleText writing them back. The figure
 * built from a solved triangle is checked for scale, highlights and labels, along with inputs it
 * declines to draw.
 */
#include "core/procedures/right_triangle.h"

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

// typed holds only the filled boxes. notes is the exact list expected from the outcome, and
// exactLine is empty when no exact value is stated.
struct Triangle {
  FakeFields typed;
  std::u16string solution;
  std::u16string exactLine;
  std::vector<std::u16string> notes;
  friend void PrintTo(const Triangle& t, std::ostream* out) {
    *out << ::testing::PrintToString(t.solution);
  }
};

class RightTriangles : public ::testing::TestWithParam<Triangle> {};

TEST_P(RightTriangles, SolveTheTriangleAndKeepTheBoxes) {
  const Triangle& t = GetParam();
  // Copied so the parameter stays const, and before keeps the typed texts for the final loop.
  FakeFields fields = t.typed;
  const FakeFields before = fields;
  const Outcome outcome = SolveRightTriangle(fields);
  // On a refusal the prompt is printed to explain the failure.
  ASSERT_TRUE(outcome.has_value())
      << ::testing::PrintToString(std::u16string(outcome.error().prompt));
  // found is expected empty, which matches the loop below finding every typed box unchanged after
  // Show.
  EXPECT_TRUE(outcome->found.empty());
  EXPECT_EQ(outcome->exactLine, t.exactLine);
  EXPECT_EQ(outcome->notes, t.notes);
  fields.Show(outcome);
  EXPECT_EQ(fields.Text("solution"), t.solution);
  // Compares against the copy taken before solving, box by box.
  for (const auto& [box, text] : before.boxes()) EXPECT_EQ(fields.Text(box), text);
}

// √27 = 5.1961524227066318…, √2 = 1.4142135623730950…, √3 = 1.7320508075688772…,
// 2√3 = 3.4641016151377545…; atan(5/12) = 22.619864948…°, atan(3/4) = 36.869897645…°;
// sin40° = 0.64278760968653932…, cos40° = 0.76604444311897803…, and by the sum formula
// 2sin30.25° = 2(sin30°cos0.25°+cos30°sin0.25°) = 1.0075479540910525…, 2cos30.25° =
// 1.7276710104087914… (checked with bc -l to 40 digits).
INSTANTIATE_TEST_SUITE_P(
    RightTriangle, RightTriangles,
    ::testing::Values(
        // sinA=1/2: 30°, and b by the Pythagorean theorem
        Triangle{{{"sideA", u"3"}, {"sideC", u"6"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，a=3，c=6", u"∵sinA=a/c=3/6=1/2", u"∴∠A=30°",
                            u"∴∠B=90°-∠A=60°", u"∴b=√(c²-a²)=√(6²-3²)=3√3≈5.19615242270663"}),
                 u"精确值：b=3√3",
                 {}},
        // sin45°=cos45°=√2/2
        Triangle{{{"sideC", u"2"}, {"angleA", u"45"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，c=2，∠A=45°", u"∴∠B=90°-∠A=45°", u"∵sinA=a/c",
                            u"∴a=c·sinA=2×sin45°=2×(√2/2)=√2≈1.4142135623731", u"∵cosA=b/c",
                            u"∴b=c·cosA=2×cos45°=2×(√2/2)=√2≈1.4142135623731"}),
                 u"精确值：a=√2，b=√2",
                 {}},
        // 5, 12, 13: the angles rounded to 0.1°
        Triangle{{{"sideA", u"5"}, {"sideB", u"12"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，a=5，b=12", u"∵tanA=a/b=5/12", u"∴∠A≈22.6°",
                            u"∴∠B=90°-∠A≈67.4°", u"∴c=√(a²+b²)=√(5²+12²)=13"}),
                 u"精确值：c=13",
                 {u"求出的角精确到0.1°（四舍五入）"}},
        // b and c: the angle at B first, sinB=1/2
        Triangle{{{"sideB", u"1"}, {"sideC", u"2"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，b=1，c=2", u"∵sinB=b/c=1/2", u"∴∠B=30°",
                            u"∴∠A=90°-∠B=60°", u"∴a=√(c²-b²)=√(2²-1²)=√3≈1.73205080756888"}),
                 u"精确值：a=√3",
                 {}},
        // the opposite leg: c=3/(√3/2)=2√3, b=3/√3=√3
        Triangle{{{"sideA", u"3"}, {"angleA", u"60"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，a=3，∠A=60°", u"∴∠B=90°-∠A=30°", u"∵sinA=a/c",
                            u"∴c=a/sinA=3/sin60°=3/(√3/2)=2√3≈3.46410161513775", u"∵tanA=a/b",
                            u"∴b=a/tanA=3/tan60°=3/√3=√3≈1.73205080756888"}),
                 u"精确值：b=√3，c=2√3",
                 {}},
        // ∠B given: c=2/(1/2)=4, a=2/(√3/3)=2√3
        Triangle{{{"sideB", u"2"}, {"angleB", u"30°"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，b=2，∠B=30°", u"∴∠A=90°-∠B=60°", u"∵sinB=b/c",
                            u"∴c=b/sinB=2/sin30°=2/(1/2)=4", u"∵tanB=b/a",
                            u"∴a=b/tanB=2/tan30°=2/(√3/3)=2√3≈3.46410161513775"}),
                 u"精确值：a=2√3，c=4",
                 {}},
        // the adjacent leg: c=1/(1/2)=2, a=1×√3
        Triangle{{{"sideB", u"1"}, {"angleA", u"60"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，b=1，∠A=60°", u"∴∠B=90°-∠A=30°", u"∵cosA=b/c",
                            u"∴c=b/cosA=1/cos60°=1/(1/2)=2", u"∵tanA=a/b",
                            u"∴a=b·tanA=1×tan60°=1×√3=√3≈1.73205080756888"}),
                 u"精确值：a=√3，c=2",
                 {}},
        // an angle that is not special: decimals of sin40° and cos40°
        Triangle{{{"sideC", u"10"}, {"angleA", u"40"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，c=10，∠A=40°", u"∴∠B=90°-∠A=50°", u"∵sinA=a/c",
                            u"∴a=c·sinA=10×sin40°≈6.42787609686539", u"∵cosA=b/c",
                            u"∴b=c·cosA=10×cos40°≈7.66044443118978"}),
                 u"",
                 {u"边长是准确值四舍五入到15位有效数字"}},
        // 度分秒 typed, 度分秒 written: 90°-30°15′=59°45′
        Triangle{{{"sideC", u"2"}, {"angleA", u"30°15'"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，c=2，∠A=30°15′", u"∴∠B=90°-∠A=59°45′",
                            u"∵sinA=a/c", u"∴a=c·sinA=2×sin30°15′≈1.00754795409105", u"∵cosA=b/c",
                            u"∴b=c·cosA=2×cos30°15′≈1.72767101040879"}),
                 u"",
                 {u"边长是准确值四舍五入到15位有效数字"}},
        // three sides that agree: 3²+4²=5²
        Triangle{{{"sideA", u"3"}, {"sideB", u"4"}, {"sideC", u"5"}},
                 JoinLines({u"在Rt△ABC中，∠C=90°，a=3，b=4，c=5", u"∵sinA=a/c=3/5", u"∴∠A≈36.9°",
                            u"∴∠B=90°-∠A≈53.1°", u"∴b=√(c²-a²)=√(5²-3²)=4"}),
                 u"",
                 {u"求出的角精确到0.1°（四舍五入）", u"多填的已知量与其余两个相符"}}));

// failure holds the prompt and culprit, compared together as one Failure.
struct Refusal {
  FakeFields typed;
  Failure failure;
};

class RightTriangleRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(RightTriangleRefusals, NameTheBoxAtFault) {
  const Refusal& r = GetParam();
  // Called on the typed fields directly; a refusal is read from the Outcome, with nothing shown.
  const Outcome outcome = SolveRightTriangle(r.typed);
  ASSERT_FALSE(outcome.has_value());
  EXPECT_EQ(outcome.error(), r.failure);
}

constexpr std::u16string_view kTooFew = u"请在a、b、c、∠A、∠B中填写两个已知量（至少一条边）！";
constexpr std::u16string_view kNotAcute = u"直角三角形的锐角必须大于0°且小于90°！";

// With no box filled the culprit is sideA, and with one side only it is sideB. A third side is
// checked by a²+b²=c² (9 + 16 = 25 ≠ 36, blamed on c), and two angles by their sum. An angle added
// to two sides is refused outright, even here where sin30° = 3/6 agrees, while three agreeing
// sides are accepted with a note.
INSTANTIATE_TEST_SUITE_P(
    RightTriangle, RightTriangleRefusals,
    ::testing::Values(
        Refusal{{}, {kTooFew, "sideA"}}, Refusal{{{"sideA", u"3"}}, {kTooFew, "sideB"}},
        Refusal{{{"angleA", u"30"}, {"angleB", u"60"}},
                {u"只知道两个锐角不能确定直角三角形的大小，请至少填写一条边！", "sideA"}},
        Refusal{{{"sideC", u"2"}, {"angleA", u"90"}}, {kNotAcute, "angleA"}},
        Refusal{{{"sideC", u"2"}, {"angleB", u"0"}}, {kNotAcute, "angleB"}},
        Refusal{{{"sideC", u"2"}, {"angleA", u"-30"}}, {kNotAcute, "angleA"}},
        Refusal{{{"sideA", u"6"}, {"sideC", u"6"}}, {u"直角边a必须小于斜边c！", "sideA"}},
        Refusal{{{"sideB", u"7"}, {"sideC", u"6"}}, {u"直角边b必须小于斜边c！", "sideB"}},
        Refusal{{{"sideA", u"0"}, {"sideC", u"6"}}, {u"边长必须大于0！", "sideA"}},
        Refusal{{{"sideA", u"3"}, {"sideB", u"4"}, {"sideC", u"6"}},
                {u"a²+b²≠c²，这三条边不能组成直角三角形！", "sideC"}},
        Refusal{{{"sideC", u"2"}, {"angleA", u"30"}, {"angleB", u"50"}},
                {u"∠A+∠B应等于90°！", "angleB"}},
        Refusal{{{"sideA", u"3"}, {"sideC", u"6"}, {"angleA", u"30"}},
                {u"只需填写两个已知量（至少一条边），多填的值可能互相矛盾！", "angleA"}},
        Refusal{{{"sideC", u"2"}, {"angleA", u"30°60′"}},
                {u"请把角度填写成小数或度分秒，如30.5或30°15′！", "angleA"}},
        Refusal{{{"sideA", u"abc"}, {"sideC", u"6"}}, {prompts::kNotANumber, "sideA"}}));

// degrees is the exact value ReadAngle should give, or nullopt when it should refuse the text;
// minutes is set for degree-minute-second input.
struct Angle {
  std::u16string typed;
  std::optional<mpq_class> degrees;
  bool minutes = false;
};

class TypedAngles : public ::testing::TestWithParam<Angle> {};

TEST_P(TypedAngles, ReadAsDecimalsOrDegreesMinutesSeconds) {
  const Angle& angle = GetParam();
  const auto read = ReadAngle(angle.typed);
  // Presence is compared first, so the dereferences below run only for readable angles.
  ASSERT_EQ(read.has_value(), angle.degrees.has_value());
  if (!read) return;
  EXPECT_EQ(read->degrees, *angle.degrees);
  EXPECT_EQ(read->minutes, angle.minutes);
}

// 30°15′ is 30 + 15/60 = 121/4. An ASCII apostrophe works like ′, and spaces around the parts are
// allowed. A minute or second of 60, a minute count without its mark, or a missing degree count is
// refused.
INSTANTIATE_TEST_SUITE_P(
    RightTriangle, TypedAngles,
    ::testing::Values(Angle{u"45", mpq_class(45)}, Angle{u"22.5", mpq_class(45, 2)},
                      Angle{u"22.5°", mpq_class(45, 2)}, Angle{u"30°15′", mpq_class(121, 4), true},
                      Angle{u"30°15'", mpq_class(121, 4), true},
                      // 30 + 15/60 + 36/3600 = 30.26
                      Angle{u"30°15′36″", mpq_class(1513, 50), true},
                      Angle{u" 30° 15' ", mpq_class(121, 4), true}, Angle{u"30°60′", std::nullopt},
                      Angle{u"30°15", std::nullopt}, Angle{u"30°15′60″", std::nullopt},
                      Angle{u"abc", std::nullopt}, Angle{u"°15′", std::nullopt}));

// Close to 90° the first bounds reach 90° itself, where tan has no value: more bits decide.
// tan(90°-ε) = 1/ε - ε/3 - … with ε = 10⁻²⁰·π/180 rad, and 180/π = 57.295779513082320876…
TEST(RightTriangle, AnAngleCloseToNinetyDegreesStillRoundsCorrectly) {
  // Worked value: tan(90° − ε) ≈ 1/ε = 10²⁰ × 57.2957795130823… ≈ 5.72957795130823E+21 to 15
  // digits; the −ε/3 term is far below that precision.
  const Outcome outcome =
      SolveRightTriangle(FakeFields{{"sideB", u"1"}, {"angleA", u"89.99999999999999999999"}});
  ASSERT_TRUE(outcome.has_value());
  // The last line is the one for the second found side, a from b and tan A.
  EXPECT_EQ(outcome->lines.back(), u"∴a=b·tanA=1×tan89.99999999999999999999°≈5.72957795130823E+21");
}

TEST(RightTriangle, AnglesAreWrittenAsTheyWereTyped) {
  // With false the angle is written in decimal degrees. With true it is written in degrees,
  // minutes and seconds with zero parts left out: 239/4 = 59.75 gives 59°45′, and 45 gives just
  // 45°.
  EXPECT_EQ(AngleText(mpq_class(45, 2), false), u"22.5°");
  EXPECT_EQ(AngleText(mpq_class(239, 4), true), u"59°45′");
  // 90° - 30.26° = 59.74° = 59°44.4′ = 59°44′24″
  EXPECT_EQ(AngleText(mpq_class(2987, 50), true), u"59°44′24″");
  EXPECT_EQ(AngleText(mpq_class(45), true), u"45°");
}

// ---- The figure

const FigureLabel* LabelWithText(const Figure& figure, std::u16string_view text) {
  // Returns the first label whose text matches exactly, or nullptr, so callers ASSERT before
  // dereferencing.
  const auto found = std::find_if(figure.labels.begin(), figure.labels.end(),
                                  [text](const FigureLabel& label) { return label.text == text; });
  return found == figure.labels.end() ? nullptr : &*found;
}

TEST(RightTriangleFigure, ToScaleWithTheFoundPartsHighlighted) {
  // Dereferences both the Outcome and its figure; a = 3 and c = 6 solve in the table above.
  const Figure figure = *SolveRightTriangle(FakeFields{{"sideA", u"3"}, {"sideC", u"6"}})->figure;
  ASSERT_TRUE(figure.drawable());
  // C at the origin, B at (a, 0), A at (0, b) with b = 3√3
  ASSERT_GE(figure.segments.size(), 3U);
  // The first segment begins at A = (0, 3√3 ≈ 5.196) and is highlighted because b was found.
  EXPECT_NEAR(figure.segments[0].from.y, 3 * std::sqrt(3.0), 1e-12);
  EXPECT_EQ(figure.segments[0].stroke, Stroke::kHighlighted);
  // The second segment begins at B = (3, 0). a and c were given, so the second and third segments
  // are solid.
  EXPECT_EQ(figure.segments[1].from, (FigurePoint{3, 0}));
  EXPECT_EQ(figure.segments[1].stroke, Stroke::kSolid);
  EXPECT_EQ(figure.segments[2].stroke, Stroke::kSolid);
  // Labels follow the same rule: found values are highlighted and given ones are not.
  const FigureLabel* b = LabelWithText(figure, u"b=3√3");
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->highlighted);
  const FigureLabel* a = LabelWithText(figure, u"a=3");
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->highlighted);
  const FigureLabel* angle = LabelWithText(figure, u"∠A=30°");
  ASSERT_NE(angle, nullptr);
  EXPECT_TRUE(angle->highlighted);
  // The description lists the three sides and both angles, then the found quantities after 求出.
  EXPECT_EQ(figure.description,
            u"直角三角形ABC，∠C=90°，a=3，b=3√3，c=6，∠A=30°，∠B=60°，求出b=3√3、∠A=30°、∠B=60°");
}

TEST(RightTriangleFigure, RoundedAnglesAreLabelledAsApproximate) {
  // Angles rounded to 0.1° are labelled with ≈, while c = 13 is exact and keeps =.
  const Figure figure = *SolveRightTriangle(FakeFields{{"sideA", u"5"}, {"sideB", u"12"}})->figure;
  EXPECT_NE(LabelWithText(figure, u"∠A≈22.6°"), nullptr);
  EXPECT_NE(LabelWithText(figure, u"c=13"), nullptr);
}

TEST(RightTriangleFigure, UndrawableInputsSayWhy) {
  // Zero, 1e308, and 1e5 beside 1 each give an undrawable figure, while the empty figure is still
  // drawable.
  EXPECT_FALSE(SolvedRightTriangleFigure(0, 1, {}).drawable());
  EXPECT_FALSE(SolvedRightTriangleFigure(1, 1e308, {}).drawable());
  EXPECT_FALSE(SolvedRightTriangleFigure(1, 1e5, {}).drawable());
  EXPECT_TRUE(EmptyRightTriangleFigure().drawable());
}

}  // namespace
}  // namespace qingyan
