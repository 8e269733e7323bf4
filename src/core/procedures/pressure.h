#pragma once

#include "core/solver.h"

namespace qingyan {

// Force, area and pressure, p = F/S (window Form7).
extern const SolverCalculator kPressureCalculator;

}  // namespace qingyan
