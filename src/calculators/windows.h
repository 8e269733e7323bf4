#pragma once

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// One factory per calculator window.
QWidget* CreateQuadraticWindow(const ui::Desktop& desktop);     // Form1
QWidget* CreatePythagoreanWindow(const ui::Desktop& desktop);   // Form2
QWidget* CreateDataAnalysisWindow(const ui::Desktop& desktop);  // Form3
QWidget* CreateDensityWindow(const ui::Desktop& desktop);       // Form4
QWidget* CreateMotionWindow(const ui::Desktop& desktop);        // Form5
QWidget* CreateBuoyancyWindow(const ui::Desktop& desktop);      // Form6
QWidget* CreatePressureWindow(const ui::Desktop& desktop);      // Form7
QWidget* CreateWorkPowerWindow(const ui::Desktop& desktop);     // Form8

}  // namespace qingyan
