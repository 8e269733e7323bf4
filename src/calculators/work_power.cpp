/*
 * Builds the work and power window from the Form8 design, run by CreateSolverWindow with
 * kWorkPowerCalculator.
 */
#include "core/procedures/work_power.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form8.h"

namespace qingyan {

QWidget* CreateWorkPowerWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form8>(desktop, kWorkPowerCalculator);
}

}  // namespace qingyan
