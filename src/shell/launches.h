#pragma once

#include <QString>

#include "ui/desktop.h"

class QWidget;

namespace qingyan {

// Opens help.html from that directory with the desktop's handler for HTML files; says so in
// the error box when the page is missing or cannot be opened.
void OpenHelp(const ui::Desktop& desktop, QWidget* parent, const QString& directory);

// Starts the updater that lies in the program's directory, detached and without arguments;
// says so in the error box when it is missing or cannot be started.
void StartUpdater(const ui::Desktop& desktop, QWidget* parent, const QString& program_directory);

}  // namespace qingyan
