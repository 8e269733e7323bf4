#pragma once

#include "core/solver.h"

namespace qingyan {

// Buoyant force, F = ρVg with g = 10 (window Form6).
extern const SolverCalculator kBuoyancyCalculator;

}  // namespace qingyan
