#pragma once

#include "ui/desktop.h"

namespace qingyan {

// Adds every calculator window to the desktop's registry under its kind ("Form1" ...).
void RegisterCalculators(const ui::Desktop& desktop);

}  // namespace qingyan
