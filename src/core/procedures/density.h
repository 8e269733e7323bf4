#pragma once

#include "core/solver.h"

namespace qingyan {

// Density, mass and volume, m = ρV (window Form4).
extern const SolverCalculator kDensityCalculator;

}  // namespace qingyan
