#include "ui/calculator_window.h"

#include <QAbstractButton>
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

}  // namespace qingyan::ui
