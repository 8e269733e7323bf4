/*
 * Builds the pressure window from the Form7 design, run by CreateSolverWindow with
 * kPressureCalculator.
 */
#include "core/procedures/pressure.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form7.h"

namespace qingyan {

QWidget* CreatePressureWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form7>(desktop, kPressureCalculator);
}

}  // namespace qingyan
