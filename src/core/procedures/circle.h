#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

#include "core/calculator.h"
#include "core/figure.h"

namespace qingyan {

// The circle by one of its radius "circleRadius" (r), diameter "circleDiameter" (d),
// circumference "circumference" (C) or area "circleArea" (S), with the central angle
// "centralAngle" (n, in degrees) of a sector when given, and the check box "piAsDecimal"
// (π取3.14). C and S may be typed as multiples of π ("6π", "9π", "π"); a plain number is the
// value itself, so that r=√(S/π) of a plain area has no exact form and only its decimal is
// written. With π kept, every answer is exact in π ("C=6π", "l=4π/3") with its decimal; with
// π取3.14 the worked solution computes with 3.14 as exercises often ask.

// One of r, d, C, S (a positive number) is needed, and only one; n, when given, lies in (0, 360].
Outcome SolveCircle(const InputTexts& inputs);

// coefficient · √radicand · π^(piHalves/2): the values a circle's formulas give from a radius,
// diameter, circumference or area that is a number or a multiple of π.
struct PiMultiple {
  mpq_class coefficient;
  mpz_class radicand = 1;
  int piHalves = 0;
};

// "6π", "4π/3", "1.5π", "3/π", "471/(50π)", "2√2" or a number; nullopt where the value has no
// such short form (√π in it, or a root beside π) or it is longer than kMaxExactTextLength.
std::optional<std::u16string> PiMultipleText(const PiMultiple& value);

// The value correctly rounded to 15 significant digits, in FormatNumber's format.
std::u16string PiMultipleRounded(const PiMultiple& value);

// The empty circle, before the first solve.
Figure EmptyCircleFigure();

}  // namespace qingyan
