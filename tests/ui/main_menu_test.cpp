#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>
#include <vector>

#include "calculators/calculators.h"
#include "core/calculator.h"
#include "fixture_kinds.h"
#include "shell/main_menu.h"
#include "test_desktop.h"
#include "ui/application.h"
#include "ui/calculator_window.h"

using namespace qingyan::testing;
using qingyan::CalculatorKind;
using qingyan::Subject;
using qingyan::ui::MessageAnswer;

namespace {

// The program's kinds with a designed form and button and, after them, these.
std::vector<CalculatorKind> DesignedAnd(std::vector<CalculatorKind> more) {
  std::vector<CalculatorKind> kinds;
  std::copy_if(qingyan::Calculators().begin(), qingyan::Calculators().end(),
               std::back_inserter(kinds),
               [](const CalculatorKind& kind) { return kind.builtTitle.empty(); });
  std::move(more.begin(), more.end(), std::back_inserter(kinds));
  return kinds;
}

QString IdOf(const CalculatorKind& kind) {
  return QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
}

// The calculator windows open, by id.
QStringList LoadedCalculators(const TestDesktop& test) {
  QStringList loaded;
  for (const CalculatorKind& kind : qingyan::Calculators()) {
    if (test.windows.Loaded(IdOf(kind)) != nullptr) loaded << IdOf(kind);
  }
  return loaded;
}

// The ids of the formula list's entries not hidden, in the list's order.
QStringList ShownEntries(const QTreeWidget* tree) {
  QStringList ids;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* group = tree->topLevelItem(i);
    for (int j = 0; j < group->childCount(); ++j) {
      if (!group->child(j)->isHidden()) ids << group->child(j)->data(0, Qt::UserRole).toString();
    }
  }
  return ids;
}

// The chapters of the formula list not hidden; 综合计算, an entry above them, is none.
QStringList ShownChapters(const QTreeWidget* tree) {
  QStringList chapters;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree->topLevelItem(i);
    if (!item->isHidden() && item->data(0, Qt::UserRole).isNull()) chapters << item->text(0);
  }
  return chapters;
}

QTreeWidgetItem* ChapterOf(const QTreeWidget* tree, const QString& name) {
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    if (tree->topLevelItem(i)->text(0) == name) return tree->topLevelItem(i);
  }
  qFatal("no chapter %s", qPrintable(name));
}

QTreeWidgetItem* EntryOf(const QTreeWidget* tree, const char* id) {
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    QTreeWidgetItem* group = tree->topLevelItem(i);
    for (int j = 0; j < group->childCount(); ++j) {
      if (group->child(j)->data(0, Qt::UserRole).toString() == QLatin1String(id)) {
        return group->child(j);
      }
    }
  }
  qFatal("no entry %s", id);
}

// A double click as the mouse makes it: a click, then the second press, seen as a double click.
void DoubleClick(QTreeWidget* tree, QPoint at) {
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

// The window's title while it is shown; empty for none or a hidden one.
QString TitleIfShown(const QWidget* window) {
  return window != nullptr && window->isVisible() ? window->windowTitle() : QString();
}

}  // namespace

class MainMenuTest : public QObject {
  Q_OBJECT

 private:
  static QWidget* ShowMenu(TestDesktop& test) { return test.windows.ShowHome(); }

 private slots:
  // The program's own font, for which the forms were laid out.
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void showsVersionPagesAndButtons() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    QCOMPARE(menu->windowTitle(), QStringLiteral("选择计算模式——青砚星盒"));
    QCOMPARE(Child<QPushButton>(menu, "versionButton")->text(), QStringLiteral("当前版本：v1.1.6"));
    auto* tabs = Child<QTabWidget>(menu, "subjectTabs");
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("数学"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("物理"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("公式"));
    QCOMPARE(tabs->currentIndex(), 0);
    // three tabs in the left two thirds of the strip leave the right third to 帮助 and 答案下载
    QCOMPARE(tabs->tabBar()->tabRect(0).size(), Grown(*menu, QSize(116, 35)));
    QCOMPARE(tabs->tabBar()->tabRect(2).right() + 1, 3 * Grown(*menu, 116));
    QVERIFY(Child(menu, "helpButton")->geometry().left() >= 3 * Grown(*menu, 116));
    QCOMPARE(Child(menu, "answerKeyButton")->geometry().right() + 1, tabs->width());
    QVERIFY(!Child<QCheckBox>(menu, "hideMenuCheck")->isChecked());
  }

  void calculatorOpensBesideTheMenuWhenHideMenuIsClear() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentIndex(1);
    Click(menu, "densityButton");
    QWidget* density = test.windows.Loaded("density");
    QVERIFY(density != nullptr && density->isVisible());
    QVERIFY(menu->isVisible());
    // a second press only brings the open window forward, with its contents
    Type(density, "densityEdit", "3");
    Click(menu, "densityButton");
    QCOMPARE(test.windows.Loaded("density"), density);
    QCOMPARE(Child<QLineEdit>(density, "densityEdit")->text(), QStringLiteral("3"));
  }

  void hideMenuHidesTheMenuUntilACalculatorCloses() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentIndex(1);
    Click(menu, "densityButton");
    QVERIFY(menu->isVisible());
    Child<QCheckBox>(menu, "hideMenuCheck")->setChecked(true);
    Click(menu, "motionButton");
    QVERIFY(!menu->isVisible());
    test.windows.Loaded("motion")->close();
    QVERIFY(menu->isVisible());
    QVERIFY(test.windows.Loaded("density")->isVisible());
    QCOMPARE(test.windows.Loaded("menu"), menu);  // hidden, not reloaded
    QVERIFY(Child<QCheckBox>(menu, "hideMenuCheck")->isChecked());
  }

  void cancellingTheExitQuestionKeepsEverything() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    test.windows.Show("density");
    test.messages.answers.push_back(MessageAnswer::kCancel);
    QVERIFY(!menu->close());
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("你确定要退出吗？"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("退出"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOkCancel);
    QVERIFY(menu->isVisible());
    QVERIFY(test.windows.Loaded("density")->isVisible());
  }

  void confirmingExitWithACalculatorOpenClosesOnlyTheMenu() {
    TestDesktop test;
    QPointer<QWidget> menu = ShowMenu(test);
    Child<QCheckBox>(menu, "hideMenuCheck")->setChecked(true);
    test.windows.Show("density");
    test.messages.answers.push_back(MessageAnswer::kOk);
    QVERIFY(menu->close());
    QTRY_VERIFY(menu.isNull());
    QVERIFY(test.windows.Loaded("density")->isVisible());

    test.windows.Loaded("density")->close();
    QWidget* reloaded = test.windows.Loaded("menu");
    QVERIFY(reloaded != nullptr && reloaded->isVisible());
    QVERIFY(!Child<QCheckBox>(reloaded, "hideMenuCheck")->isChecked());
    QCOMPARE(Child<QPushButton>(reloaded, "versionButton")->text(),
             QStringLiteral("当前版本：v1.1.6"));
  }

  void eachCalculatorOpensFromItsButton_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::newRow("quadratic") << "quadratic"
                               << "mathPage"
                               << "一元二次方程";
    QTest::newRow("pythagorean") << "pythagorean"
                                 << "mathPage"
                                 << "勾股定理";
    QTest::newRow("dataAnalysis") << "dataAnalysis"
                                  << "mathPage"
                                  << "数据分析";
    QTest::newRow("variance") << "variance"
                              << "mathPage"
                              << "方差计算";
    QTest::newRow("density") << "density"
                             << "physicsPage"
                             << "密度 质量 体积";
    QTest::newRow("motion") << "motion"
                            << "physicsPage"
                            << "时间 速度 路程";
    QTest::newRow("buoyancy") << "buoyancy"
                              << "physicsPage"
                              << "浮力的计算";
    QTest::newRow("pressure") << "pressure"
                              << "physicsPage"
                              << "压强的计算";
    QTest::newRow("workPower") << "workPower"
                               << "physicsPage"
                               << "功的计算";
  }
  void eachCalculatorOpensFromItsButton() {
    QFETCH(QString, kind);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, qPrintable(page)));
    auto* button = Child<QPushButton>(menu, qPrintable(kind + QStringLiteral("Button")));
    QCOMPARE(button->parentWidget()->objectName(), page);
    QCOMPARE(button->text(), caption);
    QVERIFY(button->isVisible() && button->isEnabled());
    Click(menu, qPrintable(button->objectName()));
    QWidget* calculator = test.windows.Loaded(kind);
    QVERIFY(calculator != nullptr && calculator->isVisible());
  }

  // The tab pages hold a button for every calculator but the declared formulas, which the
  // formula page lists, and for nothing else.
  void pagesHoldTheButtonsOfTheCalculators() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    QStringList onPages;
    for (const char* page : {"mathPage", "physicsPage", "formulaPage"}) {
      for (auto* button : Child(menu, page)->findChildren<QPushButton*>()) {
        onPages << button->objectName();
      }
    }
    QStringList calculators;
    for (const qingyan::CalculatorKind& kind : qingyan::Calculators()) {
      if (kind.formula != nullptr) continue;
      calculators << QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size())) +
                         QStringLiteral("Button");
    }
    QVERIFY(!calculators.contains(QStringLiteral("gravityButton")));
    onPages.sort();
    calculators.sort();
    QCOMPARE(onPages, calculators);
  }

  // The buttons of kinds built from their declaration take the next free cells of their page's
  // grid, after the designed buttons: on the physics page the rest of the second row, then a
  // third; on the mathematics page a second row.
  void builtButtonsTakeTheNextFreeCells() {
    const std::vector<CalculatorKind> kinds{
        BuiltKind("physicsOne", u"一", Subject::kPhysics),
        BuiltKind("mathOne", u"二", Subject::kMath),
        BuiltKind("physicsTwo", u"三", Subject::kPhysics),
        Formless(),
        BuiltKind("physicsThree", u"四", Subject::kPhysics),
        BuiltKind("physicsFour", u"五", Subject::kPhysics),
        BuiltKind("mathTwo", u"六", Subject::kMath),
    };
    QStringList ids;
    QList<QRect> geometries;
    for (const qingyan::BuiltButtonPlace& place : qingyan::PlaceBuiltButtons(kinds)) {
      ids << QString::fromLatin1(place.kind->id.data(),
                                 static_cast<qsizetype>(place.kind->id.size()));
      geometries << place.geometry;
    }
    QCOMPARE(ids, (QStringList{"physicsOne", "mathOne", "physicsTwo", "physicsThree", "physicsFour",
                               "mathTwo"}));
    QCOMPARE(geometries, (QList<QRect>{QRect(136, 52, 105, 41), QRect(16, 60, 97, 41),
                                       QRect(256, 52, 129, 41), QRect(400, 52, 113, 41),
                                       QRect(8, 100, 113, 41), QRect(128, 60, 105, 41)}));
  }

  // The menu makes the buttons of built kinds where they are placed, captioned with their
  // titles, after the designed buttons in the tab order; the designed buttons stay where they
  // were, and each button opens its window.
  void menuMakesTheButtonsOfBuiltKinds() {
    const std::vector<CalculatorKind> kinds =
        DesignedAnd({BuiltKind("weighing", u"重力", Subject::kPhysics),
                     BuiltKind("counting", u"计数", Subject::kMath)});
    TestDesktop test;
    qingyan::RegisterCalculators(test.desktop, {&kinds[kinds.size() - 2], 2});
    qingyan::MainMenu menu(test.desktop, kinds);
    menu.show();
    QVERIFY(test.messages.asked.empty());
    auto* weighing = Child<QPushButton>(&menu, "weighingButton");
    QCOMPARE(weighing->text(), QStringLiteral("重力"));
    QCOMPARE(weighing->parentWidget()->objectName(), QStringLiteral("physicsPage"));
    QCOMPARE(weighing->geometry(), Grown(menu, QRect(136, 52, 105, 41)));
    auto* counting = Child<QPushButton>(&menu, "countingButton");
    QCOMPARE(counting->text(), QStringLiteral("计数"));
    QCOMPARE(counting->parentWidget()->objectName(), QStringLiteral("mathPage"));
    QCOMPARE(counting->geometry(), Grown(menu, QRect(16, 60, 97, 41)));
    QCOMPARE(Child(&menu, "workPowerButton")->geometry(), Grown(menu, QRect(8, 52, 113, 41)));
    QCOMPARE(Child(&menu, "varianceButton")->geometry(), Grown(menu, QRect(360, 12, 105, 41)));

    auto* tabs = Child<QTabWidget>(&menu, "subjectTabs");
    QCOMPARE(TabOrder(&menu).mid(2, 6),
             (QStringList{"quadraticButton", "pythagoreanButton", "dataAnalysisButton",
                          "varianceButton", "countingButton", "hideMenuCheck"}));
    tabs->setCurrentWidget(Child(&menu, "physicsPage"));
    QCOMPARE(TabOrder(&menu).mid(2, 7),
             (QStringList{"densityButton", "motionButton", "buoyancyButton", "pressureButton",
                          "workPowerButton", "weighingButton", "hideMenuCheck"}));

    Click(&menu, "weighingButton");
    QCOMPARE(TitleIfShown(test.windows.Loaded("weighing")), QStringLiteral("重力——青砚星盒"));
  }

  // The 公式 page: a search line over the formulas, grouped by chapter, each entry its name and
  // written form, holding its window's id; the whole page inside the menu's designed size.
  void formulaPageListsEveryFormulaByChapter() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    auto* tabs = Child<QTabWidget>(menu, "subjectTabs");
    // laid out on its first showing
    QVERIFY(menu->findChild<QTreeWidget*>() == nullptr);
    tabs->setCurrentWidget(Child(menu, "formulaPage"));
    QCoreApplication::processEvents();
    auto* search = Child<QLineEdit>(menu, "formulaSearchEdit");
    QCOMPARE(search->accessibleName(), QStringLiteral("搜索公式"));
    QCOMPARE(search->placeholderText(), QStringLiteral("名称、符号、公式或拼音首字母"));
    QCOMPARE(menu->focusWidget(), search);
    auto* tree = Child<QTreeWidget>(menu, "formulaTree");
    QCOMPARE(tree->topLevelItemCount(), 4);
    // 综合计算 first, above the chapters, and current until a search
    const QTreeWidgetItem* chain = tree->topLevelItem(0);
    QCOMPARE(chain->text(0), QStringLiteral("综合计算（多个公式连用）"));
    QCOMPARE(chain->data(0, Qt::UserRole).toString(), QStringLiteral("chainCalculation"));
    QStringList chapters;
    QMap<QString, QString> chapterOf;
    QMap<QString, QString> entryOf;
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* group = tree->topLevelItem(i);
      chapters << group->text(0);
      QVERIFY(group->isExpanded());
      for (int j = 0; j < group->childCount(); ++j) {
        const QString id = group->child(j)->data(0, Qt::UserRole).toString();
        QVERIFY2(!entryOf.contains(id), qPrintable(id));
        entryOf[id] = group->child(j)->text(0);
        chapterOf[id] = group->text(0);
      }
    }
    QCOMPARE(chapters, (QStringList{"力学", "热学", "电学"}));
    QStringList formulas;
    for (const CalculatorKind& kind : qingyan::Calculators()) {
      if (kind.formula != nullptr) formulas << IdOf(kind);
    }
    QStringList listed = entryOf.keys();
    listed.sort();
    formulas.sort();
    QCOMPARE(listed, formulas);
    QCOMPARE(entryOf["ohmsLaw"], QStringLiteral("欧姆定律　I=U/R"));
    QCOMPARE(chapterOf["ohmsLaw"], QStringLiteral("电学"));
    QCOMPARE(entryOf["gravity"], QStringLiteral("重力　G=mg"));
    QCOMPARE(chapterOf["gravity"], QStringLiteral("力学"));
    QCOMPARE(entryOf["electricPowerByCurrent"], QStringLiteral("电功率　P=I²R"));
    QCOMPARE(entryOf["heatEngineEfficiency"], QStringLiteral("热机效率　η=Q有/Q放×100%"));
    QCOMPARE(chapterOf["heatEngineEfficiency"], QStringLiteral("热学"));
    QCOMPARE(entryOf["leverBalance"], QStringLiteral("杠杆平衡条件　F₁l₁=F₂l₂"));
    // the menu keeps its size, the page its controls
    QCOMPARE(menu->size(), Grown(*menu, QSize(523, 367)));
    const QRect page = Child(menu, "formulaPage")->rect();
    QVERIFY(page.contains(search->geometry()));
    QVERIFY(page.contains(tree->geometry()));
    QVERIFY(tree->height() > 5 * search->height());
    QCOMPARE(TabOrder(menu).mid(2, 3),
             (QStringList{"formulaSearchEdit", "formulaTree", "hideMenuCheck"}));
  }

  // What the search shows, chapter by chapter; an empty query shows everything again.
  void searchShowsTheFormulasFound_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("chapters");
    QTest::newRow("name") << "欧姆定律" << QStringList{"ohmsLaw"} << QStringList{"电学"};
    QTest::newRow("part of names")
        << "效率" << QStringList{"mechanicalEfficiency", "heatEngineEfficiency"}
        << QStringList{"力学", "热学"};
    QTest::newRow("symbol") << "ρ液" << QStringList{"liquidPressure", "archimedesPrinciple"}
                            << QStringList{"力学"};
    QTest::newRow("formula") << "U²/R" << QStringList{"electricPowerByVoltage"}
                             << QStringList{"电学"};
    QTest::newRow("formula typed")
        << "P=I2R" << QStringList{"electricPowerByCurrent"} << QStringList{"电学"};
    QTest::newRow("initials") << "ytyq" << QStringList{"liquidPressure"} << QStringList{"力学"};
    QTest::newRow("initials in capitals")
        << "RJXL" << QStringList{"heatEngineEfficiency"} << QStringList{"热学"};
    QTest::newRow("nothing") << "xyz" << QStringList{} << QStringList{};
  }
  void searchShowsTheFormulasFound() {
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    QFETCH(QStringList, chapters);
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, "formulaPage"));
    auto* tree = Child<QTreeWidget>(menu, "formulaTree");
    const qsizetype everything = ShownEntries(tree).size();
    Type(menu, "formulaSearchEdit", query);
    QCOMPARE(ShownEntries(tree), found);
    QCOMPARE(ShownChapters(tree), chapters);
    // the first found is the current entry
    const QTreeWidgetItem* current = tree->currentItem();
    QCOMPARE(current != nullptr ? current->data(0, Qt::UserRole).toString() : QString(),
             found.value(0));
    Type(menu, "formulaSearchEdit", QString());
    QCOMPARE(ShownEntries(tree).size(), everything);
    QCOMPARE(ShownChapters(tree), (QStringList{"力学", "热学", "电学"}));
    QCOMPARE(LoadedCalculators(test), QStringList());
  }

  // Enter on the search line opens the first formula found; with none found, nothing.
  void enterOnTheSearchOpensTheFirstFound() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, "formulaPage"));
    Type(menu, "formulaSearchEdit", QStringLiteral("xyz"));
    QTest::keyClick(Child(menu, "formulaSearchEdit"), Qt::Key_Return);
    QCOMPARE(LoadedCalculators(test), QStringList());
    Type(menu, "formulaSearchEdit", QStringLiteral("dgl"));
    QTest::keyClick(Child(menu, "formulaSearchEdit"), Qt::Key_Return);
    QCOMPARE(TitleIfShown(test.windows.Loaded("electricPowerFormula")),
             QStringLiteral("电功率 P=UI——青砚星盒"));
    QCOMPARE(LoadedCalculators(test), QStringList{"electricPowerFormula"});
    QVERIFY(menu->isVisible());
    QVERIFY(test.messages.asked.empty());
  }

  // A double click on an entry, or Enter on it, opens its window once: again it only brings the
  // open window forward, with what it holds; a chapter opens nothing. With 运算时隐藏菜单窗体
  // the menu hides as for a button.
  void anEntryOpensItsWindowOnce() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, "formulaPage"));
    auto* tree = Child<QTreeWidget>(menu, "formulaTree");
    // the page laid out, as when it is shown
    QCoreApplication::processEvents();
    QTreeWidgetItem* ohm = EntryOf(tree, "ohmsLaw");
    tree->scrollToItem(ohm);
    const QPoint at = tree->visualItemRect(ohm).center();
    QVERIFY(tree->viewport()->rect().contains(at));
    DoubleClick(tree, at);
    QWidget* window = test.windows.Loaded("ohmsLaw");
    QCOMPARE(TitleIfShown(window), QStringLiteral("欧姆定律——青砚星盒"));
    Type(window, "voltageEdit", QStringLiteral("6"));
    DoubleClick(tree, at);
    QCOMPARE(test.windows.Loaded("ohmsLaw"), window);
    QCOMPARE(Child<QLineEdit>(window, "voltageEdit")->text(), QStringLiteral("6"));

    QTreeWidgetItem* heat = ChapterOf(tree, QStringLiteral("热学"));
    tree->scrollToItem(heat);
    DoubleClick(tree, tree->visualItemRect(heat).center());
    QCOMPARE(LoadedCalculators(test), QStringList{"ohmsLaw"});
    QVERIFY(test.messages.asked.empty());

    Child<QCheckBox>(menu, "hideMenuCheck")->setChecked(true);
    tree->setCurrentItem(EntryOf(tree, "joulesLaw"));
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(TitleIfShown(test.windows.Loaded("joulesLaw")), QStringLiteral("焦耳定律——青砚星盒"));
    QVERIFY(!menu->isVisible());
  }

  // 综合计算 opens from its entry as a formula does: once, hiding the menu when asked; a search
  // shows it for its name or initials only.
  void theChainEntryOpensItsWindow() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    Child<QTabWidget>(menu, "subjectTabs")->setCurrentWidget(Child(menu, "formulaPage"));
    auto* tree = Child<QTreeWidget>(menu, "formulaTree");
    QTreeWidgetItem* chain = tree->topLevelItem(0);
    const QStringList queries{"综合", "ZHJS", "欧姆定律"};
    const QList<bool> shown{true, true, false};
    for (qsizetype i = 0; i < queries.size(); ++i) {
      Type(menu, "formulaSearchEdit", queries[i]);
      QCOMPARE(!chain->isHidden(), shown[i]);
    }
    Type(menu, "formulaSearchEdit", QStringLiteral("综合计算"));
    QCOMPARE(tree->currentItem(), chain);
    QTest::keyClick(Child(menu, "formulaSearchEdit"), Qt::Key_Return);
    QWidget* window = test.windows.Loaded("chainCalculation");
    QCOMPARE(TitleIfShown(window), QStringLiteral("综合计算——青砚星盒"));
    QVERIFY(menu->isVisible());
    Type(window, "answerEdit", QStringLiteral("7"));
    Child<QCheckBox>(menu, "hideMenuCheck")->setChecked(true);
    tree->setCurrentItem(chain);
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(test.windows.Loaded("chainCalculation"), window);
    QCOMPARE(Child<QLineEdit>(window, "answerEdit")->text(), QStringLiteral("7"));
    QVERIFY(!menu->isVisible());
    QVERIFY(test.messages.asked.empty());
  }

  // A window that cannot be built leaves the menu shown, even when it hides for a calculator.
  void menuStaysWhenAWindowCannotBeBuilt() {
    const std::vector<CalculatorKind> kinds = DesignedAnd({TwoCommands()});
    TestDesktop test;
    qingyan::RegisterCalculators(test.desktop, {&kinds.back(), 1});
    qingyan::MainMenu menu(test.desktop, kinds);
    menu.show();
    Child<QCheckBox>(&menu, "hideMenuCheck")->setChecked(true);
    Child<QTabWidget>(&menu, "subjectTabs")->setCurrentWidget(Child(&menu, "physicsPage"));
    Click(&menu, "twoCommandsButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt,
             QStringLiteral("窗口缺少控件，无法打开：computeWorkButton"));
    QCOMPARE(test.windows.Loaded("twoCommands"), nullptr);
    QVERIFY(menu.isVisible());
  }

  // A kind with neither a designed button nor a title to make one: the menu names the button it
  // lacks and works for the others.
  void menuNamesAMissingButton() {
    const std::vector<CalculatorKind> kinds = DesignedAnd({Formless()});
    TestDesktop test;
    qingyan::MainMenu menu(test.desktop, kinds);
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("菜单缺少按钮：formlessButton"));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
    menu.show();
    Click(&menu, "quadraticButton");
    QVERIFY(test.windows.Loaded("quadratic") != nullptr);
  }

  // The variance button, designed at 5400, 720 twips on the mathematics page.
  void varianceButtonSitsWhereDesigned() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    QCOMPARE(Child(menu, "varianceButton")->geometry(), Grown(*menu, QRect(360, 12, 105, 41)));
  }

  // The version is a link to the About box, reached by a click, or by Tab and then Enter or
  // Space: the box gives the version, the licence and the Qt version in use.
  void versionOpensTheAboutBox_data() {
    QTest::addColumn<int>("key");  // none for a click
    QTest::newRow("click") << 0;
    QTest::newRow("Tab and Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab and Space") << int(Qt::Key_Space);
  }
  void versionOpensTheAboutBox() {
    QFETCH(int, key);
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    auto* version = Child<QPushButton>(menu, "versionButton");
    if (key != 0) {
      menu->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(menu));
      Child(menu, "helpButton")->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(Child(menu, "helpButton"), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), version);
      QTest::keyClick(version, Qt::Key(key));
    } else {
      QTest::mouseClick(version, Qt::LeftButton, {}, QPoint(4, version->height() / 2));
    }
    QCOMPARE(test.messages.asked.size(), 1u);
    const FakeMessageBox::Asked& about = test.messages.asked[0];
    QCOMPARE(about.title, QStringLiteral("关于青砚星盒"));
    QCOMPARE(about.buttons, qingyan::ui::MessageButtons::kOk);
    QVERIFY(about.prompt.contains(QStringLiteral("v1.1.6")));
    QVERIFY(about.prompt.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(about.prompt.contains(QStringLiteral("Qt 版本：") + QLatin1String(qVersion())));
    QVERIFY(menu->isVisible());
  }

  // Drawn as a link where the design has its label: underlined, in the link colour, with the
  // pointing hand, last in the tab order.
  void versionLooksLikeALink() {
    TestDesktop test;
    QWidget* menu = ShowMenu(test);
    auto* version = Child<QPushButton>(menu, "versionButton");
    QCOMPARE(version->geometry(), Grown(*menu, QRect(336, 344, 233, 17)));
    QCOMPARE(version->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(version->styleSheet().contains(QLatin1String("text-decoration: underline")));
    QVERIFY(version->styleSheet().contains(QLatin1String("color: palette(link)")));
    QCOMPARE(TabOrder(menu).constLast(), QStringLiteral("versionButton"));
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
