#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/calculator.h"
#include "core/figure.h"

namespace qingyan {

// 解直角三角形: the right triangle ABC with ∠C=90°, legs a = BC ("sideA"), b = AC ("sideB"),
// hypotenuse c ("sideC") and the acute angles ∠A ("angleA") and ∠B ("angleB") in degrees, typed
// as decimals or as 度分秒 (30°15′ or 30°15'). Two of them, at least one a side, give the rest,
// named by the function used (sinA=a/c, b=c·cosA, b=√(c²-a²)). Where an angle is 30°, 45° or
// 60° every value is exact (sin60°=√3/2, a=2√3); otherwise a side is its value correctly
// rounded to 15 significant digits and an angle found from sides is correctly rounded to 0.1°,
// as textbook exercises ask. A third value is taken only where it can be checked exactly: three
// sides with a²+b²=c², or both angles, adding up to 90°, with a side.
Outcome SolveRightTriangle(const InputTexts& inputs);

// An angle typed in degrees: "30", "22.5", "30°", "30°15′", "30°15'20\"". The value in degrees,
// and whether it was typed in 度分秒 (so that the other angle is written so too); nullopt where the
// text is none of these or a minute or second is 60 or more.
struct TypedAngle {
  mpq_class degrees;
  bool minutes = false;
};
std::optional<TypedAngle> ReadAngle(std::u16string_view typed);

// "30°", "22.5°", and in 度分秒 "59°45′", "30°15′20″".
std::u16string AngleText(const mpq_class& degrees, bool minutes);

// The triangle without lengths, before the first solve.
Figure EmptyRightTriangleFigure();

}  // namespace qingyan
