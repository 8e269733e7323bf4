// The side panel 图解 of the calculator windows: the exact answer beside the decimal one, shown
// or hidden by its toggle or F2, and remembered across runs.
#include <QAccessible>
#include <QTest>
#include <QToolButton>

#include "test_desktop.h"
#include "ui/settings.h"

using namespace qingyan::testing;

namespace {

using Typed = QList<QPair<QString, QString>>;

// The text a screen reader finds under the accessible name 精确值.
QString ExactLine(QWidget* window) {
  for (auto* box : window->findChildren<QPlainTextEdit*>()) {
    if (box->accessibleName() == QStringLiteral("精确值") && box->isVisible()) {
      return box->toPlainText();
    }
  }
  return QStringLiteral("(no visible exact line)");
}

QWidget* Panel(QWidget* window) {
  return window->findChild<QWidget*>(QStringLiteral("sidePanel"));
}

void SetPanelShownSetting(bool shown) {
  qingyan::ui::ProgramSettings().setValue(QStringLiteral("calculators/panelShown"), shown);
}

}  // namespace

class SidePanelTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    UseTemporarySettings();
    SetPanelShownSetting(true);
  }

  void showsTheExactAnswer_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("exactLine");
    QTest::newRow("density") << "density" << Typed{{"massEdit", "10"}, {"volumeEdit", "3"}}
                             << QStringList{"computeButton"} << "精确值：p=10/3";
    QTest::newRow("motion") << "motion"
                            << Typed{{"speedMetresPerSecondEdit", "3"},
                                     {"distanceMetresEdit", "100"}}
                            << QStringList{"computeMetreRowButton"} << "精确值：t=100/3";
    QTest::newRow("buoyancy") << "buoyancy"
                              << Typed{{"displacedVolumeEdit", "0.3"}, {"buoyantForceEdit", "1000"}}
                              << QStringList{"computeButton"} << "精确值：p=1000/3";
    QTest::newRow("pressure") << "pressure" << Typed{{"forceEdit", "2"}, {"areaEdit", "3"}}
                              << QStringList{"computeButton"} << "精确值：p=2/3";
    QTest::newRow("workPower") << "workPower" << Typed{{"workEdit", "10"}, {"timeEdit", "3"}}
                               << QStringList{"computePowerButton"} << "精确值：p=10/3";
    QTest::newRow("pythagorean") << "pythagorean" << Typed{{"legAcEdit", "2"}, {"legBcEdit", "6"}}
                                 << QStringList{"computeButton"} << "精确值：ab=2√10";
    QTest::newRow("quadratic") << "quadratic"
                               << Typed{{"quadraticCoefficientEdit", "1"},
                                        {"linearCoefficientEdit", "-3"},
                                        {"constantTermEdit", "1"}}
                               << QStringList{"computeButton"} << "精确值：x=(3+√5)/2或x=(3-√5)/2";
    QTest::newRow("dataAnalysis") << "dataAnalysis"
                                  << Typed{{"valueEdit", "3"}, {"frequencyEdit", "2"}}
                                  << QStringList{"insertButton", "weightedMeanButton"}
                                  << "精确值：x￣=3";
    QTest::newRow("variance") << "variance" << Typed{{"dataEdit", "3,5,7,8,10"}}
                              << QStringList{"computeButton"}
                              << "精确值：x￣=6.6，s²=5.84，s=√146/5";
  }

  void showsTheExactAnswer() {
    QFETCH(QString, kind);
    QFETCH(Typed, typed);
    QFETCH(QStringList, buttons);
    QFETCH(QString, exactLine);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    // before the first solve: the formula and what its letters mean
    const QString legend = ExactLine(window);
    QVERIFY2(legend.contains(QStringLiteral("：")), qPrintable(legend));
    QStringList blank;
    for (QWidget* box : InputBoxes(window)) {
      if (!typed.contains({box->objectName(), box->property("text").toString()})) {
        blank << box->objectName();
      }
    }
    for (const auto& [box, text] : typed) Type(window, qPrintable(box), text);
    for (const QString& button : buttons) Click(window, qPrintable(button));
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(ExactLine(window), exactLine);
    // a refused command leaves the panel as it was
    for (const QString& box : blank) Type(window, qPrintable(box), QString());
    Type(window, qPrintable(typed.front().first), QStringLiteral("x"));
    Click(window, qPrintable(buttons.front()));
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(ExactLine(window), exactLine);
    // 复位 brings the formula back
    Click(window, "resetButton");
    QCOMPARE(ExactLine(window), legend);
  }

  void theDesignedFormKeepsItsPlace() {
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    QWidget* form = Child(window, "form");
    QCOMPARE(form->geometry(), QRect(0, 0, 385, 385));
    QVERIFY(Panel(window)->isVisible());
    QCOMPARE(Panel(window)->x(), form->width() + Child(window, "panelToggle")->width());
    // the toggle comes after the designed controls in the tab order
    QCOMPARE(TabOrder(window).mid(0, 7),
             QStringList({"densityEdit", "massEdit", "volumeEdit", "computeButton", "solutionText",
                          "resetButton", "panelToggle"}));
  }

  void toggleAndF2HideTheExactLineAndTheChoiceIsKept() {
    TestDesktop test;
    QWidget* window = test.windows.Show("pythagorean");
    const int withPanel = window->width();
    auto* toggle = Child<QToolButton>(window, "panelToggle");
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->accessibleName(), QStringLiteral("图解"));
    toggle->click();
    QVERIFY(!Panel(window)->isVisible());
    QTRY_VERIFY(window->width() < withPanel);
    QCOMPARE(window->width(), Child(window, "form")->width() + toggle->width());

    // a new run: the window opens with its panel hidden, and builds none until asked
    window->close();
    QTRY_VERIFY(test.windows.Loaded("pythagorean") == nullptr);
    window = test.windows.Show("pythagorean");
    QVERIFY(Panel(window) == nullptr);
    QVERIFY(!Child<QToolButton>(window, "panelToggle")->isChecked());
    Type(window, "legAcEdit", "4");
    Type(window, "legBcEdit", "5");
    Click(window, "computeButton");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget(), Qt::Key_F2);
    QVERIFY(Panel(window) != nullptr && Panel(window)->isVisible());
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：ab=√41"));
    QVERIFY(
        qingyan::ui::ProgramSettings().value(QStringLiteral("calculators/panelShown")).toBool());
  }

  void theExactLineCanBeSelectedAndCopied() {
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    for (auto* box : window->findChildren<QPlainTextEdit*>()) {
      if (box->accessibleName() != QStringLiteral("精确值")) continue;
      QVERIFY(box->isReadOnly());
      QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByMouse);
      QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
      return;
    }
    QFAIL("no box named 精确值");
  }
};

QTEST_MAIN(SidePanelTest)
#include "side_panel_test.moc"
