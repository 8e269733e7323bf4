/*
 * Tests the density window "Form4": its fixed size, tab order, accessible names and the place of
 * the first box; solving density from mass and volume; the prompt and the focus when the volume is
 * zero; emptying every box on reset; and starting empty after a close. Each test uses its own
 * TestDesktop, whose messages.asked collects the prompts the window raises, so the tests can check
 * them without a dialog being shown.
 */
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class DensityWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form4");
    QCOMPARE(window->windowTitle(), QStringLiteral("密度 质量 体积——青砚星盒"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(TabOrder(window), QStringList({"Text1", "Text2", "Text3", "Command1", "Text4",
                                            "Command2"}));
    QCOMPARE(Child(window, "Text1")->accessibleName(), QStringLiteral("密度（kg/m^3）"));
    QCOMPARE(Child(window, "Text2")->accessibleName(), QStringLiteral("质量（kg）"));
    QCOMPARE(Child(window, "Text3")->accessibleName(), QStringLiteral("体积（m^3）"));
    QCOMPARE(Child(window, "Text4")->accessibleName(), QStringLiteral("解题过程"));
    QVERIFY(Child<QPlainTextEdit>(window, "Text4")->isReadOnly());
    QCOMPARE(Child(window, "Text1")->geometry(), QRect(8, 40, 81, 25));  // 120, 600 in the frame
  }

  void solvesTheWorkedExample() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form4");
    Type(window, "Text2", "10");
    Type(window, "Text3", "2");
    // Density = mass/volume = 10/2 = 5, written into Text1, with the three-line solution in Text4.
    Click(window, "Command1");
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QStringLiteral("5"));
    QCOMPARE(Output(window, "Text4"),
             QStringLiteral("已知：m=10kg,v=2m^3\n∵p=m/v\n∴p=5kg/m^3"));
    QVERIFY(test.messages.asked.empty());
  }

  void failureShowsItsPromptAndChangesNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form4");
    Type(window, "Text2", "10");
    // A volume of 0 makes the division fail: one prompt with an OK button and the title "出错了！",
    // and no box is written.
    Type(window, "Text3", "0");
    Click(window, "Command1");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("除数不能为0！"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOk);
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QString());
    QCOMPARE(Child<QLineEdit>(window, "Text2")->text(), QStringLiteral("10"));
    QCOMPARE(Output(window, "Text4"), QString());
    // the box at fault gets the focus with its text selected
    QCOMPARE(window->focusWidget(), Child(window, "Text3"));
    QCOMPARE(Child<QLineEdit>(window, "Text3")->selectedText(), QStringLiteral("0"));
  }

  void resetEmptiesEveryBox() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form4");
    Type(window, "Text1", "1000");
    Type(window, "Text2", "5");
    // Density 1000 and mass 5 are given; the test only needs some solution in Text4 before
    // Command2 empties it.
    Click(window, "Command1");
    QVERIFY(!Output(window, "Text4").isEmpty());
    Click(window, "Command2");
    for (const char* box : {"Text1", "Text2", "Text3"}) {
      QCOMPARE(Child<QLineEdit>(window, box)->text(), QString());
    }
    QCOMPARE(Output(window, "Text4"), QString());
  }

  void reopeningAfterCloseStartsEmpty() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form4");
    Type(window, "Text1", "7");
    window->close();
    // The window is unloaded only after the close has been processed, hence the retrying wait; the
    // reopened window shows none of the old text.
    QTRY_VERIFY(test.windows.Loaded("Form4") == nullptr);
    QWidget* reopened = test.windows.Show("Form4");
    QCOMPARE(Child<QLineEdit>(reopened, "Text1")->text(), QString());
  }
};

QTEST_MAIN(DensityWindowTest)
#include "density_window_test.moc"
