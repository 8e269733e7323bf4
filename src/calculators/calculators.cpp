#include "calculators/calculators.h"

#include "calculators/windows.h"
#include "ui/window_registry.h"

namespace qingyan {
namespace {

struct CalculatorKind {
  const char* kind;
  QWidget* (*create)(const ui::Desktop&);
};

constexpr CalculatorKind kCalculators[] = {
    {"Form1", &CreateQuadraticWindow},
    {"Form2", &CreatePythagoreanWindow},
    {"Form3", &CreateDataAnalysisWindow},
    {"Form4", &CreateDensityWindow},
    {"Form5", &CreateMotionWindow},
    {"Form6", &CreateBuoyancyWindow},
    {"Form7", &CreatePressureWindow},
    {"Form8", &CreateWorkPowerWindow},
};

}  // namespace

void RegisterCalculators(const ui::Desktop& desktop) {
  for (const CalculatorKind& calculator : kCalculators) {
    desktop.windows.Add(QLatin1String(calculator.kind),
                        [desktop, create = calculator.create] { return create(desktop); });
  }
}

}  // namespace qingyan
