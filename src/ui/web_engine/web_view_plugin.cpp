#include <QObject>
#include <QWebEngineView>

#include "ui/web_view.h"

namespace qingyan::ui {

// Qt WebEngine's view behind the program's WebViewPlugin interface.
class WebEngineViewPlugin final : public QObject, public WebViewPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QINGYAN_WEB_VIEW_PLUGIN_IID)
  Q_INTERFACES(qingyan::ui::WebViewPlugin)

 public:
  QWidget* CreateView(QWidget* parent) override { return new QWebEngineView(parent); }

  void Navigate(QWidget* view, const QUrl& url) override {
    if (auto* web_view = qobject_cast<QWebEngineView*>(view)) web_view->load(url);
  }
};

}  // namespace qingyan::ui

#include "web_view_plugin.moc"
