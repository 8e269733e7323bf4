/*
 * Forwards each launcher request straight to Qt: the desktop's URL handler, or a detached process.
 */
#include "ui/launcher.h"

#include <QDesktopServices>
#include <QProcess>

namespace qingyan::ui {

bool DesktopLauncher::OpenUrl(const QUrl& url) {
  return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::StartProgram(const QString& path) {
  return QProcess::startDetached(path, {});
}

}  // namespace qingyan::ui
