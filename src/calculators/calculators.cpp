#include "calculators/calculators.h"

#include "calculators/calculator_forms.h"
#include "ui/built_form.h"
#include "ui/window_registry.h"

namespace qingyan {
namespace {

// The designed form, where the kind has one; else the form built from its boxes. A kind with
// neither gets an empty form, whose missing controls the window's check names.
ui::FormSetup FormOf(const CalculatorKind& kind) {
  if (ui::FormSetup designed = CalculatorFormSetup(kind.id)) return designed;
  if (kind.builtTitle.empty()) return [](QWidget& /*form*/) {};
  return [&kind](QWidget& form) { ui::BuildForm(kind, form); };
}

}  // namespace

void RegisterCalculators(const ui::Desktop& desktop, std::span<const CalculatorKind> kinds) {
  for (const CalculatorKind& kind : kinds) {
    desktop.windows.Add(QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size())),
                        [desktop, &kind, setUpForm = FormOf(kind)]() -> QWidget* {
                          return ui::CalculatorWindow::Open(desktop, kind, setUpForm);
                        });
  }
}

}  // namespace qingyan
