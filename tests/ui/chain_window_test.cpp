// 综合计算 through its window: rows of known quantities, the asked one, the ticked conditions, and
// the worked solution. Every number below is worked by hand: W = 5000·6 = 30000 J,
// P = 30000/15 = 2000 W; G = 50·10 = 500 N, p = 500/0.04 = 12500 Pa.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "test_desktop.h"

using namespace qingyan::testing;

namespace {

constexpr char kKind[] = "chainCalculation";

// Its members are read through the test's data rows, where cppcheck does not look.
struct Known {
  // cppcheck-suppress unusedStructMember
  QString quantity;  // as the picker lists it: "质量 m"
  // cppcheck-suppress unusedStructMember
  QString value;
};

// Chooses a quantity in a picker as the student does from its list.
void Choose(QWidget* window, const QString& picker, const QString& caption) {
  auto* combo = Child<QComboBox>(window, qPrintable(picker));
  const int index = combo->findText(caption);
  if (index < 0) qFatal("no quantity %s", qPrintable(caption));
  combo->setCurrentIndex(index);
}

// Fills the rows from the first, adding rows where the three are not enough.
void Fill(QWidget* window, const QList<Known>& knowns) {
  for (qsizetype i = 0; i < knowns.size(); ++i) {
    const QString row = QString::number(i + 1);
    if (window->findChild<QWidget*>(QStringLiteral("knownValueEdit") + row) == nullptr) {
      Click(window, "addKnownButton");
    }
    Choose(window, QStringLiteral("knownQuantityPicker") + row, knowns[i].quantity);
    Type(window, qPrintable(QStringLiteral("knownValueEdit") + row), knowns[i].value);
  }
}

QStringList SolutionLines(QWidget* window) {
  return Output(window, "solutionText").remove(u'\r').split(u'\n');
}

QString ExactLine(QWidget* window) {
  return Child<QLabel>(window, "exactText")->text();
}

// What the panel's figure says to a screen reader.
QString Drawn(QWidget* window) {
  return Child(window, "figureView")->accessibleDescription();
}

constexpr char16_t kBeforeSolving[] = u"求解后画出最后一步所用公式的图像";

QStringList WorkPower() {
  return {"已知：F=5000N，s=6m，t=15s", "求：P",     "解：由W=Fs得",
          "W=Fs=5000N×6m=30000J",       "由P=W/t得", "P=W/t=30000J/15s=2000W",
          "答：功率为2000W。"};
}

QStringList LevelPressure() {
  return {"已知：m=50kg，g取10N/kg，S=0.04m²",
          "求：p",
          "解：由G=mg得",
          "G=mg=50kg×10N/kg=500N",
          "∵物体放在水平面上，∴F=G=500N",
          "由p=F/S得",
          "p=F/S=500N/0.04m²=12500Pa",
          "答：压强为12500Pa。"};
}

}  // namespace

class ChainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The same problem gives the same worked solution whatever the order of its rows.
  void solvesTheChain_data() {
    QTest::addColumn<QList<Known>>("knowns");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("drawn");
    const QList<Known> work{{"力 F", "5000"}, {"距离 s", "6"}, {"时间 t", "15"}};
    // the last step's figure: P against W with t held, or p against F with S held
    const QString workDrawn = QStringLiteral("图中标出W=30000J时P=2000W");
    const QString pressureDrawn = QStringLiteral("图中标出F=500N时p=12500Pa");
    QTest::newRow("work then power")
        << work << "功率 P" << QStringList{} << WorkPower() << "精确值：P=2000" << workDrawn;
    QTest::newRow("work then power, rows reversed")
        << QList<Known>{work[2], work[1], work[0]} << "功率 P" << QStringList{} << WorkPower()
        << "精确值：P=2000" << workDrawn;
    const QList<Known> pressure{
        {"质量 m", "50"}, {"受力面积 S", "0.04"}, {"重力与质量的比值 g", "10"}};
    QTest::newRow("level surface") << pressure << "压强 p" << QStringList{"物体放在水平面上"}
                                   << LevelPressure() << "精确值：p=12500" << pressureDrawn;
    QTest::newRow("level surface, rows reversed")
        << QList<Known>{pressure[2], pressure[1], pressure[0]} << "压强 p"
        << QStringList{"物体放在水平面上"} << LevelPressure() << "精确值：p=12500" << pressureDrawn;
  }
  void solvesTheChain() {
    QFETCH(QList<Known>, knowns);
    QFETCH(QString, asked);
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, lines);
    QFETCH(QString, exact);
    QFETCH(QString, drawn);
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    QCOMPARE(window->windowTitle(), QStringLiteral("综合计算——青砚星盒"));
    QCOMPARE(Drawn(window), QString::fromUtf16(kBeforeSolving));
    Fill(window, knowns);
    Choose(window, "askedPicker", asked);
    for (auto* check : window->findChildren<QCheckBox*>()) {
      if (ticked.contains(check->text())) check->setChecked(true);
    }
    // Enter in a box computes, as the default button.
    QTest::keyClick(Child(window, "knownValueEdit1"), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(SolutionLines(window), lines);
    QCOMPARE(ExactLine(window), exact);
    QVERIFY2(Drawn(window).endsWith(drawn), qPrintable(Drawn(window)));
  }

  // The student's own answer is checked against the chain's.
  void checksTheStudentsAnswer_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("line");
    QTest::newRow("right") << "2000"
                           << "核对：所填的P=2000W与计算结果一致。";
    QTest::newRow("wrong") << "2100"
                           << "核对：所填的P=2100W与计算结果不一致：应为2000W。";
  }
  void checksTheStudentsAnswer() {
    QFETCH(QString, answer);
    QFETCH(QString, line);
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"力 F", "5000"}, {"距离 s", "6"}, {"时间 t", "15"}});
    Choose(window, "askedPicker", "功率 P");
    Type(window, "answerEdit", answer);
    Click(window, "solveButton");
    QVERIFY(test.messages.asked.empty());
    QVERIFY2(SolutionLines(window).contains(line), qPrintable(Output(window, "solutionText")));
    // the figure marks the student's answer beside the right one
    QVERIFY2(Drawn(window).endsWith(QStringLiteral("图中标出W=30000J时P=2000W，及所填：") + answer +
                                    QStringLiteral("W")),
             qPrintable(Drawn(window)));
  }

  // What the student can get wrong: one message, and nothing else changes.
  void refusesWhatCannotBeSolved_data() {
    QTest::addColumn<QList<Known>>("knowns");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("prompt");
    const Known mass{"质量 m", "50"};
    const Known area{"受力面积 S", "0.04"};
    const Known g{"重力与质量的比值 g", "10"};
    QTest::newRow("no chain") << QList<Known>{mass, area, g} << "压强 p"
                              << "已知量不够：还需要压力F，或勾选“物体放在水平面上”";
    QTest::newRow("given twice") << QList<Known>{mass, area, {"质量 m", "60"}} << "压强 p"
                                 << "质量 m填了两次，请删去一行";
    QTest::newRow("nothing asked") << QList<Known>{mass, area, g} << ""
                                   << "请选择所求的量";
    QTest::newRow("asked is known")
        << QList<Known>{mass, area, {"压强 p", "100"}} << "压强 p"
        << "压强 p既是已知量又是所求的量；要核对答案，请填在“你的答案”里";
    QTest::newRow("value without its quantity") << QList<Known>{mass, {"", "3"}} << "压强 p"
                                                << "第2行填了数值，请选择它是哪个量";
  }
  void refusesWhatCannotBeSolved() {
    QFETCH(QList<Known>, knowns);
    QFETCH(QString, asked);
    QFETCH(QString, prompt);
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, knowns);
    Choose(window, "askedPicker", asked);
    Click(window, "solveButton");
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    QCOMPARE(Output(window, "solutionText"), QString());
    QCOMPARE(ExactLine(window).startsWith(QStringLiteral("精确值")), false);
    QCOMPARE(Drawn(window), QString::fromUtf16(kBeforeSolving));
  }

  // A value the core cannot read: its message, and the focus on that row's value box. Enter in
  // a picker computes too.
  void aBadValueTakesTheFocus_data() {
    QTest::addColumn<QString>("distance");
    QTest::newRow("blank") << "";
    QTest::newRow("letters") << "abc";
  }
  void aBadValueTakesTheFocus() {
    QFETCH(QString, distance);
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    Fill(window, {{"力 F", "5000"}, {"距离 s", distance}, {"时间 t", "15"}});
    Choose(window, "askedPicker", "功率 P");
    QTest::keyClick(Child(window, "askedPicker"), Qt::Key_Return);
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QCOMPARE(QApplication::focusWidget(), Child(window, "knownValueEdit2"));
    QCOMPARE(Output(window, "solutionText"), QString());
  }

  // A failure after a solution leaves that solution shown.
  void aFailureKeepsTheLastSolution() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"质量 m", "50"}, {"受力面积 S", "0.04"}, {"重力与质量的比值 g", "10"}});
    Choose(window, "askedPicker", "压强 p");
    Child<QCheckBox>(window, "conditionCheck1")->setChecked(true);
    Click(window, "solveButton");
    QCOMPARE(SolutionLines(window), LevelPressure());
    Child<QCheckBox>(window, "conditionCheck1")->setChecked(false);
    Click(window, "solveButton");
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QVERIFY(test.messages.asked[0].prompt.startsWith(QStringLiteral("已知量不够：还需要")));
    QCOMPARE(SolutionLines(window), LevelPressure());
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：p=12500"));
  }

  // A picked quantity brings its units, its preset and the names a screen reader reads.
  void aRowFollowsItsQuantity() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    QCOMPARE(AccessibleNames(window, {"knownQuantityPicker1", "knownValueEdit1", "knownUnitPicker1",
                                      "askedPicker", "solutionText"}),
             (QStringList{"已知量", "已知量的数值", "已知量的单位", "所求的量", "解题过程"}));
    Choose(window, "knownQuantityPicker2", "质量 m");
    auto* units = Child<QComboBox>(window, "knownUnitPicker2");
    QStringList listed;
    for (int i = 0; i < units->count(); ++i) listed << units->itemText(i);
    QCOMPARE(listed, (QStringList{"kg", "g", "mg", "t"}));
    QCOMPARE(units->currentText(), QStringLiteral("kg"));
    QCOMPARE(AccessibleNames(window, {"knownValueEdit2", "knownUnitPicker2"}),
             (QStringList{"质量的数值", "质量的单位"}));
    // the heat values of a solid fuel and of a gas share a name and a symbol
    Choose(window, "knownQuantityPicker1", "热值 q（J/m³）");
    QCOMPARE(Child<QComboBox>(window, "knownUnitPicker1")->currentText(), QStringLiteral("J/m³"));
    Choose(window, "knownQuantityPicker1", "热值 q（J/kg）");
    QCOMPARE(Child<QComboBox>(window, "knownUnitPicker1")->currentText(), QStringLiteral("J/kg"));
    Choose(window, "knownQuantityPicker3", "重力与质量的比值 g");
    QCOMPARE(Child<QLineEdit>(window, "knownValueEdit3")->text(), QStringLiteral("9.8"));
  }

  // A name typed in full into a picker counts as chosen from its list.
  void aTypedNameCounts() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"力 F", "5000"}, {"距离 s", "6"}, {"时间 t", "15"}});
    Type(window, "askedPicker", QStringLiteral("功率 P"));
    Click(window, "solveButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(SolutionLines(window), WorkPower());
    QCOMPARE(Child<QComboBox>(window, "askedUnitPicker")->currentText(), QStringLiteral("W"));
    // a name the list lacks is refused
    Type(window, "askedPicker", QStringLiteral("功率X"));
    Click(window, "solveButton");
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("“功率X”不是可选的量，请从列表中选择"));
    QCOMPARE(SolutionLines(window), WorkPower());
  }

  // Two resistors make 6+3 = 9 Ω in series, the book's first choice; where the problem allows
  // only the parallel formula, 6·3/(6+3) = 2 Ω. Allowing none at all is refused.
  void onlyTheTickedFormulas() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"电阻R₁", "6"}, {"电阻R₂", "3"}});
    Choose(window, "askedPicker", "总电阻 R");
    Click(window, "solveButton");
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：R=9"));
    // the list shows only while it counts
    auto* list = Child<QListWidget>(window, "allowedFormulaList");
    QVERIFY(!list->isVisibleTo(window));
    Child<QCheckBox>(window, "onlyTickedCheck")->setChecked(true);
    QVERIFY(list->isVisibleTo(window));
    Click(window, "solveButton");
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请至少勾选一个公式"));
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：R=9"));
    QCOMPARE(list->accessibleName(), QStringLiteral("可用的公式"));
    const auto parallel = list->findItems(QStringLiteral("并联电阻"), Qt::MatchStartsWith);
    QCOMPARE(parallel.size(), 1);
    parallel[0]->setCheckState(Qt::Checked);
    Click(window, "solveButton");
    QCOMPARE(test.messages.asked.size(), std::size_t{1});
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：R=2"));
    Click(window, "resetButton");
    QVERIFY(!Child<QCheckBox>(window, "onlyTickedCheck")->isChecked());
    QVERIFY(!list->isVisibleTo(window));
    QCOMPARE(parallel[0]->checkState(), Qt::Unchecked);
  }

  // A unit chosen beside the value counts: 6000 g is 6 kg.
  void theChosenUnitCounts() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"质量 m", "50000"}, {"受力面积 S", "400"}, {"重力与质量的比值 g", "10"}});
    auto* mass = Child<QComboBox>(window, "knownUnitPicker1");
    mass->setCurrentIndex(mass->findText(QStringLiteral("g")));
    auto* area = Child<QComboBox>(window, "knownUnitPicker2");
    area->setCurrentIndex(area->findText(QStringLiteral("cm²")));
    Choose(window, "askedPicker", "压强 p");
    Child<QCheckBox>(window, "conditionCheck1")->setChecked(true);
    Click(window, "solveButton");
    QVERIFY(test.messages.asked.empty());
    // 50000 g = 50 kg, 400 cm² = 0.04 m²
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：p=12500"));
  }

  // Rows are added up to eight and deleted; 复位 brings back three empty rows and a clean sheet.
  void rowsAreAddedDeletedAndReset() {
    TestDesktop test;
    QWidget* window = test.windows.Show(kKind);
    Fill(window, {{"力 F", "5000"}, {"时间 t", "15"}, {"距离 s", "6"}});
    // the second row goes; the third becomes the second
    Click(window, "removeKnownButton2");
    QCOMPARE(Child<QLineEdit>(window, "knownValueEdit2")->text(), QStringLiteral("6"));
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit3")) == nullptr);
    for (int i = 0; i < 10; ++i) Click(window, "addKnownButton");
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit8")) != nullptr);
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit9")) == nullptr);
    QVERIFY(!Child(window, "addKnownButton")->isEnabled());
    Fill(window, {{"力 F", "5000"}, {"距离 s", "6"}, {"时间 t", "15"}});
    Choose(window, "askedPicker", "功率 P");
    Click(window, "solveButton");
    QCOMPARE(SolutionLines(window), WorkPower());

    Type(window, "answerEdit", QStringLiteral("2000"));
    Child<QCheckBox>(window, "conditionCheck2")->setChecked(true);
    Click(window, "resetButton");
    QVERIFY(!Child<QCheckBox>(window, "conditionCheck2")->isChecked());
    // the old rows go as the event loop deletes them
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit3")) != nullptr);
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit4")) == nullptr);
    QCOMPARE(FilledBoxes(window), QStringList());
    // an editable picker's own line box has no name
    QStringList order = TabOrder(window);
    order.removeAll(QString());
    QCOMPARE(order.mid(0, 19),
             (QStringList{"knownQuantityPicker1", "knownValueEdit1", "knownUnitPicker1",
                          "removeKnownButton1", "knownQuantityPicker2", "knownValueEdit2",
                          "knownUnitPicker2", "removeKnownButton2", "knownQuantityPicker3",
                          "knownValueEdit3", "knownUnitPicker3", "removeKnownButton3",
                          "addKnownButton", "askedPicker", "answerEdit", "askedUnitPicker",
                          "conditionCheck1", "conditionCheck2", "conditionCheck3"}));
    QVERIFY(Child(window, "addKnownButton")->isEnabled());
    QCOMPARE(ExactLine(window).startsWith(QStringLiteral("精确值")), false);

    // the last row left is emptied, not deleted
    Fill(window, {{"力 F", "5000"}});
    Click(window, "removeKnownButton3");
    Click(window, "removeKnownButton2");
    Click(window, "removeKnownButton1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(FilledBoxes(window), QStringList());
    QVERIFY(Child(window, "knownValueEdit1")->isVisibleTo(window));
    QVERIFY(window->findChild<QWidget*>(QStringLiteral("knownValueEdit2")) == nullptr);
    QVERIFY(test.messages.asked.empty());
  }
};

QTEST_MAIN(ChainWindowTest)
#include "chain_window_test.moc"
