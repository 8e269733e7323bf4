#pragma once

#include <QString>
#include <QStringList>

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// The folders that may hold the help page, in the order they are tried: the current folder,
// as the program has always looked; the install tree's data folder beside the program's
// (share/qingyan-xinghe); and, for a program in its build tree, the source tree's data folder.
QStringList HelpFolders(const QString& program_directory);

// Opens help.html from the first of the folders that holds it, with the desktop's handler for
// HTML files; says so in the error box when none holds it or the desktop cannot open it.
void OpenHelp(const ui::Desktop& desktop, QWidget* parent, const QStringList& folders);

// Starts the updater that lies in the program's directory, detached and without arguments,
// and says so in the error box when it cannot be started. Without one there, as in every
// package install, opens the program's page in the desktop's software centre
// (appstream://<application id>), or else asks the user to update with the package manager.
void StartUpdater(const ui::Desktop& desktop, QWidget* parent, const QString& program_directory);

}  // namespace qingyan
