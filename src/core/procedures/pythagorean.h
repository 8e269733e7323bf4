#pragma once

#include <string_view>

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// The Pythagorean theorem for a right angle at C: legs ac and bc, hypotenuse ab.
extern const SolverTable kPythagoreanTable;

// The exact sides from the typed ones: the hypotenuse √(a²+b²) and a leg √(c²-b²), simplified
// (√41, 2√10, 5). A hypotenuse shorter than the leg is kUndefined.
ExactValue ExactHypotenuse(std::u16string_view leg, std::u16string_view otherLeg);
ExactValue ExactLeg(std::u16string_view leg, std::u16string_view hypotenuse);

}  // namespace qingyan
