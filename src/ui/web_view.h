#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

class QWidget;

namespace qingyan::ui {

// The browser pane, supplied by a library of its own (web_engine/) so that Qt WebEngine, big
// and slow to map, is loaded when a window first shows a web page and never at start-up.
class WebViewPlugin {
 public:
  virtual ~WebViewPlugin() = default;
  // A new, blank web view as a child of parent.
  virtual QWidget* CreateView(QWidget* parent) = 0;
  // Loads the page into a view that CreateView made. Should a page of the view fail to load
  // (offline, unknown host, TLS error, an error from the server), the view shows failurePage,
  // an HTML page, in place of the engine's own error page.
  virtual void Navigate(QWidget* view, const QUrl& url, const QString& failurePage) = 0;
};

// Whether this build has the web view library at all: it is left out where Qt WebEngine is
// not available (cmake -DQINGYAN_WEB_ENGINE=OFF), as in the Windows build.
bool WebViewIsBuilt();

// Whether starting the web view would end the whole program: Qt WebEngine refuses to run as
// root with its sandbox on, and stops the process.
bool WebViewWouldEndTheProgram();

// Where the library lies for a program in that directory: beside it, as in the build tree,
// or else in the install tree's library folder, found by the relative path from bin to it.
// The path beside the program when neither holds the library, so that errors name a file.
QString FindWebViewLibrary(const QString& program_directory);

// FindWebViewLibrary for the running program's directory.
QString WebViewLibraryPath();

// Loads the library at that path on first use and returns its plugin; the library stays
// loaded for the life of the process. Null if it cannot be loaded, with the reason in *error.
WebViewPlugin* LoadWebViewPlugin(const QString& path, QString* error);

}  // namespace qingyan::ui

#define QINGYAN_WEB_VIEW_PLUGIN_IID "cn.qingyan.xinghe.WebViewPlugin/2.0"
Q_DECLARE_INTERFACE(qingyan::ui::WebViewPlugin, QINGYAN_WEB_VIEW_PLUGIN_IID)
