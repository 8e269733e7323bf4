/*
 * Checks the pressure window, which has one row of force, area and pressure boxes. The solve
 * button Command1 fills the blank box and writes its working to the read-only Text4, and Command2
 * resets the window. Each test starts from a fresh desktop and reads error prompts from
 * test.messages.
 */
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class PressureWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form7");
    QCOMPARE(window->windowTitle(), QStringLiteral("压强的计算——青砚星盒"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // the frame and the reset button reach past the 373 × 326 client area: the window grows
    QCOMPARE(window->size(), QSize(377, 329));
    QCOMPARE(ControlsCut(window), QStringList());
    QCOMPARE(TabOrder(window),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Text4", "Command2"}));
    QCOMPARE(AccessibleNames(window, {"Text1", "Text2", "Text3", "Text4"}),
             QStringList({"压力（N）", "受力面积（m^2）", "压强（pa）", "解题过程"}));
    QVERIFY(Child<QPlainTextEdit>(window, "Text4")->isReadOnly());
  }

  void solvesThePressure() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form7");
    Type(window, "Text1", "100");
    Type(window, "Text2", "0.2");
    Click(window, "Command1");
    // 100 N over 0.2 m^2 gives 100 ÷ 0.2 = 500 pa.
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("500"));
    QCOMPARE(Output(window, "Text4"), QStringLiteral("已知：s=0.2m^2,f=100N\n∵p=f/s\n∴p=500pa"));
    QVERIFY(test.messages.asked.empty());
  }

  void textThatIsNoNumberShowsItsPromptAndChangesNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form7");
    Type(window, "Text1", "100");
    Type(window, "Text3", "5OO");  // letters O for zeros
    // The text in Text3 is not a number, so the solve stops before any box is written: Text2 stays
    // blank and focus goes to the bad box.
    Click(window, "Command1");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入有效的数字！"));
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QString());
    QCOMPARE(Output(window, "Text4"), QString());
    QCOMPARE(window->focusWidget(), Child(window, "Text3"));
  }

  void resetEmptiesEveryBox() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form7");
    Type(window, "Text2", "0.2");
    Type(window, "Text3", "500");
    // Solving from area and pressure fills Text1 with 0.2 × 500 = 100, so all four boxes hold text
    // before the reset.
    Click(window, "Command1");
    QCOMPARE(FilledBoxes(window), QStringList({"Text1", "Text2", "Text3", "Text4"}));
    Click(window, "Command2");
    QCOMPARE(FilledBoxes(window), QStringList());
  }
};

QTEST_MAIN(PressureWindowTest)
#include "pressure_window_test.moc"
