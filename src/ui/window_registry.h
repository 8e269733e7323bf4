#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>

namespace qingyan::ui {

// The program's top-level windows by kind: at most one of each, created on first Show and
// forgotten when closed, so that the next Show starts it afresh.
class WindowRegistry {
 public:
  using Factory = std::function<QWidget*()>;

  void Add(const QString& kind, Factory create);
  [[nodiscard]] bool Has(const QString& kind) const;
  // Every kind added, in sorted order.
  [[nodiscard]] QStringList Kinds() const;

  // The window that calculators return to when they close.
  void SetHome(const QString& kind) { home_ = kind; }
  QWidget* ShowHome() { return Show(home_); }

  // Creates the window if it is not loaded, shows it and brings it forward.
  QWidget* Show(const QString& kind);
  // As Show, but no other window of the program takes input until this one closes.
  QWidget* ShowModal(const QString& kind);
  void Hide(const QString& kind);

  // The loaded window of that kind, or null.
  [[nodiscard]] QWidget* Loaded(const QString& kind) const;

  // Called by a window that is closing: it is deleted, and the next Show creates a new one.
  void Unload(QWidget* window);

 private:
  struct Entry {
    Factory create;
    QPointer<QWidget> window;
  };
  QWidget* Load(const QString& kind);
  static void BringForward(QWidget* window);

  std::map<QString, Entry> entries_;
  QString home_;
};

}  // namespace qingyan::ui
