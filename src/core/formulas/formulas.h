#pragma once

// The formulas declared as data, one file each in this folder; calculators.cpp lists them.

#include "core/formula.h"

namespace qingyan::formulas {

extern const FormulaDeclaration kGravity;  // 重力 G=mg

}  // namespace qingyan::formulas
