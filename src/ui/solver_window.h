#pragma once

#include "core/solver.h"
#include "ui/calculator_window.h"

namespace qingyan::ui {

// Binds the compute buttons of each row and the reset button to the calculator's table.
void BindSolver(CalculatorWindow& window, const SolverCalculator& calculator);

// A calculator window laid out by the Designer form and driven by the table.
template <typename Form>
QWidget* CreateSolverWindow(const Desktop& desktop, const SolverCalculator& calculator) {
  CalculatorWindow* window = CreateCalculatorWindow<Form>(desktop);
  BindSolver(*window, calculator);
  return window;
}

}  // namespace qingyan::ui
