/*
 * Builds the Pythagorean window from the Form2 design, run by CreateSolverWindow with
 * kPythagoreanCalculator.
 */
#include "core/procedures/pythagorean.h"
#include "calculators/windows.h"
#include "ui/solver_window.h"
#include "ui_form2.h"

namespace qingyan {

QWidget* CreatePythagoreanWindow(const ui::Desktop& desktop) {
  return ui::CreateSolverWindow<Ui::Form2>(desktop, kPythagoreanCalculator);
}

}  // namespace qingyan
