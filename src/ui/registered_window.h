#pragma once

#include <QWidget>

#include "ui/desktop.h"

namespace qingyan::ui {

// A top-level window of the program. Closing it asks its Unload handler, which may keep it
// open; otherwise the window is destroyed and the next Show of its kind starts it afresh.
// F1 in any of them opens the help.
class RegisteredWindow : public QWidget {
 public:
  explicit RegisteredWindow(Desktop desktop);

 protected:
  // Runs when the user closes the window; false keeps it open.
  virtual bool Unload() { return true; }

  [[nodiscard]] const Desktop& desktop() const { return desktop_; }

  void closeEvent(QCloseEvent* event) final;

 private:
  Desktop desktop_;
};

}  // namespace qingyan::ui
