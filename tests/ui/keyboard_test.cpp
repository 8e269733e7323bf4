// The keys of a desktop program: Enter on a focused menu button, F1 for help in every window,
// Ctrl+Q for the exit question.
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;
using qingyan::ui::MessageAnswer;

namespace {

QWidget* ShowActive(TestDesktop& test, const QString& kind) {
  QWidget* window = test.windows.Show(kind);
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) qFatal("%s did not become active", qPrintable(kind));
  return window;
}

QWidget* KeyTarget(QWidget* window) {
  return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir helpFolder_;
  QString initialFolder_;

 private slots:
  // The help page lies in the current folder, where the program looks first.
  void initTestCase() {
    QVERIFY(helpFolder_.isValid());
    QFile page(helpFolder_.filePath(QStringLiteral("help.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html></html>");
    initialFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(helpFolder_.path()));
  }
  void cleanupTestCase() { QDir::setCurrent(initialFolder_); }

  void f1OpensTheHelpInEveryWindow_data() {
    QTest::addColumn<QString>("kind");
    TestDesktop test;
    for (const QString& kind : test.windows.Kinds()) {
      // the answer-key window needs the web view: its own test covers it
      if (kind != QLatin1String("answerKey")) QTest::newRow(qPrintable(kind)) << kind;
    }
  }
  void f1OpensTheHelpInEveryWindow() {
    QFETCH(QString, kind);
    TestDesktop test;
    QWidget* window = ShowActive(test, kind);
    QTest::keyClick(KeyTarget(window), Qt::Key_F1);
    const QUrl help = QUrl::fromLocalFile(helpFolder_.filePath(QStringLiteral("help.html")));
    QCOMPARE(test.launcher.opened, std::vector<QUrl>{help});
    QVERIFY(test.messages.asked.empty());
    QVERIFY(window->isVisible());
  }

  void enterOnAFocusedMenuButtonOpensItsWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("kind");
    QTest::newRow("Return on density") << int(Qt::Key_Return) << "physicsPage"
                                       << "density";
    QTest::newRow("Enter on variance") << int(Qt::Key_Enter) << "mathPage"
                                       << "variance";
    QTest::newRow("Return on quadratic") << int(Qt::Key_Return) << "mathPage"
                                         << "quadratic";
  }
  void enterOnAFocusedMenuButtonOpensItsWindow() {
    QFETCH(int, key);
    QFETCH(QString, page);
    QFETCH(QString, kind);
    TestDesktop test;
    QWidget* menu = ShowActive(test, QStringLiteral("menu"));
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, qPrintable(page)));
    QWidget* button = Child(menu, qPrintable(kind + QStringLiteral("Button")));
    button->setFocus();
    QTest::keyClick(button, Qt::Key(key));
    QWidget* window = test.windows.Loaded(kind);
    QVERIFY(window != nullptr && window->isVisible());
  }

  void enterOnTheHelpButtonOpensTheHelp() {
    TestDesktop test;
    QWidget* menu = ShowActive(test, QStringLiteral("menu"));
    Child(menu, "helpButton")->setFocus();
    QTest::keyClick(Child(menu, "helpButton"), Qt::Key_Return);
    QCOMPARE(test.launcher.opened.size(), 1u);
  }

  void controlQAsksTheExitQuestion() {
    TestDesktop test;
    QWidget* menu = ShowActive(test, QStringLiteral("menu"));
    test.messages.answers.push_back(MessageAnswer::kCancel);
    QTest::keyClick(KeyTarget(menu), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("你确定要退出吗？"));
    QVERIFY(menu->isVisible());

    test.messages.answers.push_back(MessageAnswer::kOk);
    QTest::keyClick(KeyTarget(menu), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(test.windows.Loaded(QStringLiteral("menu")) == nullptr);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
