/*
 * Lets core code read and write a window's text boxes by object name: Box finds the child widget,
 * and each accessor then acts on it as a QLineEdit or a QPlainTextEdit, doing nothing for any
 * other type. ShowError reports through the message box, then points the user at the culprit box.
 */
#include "ui/widget_fields.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "ui/message_box.h"
#include "ui/text.h"

namespace qingyan::ui {

WidgetFields::WidgetFields(QWidget& window, MessageBox& messages)
    : window_(window), messages_(messages) {}

QWidget* WidgetFields::Box(FieldName field) const {
  auto* box = window_.findChild<QWidget*>(
      QLatin1String(field.data(), static_cast<qsizetype>(field.size())));
  // The assert acts only in debug builds; in release a missing name gives null, which qobject_cast
  // passes on as null, so Text returns empty and the setters do nothing.
  Q_ASSERT_X(box != nullptr, "WidgetFields", field.data());
  return box;
}

std::u16string WidgetFields::Text(FieldName field) const {
  QWidget* box = Box(field);
  if (auto* line = qobject_cast<QLineEdit*>(box)) return ToU16String(line->text());
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return ToU16String(area->toPlainText());
  return {};
}

void WidgetFields::SetText(FieldName field, std::u16string_view text) {
  QWidget* box = Box(field);
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(ToQString(text));
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) area->setPlainText(ToQString(text));
}

void WidgetFields::AppendText(FieldName field, std::u16string_view text) {
  QWidget* box = Box(field);
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(line->text() + ToQString(text));
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
    QTextCursor end(area->document());
    end.movePosition(QTextCursor::End);
    end.insertText(ToQString(text));
    area->setTextCursor(end);  // keeps the newest lines in view
  }
}

void WidgetFields::ShowError(const Failure& failure) {
  qingyan::ui::ShowError(messages_, &window_, ToQString(failure.prompt));
  if (failure.culprit.empty()) return;
  // Focus and a full selection let the user retype the faulty value at once; a multi-line box is
  // left as it is.
  if (auto* line = qobject_cast<QLineEdit*>(Box(failure.culprit))) {
    line->setFocus(Qt::OtherFocusReason);
    line->selectAll();
  }
}

}  // namespace qingyan::ui
