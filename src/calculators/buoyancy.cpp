/*
 * Opens the buoyancy calculator window by passing its Form6 layout and kBuoyancyCalculator to the
 * shared solver-window template.
 */
#include "core/procedures/buoyancy.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form6.h"

namespace qingyan {

QWidget* CreateBuoyancyWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form6>(desktop, kBuoyancyCalculator);
}

}  // namespace qingyan
