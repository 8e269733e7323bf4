#include "shell/launches.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ui/launcher.h"
#include "ui/message_box.h"

namespace qingyan {

void OpenHelp(const ui::Desktop& desktop, QWidget* parent, const QString& directory) {
  const QFileInfo page(QDir(directory), QStringLiteral("help.html"));
  if (!page.isFile()) {
    ui::ShowError(desktop.messages, parent, QStringLiteral("找不到帮助文件 help.html！"));
    return;
  }
  if (!desktop.launcher.OpenUrl(QUrl::fromLocalFile(page.absoluteFilePath()))) {
    ui::ShowError(desktop.messages, parent, QStringLiteral("无法打开帮助文件 help.html！"));
  }
}

void StartUpdater(const ui::Desktop& desktop, QWidget* parent, const QString& program_directory) {
#ifdef Q_OS_WIN
  const QString name = QStringLiteral("update.exe");
#else
  const QString name = QStringLiteral("update");
#endif
  const QFileInfo updater(QDir(program_directory), name);
  if (!updater.isFile() || !desktop.launcher.StartProgram(updater.absoluteFilePath())) {
    ui::ShowError(desktop.messages, parent, QStringLiteral("找不到更新程序！"));
  }
}

}  // namespace qingyan
