#pragma once

#include "core/solver.h"

namespace qingyan {

// Time, speed and distance, s = vt, in two rows: hours and kilometres, seconds and metres (window
// Form5).
extern const SolverCalculator kMotionCalculator;

}  // namespace qingyan
