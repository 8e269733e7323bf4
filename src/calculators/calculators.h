#pragma once

#include "ui/desktop.h"

namespace qingyan {

// Adds a window to the desktop's registry for every calculator, under the calculator's id.
void RegisterCalculators(const ui::Desktop& desktop);

}  // namespace qingyan
