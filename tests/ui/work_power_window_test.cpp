/*
 * Drives the work-and-power calculator window "Form8" through the shared test desktop: its fixed
 * layout, tab order and screen-reader names, the two formula buttons, how the power button behaves
 * when blanks are left, and the reset button. Each test builds its own TestDesktop, so windows and
 * settings never carry over from one test to the next.
 */
#include <QLineEdit>
#include <QTest>

#include "test_desktop.h"

using namespace qingyan::testing;

class WorkPowerWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form8");
    QCOMPARE(window->windowTitle(), QStringLiteral("功的计算——青砚星盒"));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // the reset button reaches past the 402 × 324 client area: the window grows
    QCOMPARE(window->size(), QSize(409, 329));
    QCOMPARE(ControlsCut(window), QStringList());
    QCOMPARE(TabOrder(window), QStringList({"Text1", "Text2", "Text3", "Command1", "Command2",
                                            "Text4", "Text5", "Text6", "clean"}));
    QCOMPARE(
        AccessibleNames(window, {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}),
        QStringList({"作用力（N）", "距离（m）", "功（j）", "时间（s）", "功率（w）", "解题过程"}));
    QVERIFY(Child<QPlainTextEdit>(window, "Text6")->isReadOnly());
    QCOMPARE(Child<QPushButton>(window, "clean")->text(), QStringLiteral("复位"));
  }

  void eachButtonSolvesItsFormula() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form8");
    // Worked case: 10 N over 5 m gives 10 × 5 = 50 j in Text3, which the power button then divides
    // by the 4 s in Text4: 50 / 4 = 12.5 w.
    Type(window, "Text1", "10");
    Type(window, "Text2", "5");
    Click(window, "Command1");
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("50"));
    QCOMPARE(Output(window, "Text6"), QStringLiteral("已知：s=5m,f=10N\n∵w=fs\n∴w=50j"));

    Type(window, "Text4", "4");
    Click(window, "Command2");
    QCOMPARE(Child<QLineEdit>(window, "Text5")->text(), QStringLiteral("12.5"));
    QCOMPARE(Output(window, "Text6"), QStringLiteral("已知：w=50j,t=4s\n∵p=w/t\n∴p=12.5w"));
    // No box was asked, so neither press hit a validation message.
    QVERIFY(test.messages.asked.empty());
  }

  // With time blank, the power press solves for the work from force and distance (10 × 5 = 50) and
  // leaves the time box empty.
  void computePowerWithoutTimeFindsTheWorkFromForceAndDistance() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form8");
    Type(window, "Text1", "10");
    Type(window, "Text2", "5");
    Type(window, "Text5", "20");
    Click(window, "Command2");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Child<QLineEdit>(window, "Text3")->text(), QStringLiteral("50"));
    QCOMPARE(Child<QLineEdit>(window, "Text4")->text(), QString());
    QCOMPARE(Output(window, "Text6"), QStringLiteral("已知：s=5m,f=10N\n∵w=fs\n∴w=50j"));
  }

  // With force, distance, time and power all blank, more than one value is missing, so one message
  // appears, focus goes to Text5 and nothing is written to the output.
  void computePowerWithOnlyTheWorkAsksForOneBlank() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form8");
    Type(window, "Text3", "100");
    Click(window, "Command2");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("只能有一个空值！"));
    QCOMPARE(window->focusWidget(), Child(window, "Text5"));
    QCOMPARE(Output(window, "Text6"), QString());
  }

  void cleanEmptiesEveryBox() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form8");
    Type(window, "Text1", "10");
    Type(window, "Text2", "5");
    Type(window, "Text4", "4");
    Click(window, "Command1");
    Click(window, "Command2");
    // All six boxes, the read-only output included, are filled first, so the reset is shown to
    // clear results as well as inputs.
    QCOMPARE(FilledBoxes(window),
             QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"}));
    Click(window, "clean");
    QCOMPARE(FilledBoxes(window), QStringList());
  }
};

QTEST_MAIN(WorkPowerWindowTest)
#include "work_power_window_test.moc"
