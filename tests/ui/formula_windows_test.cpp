// The windows of the formula book, solved through their real controls, a formula of each chapter,
// and the textbook's values their boxes offer in the context menu.
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "test_desktop.h"

using namespace qingyan::testing;

namespace {

// Reads the named line edit's current text: solvesThroughTheWindow checks that the box to be found
// is blank before computing, and each test compares it with the expected value afterwards.
QString TextOf(QWidget* window, const char* box) {
  return Child<QLineEdit>(window, box)->text();
}

// The last line of the worked solution.
QString Answer(QWidget* window) {
  // The solution is split at each newline and only the last piece is kept, with surrounding spaces
  // trimmed. For the Ohm's law row that piece is 答：电流为0.6A。, while 已知, 求 and 解 come earlier.
  return Output(window, "solutionText").split(QLatin1Char('\n')).last().trimmed();
}

// Right-clicks the box and, in the menu that opens, chooses the entry of that text, if any: the
// texts of the menu's entries after its last separator, which the box's own entries precede.
QStringList ChooseFromContextMenu(QWidget* box, const QString& choice) {
  // Filled inside the timer's callback. It is cleared at every separator, so only the entries
  // after the last separator are returned.
  QStringList offered;
  // The menu runs its own event loop: the choice is made from inside it.
  QTimer chooser;
  // A single-shot zero timer fires once, when the menu's own event loop first handles events. It
  // must be started before the event is sent, because sendEvent does not return until that loop
  // ends.
  chooser.setSingleShot(true);
  QObject::connect(&chooser, &QTimer::timeout, &chooser, [&offered, &choice] {
    // If no popup is open when the timer fires, nothing is collected or chosen, and the call
    // returns an empty list.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        offered.clear();
        continue;
      }
      offered << action->text();
      // Every entry is compared with the choice. If two entries had the same text, the later one
      // would be triggered. The tests pass an empty choice only to read the offered entries
      // without changing the box.
      if (action->text() == choice) chosen = action;
    }
    // The menu is closed before the chosen action fires, so the action's effect on the box happens
    // with no popup left open.
    menu->close();
    if (chosen != nullptr) chosen->trigger();
  });
  chooser.start(0);
  // The right-click is made at the box's centre, in both widget and screen coordinates, with the
  // mouse as its reason, as a real right-click would be.
  const QPoint at = box->rect().center();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &rightClick);
  // The lambda holds references to offered and choice. The timer is a local that is destroyed
  // here, so it cannot fire after this frame ends.
  return offered;
}

}  // namespace

// Each test builds a fresh TestDesktop, opens a calculator window by its kind, and works only
// through the widgets a student uses. It then reads the boxes, the solution text and the message
// prompts the desktop recorded.
class FormulaWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // Problems as a textbook states them, units and all, through the real windows: the units
  // chosen beside the boxes, g's value picked, every line of the worked solution as written.
  void examplesReadAsTheTextbookWritesThem_data() {
    // Each typed or chosen entry is split at its first '='. The part after it is kept whole, so an
    // entry text could itself contain '='.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("typed");   // "box=text"
    QTest::addColumn<QStringList>("chosen");  // "picker=entry"
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("solution");
    // 500 g ÷ 200 cm³ = 0.5 kg ÷ 0.0002 m³ = 2500 kg/m³ = 2.5 g/cm³
    QTest::newRow("density in g/cm³")
        << "densityFormula" << QStringList{"massEdit=500", "volumeEdit=200"}
        << QStringList{"massUnitPicker=g", "volumeUnitPicker=cm³", "densityUnitPicker=g/cm³"}
        << "densityEdit"
        << "2.5"
        << "已知：m=500g=0.5kg，V=200cm³=2×10⁻⁴m³\n求：ρ\n解：由ρ=m/V得\n"
           "ρ=m/V=0.5kg/(2×10⁻⁴m³)=2500kg/m³=2.5g/cm³\n答：密度为2.5g/cm³。";
    // 1200 m ÷ 120 s = 10 m/s = 36 km/h
    QTest::newRow("speed in m/s")
        << "speedFormula" << QStringList{"pathLengthEdit=1.2", "timeEdit=2"}
        << QStringList{"pathLengthUnitPicker=km", "timeUnitPicker=min"} << "speedEdit"
        << "10"
        << "已知：s=1.2km=1200m，t=2min=120s\n求：v\n解：由v=s/t得\nv=s/t=1200m/120s=10m/s\n"
           "答：速度为10m/s。";
    // Same inputs as the m/s row, but the speed picker is set to km/h. The SI value stays in the
    // solution, and the conversion is appended: 10m/s=36km/h.
    QTest::newRow("speed in km/h")
        << "speedFormula" << QStringList{"pathLengthEdit=1.2", "timeEdit=2"}
        << QStringList{"pathLengthUnitPicker=km", "timeUnitPicker=min", "speedUnitPicker=km/h"}
        << "speedEdit"
        << "36"
        << "已知：s=1.2km=1200m，t=2min=120s\n求：v\n解：由v=s/t得\n"
           "v=s/t=1200m/120s=10m/s=36km/h\n答：速度为36km/h。";
    // 1000 × 10 × 0.2 = 2000 Pa; at g = 9.8, 1960 Pa
    QTest::newRow("liquid pressure, g取10")
        << "liquidPressure" << QStringList{"liquidDensityEdit=1.0×10³", "depthEdit=20"}
        << QStringList{"depthUnitPicker=cm", "gravityRatioValuePicker=g取10N/kg"} << "pressureEdit"
        << "2000"
        << "已知：ρ液=1.0×10³kg/m³，g取10N/kg，h=20cm=0.2m\n求：p\n解：由p=ρ液gh得\n"
           "p=ρ液gh=1.0×10³kg/m³×10N/kg×0.2m=2000Pa\n答：压强为2000Pa。";
    // Only the g entry changes from the previous row: 1000 × 9.8 × 0.2 = 1960 Pa, and the solution
    // writes g取9.8N/kg.
    QTest::newRow("liquid pressure, g取9.8")
        << "liquidPressure" << QStringList{"liquidDensityEdit=1.0×10³", "depthEdit=20"}
        << QStringList{"depthUnitPicker=cm", "gravityRatioValuePicker=g取9.8N/kg"} << "pressureEdit"
        << "1960"
        << "已知：ρ液=1.0×10³kg/m³，g取9.8N/kg，h=20cm=0.2m\n求：p\n解：由p=ρ液gh得\n"
           "p=ρ液gh=1.0×10³kg/m³×9.8N/kg×0.2m=1960Pa\n答：压强为1960Pa。";
    // 800 W × 1800 s = 1 440 000 J = 0.4 kW·h
    QTest::newRow("electric work in kW·h")
        << "electricWorkByPower" << QStringList{"electricPowerEdit=800", "timeEdit=0.5"}
        << QStringList{"timeUnitPicker=h", "electricWorkUnitPicker=kW·h"} << "electricWorkEdit"
        << "0.4"
        << "已知：P=800W，t=0.5h=1800s\n求：W\n解：由W=Pt得\n"
           "W=Pt=800W×1800s=1.44×10⁶J=0.4kW·h\n答：电功为0.4kW·h。";
    // With no work unit picked, the answer stays in joules. The box gets the plain 1440000, while
    // the solution writes 1.44×10⁶J.
    QTest::newRow("electric work in J")
        << "electricWorkByPower" << QStringList{"electricPowerEdit=800", "timeEdit=0.5"}
        << QStringList{"timeUnitPicker=h"} << "electricWorkEdit"
        << "1440000"
        << "已知：P=800W，t=0.5h=1800s\n求：W\n解：由W=Pt得\nW=Pt=800W×1800s=1.44×10⁶J\n"
           "答：电功为1.44×10⁶J。";
    // 1 kW for 2 h: 1000 W × 7200 s = 7 200 000 J = 2 kW·h
    QTest::newRow("1 kW for 2 h in kW·h")
        << "electricWorkByPower" << QStringList{"electricPowerEdit=1", "timeEdit=2"}
        << QStringList{"electricPowerUnitPicker=kW", "timeUnitPicker=h",
                       "electricWorkUnitPicker=kW·h"}
        << "electricWorkEdit"
        << "2"
        << "已知：P=1kW=1000W，t=2h=7200s\n求：W\n解：由W=Pt得\n"
           "W=Pt=1000W×7200s=7.2×10⁶J=2kW·h\n答：电功为2kW·h。";
    // The kW picker turns 1 into 1000 W and the h picker turns 2 into 7200 s, so the box gets
    // 7200000 and the solution writes 7.2×10⁶J.
    QTest::newRow("1 kW for 2 h in J")
        << "electricWorkByPower" << QStringList{"electricPowerEdit=1", "timeEdit=2"}
        << QStringList{"electricPowerUnitPicker=kW", "timeUnitPicker=h"} << "electricWorkEdit"
        << "7200000"
        << "已知：P=1kW=1000W，t=2h=7200s\n求：W\n解：由W=Pt得\nW=Pt=1000W×7200s=7.2×10⁶J\n"
           "答：电功为7.2×10⁶J。";
    // 1/3 kg in 1 m³
    QTest::newRow("a third of a kilogram")
        << "densityFormula" << QStringList{"massEdit=1/3", "volumeEdit=1"} << QStringList{}
        << "densityEdit"
        << "0.333333333333333"
        << "已知：m=1/3kg，V=1m³\n求：ρ\n解：由ρ=m/V得\nρ=m/V=(1/3kg)/1m³≈0.333333kg/m³\n"
           "答：密度约为0.333333kg/m³。";
    // Rows with no picker entries leave every unit at its default; here 6 V / 10 Ω = 0.6 A.
    QTest::newRow("Ohm's law")
        << "ohmsLaw" << QStringList{"voltageEdit=6", "resistanceEdit=10"} << QStringList{}
        << "currentEdit"
        << "0.6"
        << "已知：U=6V，R=10Ω\n求：I\n解：由I=U/R得\nI=U/R=6V/10Ω=0.6A\n答：电流为0.6A。";
    // 4200 × 2 × 50 = 420 000 J
    QTest::newRow("heat") << "heatFormula"
                          << QStringList{"specificHeatEdit=4.2×10³", "massEdit=2",
                                         "temperatureChangeEdit=50"}
                          << QStringList{} << "heatEdit"
                          << "420000"
                          << "已知：c=4.2×10³J/(kg·°C)，m=2kg，Δt=50°C\n求：Q\n解：由Q=cmΔt得\n"
                             "Q=cmΔt=4.2×10³J/(kg·°C)×2kg×50°C=4.2×10⁵J\n答：热量为4.2×10⁵J。";
  }
  // Pickers are set first and boxes are typed second. Then one click computes, and the full
  // solution text must match line for line.
  void examplesReadAsTheTextbookWritesThem() {
    QFETCH(QString, kind);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, chosen);
    QFETCH(QString, found);
    QFETCH(QString, value);
    QFETCH(QString, solution);
    TestDesktop test;
    ForgetChoices();
    QWidget* window = test.windows.Show(kind);
    QVERIFY(window != nullptr);
    for (const QString& choice : chosen) {
      const QString picker = choice.section(u'=', 0, 0);
      auto* combo = Child<QComboBox>(window, qPrintable(picker));
      // findText gives -1 when no entry has that text. The check then fails and prints the whole
      // picker=entry pair.
      const int index = combo->findText(choice.section(u'=', 1));
      QVERIFY2(index >= 0, qPrintable(choice));
      Choose(window, qPrintable(picker), index);
    }
    for (const QString& entry : typed) {
      Type(window, qPrintable(entry.section(u'=', 0, 0)), entry.section(u'=', 1));
    }
    Click(window, "computeButton");
    // Zero recorded prompts means the computation raised no message box.
    QCOMPARE(test.messages.asked.size(), 0u);
    QCOMPARE(TextOf(window, qPrintable(found)), value);
    QCOMPARE(Output(window, "solutionText"), solution);
  }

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
  // The typed list is read as box, text pairs. The i + 1 < size bound skips a trailing box that
  // has no text.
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
    // The found box must start blank, so the value checked afterwards can only come from the
    // computation.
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
    // 20 W / 10 Ω = 2, and √2 to 15 significant digits is 1.41421356237310; the trailing zero is
    // not shown, leaving 1.4142135623731.
    QCOMPARE(TextOf(window, "currentEdit"), QStringLiteral("1.4142135623731"));
    QStringList texts;
    // Every label's text is gathered; on failure they are printed joined by '|', so the panel's
    // actual wording shows.
    for (const QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("精确值：I=√2")), qPrintable(texts.join(u'|')));
  }

  // Two blank boxes: the error box, and nothing changes.
  void twoBlankBoxesChangeNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("heatFormula"));
    // Only the mass is typed, so more than one of 热量's boxes stays blank. The click must raise
    // exactly one prompt and leave the single typed box as the only one filled.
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
    // An empty choice only lists the menu: the four liquids follow the box's own entries, and the
    // box stays empty afterwards.
    QCOMPARE(ChooseFromContextMenu(density, QString()),
             (QStringList{"水：1.0×10³kg/m³", "酒精：0.8×10³kg/m³", "海水：1.03×10³kg/m³",
                          "水银：13.6×10³kg/m³"}));
    QCOMPARE(density->text(), QString());

    // A typed 5 is there first, so the undo below can show the choice replaced it as a single
    // step: one Ctrl+Z brings back 5.
    Type(window, "liquidDensityEdit", QStringLiteral("5"));
    ChooseFromContextMenu(density, QStringLiteral("酒精：0.8×10³kg/m³"));
    QCOMPARE(density->text(), QStringLiteral("0.8×10³kg/m³"));
    density->setFocus();
    QTest::keyClick(density, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(density->text(), QStringLiteral("5"));
    // the value keeps its unit whatever unit was chosen beside the box: 1000 × 10 × 0.002 = 20
    auto* unit = Child<QComboBox>(window, "liquidDensityUnitPicker");
    // The unit beside the box is switched to g/cm³ before water is chosen. After the choice the
    // picker reads kg/m³ and the box 1.0×10³, so 1000 × 10 × 0.002 = 20 N.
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
    // Only the box's own entries come back. None contains the full-width colon that every textbook
    // entry has.
    QVERIFY(!own.isEmpty());
    QVERIFY(!own.join(QString()).contains(QStringLiteral("：")));
  }

  // c水 in 热量: chosen, then 4.2×10³ × 2 × 50 = 420000.
  void aChosenValueComputes() {
    TestDesktop test;
    QWidget* window = test.windows.Show(QStringLiteral("heatFormula"));
    // Choosing water from 比热容's menu fills 4.2×10³, and the returned list proves the entry was
    // offered. With m = 2 and Δt = 50 the heat comes to 420000.
    const QStringList offered = ChooseFromContextMenu(Child(window, "specificHeatEdit"),
                                                      QStringLiteral("水：4.2×10³J/(kg·°C)"));
    QVERIFY(offered.contains(QStringLiteral("水：4.2×10³J/(kg·°C)")));
    Type(window, "massEdit", QStringLiteral("2"));
    Type(window, "temperatureChangeEdit", QStringLiteral("50"));
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "specificHeatEdit"), QStringLiteral("4.2×10³"));
    QCOMPARE(TextOf(window, "heatEdit"), QStringLiteral("420000"));
  }
};

// QTEST_MAIN builds the application and runs every private slot in order, each *_data slot feeding
// its test row by row. The included moc file supplies the meta-object code for the Q_OBJECT class
// declared in this file.
QTEST_MAIN(FormulaWindowsTest)
#include "formula_windows_test.moc"
