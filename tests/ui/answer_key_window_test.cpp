#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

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
    auto* message = Child<QLabel>(window, "answerPageMessage");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("无法显示答案页")));
    // how to get the library, in a form that can be copied into a terminal
    QVERIFY(
        message->text().contains(QStringLiteral(" sudo apt install qingyan-xinghe-answerkey ")));
    QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
    // the browser button still works
    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             (std::vector<QUrl>{QUrl(server_.site() + "/101_Information.html")}));
    QVERIFY(server_.requested.isEmpty());
  }

  // Qt WebEngine would end the whole program as root with its sandbox on: the window does not
  // start it, says why in the page's place and keeps the browser button.
  void asRootWithTheSandboxOnTheViewIsNotStarted() {
    if (geteuid() != 0) QSKIP("needs to run as root");
    const QByteArray sandboxSetting = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandboxSetting);
    QCOMPARE(WebView(window), nullptr);
    auto* message = Child<QLabel>(window, "answerPageMessage");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("root")));
    QVERIFY(message->text().contains(QStringLiteral("“用浏览器打开”")));
    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             (std::vector<QUrl>{QUrl(server_.site() + "/101_Information.html")}));
    QVERIFY(server_.requested.isEmpty());
  }

  void webViewWouldEndTheProgramOnlyAsRootWithTheSandboxOn_data() {
    QTest::addColumn<QByteArray>("disableSandbox");  // null: not set
    QTest::addColumn<QByteArray>("chromiumFlags");
    QTest::addColumn<bool>("sandboxOn");
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << true;
    QTest::newRow("sandbox disabled") << QByteArray("1") << QByteArray() << false;
    QTest::newRow("disabled by any value") << QByteArray("0") << QByteArray() << false;
    QTest::newRow("--no-sandbox flag")
        << QByteArray() << QByteArray("--disable-gpu --no-sandbox") << false;
    QTest::newRow("other flags") << QByteArray() << QByteArray("--disable-gpu") << true;
  }
  void webViewWouldEndTheProgramOnlyAsRootWithTheSandboxOn() {
    QFETCH(QByteArray, disableSandbox);
    QFETCH(QByteArray, chromiumFlags);
    QFETCH(bool, sandboxOn);
    const QByteArray sandboxSetting = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray flagsSetting = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const auto set = [](const char* name, const QByteArray& value) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    };
    set("QTWEBENGINE_DISABLE_SANDBOX", disableSandbox);
    set("QTWEBENGINE_CHROMIUM_FLAGS", chromiumFlags);
    const bool wouldEnd = qingyan::ui::WebViewWouldEndTheProgram();
    set("QTWEBENGINE_DISABLE_SANDBOX", sandboxSetting);
    set("QTWEBENGINE_CHROMIUM_FLAGS", flagsSetting);
    QCOMPARE(wouldEnd, geteuid() == 0 && sandboxOn);
  }

  // A page that cannot be loaded gives a Chinese page with a link that tries again.
  void pageThatCannotBeLoadedOffersARetry() {
    const quint16 port = LocalPageServer::ClosedPort();
    const QString site = QStringLiteral("http://127.0.0.1:%1").arg(port);
    TestDesktop test;
    test.windows.Add(QLatin1String(kKind), [&test, site] {
      return new AnswerKeyWindow(test.desktop, site, qingyan::ui::WebViewLibraryPath());
    });
    auto* view =
        qobject_cast<QWebEngineView*>(WebView(test.windows.ShowModal(QLatin1String(kKind))));
    QVERIFY(view != nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QStringLiteral("无法打开答案页"), 30000);

    LocalPageServer site_back(port);
    view->page()->runJavaScript(QStringLiteral("document.getElementById('retry').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(view->title(), QString::fromUtf8(LocalPageServer::kPageTitle), 30000);
    QCOMPARE(view->url(), QUrl(site + "/101_information.html"));
    QVERIFY(site_back.requested.contains(QStringLiteral("/101_information.html")));
  }

  void f1OpensTheHelp() {
    TestDesktop test;
    QWidget* window = ShowOverLocalSite(test);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window, Qt::Key_F1);
    QCOMPARE(test.launcher.opened.size(), 1u);
    QVERIFY(test.launcher.opened[0].toLocalFile().endsWith(QLatin1String("/help.html")));
  }
};

QTEST_MAIN(AnswerKeyWindowTest)

#include "answer_key_window_test.moc"
