// The windows of the formula book, solved through their real controls, a formula of each chapter,
// and the textbook's values their boxes offer in the context menu.
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "test_desktop.h"

using namespace qingyan::testing;

namespace {

QString TextOf(QWidget* window, const char* box) {
  return Child<QLineEdit>(window, box)->text();
}

// The last line of the worked solution.
QString Answer(QWidget* window) {
  return Output(window, "solutionText").split(QLatin1Char('\n')).last().trimmed();
}

// Right-clicks the box and, in the menu that opens, chooses the entry of that text, if any: the
// texts of the menu's entries after its last separator, which the box's own entries precede.
QStringList ChooseFromContextMenu(QWidget* box, const QString& choice) {
  QStringList offered;
  // The menu runs its own event loop: the choice is made from inside it.
  QTimer chooser;
  chooser.setSingleShot(true);
  QObject::connect(&chooser, &QTimer::timeout, &chooser, [&offered, &choice] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        offered.clear();
        continue;
      }
      offered << action->text();
      if (action->text() == choice) chosen = action;
    }
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  });
  chooser.start(0);
  const QPoint at = box->rect().center();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &rightClick);
  return offered;
}

}  // namespace

class FormulaWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // A formula of each chapter, typed into its boxes: the blank box gets the value, the worked
  // solution ends with the answer.
  void solvesThroughTheWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");  // box, text, box, text, ...
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("answer");
    // 1000 × 10 × 0.2 = 2000
    QTest::newRow("力学 液体压强")
        << "liquidPressure"
        << QStringList{"liquidDensityEdit", "1000", "gravityRatioEdit", "10", "depthEdit", "0.2"}
        << "pressureEdit"
        << "2000"
        << "答：压强为2000Pa。";
    // 20 × 0.5 / 0.2 = 50
    QTest::newRow("力学 杠杆") << "leverBalance"
                               << QStringList{"effortEdit", "20",          "effortArmEdit",
                                              "0.5",        "loadArmEdit", "0.2"}
                               << "loadEdit"
                               << "50"
                               << "答：阻力为50N。";
    // 3000 / 10000 = 30 %
    QTest::newRow("热学 热机效率")
        << "heatEngineEfficiency"
        << QStringList{"usefulEnergyEdit", "3000", "releasedHeatEdit", "10000"}
        << "engineEfficiencyEdit"
        << "30"
        << "答：热机效率为30%。";
    // 6 / 10 = 0.6
    QTest::newRow("电学 欧姆定律")
        << "ohmsLaw" << QStringList{"voltageEdit", "6", "resistanceEdit", "10"} << "currentEdit"
        << "0.6"
        << "答：电流为0.6A。";
    // 1/(1/4 + 1/4) = 2
    QTest::newRow("电学 并联电阻")
        << "parallelResistance" << QStringList{"resistance1Edit", "4", "resistance2Edit", "4"}
        << "totalResistanceEdit"
        << "2"
        << "答：总电阻为2Ω。";
  }
  void solvesThroughTheWindow() {
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QString, found);
    QFETCH(QString, value);
    QFETCH(QString, answer);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    QVERIFY(window != nullptr);
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
      Type(window, qPrintable(typed[i]), typed[i + 1]);
    }
    QVERIFY(TextOf(window, qPrintable(found)).isEmpty());
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(TextOf(window, qPrintable(found)), value);
    QCOMPARE(Answer(window), answer);
  }

  // √(20/10) = √2: the box gets its 15 digits, the side panel the root.
  void aRootIsFoundToFifteenDigits() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("electricPowerByCurrent"));
    QCOMPARE(window->windowTitle(), QStringLiteral("电功率 P=I²R——青砚星盒"));
    Type(window, "electricPowerEdit", QStringLiteral("20"));
    Type(window, "resistanceEdit", QStringLiteral("10"));
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "currentEdit"), QStringLiteral("1.4142135623731"));
    QStringList texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("精确值：I=√2")), qPrintable(texts.join(u'|')));
  }

  // Two blank boxes: the error box, and nothing changes.
  void twoBlankBoxesChangeNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("heatFormula"));
    Type(window, "massEdit", QStringLiteral("2"));
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("只能有一个空值！"));
    QCOMPARE(FilledBoxes(window), QStringList{"massEdit"});
  }

  // The box of ρ液 offers the textbook's liquids after its own entries; none is filled in until
  // chosen, a choice replaces the text as one undo step, and it computes as typed.
  void boxesOfferTheTextbooksValues() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("archimedesPrinciple"));
    auto* density = Child<QLineEdit>(window, "liquidDensityEdit");
    QCOMPARE(density->text(), QString());
    QCOMPARE(ChooseFromContextMenu(density, QString()),
             (QStringList{"水：1.0×10³kg/m³", "酒精：0.8×10³kg/m³", "海水：1.03×10³kg/m³",
                          "水银：13.6×10³kg/m³"}));
    QCOMPARE(density->text(), QString());

    Type(window, "liquidDensityEdit", QStringLiteral("5"));
    ChooseFromContextMenu(density, QStringLiteral("酒精：0.8×10³kg/m³"));
    QCOMPARE(density->text(), QStringLiteral("0.8×10³kg/m³"));
    density->setFocus();
    QTest::keyClick(density, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(density->text(), QStringLiteral("5"));
    // the value keeps its unit whatever unit was chosen beside the box: 1000 × 10 × 0.002 = 20
    auto* unit = Child<QComboBox>(window, "liquidDensityUnitPicker");
    unit->setCurrentIndex(unit->findText(QStringLiteral("g/cm³")));
    ChooseFromContextMenu(density, QStringLiteral("水：1.0×10³kg/m³"));
    Type(window, "gravityRatioEdit", QStringLiteral("10"));
    Type(window, "displacedVolumeEdit", QStringLiteral("0.002"));
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "buoyantForceEdit"), QStringLiteral("20"));
    QCOMPARE(density->text(), QStringLiteral("1.0×10³"));
    QCOMPARE(unit->currentText(), QStringLiteral("kg/m³"));

    // a box without textbook values offers only its own entries
    const QStringList own = ChooseFromContextMenu(Child(window, "displacedVolumeEdit"), QString());
    QVERIFY(!own.isEmpty());
    QVERIFY(!own.join(QString()).contains(QStringLiteral("：")));
  }

  // c水 in 热量: chosen, then 4.2×10³ × 2 × 50 = 420000.
  void aChosenValueComputes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("heatFormula"));
    const QStringList offered = ChooseFromContextMenu(Child(window, "specificHeatEdit"),
                                                      QStringLiteral("水：4.2×10³J/(kg·℃)"));
    QVERIFY(offered.contains(QStringLiteral("水：4.2×10³J/(kg·℃)")));
    Type(window, "massEdit", QStringLiteral("2"));
    Type(window, "temperatureChangeEdit", QStringLiteral("50"));
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "specificHeatEdit"), QStringLiteral("4.2×10³"));
    QCOMPARE(TextOf(window, "heatEdit"), QStringLiteral("420000"));
  }
};

QTEST_MAIN(FormulaWindowsTest)
#include "formula_windows_test.moc"
