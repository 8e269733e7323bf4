#pragma once

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// One factory per calculator window.
QWidget* CreateDensityWindow(const ui::Desktop& desktop);  // Form4

}  // namespace qingyan
