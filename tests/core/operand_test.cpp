#include "core/operand.h"

#include <gtest/gtest.h>

#include <limits>

namespace qingyan {
namespace {

TEST(Operand, ComputesInTheWrittenOrder) {
  const Operand force(5000, "force");
  const Operand density(1000, "mass");
  EXPECT_EQ((force / 10 / density).value(), 0.5);
  EXPECT_EQ((Operand(0.1) + 0.2).value(), 0.1 + 0.2);
}

TEST(Operand, ZeroDivisorBlamesTheDivisorsBox) {
  const Operand result = Operand(1, "mass") / Operand(0, "force");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure(), (Failure{u"除数不能为0！", "force"}));
  // a constant divisor blames the dividend's box
  EXPECT_EQ((Operand(1, "mass") / 0).failure().culprit, "mass");
}

TEST(Operand, LeavingDoubleRangeFailsAtTheFirstStep) {
  const double big = std::numeric_limits<double>::max() / 2;
  // big * 4 overflows before / 8 could bring it back
  const Operand result = Operand(big, "volume") * 4 / 8;
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.failure(), (Failure{u"数值超出范围！", "volume"}));
  // the largest double itself prints as a text beyond double range
  EXPECT_FALSE((Operand(std::numeric_limits<double>::max()) * 1).ok());
  // dividing by a denormal overflows
  EXPECT_FALSE((Operand(1) / 1e-320).ok());
}

TEST(Operand, TheFirstFailureIsKept) {
  const Operand result = Operand(1, "volume") / Operand(0, "mass") + Operand(1e308) * 10;
  EXPECT_EQ(result.failure().prompt, u"除数不能为0！");
}

TEST(Operand, SquareRootOfANegativeNumberUsesTheCallersPrompt) {
  const Operand result =
      SquareRoot(Square(Operand(3, "force")) - Square(Operand(5, "mass")), u"斜边必须大于直角边！");
  EXPECT_EQ(result.failure(), (Failure{u"斜边必须大于直角边！", "force"}));
  EXPECT_EQ(SquareRoot(Operand(0), u"").value(), 0);
  EXPECT_EQ(SquareRoot(Square(Operand(5)) - Square(Operand(3)), u"").value(), 4);
}

}  // namespace
}  // namespace qingyan
