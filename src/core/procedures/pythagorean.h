#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// The Pythagorean theorem for a right angle at C: legs ac and bc, hypotenuse ab.
extern const SolverTable kPythagoreanTable;

}  // namespace qingyan
