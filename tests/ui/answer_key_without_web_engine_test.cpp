// A build without the web engine (cmake -DQINGYAN_WEB_ENGINE=OFF, as on Windows): the
// answer-key window explains in the page's place that only the browser shows the page, and its
// browser button works.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "shell/answer_key_window.h"
#include "test_desktop.h"
#include "ui/web_view.h"

using namespace qingyan::testing;
using qingyan::AnswerKeyWindow;

namespace {

constexpr char kKind[] = "answerKey";

}  // namespace

class AnswerKeyWithoutWebEngineTest : public QObject {
  Q_OBJECT

 private slots:
  // The build makes no web view library that the program could find beside it.
  void noLibraryIsBuilt() {
    QVERIFY(!qingyan::ui::WebViewIsBuilt());
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(WEB_VIEW_LIBRARY));
    QVERIFY2(!QFile::exists(beside), qPrintable(beside));
  }

  // Opened from the menu, the window shows the browser's way in place of the page, and the
  // button opens the site's page in the browser.
  void menuOpensTheWindowWithTheBrowserAlone() {
    TestDesktop test;
    QWidget* menu = test.windows.ShowHome();
    Click(menu, "answerKeyButton");
    QPointer<QWidget> window = test.windows.Loaded(QLatin1String(kKind));
    QVERIFY(window != nullptr && window->isVisible());
    auto* message = Child<QLabel>(window, "answerPageMessage");
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("“用浏览器打开”")));
    // nothing to install on this build: no package command is offered
    QVERIFY(!message->text().contains(QStringLiteral("apt")));
    QVERIFY(!message->text().contains(QStringLiteral("安装")));

    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             (std::vector<QUrl>{QUrl(QStringLiteral("https://qingyan-xinghe.example/"
                                                    "101_Information.html"))}));
    QVERIFY(test.messages.asked.empty());
    window->close();
    QTRY_VERIFY(window.isNull());
  }

  // A file that a build with the web engine would load is not even tried: the message is
  // this build's, not the one for a library that failed to load.
  void aLibraryFileIsNotLoaded() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString library = folder.filePath(QStringLiteral(WEB_VIEW_LIBRARY));
    QFile file(library);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();

    TestDesktop test;
    test.windows.Add(QLatin1String(kKind), [&test, library] {
      return new AnswerKeyWindow(test.desktop, QStringLiteral("https://answers.school.example"),
                                 library);
    });
    QWidget* window = test.windows.ShowModal(QLatin1String(kKind));
    const QString text = Child<QLabel>(window, "answerPageMessage")->text();
    QVERIFY2(!text.contains(QStringLiteral("网页组件没有安装")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("“用浏览器打开”")));
    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             (std::vector<QUrl>{QUrl(QStringLiteral("https://answers.school.example/"
                                                    "101_Information.html"))}));
  }

  void browserThatCannotBeOpenedIsReported() {
    TestDesktop test;
    test.launcher.succeeds = false;
    QWidget* menu = test.windows.ShowHome();
    Click(menu, "answerKeyButton");
    QWidget* window = test.windows.Loaded(QLatin1String(kKind));
    QVERIFY(window != nullptr);
    Click(window, "openInBrowserButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("无法打开浏览器！"));
    QVERIFY(window->isVisible());
  }
};

QTEST_MAIN(AnswerKeyWithoutWebEngineTest)
#include "answer_key_without_web_engine_test.moc"
