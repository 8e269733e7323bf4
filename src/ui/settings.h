#pragma once

#include <QSettings>

namespace qingyan::ui {

// The user's settings of the program, kept across runs. What the user has not set is read from
// the system-wide settings.
QSettings ProgramSettings();

// The settings for every user of the machine, which an administrator writes:
// /etc/xdg/qingyan-xinghe/qingyan-xinghe.conf (the first folder of XDG_CONFIG_DIRS).
QSettings SystemWideSettings();

}  // namespace qingyan::ui
