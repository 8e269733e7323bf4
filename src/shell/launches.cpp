#include "shell/launches.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>

#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"

namespace qingyan {

QStringList HelpFolders(const QString& program_directory) {
  const QDir program(program_directory);
#ifdef Q_OS_WIN
  QStringList folders{QDir::currentPath(), QDir::cleanPath(program_directory)};
#else
  QStringList folders{
      QDir::currentPath(),
      QDir::cleanPath(program.filePath(QStringLiteral(QINGYAN_INSTALLED_DATA_DIR)))};
#endif
  // A build tree is known by CMake's cache; the path to the sources is relative to it, so that
  // the program names no folder of the machine that built it.
  if (program.exists(QStringLiteral("CMakeCache.txt"))) {
    folders << QDir::cleanPath(program.filePath(QStringLiteral(QINGYAN_SOURCE_DATA_DIR)));
  }
  return folders;
}

void OpenHelp(const ui::Desktop& desktop, QWidget* parent, const QStringList& folders) {
  const auto holder = std::find_if(folders.begin(), folders.end(), [](const QString& folder) {
    return QFileInfo(QDir(folder), QStringLiteral("help.html")).isFile();
  });
  if (holder == folders.end()) {
    ui::ShowError(desktop.messages, parent, QStringLiteral("找不到帮助文件 help.html！"));
    return;
  }
  const QFileInfo page(QDir(*holder), QStringLiteral("help.html"));
  if (!desktop.launcher.OpenUrl(QUrl::fromLocalFile(page.absoluteFilePath()))) {
    ui::ShowError(desktop.messages, parent, QStringLiteral("无法打开帮助文件 help.html！"));
  }
}

QString ProgramSite() {
  return ui::SiteSetting(QStringLiteral("program/site"), QLatin1String(kProgramSite),
                         "program site");
}

void StartUpdater(const ui::Desktop& desktop, QWidget* parent, const QString& program_directory) {
#ifdef Q_OS_WIN
  const QString name = QStringLiteral("update.exe");
#else
  const QString name = QStringLiteral("update");
#endif
  const QFileInfo updater(QDir(program_directory), name);
  if (updater.isFile()) {
    if (!desktop.launcher.StartProgram(updater.absoluteFilePath())) {
      ui::ShowError(desktop.messages, parent, QStringLiteral("无法启动更新程序！"));
    }
    return;
  }
#ifdef Q_OS_WIN
  // Windows has no package manager to update the program: the new version comes from the site.
  desktop.messages.Ask(
      parent,
      QStringLiteral("没有找到更新程序 update.exe。\n请到 %1 下载新版本的青砚星盒。")
          .arg(ProgramSite()),
      ui::MessageButtons::kOk, QStringLiteral("更新程序"));
#else
  // Installed from a package: the package manager updates the program.
  if (!desktop.launcher.OpenUrl(QUrl(QStringLiteral("appstream://" QINGYAN_APP_ID)))) {
    desktop.messages.Ask(parent, QStringLiteral("请用系统的软件包管理器更新本程序。"),
                         ui::MessageButtons::kOk, QStringLiteral("更新程序"));
  }
#endif
}

}  // namespace qingyan
