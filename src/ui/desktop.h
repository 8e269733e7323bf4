#pragma once

#include <functional>

class QWidget;

namespace qingyan::ui {

class Launcher;
class MessageBox;
class WindowRegistry;

// The services every window of the program is given.
struct Desktop {
  WindowRegistry& windows;
  MessageBox& messages;
  Launcher& launcher;
  // Opens the program's help page for a window (F1). The shell, which knows where the page
  // lies, provides it; where none is given, F1 does nothing.
  std::function<void(QWidget* window)> help = {};

  void ShowHelp(QWidget* window) const {
    if (help) help(window);
  }
};

}  // namespace qingyan::ui
