#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "ui/registered_window.h"

class QPushButton;
class QToolButton;

namespace qingyan::ui {

class SidePanel;
struct SolutionSheet;

// Lays out a calculator window from its Designer form.
using FormSetup = void (*)(QWidget& window);

// A calculator window: each command's button runs the calculator over the texts of the
// window's boxes, and the window shows what comes back, a solution or an error box. It is the
// only code that reads and writes the boxes. Closing it brings the main menu back. As in a
// dialog, Enter presses the focused button, or else the form's default button.
//
// The designed form keeps its place and size; at its right a toggle (and F2) shows or hides the
// side panel "图解" with the exact answer and the problem's figure, which can be copied or saved
// with the worked solution. The panel is built when first shown, and whether it is shown is
// remembered across runs.
class CalculatorWindow : public RegisteredWindow {
 public:
  CalculatorWindow(const Desktop& desktop, const CalculatorKind& kind, FormSetup setUpForm);

 protected:
  bool Unload() override;
  void keyPressEvent(QKeyEvent* event) override;
  // Enter in a multi-line box computes, as in any other box; Shift+Enter starts a new line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunCommand(std::string_view command);
  void Present(const Solution& solution);
  void Refuse(const Failure& failure);
  void Reset();
  void SetPanelShown(bool shown);
  void ShowInPanel();
  void CopySheet();
  void SaveSheet();
  [[nodiscard]] SolutionSheet Sheet() const;
  // Runs the action; no exception leaves it: an unexpected one is reported in the error box.
  void Guarded(const std::function<void()>& action);
  [[nodiscard]] QWidget* BoxOf(QuantityId quantity) const;
  [[nodiscard]] QPushButton* ButtonPressedBy(const QKeyEvent& event) const;

  std::unique_ptr<Calculator> calculator_;
  const CalculatorKind& kind_;
  QWidget* form_;
  QToolButton* panelToggle_ = nullptr;
  SidePanel* panel_ = nullptr;
  // What the panel shows, kept while it is hidden or not yet built.
  std::u16string exactLine_;
  std::vector<std::u16string> notes_;
  Figure figure_;
  // The problem as the student last set it, heading the copied or saved sheet.
  std::u16string problem_;
};

}  // namespace qingyan::ui
