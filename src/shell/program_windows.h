#pragma once

#include "ui/desktop.h"

namespace qingyan {

// Adds the menu and every calculator to the desktop's registry; the menu is home.
void RegisterWindows(const ui::Desktop& desktop);

}  // namespace qingyan
