#pragma once

#include "core/field_access.h"

class QWidget;

namespace qingyan::ui {

class MessageBox;

// A window's text boxes by object name: single-line QLineEdit inputs and multi-line
// QPlainTextEdit outputs.
class WidgetFields final : public FieldAccess {
 public:
  WidgetFields(QWidget& window, MessageBox& messages);

  [[nodiscard]] std::u16string Text(FieldName field) const override;
  void SetText(FieldName field, std::u16string_view text) override;
  void AppendText(FieldName field, std::u16string_view text) override;
  void ShowError(const Failure& failure) override;

 private:
  [[nodiscard]] QWidget* Box(FieldName field) const;

  QWidget& window_;
  MessageBox& messages_;
};

}  // namespace qingyan::ui
