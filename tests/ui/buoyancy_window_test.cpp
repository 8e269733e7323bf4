#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class BuoyancyWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form6");
    QCOMPARE(window->windowTitle(), QStringLiteral("浮力的计算——青砚星盒"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // the reset button reaches below the 363 × 349 client area: the window grows
    QCOMPARE(window->size(), QSize(363, 353));
    QCOMPARE(ControlsCut(window), QStringList());
    QCOMPARE(TabOrder(window),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Text4", "Command2"}));
    QCOMPARE(AccessibleNames(window, {"Text1", "Text2", "Text3", "Text4"}),
             QStringList({"排开体积（m^3）", "液体密度（kg/m^3）", "浮力（N）", "解题过程"}));
    QVERIFY(Child<QPlainTextEdit>(window, "Text4")->isReadOnly());
  }

  void solvesTheVolume() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form6");
    Type(window, "Text2", "1000");
    Type(window, "Text3", "5000");
    Click(window, "Command1");
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QStringLiteral("0.5"));
    QCOMPARE(Output(window, "Text4"),
             QStringLiteral("已知：p=1000kg/m^3,f=5000N\n∵v=f/g/p\n∴v=0.5m^3"));
    QVERIFY(test.messages.asked.empty());
  }

  void zeroDensityShowsItsPromptAndChangesNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form6");
    Type(window, "Text2", "0");
    Type(window, "Text3", "5000");
    Click(window, "Command1");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("除数不能为0！"));
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QCOMPARE(Output(window, "Text4"), QString());
    QCOMPARE(window->focusWidget(), Child(window, "Text2"));
  }

  void resetEmptiesEveryBox() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form6");
    Type(window, "Text1", "0.5");
    Type(window, "Text2", "1000");
    Click(window, "Command1");
    QCOMPARE(FilledBoxes(window), QStringList({"Text1", "Text2", "Text3", "Text4"}));
    Click(window, "Command2");
    QCOMPARE(FilledBoxes(window), QStringList());
  }
};

QTEST_MAIN(BuoyancyWindowTest)
#include "buoyancy_window_test.moc"
