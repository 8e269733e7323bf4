#pragma once

#include "ui/desktop.h"

namespace qingyan {

// Gives the desktop the program's help, and adds the menu, every calculator, 综合计算 and the
// answer-key window to its registry; the menu is home.
void RegisterWindows(ui::Desktop& desktop);

}  // namespace qingyan
