#pragma once

#include "core/calculator.h"
#include "core/figure.h"

namespace qingyan {

// The linear function y=kx+b, from two points on it ("pointX1", "pointY1", "pointX2",
// "pointY2") or from "slopeK" and "interceptB". From two points k and b are found exactly by
// the method of undetermined coefficients (设y=kx+b, the two equations, 解得k=…，b=…); either
// way the function is written as schools write it ("y=-1/3x+1"), with where it meets the axes
// and whether y grows with x. Numbers are fractions, or decimals where a typed number has a
// decimal point. k=0 gives y=b, a line parallel to the x axis, which is no linear function.

// One complete group is needed, and only one; two points must differ in x.
Outcome SolveLinearFunction(const InputTexts& inputs);

// The empty axes, before the first solve.
Figure EmptyLinearFunctionFigure();

}  // namespace qingyan
