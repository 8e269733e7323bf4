#pragma once

#include <functional>

#include "core/field_access.h"
#include "ui/registered_window.h"
#include "ui/widget_fields.h"

class QPushButton;

namespace qingyan::ui {

// A calculator window: its boxes are reached by name, its buttons run handlers, and closing
// it brings the main menu back. As in a dialog, Enter presses the focused button, or else the
// form's default button.
class CalculatorWindow : public RegisteredWindow {
 public:
  explicit CalculatorWindow(const Desktop& desktop);

  [[nodiscard]] FieldAccess& fields() { return fields_; }

  // Runs the handler when the named button is clicked. No exception leaves the handler: an
  // unexpected one is reported in the error box.
  void OnClick(FieldName button, std::function<void()> handler);

 protected:
  bool Unload() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  [[nodiscard]] QPushButton* ButtonPressedBy(const QKeyEvent& event) const;

  WidgetFields fields_;
};

// A calculator window laid out by its Designer form.
template <typename Form>
CalculatorWindow* CreateCalculatorWindow(const Desktop& desktop) {
  auto* window = new CalculatorWindow(desktop);
  Form form;
  form.setupUi(window);
  return window;
}

}  // namespace qingyan::ui
