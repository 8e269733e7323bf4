#pragma once

#include "core/solver.h"

namespace qingyan {

// Pressure, force and area, p = F/S.
extern const SolverTable kPressureTable;

}  // namespace qingyan
