// Every calculator window through its real widgets: the layout of its form, a solve, a refusal,
// reset and reopening, each a table with a row a window.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <memory>

#include "core/calculator.h"
#include "test_desktop.h"
#include "ui/application.h"

using namespace qingyan::testing;

namespace {

using Typed = QList<QPair<QString, QString>>;

QString TextOf(QWidget* window, const QString& box) {
  QWidget* widget = Child(window, qPrintable(box));
  if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) return area->toPlainText();
  return qobject_cast<QLineEdit*>(widget)->text();
}

QString SelectedTextOf(QWidget* box) {
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) return area->textCursor().selectedText();
  return qobject_cast<QLineEdit*>(box)->selectedText();
}

void TypeAll(QWidget* window, const Typed& typed) {
  for (const auto& [box, text] : typed) Type(window, qPrintable(box), text);
}

// The accessible names of the boxes, in tab order.
QStringList BoxNamesForScreenReaders(QWidget* window) {
  QStringList names;
  for (const QString& control : TabOrder(window)) {
    QWidget* widget = Child(window, qPrintable(control));
    if (!DesignedForm(window)->isAncestorOf(widget)) continue;
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
      names << widget->accessibleName();
    }
  }
  return names;
}

// Right-clicks the widget (a line box, or a multi-line box's viewport) and chooses the entry
// Paste of the menu that opens, known by Qt's own text; false when no menu or no such entry
// showed.
bool PasteThroughContextMenu(QWidget* box) {
  bool chosen = false;
  // The menu runs its own event loop: the choice is made from inside it. A menu that does not
  // wait for the choice leaves the timer to die here, unfired.
  QTimer chooser;
  chooser.setSingleShot(true);
  QObject::connect(&chooser, &QTimer::timeout, &chooser, [&chosen] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      // Qt's own caption, in the language the program shows it
      if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")) ||
          action->text().startsWith(QCoreApplication::translate("QWidgetTextControl", "&Paste"))) {
        action->trigger();
        chosen = true;
      }
    }
    menu->close();
  });
  chooser.start(0);
  const QPoint at = box->rect().center();
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
  QApplication::sendEvent(box, &rightClick);
  return chosen;
}

// The text repeated.
QString Times(int count, const QString& text) {
  return text.repeated(count);
}

// count copies of value joined by separator.
QString Joined(int count, const QString& value, QChar separator) {
  return QStringList(count, value).join(separator);
}

// The boxes of the kind that hold a preset, by name, with their presets.
QList<QPair<QString, QString>> Presets(const QString& kind) {
  QList<QPair<QString, QString>> presets;
  for (const qingyan::BoxDeclaration& box : qingyan::FindCalculator(kind.toStdString())->boxes) {
    if (box.preset.empty()) continue;
    presets.append(
        {QString::fromLatin1(box.quantity.data(), static_cast<qsizetype>(box.quantity.size())) +
             QStringLiteral("Edit"),
         QString::fromStdU16String(box.preset)});
  }
  return presets;
}

// The boxes hold their presets, and no other box holds any text.
void ExpectOnlyPresets(QWidget* window, const QString& kind) {
  QStringList withPresets;
  for (const auto& [box, preset] : Presets(kind)) {
    withPresets << box;
    QCOMPARE(TextOf(window, box), preset);
  }
  QStringList filled = FilledBoxes(window);
  filled.sort();
  withPresets.sort();
  QCOMPARE(filled, withPresets);
}

}  // namespace

class CalculatorWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's own font, for which the forms were laid out.
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void layoutFollowsTheForm_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("tabOrder");
    QTest::addColumn<QStringList>("accessibleNames");

    // Where a control reaches past the design's client area the window grows to hold it.
    QTest::newRow("quadratic") << "quadratic"
                               << "一元二次方程——青砚星盒" << QSize(369, 305)
                               << QStringList{"quadraticCoefficientEdit",
                                              "linearCoefficientEdit",
                                              "constantTermEdit",
                                              "computeButton",
                                              "solutionText",
                                              "resetButton"}
                               << QStringList{"二次项系数", "一次项系数", "常数项", "解题过程"};
    QTest::newRow("pythagorean") << "pythagorean"
                                 << "勾股定理——青燕星盒" << QSize(337, 321)
                                 << QStringList{"legAcEdit",     "legBcEdit",    "hypotenuseAbEdit",
                                                "computeButton", "solutionText", "resetButton"}
                                 // sides have no unit: the heading alone names the box
                                 << QStringList{"直角边ac", "直角边bc", "斜边ab", "解题过程"};
    QTest::newRow("dataAnalysis") << "dataAnalysis"
                                  << "数据分析——青砚星盒" << QSize(342, 401)
                                  << QStringList{"valueEdit",    "frequencyEdit",
                                                 "insertButton", "weightedMeanButton",
                                                 "rangeButton",  "solutionText",
                                                 "resetButton"}
                                  << QStringList{"数据", "频数", "计算记录"};
    QTest::newRow("density") << "density"
                             << "密度 质量 体积——青砚星盒" << QSize(385, 385)
                             << QStringList{"densityEdit",   "massEdit",     "volumeEdit",
                                            "computeButton", "solutionText", "resetButton"}
                             << QStringList{"密度（kg/m^3）", "质量（kg）", "体积（m^3）",
                                            "解题过程"};
    QTest::newRow("motion") << "motion"
                            << "时间 速度 路程——青砚星盒" << QSize(401, 353)
                            << QStringList{"timeHoursEdit",      "speedKmPerHourEdit",
                                           "distanceKmEdit",     "computeKilometreRowButton",
                                           "timeSecondsEdit",    "speedMetresPerSecondEdit",
                                           "distanceMetresEdit", "computeMetreRowButton",
                                           "solutionText",       "resetButton"}
                            // the rows share their headings; the unit tells them apart
                            << QStringList{"时间（h）",   "速度（km/h）", "路程（km）", "时间（s）",
                                           "速度（m/s）", "路程（m）",    "解题过程"};
    QTest::newRow("buoyancy") << "buoyancy"
                              << "浮力的计算——青砚星盒" << QSize(363, 353)
                              << QStringList{"displacedVolumeEdit", "liquidDensityEdit",
                                             "buoyantForceEdit",    "computeButton",
                                             "solutionText",        "resetButton"}
                              << QStringList{"排开体积（m^3）", "液体密度（kg/m^3）", "浮力（N）",
                                             "解题过程"};
    QTest::newRow("pressure") << "pressure"
                              << "压强的计算——青砚星盒" << QSize(377, 329)
                              << QStringList{"forceEdit",     "areaEdit",     "pressureEdit",
                                             "computeButton", "solutionText", "resetButton"}
                              << QStringList{"压力（N）", "受力面积（m^2）", "压强（pa）",
                                             "解题过程"};
    QTest::newRow("workPower") << "workPower"
                               << "功的计算——青砚星盒" << QSize(409, 329)
                               << QStringList{"forceEdit",          "distanceEdit",
                                              "workEdit",           "computeWorkButton",
                                              "computePowerButton", "timeEdit",
                                              "powerEdit",          "solutionText",
                                              "resetButton"}
                               << QStringList{"作用力（N）", "距离（m）", "功（j）",
                                              "时间（s）",   "功率（w）", "解题过程"};
  }

  void layoutFollowsTheForm() {
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    QFETCH(QStringList, tabOrder);
    QFETCH(QStringList, accessibleNames);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(Child(window, "form")->size(), Grown(*window, size));
    // in the font the forms were laid out for, at 9 points, exactly as designed
    const QFontInfo font(window->font());
    if (font.family() == QLatin1String("WenQuanYi Micro Hei") && font.pointSizeF() <= 9) {
      QCOMPARE(DesignScale(*window), 1.0);
    }
    QCOMPARE(Child(window, "form")->pos(), QPoint(0, 0));
    QCOMPARE(ControlsCut(window), QStringList());
    // the side panel's toggle follows the designed controls
    QCOMPARE(TabOrder(window).mid(0, tabOrder.size() + 1), tabOrder + QStringList{"panelToggle"});
    QCOMPARE(BoxNamesForScreenReaders(window), accessibleNames);
    QVERIFY(Child<QPlainTextEdit>(window, "solutionText")->isReadOnly());
    QCOMPARE(Child<QPushButton>(window, "resetButton")->text(), QStringLiteral("复位"));
  }

  void designedGeometry() {
    TestDesktop test;
    // 120, 600 twips in the frame, and 240, 1320
    QWidget* density = test.windows.Show("density");
    QCOMPARE(Child(density, "densityEdit")->geometry(), Grown(*density, QRect(8, 40, 81, 25)));
    QWidget* motion = test.windows.Show("motion");
    QCOMPARE(Child(motion, "timeSecondsEdit")->geometry(), Grown(*motion, QRect(16, 88, 73, 25)));
    QWidget* quadratic = test.windows.Show("quadratic");
    QCOMPARE(Child(quadratic, "computeButton")->geometry(),
             Grown(*quadratic, QRect(288, 16, 65, 73)));
    QVERIFY(DesignedForm(test.windows.Show("pythagorean"))->findChildren<QGroupBox*>().isEmpty());
  }

  void solves_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("solution");

    QTest::newRow("density") << "density" << Typed{{"massEdit", "10"}, {"volumeEdit", "2"}}
                             << "computeButton"
                             << "densityEdit"
                             << "5"
                             << "已知：m=10kg,v=2m^3\n∵p=m/v\n∴p=5kg/m^3";
    QTest::newRow("motion in km") << "motion"
                                  << Typed{{"timeHoursEdit", "2"}, {"speedKmPerHourEdit", "60"}}
                                  << "computeKilometreRowButton"
                                  << "distanceKmEdit"
                                  << "120"
                                  << "已知：t=2h,v=60km/h\n∵s=vt\n∴s=120km";
    QTest::newRow("motion in m") << "motion"
                                 << Typed{{"speedMetresPerSecondEdit", "4"},
                                          {"distanceMetresEdit", "100"}}
                                 << "computeMetreRowButton"
                                 << "timeSecondsEdit"
                                 << "25"
                                 << "已知：s=100m,v=4m/s\n∵t=s/v\n∴t=25s";
    QTest::newRow("buoyancy") << "buoyancy"
                              << Typed{{"liquidDensityEdit", "1000"}, {"buoyantForceEdit", "5000"}}
                              << "computeButton"
                              << "displacedVolumeEdit"
                              << "0.5"
                              << "已知：p=1000kg/m^3,f=5000N\n∵v=f/g/p\n∴v=0.5m^3";
    QTest::newRow("pressure") << "pressure" << Typed{{"forceEdit", "100"}, {"areaEdit", "0.2"}}
                              << "computeButton"
                              << "pressureEdit"
                              << "500"
                              << "已知：s=0.2m^2,f=100N\n∵p=f/s\n∴p=500pa";
    QTest::newRow("hypotenuse") << "pythagorean" << Typed{{"legAcEdit", "1"}, {"legBcEdit", "1"}}
                                << "computeButton"
                                << "hypotenuseAbEdit"
                                << "1.4142135623731"
                                << "∵∠c=90°\n∴ab=1.4142135623731";
    QTest::newRow("leg") << "pythagorean" << Typed{{"legBcEdit", "3"}, {"hypotenuseAbEdit", "5"}}
                         << "computeButton"
                         << "legAcEdit"
                         << "4"
                         << "∵∠c=90°\n∴ac=4";
    QTest::newRow("work") << "workPower" << Typed{{"forceEdit", "10"}, {"distanceEdit", "5"}}
                          << "computeWorkButton"
                          << "workEdit"
                          << "50"
                          << "已知：s=5m,f=10N\n∵w=fs\n∴w=50j";
    QTest::newRow("power") << "workPower" << Typed{{"workEdit", "50"}, {"timeEdit", "4"}}
                           << "computePowerButton"
                           << "powerEdit"
                           << "12.5"
                           << "已知：w=50j,t=4s\n∵p=w/t\n∴p=12.5w";
    // lacking the time, 计算功率 finds the work from force and distance
    QTest::newRow("power falls back on work")
        << "workPower" << Typed{{"forceEdit", "10"}, {"distanceEdit", "5"}, {"powerEdit", "20"}}
        << "computePowerButton"
        << "workEdit"
        << "50"
        << "已知：s=5m,f=10N\n∵w=fs\n∴w=50j";
    QTest::newRow("quadratic") << "quadratic"
                               << Typed{{"quadraticCoefficientEdit", "1"},
                                        {"linearCoefficientEdit", "-3"},
                                        {"constantTermEdit", "2"}}
                               << "computeButton"
                               << ""
                               << ""
                               << "∵a=1,b=-3,c=2\n∴b^2-4ac>0\n∴解得：x=2或x=1";
  }

  // The blank box receives the value, the output box the solution, and every typed box keeps
  // its text.
  void solves() {
    QFETCH(QString, kind);
    QFETCH(Typed, typed);
    QFETCH(QString, button);
    QFETCH(QString, found);
    QFETCH(QString, value);
    QFETCH(QString, solution);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    TypeAll(window, typed);
    Click(window, qPrintable(button));
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
    if (!found.isEmpty()) QCOMPARE(Child<QLineEdit>(window, qPrintable(found))->text(), value);
    for (const auto& [box, text] : typed) QCOMPARE(TextOf(window, box), text);
  }

  // What a student copies down is the exact answer correctly rounded: the standard data sets and
  // equations that doubles wrote one digit off, or wholly wrong. Each row types into boxes and
  // presses buttons in turn; the output box then holds the expected text.
  void writesTheExactAnswerRounded_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<QPair<Typed, QString>>>("steps");
    QTest::addColumn<QString>("expected");

    const auto variance = [](const char* data) {
      return QList<QPair<Typed, QString>>{{Typed{{"dataEdit", data}}, "computeButton"}};
    };
    const auto quadratic = [](const char* a, const char* b, const char* c) {
      return QList<QPair<Typed, QString>>{{Typed{{"quadraticCoefficientEdit", a},
                                                 {"linearCoefficientEdit", b},
                                                 {"constantTermEdit", c}},
                                           "computeButton"}};
    };
    const auto range = [](const char* smallest, const char* largest) {
      return QList<QPair<Typed, QString>>{
          {Typed{{"valueEdit", smallest}, {"frequencyEdit", "1"}}, "insertButton"},
          {Typed{{"valueEdit", largest}}, "insertButton"},
          {Typed{}, "rangeButton"}};
    };
    // s² = 0.1/4 = 1/40; s = √10/20 = 0.15811388300841897…
    QTest::newRow("shooting scores")
        << "variance" << variance("9.8, 9.9, 10.1, 10.2") << "]=0.025\n∴s=0.158113883008419";
    // s² = 0.26/5 = 0.052; s = 0.22803508501982760…
    QTest::newRow("five scores") << "variance" << variance("9.7 9.8 10 10.2 10.3")
                                 << "]=0.052\n∴s=0.228035085019828";
    // s² = 0.02/3 = 0.0066666…; s = √6/30 = 0.08164965809277260…
    QTest::newRow("body temperatures") << "variance" << variance("9.9,10.0,10.1")
                                       << "]=0.00666666666666667\n∴s=0.0816496580927726";
    // s² = 2/3·10⁻⁶⁰⁰, s = √6/3·10⁻³⁰⁰ = 8.1649658092772603…E-301
    QTest::newRow("tiny values") << "variance" << variance("1e-300,2e-300,3e-300")
                                 << "∴s=8.16496580927726E-301";
    QTest::newRow("range of temperatures")
        << "dataAnalysis" << range("35.9", "36.8") << "∴极差=0.9";
    QTest::newRow("range of scores") << "dataAnalysis" << range("9.8", "10.2") << "∴极差=0.4";
    QTest::newRow("x²-2=0") << "quadratic" << quadratic("1", "0", "-2")
                            << "∴解得：x=1.4142135623731或x=-1.4142135623731";
    // 1 ± √1001 = 32.638584039112749… and -30.638584039112749…
    QTest::newRow("x²-2x-1000=0") << "quadratic" << quadratic("1", "-2", "-1000")
                                  << "∴解得：x=32.6385840391127或x=-30.6385840391127";
    // (-10001 ± √100019969)/2 = -0.00079992007198001415… and -10000.999200079928…
    QTest::newRow("x²+10001x+8=0") << "quadratic" << quadratic("1", "10001", "8")
                                   << "∴解得：x=-0.000799920071980014或x=-10000.9992000799";
    QTest::newRow("tiny coefficients")
        << "quadratic" << quadratic("1e-200", "-3e-200", "2e-200") << "∴b^2-4ac>0\n∴解得：x=2或x=1";
    // √40 = 6.3245553203367586…
    QTest::newRow("legs 2 and 6") << "pythagorean"
                                  << QList<QPair<Typed, QString>>{{Typed{{"legAcEdit", "2"},
                                                                         {"legBcEdit", "6"}},
                                                                   "computeButton"}}
                                  << "∴ab=6.32455532033676";
    QTest::newRow("tiny legs") << "pythagorean"
                               << QList<QPair<Typed, QString>>{{Typed{{"legAcEdit", "1e-200"},
                                                                      {"legBcEdit", "1e-200"}},
                                                                "computeButton"}}
                               << "∴ab=1.4142135623731E-200";
  }

  void writesTheExactAnswerRounded() {
    QFETCH(QString, kind);
    using Steps = QList<QPair<Typed, QString>>;
    QFETCH(Steps, steps);
    QFETCH(QString, expected);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    for (const auto& [typed, button] : steps) {
      TypeAll(window, typed);
      Click(window, qPrintable(button));
    }
    QVERIFY(test.messages.asked.empty());
    const QString output = Output(window, "solutionText");
    QVERIFY2(output.contains(expected), qPrintable(output));
  }

  // setText leaves a value longer than its box scrolled to its last digits; a found value is
  // shown from its first digit, and its tooltip holds it whole.
  void foundValueShowsFromItsFirstDigit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QString>("value");

    QTest::newRow("hypotenuse") << "pythagorean" << Typed{{"legAcEdit", "2"}, {"legBcEdit", "6"}}
                                << "computeButton"
                                << "hypotenuseAbEdit"
                                << "6.32455532033676";
    QTest::newRow("density") << "density" << Typed{{"massEdit", "10"}, {"volumeEdit", "3"}}
                             << "computeButton"
                             << "densityEdit"
                             << "3.33333333333333";
    QTest::newRow("motion in m") << "motion"
                                 << Typed{{"speedMetresPerSecondEdit", "3"},
                                          {"distanceMetresEdit", "100"}}
                                 << "computeMetreRowButton"
                                 << "timeSecondsEdit"
                                 << "33.3333333333333";
  }
  void foundValueShowsFromItsFirstDigit() {
    QFETCH(QString, kind);
    QFETCH(Typed, typed);
    QFETCH(QString, button);
    QFETCH(QString, found);
    QFETCH(QString, value);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    TypeAll(window, typed);
    auto* box = Child<QLineEdit>(window, qPrintable(found));
    QVERIFY(box->fontMetrics().horizontalAdvance(value) > box->contentsRect().width());
    Click(window, qPrintable(button));
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(box->text(), value);
    QCOMPARE(box->cursorPosition(), 0);
    // as painted: the cursor before the first digit lies at the box's left, not scrolled away
    box->repaint();
    const int cursor = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    QVERIFY2(cursor >= 0 && cursor < box->width() / 4,
             qPrintable(QStringLiteral("cursor at x=%1").arg(cursor)));
    QCOMPARE(box->toolTip(), value);
    for (const auto& [typedBox, text] : typed)
      QCOMPARE(Child(window, qPrintable(typedBox))->toolTip(), QString());
  }

  // The tooltip holds the found value only while the box shows it.
  void foundValueTooltipGoesWithTheValue() {
    TestDesktop test;
    QWidget* window = test.windows.Show("pythagorean");
    auto* hypotenuse = Child<QLineEdit>(window, "hypotenuseAbEdit");
    TypeAll(window, {{"legAcEdit", "2"}, {"legBcEdit", "6"}});
    Click(window, "computeButton");
    QCOMPARE(hypotenuse->toolTip(), QStringLiteral("6.32455532033676"));
    // the student types over it
    Type(window, "hypotenuseAbEdit", "7");
    QCOMPARE(hypotenuse->toolTip(), QString());
    // a new solve writes the new value's tooltip
    Type(window, "hypotenuseAbEdit", "");
    Type(window, "legBcEdit", "3");
    Click(window, "computeButton");
    QCOMPARE(hypotenuse->text(), QStringLiteral("3.60555127546399"));
    QCOMPARE(hypotenuse->toolTip(), QStringLiteral("3.60555127546399"));
    Click(window, "resetButton");
    QCOMPARE(hypotenuse->toolTip(), QString());
  }

  void refuses_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("culprit");
    QTest::addColumn<QString>("selected");

    QTest::newRow("zero volume") << "density" << Typed{{"massEdit", "10"}, {"volumeEdit", "0"}}
                                 << "computeButton"
                                 << "除数不能为0！"
                                 << "volumeEdit"
                                 << "0";
    QTest::newRow("one blank only")
        << "motion" << Typed{{"distanceMetresEdit", "100"}} << "computeMetreRowButton"
        << "只能有一个空值！"
        << "speedMetresPerSecondEdit"
        << "";
    QTest::newRow("zero density") << "buoyancy"
                                  << Typed{{"liquidDensityEdit", "0"}, {"buoyantForceEdit", "5000"}}
                                  << "computeButton"
                                  << "除数不能为0！"
                                  << "liquidDensityEdit"
                                  << "0";
    QTest::newRow("letters O for zeros")
        << "pressure" << Typed{{"forceEdit", "100"}, {"pressureEdit", "5OO"}} << "computeButton"
        << "请输入有效的数字！"
        << "pressureEdit"
        << "5OO";
    QTest::newRow("short hypotenuse")
        << "pythagorean" << Typed{{"legBcEdit", "5"}, {"hypotenuseAbEdit", "3"}} << "computeButton"
        << "斜边必须大于直角边！"
        << "hypotenuseAbEdit"
        << "3";
    QTest::newRow("work alone") << "workPower" << Typed{{"workEdit", "100"}} << "computePowerButton"
                                << "只能有一个空值！"
                                << "powerEdit"
                                << "";
    QTest::newRow("zero a") << "quadratic"
                            << Typed{{"quadraticCoefficientEdit", "0"},
                                     {"linearCoefficientEdit", "2"},
                                     {"constantTermEdit", "1"}}
                            << "computeButton"
                            << "二次项系数不能为0！"
                            << "quadraticCoefficientEdit"
                            << "0";
    // the piece at fault is selected in the data box
    QTest::newRow("variance piece")
        << "variance" << Typed{{"dataEdit", "3, 4x ,5"}} << "computeButton"
        << "请输入有效的数字！"
        << "dataEdit"
        << "4x";
    QTest::newRow("variance empty") << "variance" << Typed{{"dataEdit", " ，"}} << "computeButton"
                                    << "请输入数据！"
                                    << "dataEdit"
                                    << "";
  }

  // One error box titled 出错了！; every box as it was; the box at fault focused and selected.
  void refuses() {
    QFETCH(QString, kind);
    QFETCH(Typed, typed);
    QFETCH(QString, button);
    QFETCH(QString, prompt);
    QFETCH(QString, culprit);
    QFETCH(QString, selected);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    TypeAll(window, typed);
    const QStringList filled = FilledBoxes(window);
    Click(window, qPrintable(button));
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, prompt);
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOk);
    QCOMPARE(FilledBoxes(window), filled);
    for (const auto& [box, text] : typed) QCOMPARE(TextOf(window, box), text);
    QWidget* atFault = Child(window, qPrintable(culprit));
    QCOMPARE(window->focusWidget(), atFault);
    QCOMPARE(SelectedTextOf(atFault), selected);
  }

  void everyCalculator_data() {
    QTest::addColumn<QString>("kind");
    for (const qingyan::CalculatorKind& kind : qingyan::Calculators()) {
      const QString id =
          QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
      QTest::newRow(qPrintable(id)) << id;
    }
  }

  // A number in every box and every command pressed, then 复位: every box is empty again, but
  // for those with a preset, which hold it again.
  void resetEmptiesEveryBox_data() { everyCalculator_data(); }
  void resetEmptiesEveryBox() {
    QFETCH(QString, kind);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    const auto boxes = InputBoxes(window);
    for (QWidget* box : boxes) Type(window, qPrintable(box->objectName()), QStringLiteral("2"));
    if (boxes.size() > 1) Type(window, qPrintable(boxes.front()->objectName()), QString());
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
      if (button->objectName() != QLatin1String("resetButton")) button->click();
    }
    QVERIFY(!FilledBoxes(window).isEmpty());
    Click(window, "resetButton");
    ExpectOnlyPresets(window, kind);
  }

  void reopeningAfterCloseStartsEmpty_data() { everyCalculator_data(); }
  void reopeningAfterCloseStartsEmpty() {
    QFETCH(QString, kind);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    const QList<QWidget*> boxes = InputBoxes(window);
    Type(window, qPrintable(boxes.front()->objectName()), QStringLiteral("7"));
    window->close();
    QTRY_VERIFY(test.windows.Loaded(kind) == nullptr);
    ExpectOnlyPresets(test.windows.Show(kind), kind);
  }

  void eachMotionRowWritesTheSharedOutput() {
    TestDesktop test;
    QWidget* window = test.windows.Show("motion");
    TypeAll(window, {{"timeHoursEdit", "2"}, {"speedKmPerHourEdit", "60"}});
    Click(window, "computeKilometreRowButton");
    TypeAll(window, {{"speedMetresPerSecondEdit", "4"}, {"distanceMetresEdit", "100"}});
    Click(window, "computeMetreRowButton");
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("已知：s=100m,v=4m/s\n∵t=s/v\n∴t=25s"));
    QCOMPARE(Child<QLineEdit>(window, "distanceKmEdit")->text(), QStringLiteral("120"));
  }

  // A column copied from a spreadsheet, pasted as it comes.
  void varianceReadsAPastedColumn() {
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    QGuiApplication::clipboard()->setText(
        QStringLiteral("1000000001\r\n1000000002\r\n1000000003\r\n"));
    auto* data = Child<QPlainTextEdit>(window, "dataEdit");
    data->setFocus();
    data->paste();
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    QVERIFY(Output(window, "solutionText").contains(QStringLiteral("]=0.666666666666667\n")));
    Click(window, "resetButton");
    QCOMPARE(FilledBoxes(window), QStringList());
  }

  // Enter in the data box computes; Shift+Enter starts a new line, for data typed in a column.
  void enterInTheVarianceDataBoxComputes() {
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    Type(window, "dataEdit", "3,5,7");
    QTest::keyClick(Child(window, "dataEdit"), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(Child(window, "dataEdit"), "8 10");
    QCOMPARE(Output(window, "solutionText"), QString());
    QCOMPARE(TextOf(window, "dataEdit"), QStringLiteral("3,5,7\n8 10"));
    QTest::keyClick(Child(window, "dataEdit"), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(TextOf(window, "dataEdit"), QStringLiteral("3,5,7\n8 10"));
    QVERIFY(Output(window, "solutionText").endsWith(QStringLiteral("∴s=2.41660919471891")));
  }

  void enterInABoxComputesItsRow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("solution");
    QTest::newRow("motion, lower row") << "motion"
                                       << Typed{{"timeHoursEdit", "1"},
                                                {"timeSecondsEdit", "2"},
                                                {"speedMetresPerSecondEdit", "3"}}
                                       << "speedMetresPerSecondEdit"
                                       << "已知：t=2s,v=3m/s\n∵s=vt\n∴s=6m";
    QTest::newRow("work from a box of 计算功")
        << "workPower" << Typed{{"forceEdit", "10"}, {"distanceEdit", "5"}, {"timeEdit", "2"}}
        << "workEdit"
        << "已知：s=5m,f=10N\n∵w=fs\n∴w=50j";
    QTest::newRow("work from a box of 计算功率")
        << "workPower" << Typed{{"workEdit", "50"}, {"timeEdit", "2"}, {"forceEdit", "10"}}
        << "timeEdit"
        << "已知：w=50j,t=2s\n∵p=w/t\n∴p=25w";
    QTest::newRow("data analysis inserts")
        << "dataAnalysis" << Typed{{"valueEdit", "3"}, {"frequencyEdit", "2"}} << "frequencyEdit"
        << "\n增加数据：3，频数：2";
  }

  // Windows without a default button press the compute button of the focused box's row.
  void enterInABoxComputesItsRow() {
    QFETCH(QString, kind);
    QFETCH(Typed, typed);
    QFETCH(QString, box);
    QFETCH(QString, solution);
    TestDesktop test;
    QWidget* window = test.windows.Show(kind);
    TypeAll(window, typed);
    Child(window, qPrintable(box))->setFocus();
    QTest::keyClick(Child(window, qPrintable(box)), Qt::Key_Return);
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), solution);
  }

  void controlWClosesTheWindowAndBringsTheMenuBack() {
    TestDesktop test;
    QWidget* window = test.windows.Show("pressure");
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget(), Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(test.windows.Loaded("pressure") == nullptr);
    QVERIFY(test.windows.Loaded("menu") != nullptr);
  }

  // A line box holds at most 32767 characters: a paste or keystroke that would pass that is
  // refused whole with a message, never cut, and the window computes with what the box shows.
  void tooLongAnInputIsRefusedNotCut() {
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    auto* mass = Child<QLineEdit>(window, "massEdit");
    Type(window, "volumeEdit", "2");
    Type(window, "massEdit", "1");
    mass->setFocus();
    mass->end(false);
    const QString tooLong = QString(99998, QLatin1Char('0')) + QStringLiteral("12");
    QGuiApplication::clipboard()->setText(tooLong);
    QTest::keyClick(mass, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(test.messages.asked.size(), 1u);
    QVERIFY(test.messages.asked.back().prompt.contains(QStringLiteral("32767")));
    QCOMPARE(mass->text(), QStringLiteral("1"));

    // the longest text a box takes is taken whole, and the next keystroke refused
    const QString longest = QString(mass->maxLength() - 2, QLatin1Char('0')) + QStringLiteral("12");
    QGuiApplication::clipboard()->setText(longest);
    mass->selectAll();
    QTest::keyClick(mass, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(mass->text(), longest);
    QTest::keyClick(mass, Qt::Key_3);
    QCOMPARE(test.messages.asked.size(), 2u);
    QCOMPARE(mass->text(), longest);
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 2u);
    QCOMPARE(Child<QLineEdit>(window, "densityEdit")->text(), QStringLiteral("6"));
  }

  // 粘贴 in the box's own context menu goes through the same guard as Ctrl+V: refused whole with
  // the message when the box would pass its limit, pasted otherwise.
  void contextMenuPasteIsRefusedWhole_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");  // the box's text afterwards
    QTest::addColumn<bool>("refused");
    QTest::newRow("40 000 characters") << QString(40000, QLatin1Char('7')) << "1" << true;
    QTest::newRow("one past the limit") << QString(32767, QLatin1Char('7')) << "1" << true;
    QTest::newRow("exactly the limit")
        << QString(32766, QLatin1Char('7'))
        << QStringLiteral("1") + QString(32766, QLatin1Char('7')) << false;
    QTest::newRow("a number") << "25"
                              << "125" << false;
  }
  void contextMenuPasteIsRefusedWhole() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(bool, refused);
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    auto* mass = Child<QLineEdit>(window, "massEdit");
    Type(window, "massEdit", "1");
    QGuiApplication::clipboard()->setText(clipboard);
    QVERIFY(PasteThroughContextMenu(mass));
    QCOMPARE(mass->text(), text);
    QCOMPARE(test.messages.asked.size(), refused ? 1u : 0u);
    if (refused) {
      QCOMPARE(test.messages.asked.back().prompt,
               QStringLiteral("内容过长，一个框最多32767个字符，本次输入未被接受！"));
    }
  }

  // A paste of more than 32768 characters into the data box goes in lines of about 1000
  // characters: its line breaks become spaces, and a line that has reached 1000 characters ends
  // at its next blank, or after its next comma where a value follows at once. A smaller paste
  // goes in as pasted.
  void bulkPasteGoesInShortLines_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    const QString value = QStringLiteral("12.5");
    // "12.5" and a blank are 5 characters: the 201st value makes a line of 1004
    QTest::newRow("spreadsheet column")
        << Times(10000, QStringLiteral("12.5\r\n"))
        << Times(49, Joined(201, value, u' ') + u'\n') + Times(151, QStringLiteral("12.5 "));
    // "12.5, " is 6 characters: the line reaches 1000 at the 167th comma, and ends at its blank
    QTest::newRow("comma and blank")
        << Times(10000, QStringLiteral("12.5, "))
        << Times(59, Joined(167, QStringLiteral("12.5,"), u' ') + u'\n') +
               Times(147, QStringLiteral("12.5, "));
    QTest::newRow("commas alone") << Times(10000, QStringLiteral("12.5,"))
                                  << Times(49, Times(201, QStringLiteral("12.5,")) + u'\n') +
                                         Times(151, QStringLiteral("12.5,"));
    QTest::newRow("Chinese comma and line feed")
        << Times(10000, QStringLiteral("12.5，\n"))
        << Times(59, Joined(167, QStringLiteral("12.5，"), u' ') + u'\n') +
               Times(147, QStringLiteral("12.5， "));
    // 5000 values of 5 characters: 25 000, under the bulk
    QTest::newRow("small column as pasted")
        << Times(5000, QStringLiteral("1.5\r\n")) << Times(5000, QStringLiteral("1.5\n"));
  }
  void bulkPasteGoesInShortLines() {
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    auto* data = Child<QPlainTextEdit>(window, "dataEdit");
    Type(window, "dataEdit", "7, ");
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(data->toPlainText(), QStringLiteral("7, ") + shown);
    QVERIFY(test.messages.asked.empty());
    // one Ctrl+Z takes the whole paste back
    QTest::keyClick(data, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(data->toPlainText(), QStringLiteral("7, "));
  }

  // The entry 粘贴 of the data box's own menu pastes in bulk as Ctrl+V does.
  void bulkPasteThroughTheContextMenu() {
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    auto* data = Child<QPlainTextEdit>(window, "dataEdit");
    QGuiApplication::clipboard()->setText(Times(10000, QStringLiteral("12.5\r\n")));
    QVERIFY(PasteThroughContextMenu(data->viewport()));
    QCOMPARE(data->toPlainText(), Times(49, Joined(201, QStringLiteral("12.5"), u' ') + u'\n') +
                                      Times(151, QStringLiteral("12.5 ")));
    // a small paste is Qt's own
    data->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("3\r\n4"));
    QVERIFY(PasteThroughContextMenu(data->viewport()));
    QCOMPARE(data->toPlainText(), QStringLiteral("3\n4"));
  }

  // While a bulk paste goes in, and while bulk data is computed, the cursor is the busy one; it
  // is the ordinary one again afterwards, and for small data it never changes.
  void bulkWorkShowsTheBusyCursor_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("busy");
    QTest::newRow("bulk") << Times(10000, QStringLiteral("12.5\r\n")) << true;
    QTest::newRow("small") << Times(3, QStringLiteral("12.5\r\n")) << false;
  }
  void bulkWorkShowsTheBusyCursor() {
    QFETCH(QString, pasted);
    QFETCH(bool, busy);
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    auto* data = Child<QPlainTextEdit>(window, "dataEdit");
    // The override cursor's shape each time the box changes, -1 for none; the lists outlive the
    // window, whose boxes hold the connections.
    const auto whilePasting = std::make_shared<QList<int>>();
    const auto whileWriting = std::make_shared<QList<int>>();
    const auto recordIn = [](const std::shared_ptr<QList<int>>& shapes) {
      return [shapes] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        *shapes << (cursor == nullptr ? -1 : static_cast<int>(cursor->shape()));
      };
    };
    connect(data->document(), &QTextDocument::contentsChanged, data, recordIn(whilePasting));
    auto* solution = Child<QPlainTextEdit>(window, "solutionText");
    connect(solution, &QPlainTextEdit::textChanged, solution, recordIn(whileWriting));
    data->setFocus();
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(data, Qt::Key_V, Qt::ControlModifier);
    Click(window, "computeButton");
    QVERIFY(test.messages.asked.empty());
    const int expected = busy ? static_cast<int>(Qt::WaitCursor) : -1;
    QVERIFY(!whilePasting->isEmpty());
    QVERIFY(!whileWriting->isEmpty());
    QCOMPARE(*whilePasting, QList<int>(whilePasting->size(), expected));
    QCOMPARE(*whileWriting, QList<int>(whileWriting->size(), expected));
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
  }

  void enterSolvesFromAnyBoxButAnotherButton() {
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    TypeAll(window, {{"quadraticCoefficientEdit", "1"},
                     {"linearCoefficientEdit", "2"},
                     {"constantTermEdit", "1"}});
    QVERIFY(Child<QPushButton>(window, "computeButton")->isDefault());
    QTest::keyClick(Child(window, "constantTermEdit"), Qt::Key_Return);
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("∵a=1,b=2,c=1\n∴解得：x=-1"));
    Type(window, "linearCoefficientEdit", "0");
    QTest::keyClick(Child(window, "quadraticCoefficientEdit"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("∵a=1,b=0,c=1\n∴b^2-4ac<0\n∴方程无解"));
    // on a focused button Enter presses that button: here 复位, which empties every box
    QWidget* reset = Child(window, "resetButton");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Return);
    QCOMPARE(FilledBoxes(window), QStringList());
    QVERIFY(test.messages.asked.empty());
  }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "calculator_windows_test.moc"
