#pragma once

// The exact factor of a unit, for the core's arithmetic; kept out of quantities.h so that code
// outside the core reads the catalogue without GMP.

#include <gmpxx.h>

#include "quantities.h"

namespace qingyan {

mpq_class FactorOf(const Unit& unit);

}  // namespace qingyan
