#include "ui/settings.h"

namespace qingyan::ui {

QSettings ProgramSettings() {
  return {QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("qingyan-xinghe"),
          QStringLiteral("qingyan-xinghe")};
}

QSettings SystemWideSettings() {
  return {QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("qingyan-xinghe"),
          QStringLiteral("qingyan-xinghe")};
}

}  // namespace qingyan::ui
