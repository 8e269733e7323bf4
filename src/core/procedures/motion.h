#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// Time, speed and distance, s = vt, in a row of kilometres and hours and a row of metres and
// seconds.
extern const SolverTable kMotionTable;

}  // namespace qingyan
