#pragma once

#include <gmpxx.h>

#include <string_view>

#include "core/calculator.h"
#include "core/exact_number.h"
#include "core/exact_text.h"
#include "core/expected.h"

namespace qingyan {

// The quadratic equation ax² + bx + c = 0, by its coefficients "quadraticCoefficient" (a),
// "linearCoefficient" (b) and "constantTerm" (c).

// Reads the three coefficients, tells the case by the sign of the discriminant and writes the
// real roots. A blank or faulty coefficient, or a = 0, is a failure.
Outcome SolveQuadratic(const InputTexts& inputs);

// The real roots of ax²+bx+c=0 (a ≠ 0): the sign of D = b²-4ac and, where D ≥ 0, the first
// root (-b+√D)/2a and the second (-b-√D)/2a, equal when D = 0.
struct QuadraticRoots {
  mpq_class discriminant;
  QuadraticSurd first;
  QuadraticSurd second;
};

// kUndefined when a is 0 or a text is not a number; kTooLong when one is too large to read.
Expected<QuadraticRoots, NoExactText> ExactQuadraticRoots(std::u16string_view a,
                                                          std::u16string_view b,
                                                          std::u16string_view c);

// The roots as the worked solution names them: "x=(3+√5)/2或x=(3-√5)/2", each in lowest
// terms with a positive denominator; rational roots as numbers ("x=2或x=1"); "x=-1" for a
// double root; "没有实数根" when D < 0. kTooLong when either root's text is too long.
ExactText QuadraticRootsText(const QuadraticRoots& roots);
ExactText QuadraticRootsText(const Expected<QuadraticRoots, NoExactText>& roots);

}  // namespace qingyan
