/*
 * Keeps one window per kind: Load makes it with the kind's factory the first time, or again once
 * the stored pointer is null, and Show, ShowModal and Hide act on that window.
 */
#include "ui/window_registry.h"

namespace qingyan::ui {

void WindowRegistry::Add(const QString& kind, Factory create) {
  // Adding a kind again replaces its factory but keeps a window already loaded.
  entries_[kind].create = std::move(create);
}

QStringList WindowRegistry::Kinds() const {
  QStringList kinds;
  for (const auto& entry : entries_) kinds << entry.first;
  return kinds;
}

bool WindowRegistry::Has(const QString& kind) const {
  return entries_.contains(kind);
}

QWidget* WindowRegistry::Load(const QString& kind) {
  const auto found = entries_.find(kind);
  Q_ASSERT_X(found != entries_.end(), "WindowRegistry", qPrintable(kind));
  // In release an unknown kind gives null, and Show and ShowModal then do nothing.
  if (found == entries_.end()) return nullptr;
  Entry& entry = found->second;
  if (entry.window.isNull()) entry.window = entry.create();
  return entry.window;
}

void WindowRegistry::BringForward(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

QWidget* WindowRegistry::Show(const QString& kind) {
  QWidget* window = Load(kind);
  if (window != nullptr) BringForward(window);
  return window;
}

QWidget* WindowRegistry::ShowModal(const QString& kind) {
  QWidget* window = Load(kind);
  if (window == nullptr) return nullptr;
  // Modality can only change while a window is hidden.
  if (!window->isVisible()) window->setWindowModality(Qt::ApplicationModal);
  BringForward(window);
  return window;
}

void WindowRegistry::Hide(const QString& kind) {
  if (QWidget* window = Loaded(kind)) window->hide();
}

// Unlike Load, never creates a window, so Hide builds nothing just to hide it.
QWidget* WindowRegistry::Loaded(const QString& kind) const {
  const auto found = entries_.find(kind);
  return found == entries_.end() ? nullptr : found->second.window.data();
}

void WindowRegistry::Unload(QWidget* window) {
  for (auto& [kind, entry] : entries_) {
    // Deletion waits for the event loop, so a caller still inside the window's handlers is not cut
    // off.
    if (entry.window == window) entry.window = nullptr;
  }
  window->deleteLater();
}

}  // namespace qingyan::ui
