#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// Density, mass and volume, m = ρV.
extern const SolverTable kDensityTable;

}  // namespace qingyan
