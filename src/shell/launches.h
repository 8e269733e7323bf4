#pragma once

#include <QString>
#include <QStringList>

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// The folders that may hold the help page, in the order they are tried: the current folder,
// as the program has always looked; the install tree's data folder beside the program's
// (share/qingyan-xinghe), or on Windows the program's own folder, where the installer puts the
// page; and, for a program in its build tree, the source tree's data folder.
QStringList HelpFolders(const QString& program_directory);

// Opens help.html from the first of the folders that holds it, with the desktop's handler for
// HTML files; says so in the error box when none holds it or the desktop cannot open it.
void OpenHelp(const ui::Desktop& desktop, QWidget* parent, const QStringList& folders);

// The program's web site, where new versions are downloaded.
inline constexpr char kProgramSite[] = "https://qingyan-xinghe.example";

// The program's site in use: the setting program/site, read as ui::SiteSetting reads a site,
// else kProgramSite.
QString ProgramSite();

// Starts the updater that lies in the program's directory (update.exe on Windows, update
// elsewhere), detached and without arguments, and says so in the error box when it cannot be
// started. Without one there: on Windows, says where to download the new version (the
// program's site); elsewhere, as in every package install, opens the program's page in the
// desktop's software centre (appstream://<application id>), or else asks the user to update
// with the package manager.
void StartUpdater(const ui::Desktop& desktop, QWidget* parent, const QString& program_directory);

}  // namespace qingyan
