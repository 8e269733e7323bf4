/*
 * Builds the motion window from the Form5 design, run by CreateSolverWindow with
 * kMotionCalculator.
 */
#include "core/procedures/motion.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form5.h"

namespace qingyan {

QWidget* CreateMotionWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form5>(desktop, kMotionCalculator);
}

}  // namespace qingyan
