#pragma once

#include <optional>

namespace qingyan {

// Answers --help, --version and a command line the program does not understand on the
// terminal, before any window or display is needed. Returns the exit status when the command
// line was answered that way; nothing when the program should start its windows. Qt's own
// window options (-platform, -style, ...) are let through for QApplication.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);

}  // namespace qingyan
