#include <QApplication>

#include "shell/program_windows.h"
#include "ui/application.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

int main(int argc, char* argv[]) {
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
