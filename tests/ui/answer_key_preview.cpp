// Shows the answer-key window over another site, for screenshots: answer_key_preview SITE
// (for example http://127.0.0.1:8000). The program itself always uses its own site.
#include <QApplication>

#include "shell/answer_key_window.h"
#include "ui/application.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/web_view.h"
#include "ui/window_registry.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  qingyan::ui::ConfigureApplication(application);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() != 2) qFatal("usage: answer_key_preview SITE");

  qingyan::ui::WindowRegistry windows;
  qingyan::ui::ModalMessageBox messages;
  qingyan::ui::DesktopLauncher launcher;
  const qingyan::ui::Desktop desktop{windows, messages, launcher};
  const QString& site = arguments.at(1);
  windows.Add(QLatin1String(qingyan::AnswerKeyWindow::kKind), [desktop, site] {
    return new qingyan::AnswerKeyWindow(desktop, site, qingyan::ui::WebViewLibraryPath());
  });
  windows.Show(QLatin1String(qingyan::AnswerKeyWindow::kKind));
  return QApplication::exec();
}
