#pragma once

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// One factory per calculator window.
QWidget* CreateQuadraticWindow(const ui::Desktop& desktop);     // Form1
QWidget* CreateDataAnalysisWindow(const ui::Desktop& desktop);  // Form3
QWidget* CreateDensityWindow(const ui::Desktop& desktop);       // Form4

}  // namespace qingyan
