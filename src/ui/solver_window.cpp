/*
 * Wires a window's compute buttons to its calculator table's rows and its reset button to clearing
 * the table's reset fields.
 */
#include "ui/solver_window.h"

namespace qingyan::ui {

void BindSolver(CalculatorWindow& window, const SolverCalculator& calculator) {
  for (const SolverRow& row : calculator.rows) {
    // The handlers hold references, so the calculator and its rows must outlive the window.
    window.OnClick(row.button,
                   [&window, &calculator, &row] { ComputeRow(calculator, row, window.fields()); });
  }
  window.OnClick(calculator.resetButton,
                 [&window, &calculator] { ClearFields(window.fields(), calculator.resetFields); });
}

}  // namespace qingyan::ui
