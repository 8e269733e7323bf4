#pragma once

#include <QSettings>

namespace qingyan::ui {

// The user's settings of the program, kept across runs.
QSettings ProgramSettings();

}  // namespace qingyan::ui
