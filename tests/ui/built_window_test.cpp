// The window of a kind built from its declaration, and the check that every window's form has
// the controls its kind names: a fixture kind 重力 G=mg with g preset, every real kind with its
// real form, and fixture forms whose controls do not bind.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QTest>

#include "calculators/calculators.h"
#include "fixture_kinds.h"
#include "test_desktop.h"
#include "ui/calculator_window.h"

using namespace qingyan::testing;
using qingyan::CalculatorKind;
using qingyan::ui::CalculatorWindow;
using qingyan::ui::MissingBindings;

namespace {

QString IdOf(const CalculatorKind& kind) {
  return QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
}

// The fixture 重力 window, registered as the program registers its kinds, and shown.
QWidget* ShowWeighing(TestDesktop& test) {
  qingyan::RegisterCalculators(test.desktop, {&Weighing(), 1});
  QWidget* window = test.windows.Show(QStringLiteral("weighing"));
  if (window == nullptr) qFatal("the weighing window was not built");
  return window;
}

QString TextOf(QWidget* window, const char* box) {
  return Child<QLineEdit>(window, box)->text();
}

// The program's own 重力 window.
QWidget* ShowGravity(TestDesktop& test) {
  qingyan::RegisterCalculators(test.desktop);
  QWidget* window = test.windows.Show(QStringLiteral("gravity"));
  if (window == nullptr) qFatal("the gravity window was not built");
  return window;
}

QStringList Items(const QComboBox* picker) {
  QStringList items;
  for (int i = 0; i < picker->count(); ++i) items << picker->itemText(i);
  return items;
}

// A control of the class named, on the form: edit, area (multi-line), button or label.
QWidget* NewControl(const QString& type, QWidget& form) {
  if (type == QLatin1String("edit")) return new QLineEdit(&form);
  if (type == QLatin1String("area")) return new QPlainTextEdit(&form);
  if (type == QLatin1String("button")) return new QPushButton(&form);
  if (type == QLatin1String("label")) return new QLabel(&form);
  qFatal("no control class %s", qPrintable(type));
}

// Lays out a form of these controls, each "<class> <name>".
void SetUpControls(QWidget& form, const QStringList& controls) {
  for (const QString& control : controls) {
    NewControl(control.section(u' ', 0, 0), form)->setObjectName(control.section(u' ', 1, 1));
  }
}

// The controls of the fixture kind, two of them misnamed.
QStringList MisnamedControls() {
  return {"edit weightEdit",   "edit masEdit",       "edit fieldStrengthEdit",
          "button computeBtn", "button resetButton", "area solutionText"};
}

}  // namespace

class BuiltWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { FixtureAnswer() = Weigh; }

  // Laid out from the boxes as the designed physics windows are: a frame 输入 with a row a box,
  // 运算 in it; the solution under it and 复位 at the foot.
  void layoutFollowsTheBoxes() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    QCOMPARE(window->windowTitle(), QStringLiteral("重力——青砚星盒"));
    auto* group = Child<QGroupBox>(window, "inputGroup");
    QCOMPARE(group->title(), QStringLiteral("输入"));
    const QStringList boxes{"weightEdit", "massEdit", "fieldStrengthEdit"};
    const QStringList headings{"重力 G", "质量 m", "系数 g"};
    const QStringList units{"N", "kg", "N/kg"};
    for (qsizetype row = 0; row < boxes.size(); ++row) {
      const QString quantity = boxes[row].chopped(4);
      auto* heading = Child<QLabel>(window, qPrintable(quantity + QStringLiteral("Label")));
      QCOMPARE(heading->text(), headings[row]);
      QCOMPARE(heading->buddy(), Child(window, qPrintable(boxes[row])));
      QCOMPARE(Child<QLabel>(window, qPrintable(quantity + QStringLiteral("UnitLabel")))->text(),
               units[row]);
      QVERIFY(group->isAncestorOf(Child(window, qPrintable(boxes[row]))));
      // each row below the one before
      if (row > 0) {
        QVERIFY(Child(window, qPrintable(boxes[row]))->y() >
                Child(window, qPrintable(boxes[row - 1]))->y());
      }
    }
    auto* compute = Child<QPushButton>(window, "computeButton");
    QCOMPARE(compute->text(), QStringLiteral("运算"));
    QVERIFY(group->isAncestorOf(compute));
    auto* solution = Child<QPlainTextEdit>(window, "solutionText");
    QVERIFY(solution->isReadOnly());
    QVERIFY(!group->isAncestorOf(solution));
    QVERIFY(solution->y() >= group->geometry().bottom());
    auto* reset = Child<QPushButton>(window, "resetButton");
    QCOMPARE(reset->text(), QStringLiteral("复位"));
    QVERIFY(reset->y() >= solution->geometry().bottom());
    QCOMPARE(TabOrder(window).mid(0, 7),
             (QStringList{"weightEdit", "massEdit", "fieldStrengthEdit", "computeButton",
                          "solutionText", "resetButton", "panelToggle"}));
    QCOMPARE(
        AccessibleNames(window, {"weightEdit", "massEdit", "fieldStrengthEdit", "solutionText"}),
        (QStringList{"重力（N）", "质量（kg）", "系数（N/kg）", "解题过程"}));
    // fixed to what its layouts give
    QCOMPARE(Child(window, "form")->layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(ControlsCut(window), QStringList());
    QVERIFY(test.messages.asked.empty());
  }

  // The layouts size the controls to the font, so the window grows with it.
  void layoutGrowsWithTheFont() {
    const QFont original = QApplication::font();
    QSize sizes[2];
    for (const int points : {9, 14}) {
      QFont font = original;
      font.setPointSize(points);
      QApplication::setFont(font);
      TestDesktop test;
      QWidget* form = Child(ShowWeighing(test), "form");
      sizes[points == 14] = form->size();
      // the size its layout asks for, not grown a second time as a designed form is
      QCOMPARE(form->size(), form->layout()->totalSizeHint());
    }
    QApplication::setFont(original);
    QVERIFY2(sizes[1].width() > sizes[0].width() && sizes[1].height() > sizes[0].height(),
             qPrintable(QStringLiteral("%1x%2 at 9 pt, %3x%4 at 14 pt")
                            .arg(sizes[0].width())
                            .arg(sizes[0].height())
                            .arg(sizes[1].width())
                            .arg(sizes[1].height())));
  }

  // g starts with its preset; 复位 restores it and empties every other box.
  void presetShownAndRestoredByReset() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    QCOMPARE(FilledBoxes(window), QStringList{"fieldStrengthEdit"});
    QCOMPARE(TextOf(window, "fieldStrengthEdit"), QStringLiteral("9.8"));
    Type(window, "massEdit", "2");
    Type(window, "fieldStrengthEdit", "10");
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("20"));
    Click(window, "resetButton");
    QCOMPARE(FilledBoxes(window), QStringList{"fieldStrengthEdit"});
    QCOMPARE(TextOf(window, "fieldStrengthEdit"), QStringLiteral("9.8"));
  }

  // Enter in a box presses 运算: 2 kg at the preset 9.8 N/kg weigh 19.6 N.
  void enterComputesWithThePreset() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    Type(window, "massEdit", "2");
    QTest::keyClick(Child(window, "massEdit"), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("19.6"));
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("∵G=mg\n∴G=19.6N"));
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("2"));
  }

  // The program's own 重力, built from its declaration alone: 0.5 kg at g=10 N/kg weigh 5 N;
  // 10 typed is 10 chosen, which 复位 brings back; at 9.8 chosen, 49 N is the weight of 5 kg.
  void gravityWindowWorksFromItsDeclaration() {
    TestDesktop test;
    ForgetChoices();
    qingyan::RegisterCalculators(test.desktop);
    QWidget* window = test.windows.Show(QStringLiteral("gravity"));
    QVERIFY(window != nullptr);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(window->windowTitle(), QStringLiteral("重力——青砚星盒"));
    QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("9.8"));
    Type(window, "massEdit", "0.5");
    Type(window, "gravityRatioEdit", "10");
    QTest::keyClick(Child(window, "massEdit"), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("5"));
    QCOMPARE(
        Output(window, "solutionText"),
        QStringLiteral(
            "已知：m=0.5kg，g取10N/kg\n求：G\n解：由G=mg得\nG=mg=0.5kg×10N/kg=5N\n答：重力为5N。"));

    Click(window, "resetButton");
    QCOMPARE(FilledBoxes(window), QStringList{"gravityRatioEdit"});
    QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("10"));
    Choose(window, "gravityRatioValuePicker", 0);
    QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("9.8"));
    Type(window, "weightEdit", "49");
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("5"));
    QCOMPARE(Output(window, "solutionText"),
             QStringLiteral("已知：G=49N，g取9.8N/kg\n求：m\n解：由G=mg得m=G/g\n"
                            "m=G/g=49N/(9.8N/kg)=5kg\n答：质量为5kg。"));
  }

  // Beside a box the units of its quantity, the one the box uses first; beside g its values.
  void unitAndValuePickersStandBesideTheirBoxes() {
    TestDesktop test;
    ForgetChoices();
    QWidget* window = ShowGravity(test);
    auto* massUnit = Child<QComboBox>(window, "massUnitPicker");
    QCOMPARE(massUnit->accessibleName(), QStringLiteral("质量的单位"));
    QCOMPARE(Items(massUnit), (QStringList{"kg", "g", "mg", "t"}));
    QCOMPARE(massUnit->currentText(), QStringLiteral("kg"));
    auto* gValue = Child<QComboBox>(window, "gravityRatioValuePicker");
    QCOMPARE(gValue->accessibleName(), QStringLiteral("重力与质量的比值的取值"));
    QCOMPARE(Items(gValue), (QStringList{"g取9.8N/kg", "g取10N/kg"}));
    // a value typed into g's box that is one of its values shows as chosen
    QTest::keyClick(Child(window, "gravityRatioEdit"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Child(window, "gravityRatioEdit"), QStringLiteral("10"));
    QCOMPARE(gValue->currentIndex(), 1);
    QTest::keyClicks(Child(window, "gravityRatioEdit"), QStringLiteral(".5"));
    QCOMPARE(gValue->currentIndex(), 1);
    // the weight has one unit only
    QCOMPARE(Child<QLabel>(window, "weightUnitLabel")->text(), QStringLiteral("N"));
    QCOMPARE(TabOrder(window).mid(0, 6),
             (QStringList{"weightEdit", "massEdit", "massUnitPicker", "gravityRatioEdit",
                          "gravityRatioValuePicker", "computeButton"}));
    QCOMPARE(ControlsCut(window), QStringList());
  }

  // 500 g at g取10N/kg: converted in 已知, 5 N; 复位 keeps both choices and empties the box; the
  // choices are there again after a restart.
  void chosenUnitsAndValuesAreUsedKeptAndRemembered() {
    {
      TestDesktop test;
      ForgetChoices();
      QWidget* window = ShowGravity(test);
      Choose(window, "massUnitPicker", 1);
      Choose(window, "gravityRatioValuePicker", 1);
      QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("10"));
      Type(window, "massEdit", "500");
      // Enter in a choice computes as in a box
      QTest::keyClick(Child(window, "gravityRatioValuePicker"), Qt::Key_Return);
      QVERIFY(test.messages.asked.empty());
      QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("5"));
      QCOMPARE(Output(window, "solutionText"),
               QStringLiteral("已知：m=500g=0.5kg，g取10N/kg\n求：G\n解：由G=mg得\n"
                              "G=mg=0.5kg×10N/kg=5N\n答：重力为5N。"));
      Click(window, "resetButton");
      QCOMPARE(TextOf(window, "massEdit"), QString());
      QCOMPARE(Child<QComboBox>(window, "massUnitPicker")->currentText(), QStringLiteral("g"));
      QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("10"));
    }
    TestDesktop restarted;
    QWidget* window = ShowGravity(restarted);
    QCOMPARE(Child<QComboBox>(window, "massUnitPicker")->currentText(), QStringLiteral("g"));
    QCOMPARE(Child<QComboBox>(window, "gravityRatioValuePicker")->currentIndex(), 1);
    QCOMPARE(TextOf(window, "gravityRatioEdit"), QStringLiteral("10"));
    // the answer in the unit chosen for it: 49 N at 9.8 N/kg is 5 kg, 5000 g
    Choose(window, "gravityRatioValuePicker", 0);
    Type(window, "weightEdit", "49");
    Click(window, "computeButton");
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("5000"));
    QCOMPARE(Output(window, "solutionText"),
             QStringLiteral("已知：G=49N，g取9.8N/kg\n求：m\n解：由G=mg得m=G/g\n"
                            "m=G/g=49N/(9.8N/kg)=5kg=5000g\n答：质量为5000g。"));
  }

  // "2t" sets the box's unit to t and keeps the number; "5m" in a mass box is refused and
  // changes nothing.
  void aTypedUnitMovesToThePickerAndAWrongOneIsRefused() {
    TestDesktop test;
    ForgetChoices();
    QWidget* window = ShowGravity(test);
    Choose(window, "gravityRatioValuePicker", 1);
    Type(window, "massEdit", "5m");
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt,
             QStringLiteral("单位不对：质量的单位可以是kg、g、mg、t！"));
    QCOMPARE(window->focusWidget(), Child(window, "massEdit"));
    QCOMPARE(FilledBoxes(window), (QStringList{"massEdit", "gravityRatioEdit"}));
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("5m"));
    Type(window, "massEdit", "2t");
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("2"));
    QCOMPARE(Child<QComboBox>(window, "massUnitPicker")->currentText(), QStringLiteral("t"));
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("20000"));
    QVERIFY(
        Output(window, "solutionText").startsWith(QStringLiteral("已知：m=2t=2000kg，g取10N/kg")));
    // remembered as if chosen
    TestDesktop restarted;
    QCOMPARE(Child<QComboBox>(ShowGravity(restarted), "massUnitPicker")->currentText(),
             QStringLiteral("t"));
  }

  // Every box filled: 运算 checks the answer typed and overwrites no box.
  void allBoxesFilledChecksTheAnswer() {
    TestDesktop test;
    ForgetChoices();
    QWidget* window = ShowGravity(test);
    Type(window, "weightEdit", "50");
    Type(window, "massEdit", "5");
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"),
             QStringLiteral("核对：G=mg=5kg×9.8N/kg=49N，与所填的50N不一致：按公式应为49N。"));
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("50"));
    QCOMPARE(TextOf(window, "massEdit"), QStringLiteral("5"));
  }

  void refusalFocusesTheBoxAtFault() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入质量！"));
    QCOMPARE(window->focusWidget(), Child(window, "massEdit"));
    QCOMPARE(FilledBoxes(window), QStringList{"fieldStrengthEdit"});
  }

  // The calculator reads every box as it was when 运算 was pressed, from one reading: a box
  // that changes while it computes does not change what it reads.
  void calculatorReadsASnapshotOfEveryBox() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    Type(window, "weightEdit", "");
    Type(window, "massEdit", "3");
    QStringList read;
    FixtureAnswer() = [&read, window](const qingyan::InputTexts& inputs) {
      Child<QLineEdit>(window, "massEdit")->setText(QStringLiteral("999"));
      for (const char* quantity : {"weight", "mass", "fieldStrength", "elsewhere"}) {
        read << QString::fromStdU16String(inputs.Text(quantity));
      }
      return Weigh(inputs);
    };
    Click(window, "computeButton");
    // a quantity without a box reads as blank
    QCOMPARE(read, (QStringList{"", "3", "9.8", ""}));
    QCOMPARE(TextOf(window, "weightEdit"), QStringLiteral("29.4"));
  }

  // A found value or a culprit of a quantity without a box changes no box and crashes nothing.
  void quantitiesWithoutABoxAreIgnored() {
    TestDesktop test;
    QWidget* window = ShowWeighing(test);
    Type(window, "massEdit", "2");
    FixtureAnswer() = [](const qingyan::InputTexts&) -> qingyan::Outcome {
      qingyan::Solution solution;
      solution.found = "elsewhere";
      solution.valueText = u"5";
      solution.lines = {u"∴x=5"};
      return solution;
    };
    Click(window, "computeButton");
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("∴x=5"));
    QCOMPARE(FilledBoxes(window), (QStringList{"massEdit", "fieldStrengthEdit", "solutionText"}));
    FixtureAnswer() = [](const qingyan::InputTexts&) -> qingyan::Outcome {
      return qingyan::Unexpected<qingyan::Failure>{{u"出错", "elsewhere"}};
    };
    Child(window, "massEdit")->setFocus();
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("出错"));
    QCOMPARE(FilledBoxes(window), (QStringList{"massEdit", "fieldStrengthEdit", "solutionText"}));
  }

  // Every window of the program has the controls its kind names.
  void everyFormHasItsControls() {
    TestDesktop test;
    for (const CalculatorKind& kind : qingyan::Calculators()) {
      QWidget* window = test.windows.Show(IdOf(kind));
      QVERIFY2(window != nullptr, kind.id.data());
      QCOMPARE(MissingBindings(kind, *Child(window, "form")), QStringList());
    }
    QVERIFY(test.messages.asked.empty());
  }

  void missingControlsAreNamed_data() {
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("all there") << QStringList{"edit weightEdit",        "edit massEdit",
                                              "area fieldStrengthEdit", "button computeButton",
                                              "button resetButton",     "area solutionText"}
                               << QStringList{};
    QTest::newRow("box and button misnamed")
        << MisnamedControls() << QStringList{"massEdit", "computeButton"};
    QTest::newRow("labels under the names")
        << QStringList{"edit weightEdit",     "label massEdit",     "edit fieldStrengthEdit",
                       "label computeButton", "button resetButton", "label solutionText"}
        << QStringList{"massEdit", "computeButton", "solutionText"};
    QTest::newRow("output a line box")
        << QStringList{"edit weightEdit",      "edit massEdit",      "edit fieldStrengthEdit",
                       "button computeButton", "button resetButton", "edit solutionText"}
        << QStringList{"solutionText"};
    QTest::newRow("empty form") << QStringList{}
                                << QStringList{"weightEdit",    "massEdit",    "fieldStrengthEdit",
                                               "computeButton", "resetButton", "solutionText"};
  }
  void missingControlsAreNamed() {
    QFETCH(QStringList, controls);
    QFETCH(QStringList, missing);
    QWidget form;
    SetUpControls(form, controls);
    QCOMPARE(MissingBindings(Weighing(), form), missing);
  }

  // A window whose form lacks controls is not built: the error box names them, each time it is
  // asked for.
  void windowWithoutItsControlsIsNotBuilt_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("misnamed in its form")
        << "weighing" << QStringLiteral("窗口缺少控件，无法打开：massEdit、computeButton");
    QTest::newRow("a command the built form lacks")
        << "twoCommands" << QStringLiteral("窗口缺少控件，无法打开：computeWorkButton");
    QTest::newRow("neither form nor title")
        << "formless"
        << QStringLiteral(
               "窗口缺少控件，无法打开：weightEdit、massEdit、fieldStrengthEdit、"
               "computeButton、resetButton、solutionText");
  }
  void windowWithoutItsControlsIsNotBuilt() {
    QFETCH(QString, kind);
    QFETCH(QString, prompt);
    TestDesktop test;
    test.windows.Add(QStringLiteral("weighing"), [&test] {
      return CalculatorWindow::Open(test.desktop, Weighing(),
                                    [](QWidget& form) { SetUpControls(form, MisnamedControls()); });
    });
    qingyan::RegisterCalculators(test.desktop, {&TwoCommands(), 1});
    qingyan::RegisterCalculators(test.desktop, {&Formless(), 1});
    for (int attempt = 1; attempt <= 2; ++attempt) {
      QCOMPARE(test.windows.Show(kind), nullptr);
      QCOMPARE(test.windows.Loaded(kind), nullptr);
      QCOMPARE(test.messages.asked.size(), static_cast<std::size_t>(attempt));
      QCOMPARE(test.messages.asked.back().prompt, prompt);
      QCOMPARE(test.messages.asked.back().title, QStringLiteral("出错了！"));
      QCOMPARE(test.messages.asked.back().buttons, qingyan::ui::MessageButtons::kOk);
    }
  }
};

QTEST_MAIN(BuiltWindowTest)
#include "built_window_test.moc"
