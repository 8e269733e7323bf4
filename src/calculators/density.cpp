/*
 * Builds the density window from the Form4 design, run by CreateSolverWindow with
 * kDensityCalculator.
 */
#include "core/procedures/density.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form4.h"

namespace qingyan {

QWidget* CreateDensityWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form4>(desktop, kDensityCalculator);
}

}  // namespace qingyan
