#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/calculator.h"
#include "ui/registered_window.h"

class QPushButton;

namespace qingyan::ui {

// Lays out a calculator window from its Designer form.
using FormSetup = void (*)(QWidget& window);

// A calculator window: each command's button runs the calculator over the texts of the
// window's boxes, and the window shows what comes back, a solution or an error box. It is the
// only code that reads and writes the boxes. Closing it brings the main menu back. As in a
// dialog, Enter presses the focused button, or else the form's default button.
class CalculatorWindow : public RegisteredWindow {
 public:
  CalculatorWindow(const Desktop& desktop, const CalculatorKind& kind, FormSetup setUpForm);

 protected:
  bool Unload() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RunCommand(std::string_view command);
  void Present(const Solution& solution);
  void Refuse(const Failure& failure);
  void Reset();
  // Runs the action; no exception leaves it: an unexpected one is reported in the error box.
  void Guarded(const std::function<void()>& action);
  [[nodiscard]] QWidget* BoxOf(QuantityId quantity) const;
  [[nodiscard]] QPushButton* ButtonPressedBy(const QKeyEvent& event) const;

  std::unique_ptr<Calculator> calculator_;
};

}  // namespace qingyan::ui
