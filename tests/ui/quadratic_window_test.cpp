/*
 * Checks the quadratic-equation window, where coefficients a, b and c go into Text1 to Text3 and
 * Command1 writes the working to the read-only Text4. The discriminant decides the form of the
 * working. Above zero it gives two roots, at zero one root without the discriminant line, and
 * below zero no solution. A zero a is refused with a prompt and leaves the earlier working in
 * place.
 */
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class QuadraticWindowTest : public QObject {
  Q_OBJECT

 private:
  // Opens a fresh window and fills the three coefficient boxes without solving, so each test
  // chooses how the solve is triggered.
  static QWidget* OpenWithCoefficients(TestDesktop& test, const QString& a, const QString& b,
                                       const QString& c) {
    QWidget* window = test.windows.Show("Form1");
    Type(window, "Text1", a);
    Type(window, "Text2", b);
    Type(window, "Text3", c);
    return window;
  }

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form1");
    QCOMPARE(window->windowTitle(), QStringLiteral("一元二次方程——青砚星盒"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // 复位 reaches past the 5490 × 4545 client area, so the window grows to hold it
    QCOMPARE(window->size(), QSize(369, 305));
    QCOMPARE(TabOrder(window),
             QStringList({"Text1", "Text2", "Text3", "Command1", "Text4", "Command2"}));
    QCOMPARE(Child(window, "Text1")->accessibleName(), QStringLiteral("二次项系数"));
    QCOMPARE(Child(window, "Text2")->accessibleName(), QStringLiteral("一次项系数"));
    QCOMPARE(Child(window, "Text3")->accessibleName(), QStringLiteral("常数项"));
    QCOMPARE(Child(window, "Text4")->accessibleName(), QStringLiteral("解题过程"));
    QVERIFY(Child<QPlainTextEdit>(window, "Text4")->isReadOnly());
    // Being the default button is what lets Enter in a coefficient box press Command1.
    QVERIFY(Child<QPushButton>(window, "Command1")->isDefault());
    QCOMPARE(Child(window, "Command1")->geometry(), QRect(288, 16, 65, 73));
  }

  void solvesTheWorkedExample() {
    TestDesktop test;
    QWidget* window = OpenWithCoefficients(test, "1", "-3", "2");
    Click(window, "Command1");
    // b² − 4ac = 9 − 8 = 1 > 0, giving x = (3 ± 1) ÷ 2, that is 2 or 1.
    QCOMPARE(Output(window, "Text4"), QStringLiteral("∵a=1,b=-3,c=2\n∴b^2-4ac>0\n∴解得：x=2或x=1"));
    // Solving leaves the typed coefficient text unchanged.
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QStringLiteral("-3"));
    QVERIFY(test.messages.asked.empty());
  }

  void enterSolvesFromAnyBoxButAnotherButton() {
    TestDesktop test;
    QWidget* window = OpenWithCoefficients(test, "1", "2", "1");
    QTest::keyClick(Child(window, "Text3"), Qt::Key_Return);
    // b² − 4ac = 4 − 4 = 0 gives a single root x = −2 ÷ 2 = −1, with no discriminant line.
    QCOMPARE(Output(window, "Text4"), QStringLiteral("∵a=1,b=2,c=1\n∴解得：x=-1"));

    Type(window, "Text2", "0");
    // The keypad Enter key solves as well; b² − 4ac = 0 − 4 = −4 < 0 gives no solution.
    QTest::keyClick(Child(window, "Text1"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Output(window, "Text4"), QStringLiteral("∵a=1,b=0,c=1\n∴b^2-4ac<0\n∴方程无解"));

    // on a focused button Enter presses that button: here 复位, which empties every box
    QWidget* reset = Child(window, "Command2");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Return);
    QCOMPARE(Output(window, "Text4"), QString());
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QVERIFY(test.messages.asked.empty());
  }

  void zeroQuadraticCoefficientIsRefusedAndChangesNothing() {
    TestDesktop test;
    QWidget* window = OpenWithCoefficients(test, "1", "2", "1");
    Click(window, "Command1");
    const QString solution = Output(window, "Text4");
    Type(window, "Text1", "0");
    Click(window, "Command1");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("二次项系数不能为0！"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    // The refused solve keeps the earlier working in Text4 untouched and moves focus to the a box.
    QCOMPARE(Output(window, "Text4"), solution);
    QCOMPARE(window->focusWidget(), Child(window, "Text1"));
  }
};

QTEST_MAIN(QuadraticWindowTest)
#include "quadratic_window_test.moc"
