/*
 * Checks SolveCircle, which reads the one measure typed (radius, diameter, circumference or area)
 * and an optional central angle. It returns either a solution or a Failure that names the box to
 * blame. The parameterised cases copy the typed boxes into FakeFields, solve, and compare the
 * outcome's exact line. They then render the outcome with Show, compare the solution box, and
 * confirm no other box changed. Refusal cases compare the whole Failure, and separate tests fix
 * the short text and 15-significant-digit rounding of PiMultiple values and the figure's curves
 * and labels.
 */
#include "core/procedures/circle.h"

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

// One solvable input: the boxes as typed, the full solution text expected in the solution box, and
// the exact line expected on the outcome. PrintTo shows only the solution, so a failing case is
// named by it.
struct Circle {
  FakeFields typed;
  std::u16string solution;
  std::u16string exactLine;
  friend void PrintTo(const Circle& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.solution);
  }
};

class Circles : public ::testing::TestWithParam<Circle> {};

TEST_P(Circles, WriteEveryLengthAndAreaAndChangeNoBox) {
  const Circle& c = GetParam();
  // The fields are copied because Show writes into them, while before keeps the typed texts for
  // the final comparison.
  FakeFields fields = c.typed;
  const FakeFields before = fields;
  const Outcome outcome = SolveCircle(fields);
  ASSERT_TRUE(outcome.has_value())
      << ::testing::PrintToString(std::u16string(outcome.error().prompt));
  // No case here expects anything in found, so each solvable input must report it empty.
  EXPECT_TRUE(outcome->found.empty());
  EXPECT_EQ(outcome->exactLine, c.exactLine);
  // Show writes the outcome into the fields; only after this does the solution box hold the text
  // compared next.
  fields.Show(outcome);
  EXPECT_EQ(fields.Text("solution"), c.solution);
  // Every box present before solving must read the same afterwards, so the solver may write only
  // the solution box.
  for (const auto& [box, text] : before.boxes()) {
    if (box != "solution") {
      EXPECT_EQ(fields.Text(box), text);
    }
  }
}

// 6π = 18.849555921538759…, 9π = 28.274333882308139…, 12π = 37.699111843077518…,
// 36π = 113.09733552923255…, 4π = 12.566370614359172…, 4π/3 = 4.1887902047863909…
INSTANTIATE_TEST_SUITE_P(
    Circle, Circles,
    ::testing::Values(
        Circle{{{"circleRadius", u"3"}},
               JoinLines({u"已知：r=3", u"∵d=2r，C=2πr，S=πr²", u"∴d=2×3=6",
                          u"∴C=2π×3=6π≈18.8495559215388", u"∴S=π×3²=9π≈28.2743338823081"}),
               u"精确值：d=6，C=6π，S=9π"},
        // 2×3.14×3 = 18.84, 3.14×9 = 28.26
        Circle{{{"circleRadius", u"3"}, {"piAsDecimal", u"1"}},
               JoinLines({u"已知：r=3，π取3.14", u"∵d=2r，C=2πr，S=πr²", u"∴d=2×3=6",
                          u"∴C=2×3.14×3=18.84", u"∴S=3.14×3²=28.26"}),
               u"精确值：d=6，C=18.84，S=28.26"},
        // l = 120π×6/180 = 4π, S扇 = 120π×36/360 = 12π
        Circle{{{"circleRadius", u"6"}, {"centralAngle", u"120"}},
               JoinLines({u"已知：r=6，n=120°", u"∵d=2r，C=2πr，S=πr²，l=nπr/180，S扇=nπr²/360",
                          u"∴d=2×6=12", u"∴C=2π×6=12π≈37.6991118430775",
                          u"∴S=π×6²=36π≈113.097335529233", u"∴l=120π×6/180=4π≈12.5663706143592",
                          u"∴S扇=120π×6²/360=12π≈37.6991118430775"}),
               u"精确值：d=12，C=12π，S=36π，l=4π，S扇=12π"},
        // l = 40π×6/180 = 4π/3
        Circle{
            {{"circleDiameter", u"12"}, {"centralAngle", u"40"}},
            JoinLines({u"已知：d=12，n=40°", u"∵r=d/2", u"∴r=12/2=6",
                       u"∵C=2πr，S=πr²，l=nπr/180，S扇=nπr²/360", u"∴C=2π×6=12π≈37.6991118430775",
                       u"∴S=π×6²=36π≈113.097335529233", u"∴l=40π×6/180=4π/3≈4.18879020478639",
                       u"∴S扇=40π×6²/360=4π≈12.5663706143592"}),
            u"精确值：r=6，C=12π，S=36π，l=4π/3，S扇=4π"},
        // an area typed in π: r = √9 = 3
        Circle{{{"circleArea", u"9π"}},
               JoinLines({u"已知：S=9π", u"∵r=√(S/π)", u"∴r=√(9π/π)=3", u"∵d=2r，C=2πr",
                          u"∴d=2×3=6", u"∴C=2π×3=6π≈18.8495559215388"}),
               u"精确值：r=3，d=6，C=6π"},
        // 18.84 ÷ 6.28 = 3
        Circle{{{"circumference", u"18.84"}, {"piAsDecimal", u"1"}},
               JoinLines({u"已知：C=18.84，π取3.14", u"∵r=C/(2π)", u"∴r=18.84/(2×3.14)=3",
                          u"∵d=2r，S=πr²", u"∴d=2×3=6", u"∴S=3.14×3²=28.26"}),
               u"精确值：r=3，d=6，S=28.26"},
        // a circumference of π: r = 1/2, d = 1, S = π/4
        Circle{{{"circumference", u"π"}},
               JoinLines({u"已知：C=π", u"∵r=C/(2π)", u"∴r=π/(2π)=0.5", u"∵d=2r，S=πr²",
                          u"∴d=2×0.5=1", u"∴S=π×0.5²=0.25π≈0.785398163397448"}),
               u"精确值：r=0.5，d=1，S=0.25π"},
        // 10 ÷ 2π = 5/π = 1.5915494309189533…
        Circle{{{"circumference", u"10"}},
               JoinLines({u"已知：C=10", u"∵r=C/(2π)", u"∴r=10/(2π)=5/π≈1.59154943091895",
                          u"∵d=2r，S=πr²", u"∴d=2×(5/π)=10/π≈3.18309886183791",
                          u"∴S=π×(5/π)²=25/π≈7.95774715459477"}),
               u"精确值：r=5/π，d=10/π，S=25/π"}));

// An area typed without π has no exact radius: 28.26/π is 8.995437…, whose root 2.999239… is not
// 3, so the solution gives only that decimal and the exact line leaves r out.
TEST(Circle, PlainAreaGivesOnlyTheDecimalOfTheRadius) {
  FakeFields fields{{"circleArea", u"28.26"}};
  const Outcome outcome = SolveCircle(fields);
  ASSERT_TRUE(outcome.has_value());
  // 28.26/π = 8.995437…, whose root is 3-0.00076… = 2.999239…
  ASSERT_GE(outcome->lines.size(), 3U);
  EXPECT_TRUE(outcome->lines[2].starts_with(u"∴r=√(28.26/π)≈2.999239"))
      << ::testing::PrintToString(outcome->lines[2]);
  // npos means "r=" appears nowhere in the exact line.
  EXPECT_EQ(outcome->exactLine.find(u"r="), std::u16string::npos);
}

// One refused input: the typed boxes and the whole Failure expected, meaning its prompt and the
// box it blames.
struct Refusal {
  FakeFields typed;
  Failure failure;
};

class CircleRefusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(CircleRefusals, NameTheBoxAtFault) {
  const Refusal& r = GetParam();
  const Outcome outcome = SolveCircle(r.typed);
  ASSERT_FALSE(outcome.has_value());
  EXPECT_EQ(outcome.error(), r.failure);
}

// The cases fix which box is blamed. With no measure typed, the radius box is blamed; with both
// radius and circumference typed, the circumference box is blamed. A zero or negative value, a π
// in the radius, two π in the area, and a central angle outside (0°, 360°] or not a number each
// blame the box that holds them.
INSTANTIATE_TEST_SUITE_P(
    Circle, CircleRefusals,
    ::testing::Values(Refusal{{{"centralAngle", u"90"}},
                              {u"请在半径、直径、周长、面积中填写一个！", "circleRadius"}},
                      Refusal{{{"circleRadius", u"3"}, {"circumference", u"6π"}},
                              {u"半径、直径、周长、面积只能填写一个！", "circumference"}},
                      Refusal{{{"circleRadius", u"0"}}, {u"请输入大于0的数！", "circleRadius"}},
                      Refusal{{{"circleDiameter", u"-4"}},
                              {u"请输入大于0的数！", "circleDiameter"}},
                      Refusal{{{"circleArea", u"-9π"}}, {u"请输入大于0的数！", "circleArea"}},
                      Refusal{{{"circleRadius", u"3π"}}, {prompts::kNotANumber, "circleRadius"}},
                      Refusal{{{"circleArea", u"9ππ"}}, {prompts::kNotANumber, "circleArea"}},
                      Refusal{{{"circleRadius", u"3"}, {"centralAngle", u"400"}},
                              {u"圆心角n应大于0°且不大于360°！", "centralAngle"}},
                      Refusal{{{"circleRadius", u"3"}, {"centralAngle", u"0"}},
                              {u"圆心角n应大于0°且不大于360°！", "centralAngle"}},
                      Refusal{{{"circleRadius", u"3"}, {"centralAngle", u"abc"}},
                              {prompts::kNotANumber, "centralAngle"}}));

// A PiMultiple and its expected short text, or nullopt where there is none. In these cases the
// second member is the number under a root (1 for none), and the third counts halves in the power
// of π: 2 gives π, -2 gives 1/π, 1 gives √π and 0 gives no π.
struct PiText {
  PiMultiple value;
  std::optional<std::u16string> text;
};

class PiMultipleTexts : public ::testing::TestWithParam<PiText> {};

// Both sides are optionals, so a value with no short form must give nullopt, not an empty text.
TEST_P(PiMultipleTexts, AreWrittenAsTextbooksWriteThem) {
  EXPECT_EQ(PiMultipleText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Circle, PiMultipleTexts,
    ::testing::Values(PiText{{6, 1, 2}, u"6π"}, PiText{{1, 1, 2}, u"π"},
                      PiText{{mpq_class(4, 3), 1, 2}, u"4π/3"},
                      PiText{{mpq_class(1, 3), 1, 2}, u"π/3"},
                      PiText{{mpq_class(3, 2), 1, 2}, u"1.5π"}, PiText{{3, 1, -2}, u"3/π"},
                      PiText{{mpq_class(471, 50), 1, -2}, u"9.42/π"},
                      PiText{{mpq_class(1, 3), 1, -2}, u"1/(3π)"}, PiText{{2, 2, 0}, u"2√2"},
                      PiText{{mpq_class(5, 2), 1, 0}, u"2.5"},
                      // a root beside π, and √π, have no short form here
                      PiText{{1, 2, 2}, std::nullopt}, PiText{{1, 1, 1}, std::nullopt}));

// Each value is written to 15 significant digits, rounded from its exact value. √π =
// 1.77245385090551|60… has 6 after its 15th digit, so it rounds up to …552.
TEST(Circle, DecimalsWithPiAreCorrectlyRounded) {
  // 1/π = 0.31830988618379067…, √π = 1.7724538509055160…, 100π = 314.15926535897932…
  EXPECT_EQ(PiMultipleRounded({1, 1, -2}), u"0.318309886183791");
  EXPECT_EQ(PiMultipleRounded({1, 1, 1}), u"1.77245385090552");
  EXPECT_EQ(PiMultipleRounded({100, 1, 2}), u"314.159265358979");
  // 2√2 = 2.8284271247461900…, through the exact root
  EXPECT_EQ(PiMultipleRounded({2, 2, 0}), u"2.82842712474619");
}

// ---- The figure

const FigureLabel* LabelWithText(const Figure& figure, std::u16string_view text) {
  // Finds the first label whose text matches exactly, or gives nullptr so a test can tell a
  // missing label apart.
  const auto found = std::find_if(figure.labels.begin(), figure.labels.end(),
                                  [text](const FigureLabel& label) { return label.text == text; });
  return found == figure.labels.end() ? nullptr : &*found;
}

// A sector of r=6, n=120° gives two curves, the second being the highlighted arc.
TEST(CircleFigure, SectorHasItsArcHighlightedAndLabelled) {
  FakeFields fields{{"circleRadius", u"6"}, {"centralAngle", u"120"}};
  const Figure figure = *SolveCircle(fields)->figure;
  ASSERT_TRUE(figure.drawable());
  ASSERT_EQ(figure.curves.size(), 2U);
  const FigureCurve& arc = figure.curves[1];
  EXPECT_EQ(arc.stroke, Stroke::kHighlighted);
  // from (6, 0) to 120°: (-3, 3√3)
  EXPECT_NEAR(arc.points.front().x, 6, 1e-12);
  EXPECT_NEAR(arc.points.back().x, -3, 1e-12);
  EXPECT_NEAR(arc.points.back().y, 3 * std::sqrt(3.0), 1e-12);
  const FigureLabel* length = LabelWithText(figure, u"l=4π");
  ASSERT_NE(length, nullptr);
  EXPECT_TRUE(length->highlighted);
  EXPECT_NE(LabelWithText(figure, u"r=6"), nullptr);
  EXPECT_NE(LabelWithText(figure, u"n=120°"), nullptr);
  // Every point of every curve lies within the radius (with 1e-9 allowed for rounding) and inside
  // the figure's left and top bounds.
  for (const FigureCurve& curve : figure.curves) {
    for (const FigurePoint& point : curve.points) {
      EXPECT_LE(std::hypot(point.x, point.y), 6 + 1e-9);
      EXPECT_GE(point.x, figure.horizontal.min);
      EXPECT_LE(point.y, figure.vertical.max);
    }
  }
}

// A whole circle from area 9π: r=3 gives a single curve starting at (3, 0), an r=3 label, and a
// description naming the radius.
TEST(CircleFigure, WholeCircleWithItsRadius) {
  FakeFields fields{{"circleArea", u"9π"}};
  const Figure figure = *SolveCircle(fields)->figure;
  ASSERT_EQ(figure.curves.size(), 1U);
  EXPECT_NEAR(figure.curves[0].points.front().x, 3, 1e-12);
  EXPECT_NE(LabelWithText(figure, u"r=3"), nullptr);
  EXPECT_EQ(figure.description, u"圆O，半径r=3");
}

// A zero radius, a radius of 1e308 and a central angle of 400° each give a figure that is not
// drawable, while the empty figure is drawable.
TEST(CircleFigure, UndrawableInputsSayWhy) {
  EXPECT_FALSE(CircleFigure(0, std::nullopt, {}).drawable());
  EXPECT_FALSE(CircleFigure(1e308, std::nullopt, {}).drawable());
  EXPECT_FALSE(CircleFigure(1, 400, {}).drawable());
  EXPECT_TRUE(EmptyCircleFigure().drawable());
}

}  // namespace
}  // namespace qingyan
