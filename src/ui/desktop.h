#pragma once

namespace qingyan::ui {

class Launcher;
class MessageBox;
class WindowRegistry;

// The services every window of the program is given.
struct Desktop {
  WindowRegistry& windows;
  MessageBox& messages;
  Launcher& launcher;
};

}  // namespace qingyan::ui
