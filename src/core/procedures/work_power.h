#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// Work and power: W = Fs and W = Pt, sharing the work.
extern const SolverTable kWorkPowerTable;

}  // namespace qingyan
