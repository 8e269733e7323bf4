#pragma once

#include "core/field_access.h"

namespace qingyan {

// The quadratic equation ax² + bx + c = 0 (window Form1): the coefficients a, b and c in
// Text1 to Text3, the worked solution in Text4.

// Reads the three coefficients, tells the case by the sign of the discriminant and replaces
// Text4 with the real roots. A blank or faulty coefficient, or a = 0, shows its error and
// changes no box.
void SolveQuadratic(FieldAccess& fields);

// The boxes that the reset button empties.
inline constexpr FieldName kQuadraticResetFields[] = {"Text1", "Text2", "Text3", "Text4"};

}  // namespace qingyan
