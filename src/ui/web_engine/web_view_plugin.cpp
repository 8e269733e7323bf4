/*
 * Serves the web view plugin with Qt WebEngine: Navigate stores the failure page on the view as a
 * property before loading, and the handler CreateView connects reads it back when a load fails.
 * The connection's context is the view, so it ends when the view is destroyed.
 */
#include <QObject>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include "ui/web_view.h"

namespace qingyan::ui {

// Qt WebEngine's view behind the program's WebViewPlugin interface.
class WebEngineViewPlugin final : public QObject, public WebViewPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QINGYAN_WEB_VIEW_PLUGIN_IID)
  Q_INTERFACES(qingyan::ui::WebViewPlugin)

 public:
  QWidget* CreateView(QWidget* parent) override {
    auto* view = new QWebEngineView(parent);
    connect(view->page(), &QWebEnginePage::loadingChanged, view,
            [view](const QWebEngineLoadingInfo& loading) {
              if (loading.status() != QWebEngineLoadingInfo::LoadFailedStatus) return;
              const QString failurePage = view->property(kFailurePage).toString();
              // Passing the failed URL as the base URL lets relative links in the failure page
              // resolve against it; an empty property keeps the engine's own error page.
              if (!failurePage.isEmpty()) view->setHtml(failurePage, loading.url());
            });
    return view;
  }

  void Navigate(QWidget* view, const QUrl& url, const QString& failurePage) override {
    auto* webView = qobject_cast<QWebEngineView*>(view);
    if (webView == nullptr) return;
    webView->setProperty(kFailurePage, failurePage);
    webView->load(url);
  }

 private:
  // The view's property that holds the page shown when a load fails.
  static constexpr char kFailurePage[] = "qingyanFailurePage";
};

}  // namespace qingyan::ui

#include "web_view_plugin.moc"
