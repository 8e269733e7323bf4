// The maths windows built from their boxes (二元一次方程组, 圆, 一次函数, 解直角三角形),
// through their real
// widgets: the layout and names a screen reader reads, a solve with its worked solution, exact line
// and figure, and a refusal that changes nothing.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "shell/main_menu.h"
#include "test_desktop.h"
#include "ui/settings.h"

using namespace qingyan::testing;

namespace {

using Typed = QList<QPair<QString, QString>>;

// Object names of the six boxes in the order a₁ b₁ c₁ a₂ b₂ c₂. The function-local static is built
// once, on the first call, and handed out by reference, so System and the tab-order check read the
// same list. Its order is the order in which System pairs numbers with boxes.
const QStringList& SystemBoxes() {
  static const QStringList boxes{"xCoefficient1Edit", "yCoefficient1Edit", "constant1Edit",
                                 "xCoefficient2Edit", "yCoefficient2Edit", "constant2Edit"};
  return boxes;
}

// The six numbers of a system, a₁ b₁ c₁ a₂ b₂ c₂.
Typed System(const QStringList& numbers) {
  // The i-th number goes to the i-th box: {"1", "1", "5", "2", "-1", "1"} puts 1 in
  // xCoefficient1Edit and 1 in constant2Edit. An empty string pairs a box with empty text, which
  // is how the blank-box row leaves yCoefficient2Edit blank.
  Typed typed;
  for (qsizetype i = 0; i < numbers.size(); ++i) typed.append({SystemBoxes()[i], numbers[i]});
  return typed;
}

// Types each pair in the list's order. qPrintable's pointer lives only until the end of the full
// expression, which is long enough because Type takes it within that call.
void TypeAll(QWidget* window, const Typed& typed) {
  for (const auto& [box, text] : typed) Type(window, qPrintable(box), text);
}

// The box's text as it stands now, read after a compute to show that the window left what was
// typed.
QString BoxText(QWidget* window, const QString& box) {
  return Child<QLineEdit>(window, qPrintable(box))->text();
}

// The text a screen reader finds under the accessible name 精确值.
QString ExactLine(QWidget* window) {
  // Walks every descendant widget and asks Qt's accessibility layer for its interface. It returns
  // the Description of the first visible widget whose Name is 精确值, so a hidden widget with that
  // name is passed over. With no match it returns an empty string, and a comparison then fails
  // instead of crashing.
  for (auto* widget : window->findChildren<QWidget*>()) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    if (reader != nullptr && reader->text(QAccessible::Name) == QStringLiteral("精确值") &&
        widget->isVisible()) {
      return reader->text(QAccessible::Description);
    }
  }
  return {};
}

// The figure's text account, read from the accessible description of the child named figureView.
QString FigureDescription(QWidget* window) {
  return Child(window, "figureView")->accessibleDescription();
}

}  // namespace

// Each private slot is a QtTest case. Each *_data slot supplies the rows for the slot of the same
// name without the suffix, and that slot reads them back with QFETCH.
class MathsWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before every test function and before every data row, so each case starts
  // from fresh temporary settings. UseTemporarySettings comes first, so the value below is written
  // into them. Turning calculators/panelShown on keeps the panel, with its 精确值 line, visible for
  // ExactLine.
  void init() {
    UseTemporarySettings();
    // A local QSettings object; it writes its value out no later than its destruction at the end
    // of init.
    QSettings settings = qingyan::ui::ProgramSettings();
    settings.setValue(QStringLiteral("calculators/panelShown"), true);
  }

  // The title, then the first nine tab stops: the six boxes followed by compute, solution and
  // reset. SystemBoxes() plus three names makes the nine that mid(0, 9) takes. ControlsCut
  // returning an empty list is the check this test uses on the window's controls.
  void systemWindowIsLaidOutFromItsBoxes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearSystem"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("二元一次方程组——青砚星盒"));
    QCOMPARE(TabOrder(window).mid(0, 9),
             (SystemBoxes() + QStringList{"computeButton", "solutionText", "resetButton"}));
    // a coefficient has no unit: its name alone, no empty parentheses
    QCOMPARE(AccessibleNames(window, {"xCoefficient1Edit", "constant2Edit", "solutionText"}),
             (QStringList{"方程①x的系数", "方程②常数项", "解题过程"}));
    QCOMPARE(Child<QLabel>(window, "yCoefficient2Label")->text(),
             QStringLiteral("方程②y的系数 b₂"));
    QCOMPARE(ControlsCut(window), QStringList());
  }

  // The menu's 数学 page holds its button after the designed ones.
  void systemButtonStandsOnTheMathsPage() {
    // Show("menu") gives the home window. The button's parent must be mathPage, the 数学 tab page.
    TestDesktop test;
    QWidget* menu = test.windows.Show(QStringLiteral("menu"));
    auto* button = Child<QPushButton>(menu, "linearSystemButton");
    QCOMPARE(button->text(), QStringLiteral("二元一次方程组"));
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("mathPage"));
    // With no position given, the click lands at the button's centre.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(test.windows.Loaded(QStringLiteral("linearSystem"))->isVisible());
  }

  // Worked rows. In the first, adding x+y=5 and 2x-y=1 gives 3x=6, so x=2 and then y=3. In the
  // second, ② times 4 is 4x-4y=0, and adding it to 2x+4y=3 gives 6x=3, so x=1/2; then 1+4y=3 gives
  // y=1/2. In the third, ② is ① doubled, so ①×2-② leaves 0=0 and there are infinitely many
  // solutions.
  void systemSolves_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("exactLine");
    QTest::addColumn<QString>("figure");
    QTest::newRow("x+y=5, 2x-y=1")
        << QStringList{"1", "1", "5", "2", "-1", "1"}
        << "①+②得3x=6\n解得x=2\n把x=2代入①得2+y=5\n解得y=3\n所以原方程组的解是\nx=2\ny=3"
        << "精确值：x=2，y=3"
        << "直线①x+y=5与直线②2x-y=1相交于(2,3)";
    QTest::newRow("2x+4y=3, x-y=0")
        << QStringList{"2", "4", "3", "1", "-1", "0"}
        << "①+②×4得6x=3\n解得x=1/2\n把x=1/2代入①得1+4y=3\n解得y=1/2\n所以原方程组的解是\n"
           "x=1/2\ny=1/2"
        << "精确值：x=1/2，y=1/2"
        << "直线①2x+4y=3与直线②x-y=0相交于(1/2,1/2)";
    QTest::newRow("the same line") << QStringList{"2", "3", "7", "4", "6", "14"}
                                   << "①×2-②得0=0\n这个等式恒成立，所以原方程组有无数个解"
                                   << "精确值：方程组有无数个解"
                                   << "直线①2x+3y=7与直线②4x+6y=14没有唯一的交点";
  }

  // The numbers are typed, and Enter in the last box computes. The test then checks the worked
  // solution, the exact line and the figure, and finally that every box still holds exactly what
  // was typed.
  void systemSolves() {
    QFETCH(QStringList, numbers);
    QFETCH(QString, solution);
    QFETCH(QString, exactLine);
    QFETCH(QString, figure);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearSystem"));
    const Typed typed = System(numbers);
    TypeAll(window, typed);
    // Enter in a box computes, as the button does
    QTest::keyClick(Child(window, "constant2Edit"), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
    QCOMPARE(ExactLine(window), exactLine);
    QCOMPARE(FigureDescription(window), figure);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
  }

  // The first row gives ① no unknown, because both of its coefficients are 0. The second row
  // leaves b₂ blank. The culprit column names the box that should hold the focus after the error.
  void systemRefuses_data() {
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("culprit");
    QTest::newRow("no unknown in ①")
        << QStringList{"0", "0", "3", "1", "1", "2"} << "方程①中x和y的系数不能都为0！"
        << "xCoefficient1Edit";
    QTest::newRow("a blank box") << QStringList{"1", "1", "5", "2", "", "1"}
                                 << "请输入方程组的各项系数和常数项！若没有则填入0"
                                 << "yCoefficient2Edit";
  }

  // The error box, the focus on the box at fault, and every box as it was, the solution too.
  void systemRefuses() {
    // Solves a valid system first, so that a solution and an exact line are on screen. The bad
    // numbers are then typed over all six boxes and computed.
    QFETCH(QStringList, numbers);
    QFETCH(QString, prompt);
    QFETCH(QString, culprit);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearSystem"));
    TypeAll(window, System({"1", "1", "5", "2", "-1", "1"}));
    Click(window, "computeButton");
    const QString solved = Output(window, "solutionText");
    const QString exact = ExactLine(window);
    TypeAll(window, System(numbers));
    Click(window, "computeButton");
    // Exactly one message, so the earlier valid solve raised none. 1U is unsigned, to match the
    // size type.
    QCOMPARE(test.messages.asked.size(), 1U);
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    // The earlier solve's outputs survive the refusal unchanged.
    QCOMPARE(Output(window, "solutionText"), solved);
    QCOMPARE(ExactLine(window), exact);
    const Typed typed = System(numbers);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
    QCOMPARE(window->focusWidget(), Child(window, qPrintable(culprit)));
  }
  // Seven tab stops: the five boxes, then the π取3.14 check and compute. The check's accessible
  // name matches its visible text.
  void circleWindowIsLaidOutFromItsBoxes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("circle"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("圆——青砚星盒"));
    QCOMPARE(
        TabOrder(window).mid(0, 7),
        (QStringList{"circleRadiusEdit", "circleDiameterEdit", "circumferenceEdit",
                     "circleAreaEdit", "centralAngleEdit", "piAsDecimalCheck", "computeButton"}));
    QCOMPARE(AccessibleNames(window, {"circleRadiusEdit", "centralAngleEdit", "piAsDecimalCheck"}),
             (QStringList{"半径", "圆心角（°）", "π取3.14"}));
    QCOMPARE(Child<QCheckBox>(window, "piAsDecimalCheck")->text(), QStringLiteral("π取3.14"));
    QCOMPARE(ControlsCut(window), QStringList());
  }

  // r=3 gives d=6, C=6π and S=9π. With π取3.14, C=2×3.14×3=18.84 and S=3.14×9=28.26. From S=9π,
  // r=√(9π/π)=3; with n=120 the arc is l=120π×3/180=2π and the sector is 120π×9/360=3π.
  void circleSolves_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("schoolPi");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("exactLine");
    QTest::newRow("r=3") << Typed{{"circleRadiusEdit", "3"}} << false
                         << "已知：r=3\n∵d=2r，C=2πr，S=πr²\n∴d=2×3=6\n"
                            "∴C=2π×3=6π≈18.8495559215388\n∴S=π×3²=9π≈28.2743338823081"
                         << "精确值：d=6，C=6π，S=9π";
    QTest::newRow("r=3, π取3.14")
        << Typed{{"circleRadiusEdit", "3"}} << true
        << "已知：r=3，π取3.14\n∵d=2r，C=2πr，S=πr²\n∴d=2×3=6\n∴C=2×3.14×3=18.84\n"
           "∴S=3.14×3²=28.26"
        << "精确值：d=6，C=18.84，S=28.26";
    // 9π typed through an input method
    QTest::newRow("S=9π, n=120")
        << Typed{{"circleAreaEdit", "9π"}, {"centralAngleEdit", "120"}} << false
        << "已知：S=9π，n=120°\n∵r=√(S/π)\n∴r=√(9π/π)=3\n"
           "∵d=2r，C=2πr，l=nπr/180，S扇=nπr²/360\n∴d=2×3=6\n∴C=2π×3=6π≈18.8495559215388\n"
           "∴l=120π×3/180=2π≈6.28318530717959\n∴S扇=120π×3²/360=3π≈9.42477796076938"
        << "精确值：r=3，d=6，C=6π，l=2π，S扇=3π";
  }

  // The boxes keep what was typed; the solution, the panel's exact line and the figure show
  // the answers.
  void circleSolves() {
    // The check is set after typing and before compute, so the solve follows the row's schoolPi.
    // The figure is checked only by the opening of its description.
    QFETCH(Typed, typed);
    QFETCH(bool, schoolPi);
    QFETCH(QString, solution);
    QFETCH(QString, exactLine);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("circle"));
    TypeAll(window, typed);
    Child<QCheckBox>(window, "piAsDecimalCheck")->setChecked(schoolPi);
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
    QCOMPARE(ExactLine(window), exactLine);
    QVERIFY2(FigureDescription(window).startsWith(QStringLiteral("圆O，半径r=")),
             qPrintable(FigureDescription(window)));
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
  }

  // π取3.14 is remembered for the next window, and 复位 leaves it as it is.
  void schoolPiIsRemembered() {
    // The check is toggled with Space, as from the keyboard. After 复位 it stays checked.
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("circle"));
    auto* check = Child<QCheckBox>(window, "piAsDecimalCheck");
    QVERIFY(!check->isChecked());
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Space);
    QVERIFY(check->isChecked());
    Click(window, "resetButton");
    QVERIFY(check->isChecked());
    // A second desktop, made while the first still exists, opens a new circle window. That window
    // shows the check already ticked, so the choice lives outside the first window.
    TestDesktop next;
    QVERIFY(Child<QCheckBox>(next.windows.Show(QStringLiteral("circle")), "piAsDecimalCheck")
                ->isChecked());
  }

  // Rows: a zero radius; a radius and a diameter together, which are two givens where only one is
  // allowed; and a central angle of 400, beyond 360.
  void circleRefuses_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("culprit");
    QTest::newRow("r=0") << Typed{{"circleRadiusEdit", "0"}} << "请输入大于0的数！"
                         << "circleRadiusEdit";
    QTest::newRow("r and d") << Typed{{"circleRadiusEdit", "3"}, {"circleDiameterEdit", "6"}}
                             << "半径、直径、周长、面积只能填写一个！"
                             << "circleDiameterEdit";
    QTest::newRow("n=400") << Typed{{"circleRadiusEdit", "3"}, {"centralAngleEdit", "400"}}
                           << "圆心角n应大于0°且不大于360°！"
                           << "centralAngleEdit";
  }

  // Solves with r=3 first. The radius box is then cleared, so that after the row is typed the
  // boxes hold only the row's givens. Each row types the radius again itself.
  void circleRefuses() {
    QFETCH(Typed, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, culprit);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("circle"));
    Type(window, "circleRadiusEdit", QStringLiteral("3"));
    Click(window, "computeButton");
    const QString solved = Output(window, "solutionText");
    const QString exact = ExactLine(window);
    Type(window, "circleRadiusEdit", QString());
    TypeAll(window, typed);
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1U);
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    QCOMPARE(Output(window, "solutionText"), solved);
    QCOMPARE(ExactLine(window), exact);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
    QCOMPARE(window->focusWidget(), Child(window, qPrintable(culprit)));
  }
  // Beyond the window's own layout, the test also checks that the menu's linearFunctionButton
  // stands on the mathematics page.
  void functionWindowIsLaidOutFromItsBoxes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearFunction"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("一次函数——青砚星盒"));
    QCOMPARE(TabOrder(window).mid(0, 7),
             (QStringList{"pointX1Edit", "pointY1Edit", "pointX2Edit", "pointY2Edit", "slopeKEdit",
                          "interceptBEdit", "computeButton"}));
    QCOMPARE(Child<QLabel>(window, "slopeKLabel")->text(), QStringLiteral("x的系数 k"));
    QCOMPARE(ControlsCut(window), QStringList());
    auto* button =
        Child<QPushButton>(test.windows.Show(QStringLiteral("menu")), "linearFunctionButton");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("mathPage"));
  }

  // For k=2, b=-4, setting 2x-4=0 gives the x-crossing (2,0), and x=0 gives (0,-4). In the last
  // row both y values are 5, so k=0 and y=5 is horizontal, with no x-crossing. The figure marks
  // each point once: in the second row (0,1) and (3,0) are both given points and crossings, so
  // only two are listed.
  void functionSolves_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("exactLine");
    QTest::addColumn<QString>("figure");
    // k=(7-3)/(3-1)=2, b=3-2=1
    QTest::newRow("(1,3),(3,7)")
        << Typed{{"pointX1Edit", "1"},
                 {"pointY1Edit", "3"},
                 {"pointX2Edit", "3"},
                 {"pointY2Edit", "7"}}
        << "设一次函数的解析式为y=kx+b\n把(1,3)，(3,7)代入y=kx+b，得\nk+b=3\n3k+b=7\n解得\nk=2\n"
           "b=1\n所以一次函数的解析式为y=2x+1\n当y=0时，2x+1=0，解得x=-1/2\n当x=0时，y=1\n"
           "所以直线与x轴交于(-1/2,0)，与y轴交于(0,1)\n因为k>0，所以y随x的增大而增大"
        << "精确值：k=2，b=1，与x轴交于(-1/2,0)，与y轴交于(0,1)"
        << "直线y=2x+1，标出(1,3)、(3,7)、(-1/2,0)、(0,1)";
    // k=-1/3, b=1
    QTest::newRow("(0,1),(3,0)")
        << Typed{{"pointX1Edit", "0"},
                 {"pointY1Edit", "1"},
                 {"pointX2Edit", "3"},
                 {"pointY2Edit", "0"}}
        << "设一次函数的解析式为y=kx+b\n把(0,1)，(3,0)代入y=kx+b，得\nb=1\n3k+b=0\n解得\n"
           "k=-1/3≈-0.333333333333333\nb=1\n所以一次函数的解析式为y=-1/3x+1\n"
           "当y=0时，-1/3x+1=0，解得x=3\n当x=0时，y=1\n所以直线与x轴交于(3,0)，与y轴交于(0,1)\n"
           "因为k<0，所以y随x的增大而减小"
        << "精确值：k=-1/3，b=1，与x轴交于(3,0)，与y轴交于(0,1)"
        << "直线y=-1/3x+1，标出(0,1)、(3,0)";
    QTest::newRow("k=2, b=-4")
        << Typed{{"slopeKEdit", "2"}, {"interceptBEdit", "-4"}}
        << "已知：k=2，b=-4\n所以一次函数的解析式为y=2x-4\n当y=0时，2x-4=0，解得x=2\n当x=0时，y=-"
           "4\n"
           "所以直线与x轴交于(2,0)，与y轴交于(0,-4)\n因为k>0，所以y随x的增大而增大"
        << "精确值：与x轴交于(2,0)，与y轴交于(0,-4)"
        << "直线y=2x-4，标出(2,0)、(0,-4)";
    QTest::newRow("(1,5),(4,5)")
        << Typed{{"pointX1Edit", "1"},
                 {"pointY1Edit", "5"},
                 {"pointX2Edit", "4"},
                 {"pointY2Edit", "5"}}
        << "设一次函数的解析式为y=kx+b\n把(1,5)，(4,5)代入y=kx+b，得\nk+b=5\n4k+b=5\n解得\nk=0\n"
           "b=5\n所以函数的解析式为y=5\nk为0，y=5不是一次函数，它的图象是平行于x轴的直线，"
           "与x轴没有交点，与y轴交于(0,5)\ny的值不随x的变化而变化"
        << "精确值：k=0，b=5，与x轴没有交点，与y轴交于(0,5)"
        << "直线y=5，标出(1,5)、(4,5)、(0,5)";
  }

  // Typing then clicking compute must raise no message. The test compares the solution, the exact
  // line and the figure, and checks that the boxes are kept.
  void functionSolves() {
    QFETCH(Typed, typed);
    QFETCH(QString, solution);
    QFETCH(QString, exactLine);
    QFETCH(QString, figure);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearFunction"));
    TypeAll(window, typed);
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
    QCOMPARE(ExactLine(window), exactLine);
    QCOMPARE(FigureDescription(window), figure);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
  }

  // Rows: equal x with different y, which is a vertical line; both points the same; the second
  // point missing its y; and both points together with k, mixing the two ways of giving the line.
  void functionRefuses_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("culprit");
    QTest::newRow("the same x") << Typed{{"pointX1Edit", "2"},
                                         {"pointY1Edit", "1"},
                                         {"pointX2Edit", "2"},
                                         {"pointY2Edit", "5"}}
                                << "两个点的横坐标相同，过这两点的直线垂直于x轴，它不是函数的图象！"
                                << "pointX2Edit";
    QTest::newRow("the same point") << Typed{{"pointX1Edit", "2"},
                                             {"pointY1Edit", "1"},
                                             {"pointX2Edit", "2"},
                                             {"pointY2Edit", "1"}}
                                    << "两个点重合，不能确定一条直线！"
                                    << "pointX2Edit";
    QTest::newRow("a point half given")
        << Typed{{"pointX1Edit", "2"}, {"pointY1Edit", "1"}, {"pointX2Edit", "3"}}
        << "请把两个点的坐标都填写完整！"
        << "pointY2Edit";
    QTest::newRow("points and k") << Typed{{"pointX1Edit", "2"},
                                           {"pointY1Edit", "1"},
                                           {"pointX2Edit", "3"},
                                           {"pointY2Edit", "1"},
                                           {"slopeKEdit", "1"}}
                                  << "两个点的坐标和k、b只能填写其中一组！"
                                  << "slopeKEdit";
  }

  // A refusal after a solve: the error box, the focus on the box at fault, nothing changed.
  void functionRefuses() {
    // Solves with k and b first. Both boxes are then cleared, so only the row's boxes hold text
    // when compute runs again. The figure's description must also stay as the first solve drew it.
    QFETCH(Typed, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, culprit);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("linearFunction"));
    TypeAll(window, Typed{{"slopeKEdit", "2"}, {"interceptBEdit", "-4"}});
    Click(window, "computeButton");
    const QString solved = Output(window, "solutionText");
    const QString exact = ExactLine(window);
    const QString drawn = FigureDescription(window);
    TypeAll(window, Typed{{"slopeKEdit", ""}, {"interceptBEdit", ""}});
    TypeAll(window, typed);
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1U);
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    QCOMPARE(Output(window, "solutionText"), solved);
    QCOMPARE(ExactLine(window), exact);
    QCOMPARE(FigureDescription(window), drawn);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
    QCOMPARE(window->focusWidget(), Child(window, qPrintable(culprit)));
  }
  // Six tab stops: three sides, two acute angles, then compute. The window's button must sit on
  // the mathematics page.
  void triangleWindowIsLaidOutFromItsBoxes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("rightTriangle"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("解直角三角形——青砚星盒"));
    QCOMPARE(TabOrder(window).mid(0, 6),
             (QStringList{"sideAEdit", "sideBEdit", "sideCEdit", "angleAEdit", "angleBEdit",
                          "computeButton"}));
    QCOMPARE(AccessibleNames(window, {"sideAEdit", "sideCEdit", "angleBEdit"}),
             (QStringList{"∠A的对边", "斜边", "锐角B（°）"}));
    QCOMPARE(ControlsCut(window), QStringList());
    auto* button =
        Child<QPushButton>(test.windows.Show(QStringLiteral("menu")), "rightTriangleButton");
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("mathPage"));
  }

  // In the third row, c=√(25+144)=√169=13, so the exact line gives only c. The angles there are
  // rounded to one decimal place.
  void triangleSolves_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("exactLine");
    QTest::addColumn<QString>("figure");
    // sinA=3/6=1/2; b=√27=3√3=5.1961524227066318…
    QTest::newRow("a=3, c=6")
        << Typed{{"sideAEdit", "3"}, {"sideCEdit", "6"}}
        << "在Rt△ABC中，∠C=90°，a=3，c=6\n∵sinA=a/c=3/6=1/2\n∴∠A=30°\n∴∠B=90°-∠A=60°\n"
           "∴b=√(c²-a²)=√(6²-3²)=3√3≈5.19615242270663"
        << "精确值：b=3√3"
        << "直角三角形ABC，∠C=90°，a=3，b=3√3，c=6，∠A=30°，∠B=60°，求出b=3√3、∠A=30°、∠B=60°";
    // a=b=2×√2/2=√2=1.4142135623730950…
    QTest::newRow("∠A=45°, c=2")
        << Typed{{"sideCEdit", "2"}, {"angleAEdit", "45"}}
        << "在Rt△ABC中，∠C=90°，c=2，∠A=45°\n∴∠B=90°-∠A=45°\n∵sinA=a/c\n"
           "∴a=c·sinA=2×sin45°=2×(√2/2)=√2≈1.4142135623731\n∵cosA=b/c\n"
           "∴b=c·cosA=2×cos45°=2×(√2/2)=√2≈1.4142135623731"
        << "精确值：a=√2，b=√2"
        << "直角三角形ABC，∠C=90°，a=√2，b=√2，c=2，∠A=45°，∠B=45°，求出a=√2、b=√2、∠B=45°";
    // atan(5/12)=22.6198649…°
    QTest::newRow("a=5, b=12")
        << Typed{{"sideAEdit", "5"}, {"sideBEdit", "12"}}
        << "在Rt△ABC中，∠C=90°，a=5，b=12\n∵tanA=a/b=5/12\n∴∠A≈22.6°\n∴∠B=90°-∠A≈67.4°\n"
           "∴c=√(a²+b²)=√(5²+12²)=13"
        << "精确值：c=13"
        << "直角三角形ABC，∠C=90°，a=5，b=12，c=13，∠A≈22.6°，∠B≈67.4°，求出c=13、∠A≈22.6°、"
           "∠B≈67.4°";
  }

  // Typing then clicking compute must raise no message. The test compares the solution, the exact
  // line and the figure, and checks that the boxes are kept.
  void triangleSolves() {
    QFETCH(Typed, typed);
    QFETCH(QString, solution);
    QFETCH(QString, exactLine);
    QFETCH(QString, figure);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("rightTriangle"));
    TypeAll(window, typed);
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
    QCOMPARE(ExactLine(window), exactLine);
    QCOMPARE(FigureDescription(window), figure);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
  }

  // ∠A=90 is not acute. a=c cannot be a leg shorter than the hypotenuse. Two angles fix no size.
  // For 3, 4, 6, 9+16=25, which differs from 36. In the two-angle row the focus goes to sideAEdit,
  // a side box, since a side is what is missing.
  void triangleRefuses_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("culprit");
    QTest::newRow("∠A=90°") << Typed{{"sideCEdit", "2"}, {"angleAEdit", "90"}}
                            << "直角三角形的锐角必须大于0°且小于90°！"
                            << "angleAEdit";
    QTest::newRow("a=c") << Typed{{"sideAEdit", "6"}, {"sideCEdit", "6"}}
                         << "直角边a必须小于斜边c！"
                         << "sideAEdit";
    QTest::newRow("two angles") << Typed{{"angleAEdit", "30"}, {"angleBEdit", "60"}}
                                << "只知道两个锐角不能确定直角三角形的大小，请至少填写一条边！"
                                << "sideAEdit";
    QTest::newRow("3, 4, 6") << Typed{{"sideAEdit", "3"}, {"sideBEdit", "4"}, {"sideCEdit", "6"}}
                             << "a²+b²≠c²，这三条边不能组成直角三角形！"
                             << "sideCEdit";
  }

  // A refusal after a solve: the error box, the focus on the box at fault, nothing changed.
  void triangleRefuses() {
    // Solves a=3, c=6 first. Those two boxes are then cleared before the row is typed, so the
    // refusal is judged on the row's givens alone.
    QFETCH(Typed, typed);
    QFETCH(QString, prompt);
    QFETCH(QString, culprit);
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("rightTriangle"));
    TypeAll(window, Typed{{"sideAEdit", "3"}, {"sideCEdit", "6"}});
    Click(window, "computeButton");
    const QString solved = Output(window, "solutionText");
    const QString exact = ExactLine(window);
    const QString drawn = FigureDescription(window);
    TypeAll(window, Typed{{"sideAEdit", ""}, {"sideCEdit", ""}});
    TypeAll(window, typed);
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1U);
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    QCOMPARE(Output(window, "solutionText"), solved);
    QCOMPARE(ExactLine(window), exact);
    QCOMPARE(FigureDescription(window), drawn);
    for (const auto& [box, text] : typed) QCOMPARE(BoxText(window, box), text);
    QCOMPARE(window->focusWidget(), Child(window, qPrintable(culprit)));
  }
};

// QTEST_MAIN supplies main, which creates the application object and runs the slots in order. The
// .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MathsWindowsTest)
#include "maths_windows_test.moc"
