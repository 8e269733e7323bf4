/*
 * Checks the time-speed-distance window through the test desktop helpers: each test builds its own
 * desktop, opens the window, types into boxes and clicks buttons. It then reads back the box
 * texts, the solution area Text8 and the prompts recorded in test.messages. The two rows, hours
 * with km/h and seconds with m/s, have separate solve buttons but share Text8 for their working.
 * Command3 empties both rows.
 */
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class MotionWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form5");
    QCOMPARE(window->windowTitle(), QStringLiteral("时间 速度 路程——青砚星盒"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // the frame and the reset button reach past the 400 × 349 client area: the window grows
    QCOMPARE(window->size(), QSize(401, 353));
    QCOMPARE(ControlsCut(window), QStringList());
    QCOMPARE(TabOrder(window), QStringList({"Text1", "Text2", "Text3", "Command1", "Text4", "Text5",
                                            "Text6", "Command2", "Text8", "Command3"}));
    // the rows share their headings; the unit tells them apart
    QCOMPARE(
        AccessibleNames(window, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text8"}),
        QStringList({"时间（h）", "速度（km/h）", "路程（km）", "时间（s）", "速度（m/s）",
                     "路程（m）", "解题过程"}));
    QVERIFY(Child<QPlainTextEdit>(window, "Text8")->isReadOnly());
    QCOMPARE(Child(window, "Text4")->geometry(), QRect(16, 88, 73, 25));  // 240, 1320 in the frame
  }

  void eachRowSolvesIntoTheSharedOutput() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form5");
    Type(window, "Text1", "2");
    Type(window, "Text2", "60");
    Click(window, "Command1");
    // Text3 gets 2 × 60 = 120, and the working uses the units of the first row.
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("120"));
    QCOMPARE(Output(window, "Text8"), QStringLiteral("已知：t=2h,v=60km/h\n∵s=vt\n∴s=120km"));

    Type(window, "Text5", "4");
    Type(window, "Text6", "100");
    Click(window, "Command2");
    // Row two solves the time from the two boxes filled there: 100 ÷ 4 = 25.
    QCOMPARE(Child<QLineEdit>(window, "Text4")->text(), QStringLiteral("25"));
    QCOMPARE(Output(window, "Text8"), QStringLiteral("已知：s=100m,v=4m/s\n∵t=s/v\n∴t=25s"));
    // Solving row two replaces the shared output but leaves row one's answer in Text3.
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("120"));
    QVERIFY(test.messages.asked.empty());
  }

  void blankInputAsksForOneBlankAndFocusesIt() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form5");
    Type(window, "Text6", "100");
    Click(window, "Command2");
    // With only the distance given, two boxes of the row are blank, so a single prompt appears and
    // nothing is written to Text8.
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("只能有一个空值！"));
    QCOMPARE(window->focusWidget(), Child(window, "Text5"));
    QCOMPARE(Output(window, "Text8"), QString());
  }

  void resetEmptiesBothRowsAndTheOutput() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form5");
    Type(window, "Text1", "2");
    Type(window, "Text2", "60");
    Click(window, "Command1");
    Type(window, "Text4", "7");
    // Text4 counts as filled even though it was typed by hand, so the reset must clear typed boxes
    // as well as answers and output.
    QCOMPARE(FilledBoxes(window), QStringList({"Text1", "Text2", "Text3", "Text4", "Text8"}));
    Click(window, "Command3");
    QCOMPARE(FilledBoxes(window), QStringList());
  }
};

QTEST_MAIN(MotionWindowTest)
#include "motion_window_test.moc"
