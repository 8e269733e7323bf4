#pragma once

#include "core/solver.h"

namespace qingyan {

// The sides of a right triangle with the right angle at c, ab² = ac² + bc² (window Form2).
extern const SolverCalculator kPythagoreanCalculator;

}  // namespace qingyan
