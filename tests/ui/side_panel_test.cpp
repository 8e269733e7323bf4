// The side panel 图解 of the calculator windows: the exact answer beside the decimal one, shown
// or hidden by its toggle or F2, and remembered across runs.
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QToolButton>

#include "test_desktop.h"
#include "ui/application.h"
#include "ui/settings.h"

using namespace qingyan::testing;

namespace {

using Typed = QList<QPair<QString, QString>>;

// The text a screen reader finds under the accessible name 精确值, which must be the text shown.
QString ExactLine(QWidget* window) {
  // Every descendant widget is checked, and the first visible one whose accessible name is 精确值
  // decides the result. Hidden matches are skipped, so a panel that is hidden or not built gives
  // the "no visible" text, not a stale line.
  for (auto* widget : window->findChildren<QWidget*>()) {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
    if (reader == nullptr || reader->text(QAccessible::Name) != QStringLiteral("精确值") ||
        !widget->isVisible()) {
      continue;
    }
    // The description counts only when the widget is a QLabel showing exactly that text. Otherwise
    // a marker string comes back, so a screen reader reading something other than what is shown
    // fails the QCOMPARE with a readable value.
    const QString read = reader->text(QAccessible::Description);
    const auto* label = qobject_cast<QLabel*>(widget);
    return label != nullptr && label->text() == read ? read
                                                     : QStringLiteral("(read apart from shown)");
  }
  // Reached when no visible widget carries the name, for example after the panel has been toggled
  // off.
  return QStringLiteral("(no visible exact line)");
}

// findChild gives nullptr while the panel has not been built, which the toggle test relies on
// after a run that starts with the panel hidden.
QWidget* Panel(QWidget* window) {
  return window->findChild<QWidget*>(QStringLiteral("sidePanel"));
}

// Tests compare this accessible description, rather than pixels, to follow what the figure shows
// after each solve and reset.
QString FigureDescription(QWidget* window) {
  return Child(window, "figureView")->accessibleDescription();
}

// The colours an image uses, up to a few: a blank image has one.
int ColourCount(const QImage& image) {
  // Every third pixel is sampled in both directions, and sampling stops once three distinct
  // colours are found, so the result is at most 3. A 9×9 image samples 3×3 = 9 pixels. Callers
  // only test for more than 2, meaning the image is not blank or two-toned.
  QSet<QRgb> colours;
  for (int y = 0; y < image.height() && colours.size() < 3; y += 3) {
    for (int x = 0; x < image.width() && colours.size() < 3; x += 3)
      colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

// Solves x²-3x+2=0: Δ = 9-8 = 1, so x = (3±1)/2 gives roots 1 and 2, and the vertex is x = 1.5, y
// = 2.25-4.5+2 = -0.25. That is the parabola the figure test expects.
void SolveQuadratic(QWidget* window) {
  Type(window, "quadraticCoefficientEdit", "1");
  Type(window, "linearCoefficientEdit", "-3");
  Type(window, "constantTermEdit", "2");
  Click(window, "computeButton");
}

// Writes under the key calculators/panelShown, which the toggle test reads back after F2 shows the
// panel again.
void SetPanelShownSetting(bool shown) {
  QSettings settings = qingyan::ui::ProgramSettings();
  settings.setValue(QStringLiteral("calculators/panelShown"), shown);
}

}  // namespace

// Each slot opens its windows through a fresh TestDesktop. Messages the program would show are
// recorded in test.messages.asked, so an empty list means nothing was refused.
class SidePanelTest : public QObject {
  Q_OBJECT

 private slots:
  // The program's own font, for which the forms were laid out.
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  // The setting is written after UseTemporarySettings, so every test starts with the panel shown;
  // the toggle test checks this at its start.
  void init() {
    UseTemporarySettings();
    SetPanelShownSetting(true);
  }

  // Each row gives a window kind, the text typed into named boxes, the buttons pressed in order,
  // and the exact line expected. Most rows divide by 3, so the decimal answer is rounded while the
  // exact line keeps 10/3. Pythagorean 2 and 6 give √(4+36) = √40 = 2√10. Variance of 3,5,7,8,10
  // has mean 33/5 = 6.6, squared deviations summing to 29.2, s² = 29.2/5 = 5.84 and s = √(146/25)
  // = √146/5.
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
    // Records each box whose current text differs from the text the row types into it. That
    // includes the row's own boxes while they are still empty. All of them are emptied again
    // before the refused command.
    QStringList blank;
    for (QWidget* box : InputBoxes(window)) {
      if (!typed.contains({box->objectName(), box->property("text").toString()})) {
        blank << box->objectName();
      }
    }
    // Typing happens before any button is pressed; dataAnalysis needs insertButton before
    // weightedMeanButton.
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
    // The designed form keeps its fixed 385×385 place. The panel starts right after the form plus
    // the toggle, so the toggle sits between them.
    QWidget* form = Child(window, "form");
    QCOMPARE(form->geometry(), Grown(*window, QRect(0, 0, 385, 385)));
    QVERIFY(Panel(window)->isVisible());
    QCOMPARE(Panel(window)->x(), form->width() + Child(window, "panelToggle")->width());
    // the toggle comes after the designed controls in the tab order
    QCOMPARE(TabOrder(window).mid(0, 7),
             QStringList({"densityEdit", "massEdit", "volumeEdit", "computeButton", "solutionText",
                          "resetButton", "panelToggle"}));
  }

  // Hiding through the toggle shrinks the window to the form plus toggle. The hidden choice is
  // saved, so the next open builds no panel. F2 then builds and shows it, and writes the setting
  // back to true.
  void toggleAndF2HideTheExactLineAndTheChoiceIsKept() {
    TestDesktop test;
    QWidget* window = test.windows.Show("pythagorean");
    const int withPanel = window->width();
    auto* toggle = Child<QToolButton>(window, "panelToggle");
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->accessibleName(), QStringLiteral("图解"));
    toggle->click();
    QVERIFY(!Panel(window)->isVisible());
    // QTRY_VERIFY keeps retrying until the width falls, allowing for a resize that lands after the
    // click returns.
    QTRY_VERIFY(window->width() < withPanel);
    QCOMPARE(window->width(), Child(window, "form")->width() + toggle->width());

    // a new run: the window opens with its panel hidden, and builds none until asked
    window->close();
    // Waits until the kind is no longer loaded, so the next Show builds a new window that reads
    // the saved choice.
    QTRY_VERIFY(test.windows.Loaded("pythagorean") == nullptr);
    window = test.windows.Show("pythagorean");
    QVERIFY(Panel(window) == nullptr);
    QVERIFY(!Child<QToolButton>(window, "panelToggle")->isChecked());
    // Legs 4 and 5 give √(16+25) = √41, which cannot be simplified, so the exact line is √41.
    Type(window, "legAcEdit", "4");
    Type(window, "legBcEdit", "5");
    Click(window, "computeButton");
    // The key press goes to the focused widget, so the window is activated and waited for first;
    // otherwise F2 could land nowhere.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget(), Qt::Key_F2);
    QVERIFY(Panel(window) != nullptr && Panel(window)->isVisible());
    QCOMPARE(ExactLine(window), QStringLiteral("精确值：ab=√41"));
    QVERIFY(
        qingyan::ui::ProgramSettings().value(QStringLiteral("calculators/panelShown")).toBool());
  }

  // The figure description is compared before solving, after a solve, after a refused command, and
  // after reset. A refused command must leave it unchanged, and reset must restore the empty axes
  // text.
  void theFigureFollowsEverySolveAndReset() {
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    const QString empty = FigureDescription(window);
    QCOMPARE(empty, QStringLiteral("平面直角坐标系，求解后画出抛物线y=ax²+bx+c"));
    SolveQuadratic(window);
    const QString parabola =
        QStringLiteral("抛物线开口向上，与x轴交于(1,0)和(2,0)，顶点(1.5,-0.25)");
    QCOMPARE(FigureDescription(window), parabola);
    // a refused command leaves the figure as it was
    Type(window, "constantTermEdit", "x");
    Click(window, "computeButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(FigureDescription(window), parabola);
    Click(window, "resetButton");
    QCOMPARE(FigureDescription(window), empty);
  }

  void copyAndSaveAreReachedByTab() {
    TestDesktop test;
    QWidget* window = test.windows.Show("variance");
    const QStringList order = TabOrder(window);
    // indexOf gives -1 for a missing name, so the first check ensures the toggle is in the tab
    // order before positions are compared.
    const auto toggle = order.indexOf(QStringLiteral("panelToggle"));
    QVERIFY(toggle >= 0);
    QVERIFY(order.indexOf(QStringLiteral("copyFigureButton")) > toggle);
    QVERIFY(order.indexOf(QStringLiteral("saveFigureButton")) >
            order.indexOf(QStringLiteral("copyFigureButton")));
  }

  // The copied picture holds the worked solution too: it grows when there is one.
  void copyPutsPanelAndSolutionOnTheClipboard() {
    TestDesktop test;
    QWidget* window = test.windows.Show("quadratic");
    // The clipboard is cleared so the first image can only come from this click. Even unsolved,
    // the copy must not be empty.
    QGuiApplication::clipboard()->clear();
    Click(window, "copyFigureButton");
    const QImage before = QGuiApplication::clipboard()->image();
    QVERIFY(!before.isNull());
    SolveQuadratic(window);
    Click(window, "copyFigureButton");
    const QImage solved = QGuiApplication::clipboard()->image();
    QVERIFY(!solved.isNull());
    // Solving adds the worked solution below, so the copy keeps its width and only grows in
    // height.
    QCOMPARE(solved.width(), before.width());
    QVERIFY(solved.height() > before.height());
    QVERIFY(ColourCount(solved) > 2);
    QVERIFY(test.messages.asked.empty());
  }

  // Columns are the name the dialog returns, the file expected on disk, and its first bytes. A
  // .PDF suffix is kept whatever its case, and a name without a suffix gets .png.
  void saveWritesThePictureAsPngOrPdf_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("header");
    QTest::newRow("png") << "图解.png"
                         << "图解.png" << QByteArray("\x89PNG");
    QTest::newRow("pdf") << "图解.PDF"
                         << "图解.PDF" << QByteArray("%PDF");
    QTest::newRow("no suffix") << "作业"
                               << "作业.png" << QByteArray("\x89PNG");
  }

  void saveWritesThePictureAsPngOrPdf() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, header);
    QTemporaryDir folder;
    TestDesktop test;
    QWidget* window = test.windows.Show("pythagorean");
    Type(window, "legAcEdit", "2");
    Type(window, "legBcEdit", "6");
    Click(window, "computeButton");
    // The save dialog is answered beforehand with a path in the temporary folder. Exactly one
    // dialog and no message must follow.
    test.messages.AnswerSaveDialog(folder.filePath(chosen));
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.saveDialogs, 1);
    QVERIFY(test.messages.asked.empty());
    QFile file(folder.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QCOMPARE(file.read(header.size()), header);
    // For PNG only, the saved picture must have the same pixel size as the copy made from the same
    // solved window, and it must not be blank.
    if (header.startsWith("\x89PNG")) {
      Click(window, "copyFigureButton");
      const QImage saved(file.fileName());
      QCOMPARE(saved.size(), QGuiApplication::clipboard()->image().size());
      QVERIFY(ColourCount(saved) > 2);
    }
  }

  void saveCancelledWritesNothingAndAFailureIsReported() {
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    // An empty answer stands for a cancelled dialog, which must raise no message. A folder that
    // does not exist must give one message naming the path with the platform's separators.
    test.messages.AnswerSaveDialog(QString());
    Click(window, "saveFigureButton");
    QVERIFY(test.messages.asked.empty());
    test.messages.AnswerSaveDialog(QStringLiteral("/nonexistent-folder/图解.png"));
    Click(window, "saveFigureButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QVERIFY(test.messages.asked.front().prompt.contains(
        QDir::toNativeSeparators(QStringLiteral("/nonexistent-folder/图解.png"))));
  }

  void theExactLineCanBeSelectedAndCopied() {
    TestDesktop test;
    QWidget* window = test.windows.Show("density");
    // Only the first label named 精确值 is checked, then the test returns. QFAIL is reached only if
    // there is no such label.
    for (auto* label : window->findChildren<QLabel*>()) {
      if (label->accessibleName() != QStringLiteral("精确值")) continue;
      QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
      QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByKeyboard);
      // TabFocus lets a keyboard user reach the line to select it, and plain text keeps symbols
      // such as √ from being read as markup.
      QVERIFY(label->focusPolicy() & Qt::TabFocus);
      QCOMPARE(label->textFormat(), Qt::PlainText);
      return;
    }
    QFAIL("no label named 精确值");
  }
};

QTEST_MAIN(SidePanelTest)
#include "side_panel_test.moc"
