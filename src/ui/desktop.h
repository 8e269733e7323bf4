#pragma once

namespace qingyan::ui {

class MessageBox;
class WindowRegistry;

// The services every window of the program is given.
struct Desktop {
  WindowRegistry& windows;
  MessageBox& messages;
};

}  // namespace qingyan::ui
