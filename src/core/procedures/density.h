#pragma once

#include "core/solver.h"

namespace qingyan {

// Density, mass and volume, m = ρV.
extern const SolverTable kDensityTable;

}  // namespace qingyan
