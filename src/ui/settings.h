#pragma once

#include <QSettings>
#include <QString>

namespace qingyan::ui {

// The user's settings of the program, kept across runs, in the platform's own store: a file
// under ~/.config on Linux, the registry (HKEY_CURRENT_USER) on Windows. What the user has not
// set is read from the system-wide settings.
QSettings ProgramSettings();

// The settings for every user of the machine, which an administrator writes:
// /etc/xdg/qingyan-xinghe/qingyan-xinghe.conf (the first folder of XDG_CONFIG_DIRS) on Linux,
// HKEY_LOCAL_MACHINE\Software\qingyan-xinghe on Windows.
QSettings SystemWideSettings();

// A web site from the setting key, without a trailing slash: the user's value, else the
// system-wide one (a school's administrator may point every student to its own site), else
// built_in. Only an https:// address without a user name or password counts; any other is
// ignored with a warning on standard error that names it as `what` and leaves the password
// out. A comma belongs to the address, whether or not the value is quoted.
QString SiteSetting(const QString& key, const QString& built_in, const char* what);

}  // namespace qingyan::ui
