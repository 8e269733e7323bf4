#include "ui/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace qingyan::ui {

QString WebViewLibraryPath() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral(QINGYAN_WEB_VIEW_LIBRARY));
}

WebViewPlugin* LoadWebViewPlugin(const QString& path, QString* error) {
  // The loader may go out of scope: only unload() would unload the library, and Qt WebEngine
  // must stay mapped once it has started.
  QPluginLoader loader(path);
  auto* plugin = qobject_cast<WebViewPlugin*>(loader.instance());
  if (plugin == nullptr && error != nullptr) {
    *error = loader.errorString();
  }
  return plugin;
}

}  // namespace qingyan::ui
