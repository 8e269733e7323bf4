/*
 * Answers the command line first, then creates the application, the desktop's windows, messages
 * and launcher, registers the windows, shows the home window and runs the event loop.
 */
#include <QApplication>
#include <optional>

#include "shell/command_line.h"
#include "shell/program_windows.h"
#include "ui/application.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

int main(int argc, char* argv[]) {
  // This runs before QApplication, so help and version need no display.
  if (const std::optional<int> status = qingyan::AnswerCommandLine(argc, argv)) return *status;

  QApplication application(argc, argv);
  qingyan::ui::ConfigureApplication(application);

  qingyan::ui::WindowRegistry windows;
  qingyan::ui::ModalMessageBox messages;
  qingyan::ui::DesktopLauncher launcher;
  qingyan::ui::Desktop desktop{windows, messages, launcher};
  qingyan::RegisterWindows(desktop);
  windows.ShowHome();
  return QApplication::exec();
}
