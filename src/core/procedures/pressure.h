#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// Pressure, force and area, p = F/S.
extern const SolverTable kPressureTable;

}  // namespace qingyan
