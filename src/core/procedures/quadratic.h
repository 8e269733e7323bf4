#pragma once

#include "core/calculator.h"
#include "core/exact_number.h"

namespace qingyan {

// The quadratic equation ax² + bx + c = 0, by its coefficients "quadraticCoefficient" (a),
// "linearCoefficient" (b) and "constantTerm" (c).

// Reads the three coefficients, tells the case by the sign of the discriminant and writes the
// real roots. A blank or faulty coefficient, or a = 0, is a failure.
Outcome SolveQuadratic(const InputTexts& inputs);

}  // namespace qingyan
