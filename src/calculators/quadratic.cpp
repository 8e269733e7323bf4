/*
 * Builds the quadratic window from Form1: Command1 solves from the window's fields, and Command2
 * clears only the fields named in kQuadraticResetFields.
 */
#include "core/procedures/quadratic.h"
#include "calculators/windows.h"
#include "ui/calculator_window.h"
#include "ui_form1.h"

namespace qingyan {

QWidget* CreateQuadraticWindow(const ui::Desktop& desktop) {
  ui::CalculatorWindow* window = ui::CreateCalculatorWindow<Ui::Form1>(desktop);
  window->OnClick("Command1", [window] { SolveQuadratic(window->fields()); });
  window->OnClick("Command2", [window] { ClearFields(window->fields(), kQuadraticResetFields); });
  return window;
}

}  // namespace qingyan
