#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include "local_page_server.h"
#include "shell/answer_key_window.h"
#include "test_desktop.h"
#include "ui/web_view.h"

using namespace qingyan::testing;
using qingyan::AnswerKeyWindow;

namespace {

constexpr char kKind[] = "answerKey";

// The web view inside the window, or null when the library was not loaded.
QWidget* WebView(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->inherits("QWebEngineView")) return child;
  }
  return nullptr;
}

}  // namespace

class AnswerKeyWindowTest : public QObject {
  Q_OBJECT

 private:
  // Points the answer-key window at the local site and at the given web view library.
  void UseLocalSite(TestDesktop& test, const QString& library = qingyan::ui::WebViewLibraryPath()) {
    test.windows.Add(QLatin1String(kKind), [&test, site = server_.site(), library] {
      return new AnswerKeyWindow(test.desktop, site, library);
    });
  }

  QWidget* ShowOverLocalSite(TestDesktop& test,
                             const QString& library = qingyan::ui::WebViewLibraryPath()) {
    UseLocalSite(test, library);
    return test.windows.ShowModal(QLatin1String(kKind));
  }

  LocalPageServer server_;

 private slots:
  void init() { server_.requested.clear(); }

  void menuOpensItModalAndClosingItReturnsToTheMenu() {
    TestDesktop test;
    UseLocalSite(test);
    QWidget* menu = test.windows.ShowHome();
    Click(menu, "answerKeyButton");
    QPointer<QWidget> window = test.windows.Loaded(QLatin1String(kKind));
    QVERIFY(window != nullptr && window->isVisible());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(window->windowTitle(), QStringLiteral("答案下载——青砚星盒"));
    QVERIFY(menu->isVisible());

    window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(menu->isVisible());
    QCOMPARE(test.windows.Loaded(QLatin1String(kKind)), nullptr);
  }

  void webViewFillsTheWindowUnderTheButton() {
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test);
    QWidget* view = WebView(window);
    QVERIFY(view != nullptr);
    QCOMPARE(window->size(), QSize(625, 409));
    QCOMPARE(view->mapTo(window, QPoint(0, 0)), QPoint(0, 0));
    QCOMPARE(view->size(), QSize(625, 409));
    auto* button = Child<QPushButton>(window, "openInBrowserButton");
    QCOMPARE(button->text(), QStringLiteral("用浏览器打开"));
    QCOMPARE(button->geometry(), QRect(512, 384, 113, 25));
    QCOMPARE(window->childAt(button->geometry().center()), button);
    QVERIFY(view->isAncestorOf(window->focusWidget()) || window->focusWidget() == view);
  }

  void loadsTheLowerCasePageOfTheSite() {
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test);
    QWidget* view = WebView(window);
    QVERIFY(view != nullptr);
    QSignalSpy loaded(view, SIGNAL(loadFinished(bool)));
    QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 1, 30000);
    QCOMPARE(loaded.at(0).at(0).toBool(), true);
    QCOMPARE(view->property("title").toString(), QString::fromUtf8(LocalPageServer::kPageTitle));
    QCOMPARE(view->property("url").toUrl(), QUrl(server_.site() + "/101_information.html"));
    QVERIFY(server_.requested.contains(QStringLiteral("/101_information.html")));
    QVERIFY(!server_.requested.contains(QStringLiteral("/101_Information.html")));
  }

  void eachPressOpensTheUpperCasePageInTheBrowser() {
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test);
    Click(window, "openInBrowserButton");
    Click(window, "openInBrowserButton");
    const QUrl page(server_.site() + "/101_Information.html");
    QCOMPARE(test.launcher.opened, (std::vector<QUrl>{page, page}));
    QVERIFY(test.messages.asked.empty());
  }

  void browserThatCannotBeOpenedIsReported() {
    TestDesktop test;
    test.launcher.succeeds = false;
    QWidget* window = ShowOverLocalSite(test);
    Click(window, "openInBrowserButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("无法打开浏览器！"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    QVERIFY(window->isVisible());
  }

  void missingLibraryIsExplainedInPlaceOfThePage() {
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test, QStringLiteral("/nonexistent/libqingyan_webview.so"));
    QCOMPARE(WebView(window), nullptr);
    auto* message = Child<QLabel>(window, "answerPageMissing");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("无法显示答案页")));
    // the browser button still works
    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             (std::vector<QUrl>{QUrl(server_.site() + "/101_Information.html")}));
    QVERIFY(server_.requested.isEmpty());
  }
};

QTEST_MAIN(AnswerKeyWindowTest)

#include "answer_key_window_test.moc"
