#pragma once

#include "core/solver.h"

namespace qingyan {

// Work from force and distance, W = Fs, and from power and time, W = Pt (window Form8).
extern const SolverCalculator kWorkPowerCalculator;

}  // namespace qingyan
