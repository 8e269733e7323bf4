#pragma once

#include "core/exact_number.h"
#include "core/solver.h"

namespace qingyan {

// Buoyancy, F浮 = ρ液gV排 with g = 10 N/kg.
extern const SolverTable kBuoyancyTable;

}  // namespace qingyan
