#pragma once

#include <string_view>

#include "ui/calculator_window.h"

namespace qingyan {

// Lays out the window of the calculator with that id from its Designer form; empty when the
// calculator has no form.
ui::FormSetup CalculatorFormSetup(std::string_view id);

}  // namespace qingyan
