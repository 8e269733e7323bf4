/*
 * Checks the right-triangle window. Given two of the legs ac and bc and the hypotenuse ab, it
 * fills in the third and writes a two-line working to Text4. The tests cover the layout, solving
 * for the hypotenuse, solving for a leg, and the refusal when the hypotenuse is not the longest
 * side.
 */
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class PythagoreanWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form2");
    QCOMPARE(window->windowTitle(), QStringLiteral("勾股定理——青燕星盒"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // the reset button reaches past the 335 × 316 client area: the window grows
    QCOMPARE(window->size(), QSize(337, 321));
    QCOMPARE(ControlsCut(window), QStringList());
    // The controls sit directly on the window, with no group box around them.
    QVERIFY(window->findChildren<QGroupBox*>().isEmpty());
    QCOMPARE(TabOrder(window),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Text4", "Command2"}));
    // sides have no unit: the heading alone names the box
    QCOMPARE(AccessibleNames(window, {"Text1", "Text2", "Text3", "Text4"}),
             QStringList({"直角边ac", "直角边bc", "斜边ab", "解题过程"}));
    QVERIFY(Child<QPlainTextEdit>(window, "Text4")->isReadOnly());
  }

  void solvesTheHypotenuseAndALeg() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form2");
    Type(window, "Text1", "1");
    Type(window, "Text2", "1");
    Click(window, "Command1");
    // √(1² + 1²) = √2, shown here to 13 decimal places.
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("1.4142135623731"));
    QCOMPARE(Output(window, "Text4"), QStringLiteral("∵∠c=90°\n∴ab=1.4142135623731"));

    // Resetting first empties every box, so only bc and ab are given to the next solve.
    Click(window, "Command2");
    QCOMPARE(FilledBoxes(window), QStringList());
    Type(window, "Text2", "3");
    Type(window, "Text3", "5");
    Click(window, "Command1");
    // ac = √(5² − 3²) = √16 = 4.
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QStringLiteral("4"));
    QCOMPARE(Output(window, "Text4"), QStringLiteral("∵∠c=90°\n∴ac=4"));
    QVERIFY(test.messages.asked.empty());
  }

  void hypotenuseShorterThanTheLegIsRefused() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form2");
    Type(window, "Text2", "5");
    Type(window, "Text3", "3");
    Click(window, "Command1");
    // ab = 3 is shorter than bc = 5, so one titled prompt appears, ac and the output stay blank,
    // and focus moves to the hypotenuse box.
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("斜边必须大于直角边！"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QCOMPARE(Output(window, "Text4"), QString());
    QCOMPARE(window->focusWidget(), Child(window, "Text3"));
  }
};

QTEST_MAIN(PythagoreanWindowTest)
#include "pythagorean_window_test.moc"
