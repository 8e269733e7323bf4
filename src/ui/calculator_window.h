#pragma once

#include <functional>

#include "core/field_access.h"
#include "ui/registered_window.h"
#include "ui/widget_fields.h"

namespace qingyan::ui {

// A calculator window: its boxes are reached by name, its buttons run handlers, and closing
// it brings the main menu back.
class CalculatorWindow : public RegisteredWindow {
 public:
  explicit CalculatorWindow(const Desktop& desktop);

  [[nodiscard]] FieldAccess& fields() { return fields_; }

  // Runs the handler when the named button is clicked. No exception leaves the handler: an
  // unexpected one is reported in the error box.
  void OnClick(FieldName button, std::function<void()> handler);

 protected:
  bool Unload() override;

 private:
  WidgetFields fields_;
};

}  // namespace qingyan::ui
