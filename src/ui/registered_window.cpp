/*
 * Gives each registered window an F1 shortcut to the help, and passes its close through Unload
 * before removing it from the window registry.
 */
#include "ui/registered_window.h"

#include <QCloseEvent>
#include <QShortcut>
#include <utility>

#include "ui/window_registry.h"

namespace qingyan::ui {

RegisteredWindow::RegisteredWindow(Desktop desktop) : desktop_(std::move(desktop)) {
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, [this] { desktop_.ShowHelp(this); });
}

void RegisteredWindow::closeEvent(QCloseEvent* event) {
  // A refused close leaves the window open and registered.
  if (!Unload()) {
    event->ignore();
    return;
  }
  event->accept();
  desktop_.windows.Unload(this);
}

}  // namespace qingyan::ui
