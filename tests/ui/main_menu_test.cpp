#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <tuple>

#include "test_desktop.h"
#include "ui/calculator_window.h"

using namespace qingyan::testing;
using qingyan::ui::MessageAnswer;

class MainMenuTest : public QObject {
  Q_OBJECT

 private:
  static QWidget* ShowMenu(TestDesktop& test) { return test.windows.ShowHome(); }

 private slots:
  void showsVersionPagesAndButtons() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    QCOMPARE(menu->windowTitle(), QStringLiteral("选择计算模式——青砚星盒"));
    QCOMPARE(Child<QLabel>(menu, "Label2")->text(), QStringLiteral("当前版本：v1.1.6"));
    auto* tabs = Child<QTabWidget>(menu, "SSTab1");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("数学"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("物理"));
    QCOMPARE(tabs->currentIndex(), 0);
    // two tabs, each a third of the strip, leave the right third to 帮助 and 答案下载
    QCOMPARE(tabs->tabBar()->tabRect(0).size(), QSize(174, 35));
    QCOMPARE(tabs->tabBar()->tabRect(1).right() + 1, 348);
    QVERIFY(Child(menu, "Command11")->geometry().left() >= 348);
    QCOMPARE(Child(menu, "Command10")->geometry().right() + 1, tabs->width());
    QVERIFY(!Child(menu, "Command12")->isVisibleTo(menu));
    QVERIFY(!Child(menu, "Command12")->isEnabled());
    QVERIFY(Child(menu, "Command4")->isEnabled());
    QVERIFY(!Child<QCheckBox>(menu, "Check1")->isChecked());
    QCOMPARE(Child<QPushButton>(menu, "Command4")->text(), QStringLiteral("密度 质量 体积"));
  }

  void calculatorOpensBesideTheMenuWhenCheck1IsClear() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "SSTab1")->setCurrentIndex(1);
    Click(menu, "Command4");
    QWidget* density = test.windows.Loaded("density");
    QVERIFY(density != nullptr && density->isVisible());
    QVERIFY(menu->isVisible());
    // a second press only brings the open window forward, with its contents
    Type(density, "densityEdit", "3");
    Click(menu, "Command4");
    QCOMPARE(test.windows.Loaded("density"), density);
    QCOMPARE(Child<QLineEdit>(density, "densityEdit")->text(), QStringLiteral("3"));
  }

  void check1HidesTheMenuUntilACalculatorCloses() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "SSTab1")->setCurrentIndex(1);
    Click(menu, "Command4");
    QVERIFY(menu->isVisible());
    Child<QCheckBox>(menu, "Check1")->setChecked(true);
    Click(menu, "Command5");
    QVERIFY(!menu->isVisible());
    test.windows.Loaded("motion")->close();
    QVERIFY(menu->isVisible());
    QVERIFY(test.windows.Loaded("density")->isVisible());
    QCOMPARE(test.windows.Loaded("mainfrm"), menu);  // hidden, not reloaded
    QVERIFY(Child<QCheckBox>(menu, "Check1")->isChecked());
  }

  void cancellingTheExitQuestionKeepsEverything() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    test.windows.Show("density");
    test.messages.answers.push_back(MessageAnswer::kCancel);
    QVERIFY(!menu->close());
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("你确定要退出吗？"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("退出"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOkCancel);
    QVERIFY(menu->isVisible());
    QVERIFY(test.windows.Loaded("density")->isVisible());
  }

  void confirmingExitWithACalculatorOpenClosesOnlyTheMenu() {
    TestDesktop test;
    QPointer<QWidget> menu = ShowMenu(test);
    Child<QCheckBox>(menu, "Check1")->setChecked(true);
    test.windows.Show("density");
    test.messages.answers.push_back(MessageAnswer::kOk);
    QVERIFY(menu->close());
    QTRY_VERIFY(menu.isNull());
    QVERIFY(test.windows.Loaded("density")->isVisible());

    test.windows.Loaded("density")->close();
    QWidget* reloaded = test.windows.Loaded("mainfrm");
    QVERIFY(reloaded != nullptr && reloaded->isVisible());
    QVERIFY(!Child<QCheckBox>(reloaded, "Check1")->isChecked());
    QCOMPARE(Child<QLabel>(reloaded, "Label2")->text(), QStringLiteral("当前版本：v1.1.6"));
  }

  void threeQuantityCalculatorsOpenFromTheirButtons() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    const std::tuple<int, const char*, const char*> buttons[] = {{0, "Command2", "pythagorean"},
                                                                 {1, "Command5", "motion"},
                                                                 {1, "Command6", "buoyancy"},
                                                                 {1, "Command7", "pressure"},
                                                                 {1, "Command8", "workPower"}};
    for (const auto& [page, button, kind] : buttons) {
      Child<QTabWidget>(menu, "SSTab1")->setCurrentIndex(page);
      QVERIFY2(Child(menu, button)->isEnabled(), button);
      Click(menu, button);
      QWidget* calculator = test.windows.Loaded(kind);
      QVERIFY2(calculator != nullptr && calculator->isVisible(), kind);
    }
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
