#include <QApplication>

#include "shell/windows.h"
#include "ui/application.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  qingyan::ui::ConfigureApplication(application);

  qingyan::ui::WindowRegistry windows;
  qingyan::ui::ModalMessageBox messages;
  const qingyan::ui::Desktop desktop{windows, messages};
  qingyan::RegisterWindows(desktop);
  windows.ShowHome();
  return QApplication::exec();
}
