#include "ui/settings.h"

#include <QUrl>
#include <algorithm>
#include <optional>

namespace qingyan::ui {
namespace {

// The address as a site a path can be added to, or nothing when it is not https://.
std::optional<QString> SecureSite(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
      url.hasQuery() || url.hasFragment()) {
    return std::nullopt;
  }
  QString site = url.toString();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  return site;
}

// The address without the user name and password of its authority (what lies between "//" and
// the next "/", "?" or "#", up to its last "@"), so that a warning never shows a password.
QString WithoutUserInfo(const QString& address) {
  const qsizetype slashes = address.indexOf(QLatin1String("//"));
  if (slashes < 0) return address;
  const qsizetype authority = slashes + 2;
  qsizetype authorityEnd = address.size();
  for (const QLatin1Char delimiter : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
    const qsizetype found = address.indexOf(delimiter, authority);
    if (found >= 0) authorityEnd = std::min(authorityEnd, found);
  }
  const qsizetype at = address.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
  if (at < authority) return address;
  return address.left(authority) + address.mid(at + 1);
}

// The setting as written: an unquoted value with a comma comes back from QSettings as a list.
QString AddressIn(const QSettings& settings, const QString& key) {
  const QVariant value = settings.value(key);
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

}  // namespace

// The default format is the native one; tests point it at files of their own.
QSettings ProgramSettings() {
  return {QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("qingyan-xinghe"),
          QStringLiteral("qingyan-xinghe")};
}

QSettings SystemWideSettings() {
  return {QSettings::defaultFormat(), QSettings::SystemScope, QStringLiteral("qingyan-xinghe"),
          QStringLiteral("qingyan-xinghe")};
}

QString SiteSetting(const QString& key, const QString& built_in, const char* what) {
  QSettings user = ProgramSettings();
  user.setFallbacksEnabled(false);
  QSettings systemWide = SystemWideSettings();
  for (const QSettings* settings : {&user, &systemWide}) {
    if (!settings->contains(key)) continue;
    const QString address = AddressIn(*settings, key);
    const QString shown = WithoutUserInfo(address);
    // The browser's command line would show a password to every user of the machine.
    if (shown != address) {
      qWarning("%s: %s \"%s\" ignored: an address with a user name or password is not used",
               qUtf8Printable(settings->fileName()), what, qUtf8Printable(shown));
      continue;
    }
    if (std::optional<QString> site = SecureSite(address)) return *site;
    qWarning("%s: %s \"%s\" ignored: only https:// addresses are used",
             qUtf8Printable(settings->fileName()), what, qUtf8Printable(address));
  }
  return built_in;
}

}  // namespace qingyan::ui
