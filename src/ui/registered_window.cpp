#include "ui/registered_window.h"

#include <QCloseEvent>

#include "ui/window_registry.h"

namespace qingyan::ui {

RegisteredWindow::RegisteredWindow(const Desktop& desktop) : desktop_(desktop) {}

void RegisteredWindow::closeEvent(QCloseEvent* event) {
  if (!Unload()) {
    event->ignore();
    return;
  }
  event->accept();
  desktop_.windows.Unload(this);
}

}  // namespace qingyan::ui
