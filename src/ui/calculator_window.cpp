#include "ui/calculator_window.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <new>

#include "ui/message_box.h"
#include "ui/window_registry.h"

namespace qingyan::ui {

CalculatorWindow::CalculatorWindow(const Desktop& desktop)
    : RegisteredWindow(desktop), fields_(*this, desktop.messages) {}

void CalculatorWindow::OnClick(FieldName button, std::function<void()> handler) {
  auto* control = findChild<QAbstractButton*>(
      QLatin1String(button.data(), static_cast<qsizetype>(button.size())));
  Q_ASSERT_X(control != nullptr, "CalculatorWindow::OnClick", button.data());
  connect(control, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
    try {
      handler();
    } catch (const std::bad_alloc&) {
      ShowError(desktop().messages, this, QStringLiteral("内存不足！"));
    } catch (const std::exception&) {
      ShowError(desktop().messages, this, QStringLiteral("程序出错，本次运算未完成！"));
    }
  });
}

bool CalculatorWindow::Unload() {
  desktop().windows.ShowHome();
  return true;
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
  if (QPushButton* button = ButtonPressedBy(*event)) {
    button->click();
    return;
  }
  RegisteredWindow::keyPressEvent(event);
}

// Key presses that no control used arrive here; Enter then goes to a button, as QDialog does it.
QPushButton* CalculatorWindow::ButtonPressedBy(const QKeyEvent& event) const {
  const bool plain = event.modifiers() == Qt::NoModifier ||
                     (event.modifiers() == Qt::KeypadModifier && event.key() == Qt::Key_Enter);
  if (!plain || (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)) return nullptr;
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) return focused;
  const auto buttons = findChildren<QPushButton*>();
  const auto found = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
    return button->isDefault() && button->isVisible() && button->isEnabled();
  });
  return found == buttons.end() ? nullptr : *found;
}

}  // namespace qingyan::ui
