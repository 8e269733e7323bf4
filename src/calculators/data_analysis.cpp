#include "core/procedures/data_analysis.h"

#include <memory>

#include "calculators/windows.h"
#include "ui/calculator_window.h"
#include "ui_form3.h"

namespace qingyan {

QWidget* CreateDataAnalysisWindow(const ui::Desktop& desktop) {
  ui::CalculatorWindow* window = ui::CreateCalculatorWindow<Ui::Form3>(desktop);
  // The table is shared by the window's handlers alone, so it is discarded with the window.
  auto table = std::make_shared<DataAnalysis>();
  window->OnClick("Command1", [window, table] { table->Insert(window->fields()); });
  window->OnClick("Command2", [window, table] { table->ReportWeightedMean(window->fields()); });
  window->OnClick("Command3", [window, table] { table->ReportRange(window->fields()); });
  window->OnClick("Command5", [window, table] { table->Reset(window->fields()); });
  return window;
}

}  // namespace qingyan
