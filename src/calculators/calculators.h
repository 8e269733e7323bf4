#pragma once

#include <span>

#include "core/calculator.h"
#include "ui/desktop.h"

namespace qingyan {

// Adds a window to the desktop's registry for every calculator, under the calculator's id: its
// Designer form where it has one, else the form built from its boxes. The kinds outlive the
// registry.
void RegisterCalculators(const ui::Desktop& desktop,
                         std::span<const CalculatorKind> kinds = Calculators());

}  // namespace qingyan
