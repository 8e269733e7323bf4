#pragma once

#include <gmpxx.h>

#include <array>
#include <string>

#include "core/calculator.h"
#include "core/figure.h"

namespace qingyan {

// The system of linear equations in two unknowns
//   a₁x+b₁y=c₁ ①
//   a₂x+b₂y=c₂ ②
// by its six numbers "xCoefficient1", "yCoefficient1", "constant1", "xCoefficient2",
// "yCoefficient2" and "constant2", solved exactly by 加减消元 as a textbook writes it:
// y is eliminated by multiplying the equations to equal |b| ("①×2-②得…"); an equation without
// y gives x at once ("由①得x=…"); two equations without y eliminate x instead. The numbers
// found are fractions ("x=1/2"), or decimals where a typed number has a decimal point.

// All six must be given; an equation whose x and y coefficients are both 0 is refused.
Outcome SolveLinearSystem(const InputTexts& inputs);

// One equation ax+by=c.
struct LinearEquation {
  mpq_class x;
  mpq_class y;
  mpq_class constant;
};

enum class SystemCase { kOneSolution, kNoSolution, kEverySolution };

// The case and, for one solution, the solution. a₁b₂-a₂b₁ ≠ 0 decides one solution; else the
// lines are the same where the numbers of one equation are a multiple of the other's.
struct SystemSolution {
  SystemCase solved = SystemCase::kOneSolution;
  mpq_class x;
  mpq_class y;
};

SystemSolution SolveExactly(const LinearEquation& first, const LinearEquation& second);

// The empty axes, before the first solve.
Figure EmptyLinearSystemFigure();

}  // namespace qingyan
