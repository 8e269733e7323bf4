#include "ui/web_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

QT_BEGIN_NAMESPACE
// Exported by Qt GUI without a public declaration; Qt WebEngine's own set-up calls it too.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace qingyan::ui {
namespace {

QOpenGLContext* shareContext = nullptr;

void DeleteShareContext() {
  if (QOpenGLContext::globalShareContext() == shareContext) qt_gl_set_global_share_context(nullptr);
  delete shareContext;
  shareContext = nullptr;
}

// Qt WebEngine draws pages with OpenGL through the application-wide context that all others
// share, and expects one to exist. Qt::AA_ShareOpenGLContexts set before the QApplication
// would create it at start-up, loading the OpenGL driver before the menu shows; the program
// creates it here instead, just before Qt WebEngine is loaded, as Qt does for that attribute.
// Where OpenGL is missing the context stays invalid and Qt WebEngine draws in software.
void ShareOpenGLContexts() {
  if (QOpenGLContext::globalShareContext() != nullptr) return;
  shareContext = new QOpenGLContext;
  shareContext->setFormat(QSurfaceFormat::defaultFormat());
  shareContext->create();
  qt_gl_set_global_share_context(shareContext);
  qAddPostRoutine(DeleteShareContext);
}

}  // namespace

bool WebViewIsBuilt() {
  return QINGYAN_WEB_ENGINE != 0;
}

bool WebViewWouldEndTheProgram() {
#ifdef Q_OS_UNIX
  const bool sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
                          qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
                              .split(QLatin1Char(' '), Qt::SkipEmptyParts)
                              .contains(QLatin1String("--no-sandbox"));
  return geteuid() == 0 && !sandboxOff;
#else
  return false;
#endif
}

QString FindWebViewLibrary(const QString& program_directory) {
  const QDir directory(program_directory);
  const QString beside = directory.filePath(QStringLiteral(QINGYAN_WEB_VIEW_LIBRARY));
  const QString installed = QDir::cleanPath(directory.filePath(
      QStringLiteral(QINGYAN_INSTALLED_WEB_VIEW_DIR "/" QINGYAN_WEB_VIEW_LIBRARY)));
  return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

QString WebViewLibraryPath() {
  return FindWebViewLibrary(QCoreApplication::applicationDirPath());
}

WebViewPlugin* LoadWebViewPlugin(const QString& path, QString* error) {
  if (QFileInfo::exists(path)) ShareOpenGLContexts();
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
