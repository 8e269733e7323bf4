#include "calculators/calculators.h"

#include "calculators/calculator_forms.h"
#include "core/calculator.h"
#include "ui/window_registry.h"

namespace qingyan {

void RegisterCalculators(const ui::Desktop& desktop) {
  for (const CalculatorKind& kind : Calculators()) {
    const ui::FormSetup setUpForm = CalculatorFormSetup(kind.id);
    Q_ASSERT_X(setUpForm != nullptr, "RegisterCalculators", kind.id.data());
    desktop.windows.Add(
        QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size())),
        [desktop, &kind, setUpForm] { return new ui::CalculatorWindow(desktop, kind, setUpForm); });
  }
}

}  // namespace qingyan
