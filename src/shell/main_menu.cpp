/*
 * Lays out the main menu: calculator buttons on the math and physics pages, a formula page that is
 * searched and built on its first visit, and buttons for help, update, the answer key and About.
 * PlaceBuiltButtons puts calculators that have a built title and no formula into grid cells after
 * the designed buttons. The constructor adds those buttons before scaling the form to the font,
 * then connects every calculator without a formula through its button named id + "Button". The
 * formula page filters its tree through FormulaIndex, and Enter opens the first entry still shown.
 * Opening a calculator hides the menu when the check box is ticked.
 */
#include "shell/main_menu.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QSet>
#include <QShortcut>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "calculators/chain_window.h"
#include "core/calculator.h"
#include "core/formula.h"
#include "generated/version.h"
#include "shell/answer_key_window.h"
#include "shell/launches.h"
#include "ui/font_scale.h"
#include "ui/message_box.h"
#include "ui/text.h"
#include "ui/window_registry.h"
#include "ui_main_menu.h"

namespace qingyan {
namespace {

// The length is passed explicitly, since a string_view need not end in a null.
QString IdOf(const CalculatorKind& kind) {
  return QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
}

// The cells of a page that its calculator buttons stand in, four to a row, as designed.
struct ButtonGrid {
  Subject subject;
  // The x of each of the four columns, in page coordinates.
  std::array<int, 4> left;
  std::array<int, 4> width;
  int top;
  int pitch;  // from the top of one row to the next
  int height;
  // On physics, 5 means cells 0 to 3 fill the first row and cell 4 starts the second row.
  int designedCells;  // the designed buttons fill the first cells, row by row
};

// On the physics page the designed second row holds only 功的计算, in the first column.
constexpr ButtonGrid kGrids[] = {
    {Subject::kMath, {16, 128, 248, 360}, {97, 105, 89, 105}, 12, 48, 41, 4},
    {Subject::kPhysics, {8, 136, 256, 400}, {113, 105, 129, 113}, 4, 48, 41, 5},
};

}  // namespace

// Example on physics: the first built kind takes cell 5, which is column 1 of row 1, so left 136,
// top 4 + 1 × 48 = 52, width 105, height 41; the next takes cell 6 at left 256, width 129. On
// math, the first takes cell 4 at left 16, top 60.
std::vector<BuiltButtonPlace> PlaceBuiltButtons(std::span<const CalculatorKind> kinds) {
  // The count of taken cells for each grid, in kGrids' order, starts at that grid's designed
  // count.
  std::array<int, std::size(kGrids)> filled{};
  std::transform(std::begin(kGrids), std::end(kGrids), filled.begin(),
                 [](const ButtonGrid& grid) { return grid.designedCells; });
  std::vector<BuiltButtonPlace> places;
  for (const CalculatorKind& kind : kinds) {
    // A kind without a built title has a button in the designed form, and a kind with a formula
    // lives on the formula page.
    if (kind.builtTitle.empty() || kind.formula != nullptr) continue;
    const auto found = std::find_if(
        std::begin(kGrids), std::end(kGrids),
        [&kind](const ButtonGrid& candidate) { return candidate.subject == kind.subject; });
    const ButtonGrid& grid = *found;
    // The post-increment gives this kind its cell and moves the next kind of the same subject one
    // cell on.
    const int cell = filled[static_cast<std::size_t>(found - std::begin(kGrids))]++;
    const auto column = static_cast<std::size_t>(cell % 4);
    places.push_back({&kind, QRect(grid.left[column], grid.top + cell / 4 * grid.pitch,
                                   grid.width[column], grid.height)});
  }
  return places;
}

MainMenu::MainMenu(const ui::Desktop& desktop, std::span<const CalculatorKind> kinds)
    : RegisteredWindow(desktop), form_(std::make_unique<Ui::MainMenu>()), kinds_(kinds) {
  form_->setupUi(this);
  connect(form_->subjectTabs, &QTabWidget::currentChanged, this, [this] {
    if (form_->subjectTabs->currentWidget() != form_->formulaPage) return;
    // formulaTree_ stays null until the first visit, so the page is built only once.
    if (formulaTree_ == nullptr) BuildFormulaPage();
    // The page is opened to look a formula up: typing goes straight into the search. Shown at
    // once (a layout shows what it gains only later), since a hidden widget takes no focus.
    formulaSearch_->show();
    formulaSearch_->setFocus(Qt::TabFocusReason);
  });
  // Before the scaling, which grows them with the designed ones.
  AddBuiltButtons(kinds);
  ui::ScaleFormToFont(*this);
  // The version, drawn as a link, opens the About box.
  form_->versionButton->setText(QStringLiteral("当前版本：v%1.%2.%3")
                                    .arg(version::kMajor)
                                    .arg(version::kMinor)
                                    .arg(version::kRevision));
  connect(form_->versionButton, &QPushButton::clicked, this, &MainMenu::ShowAbout);
  // Missing names are collected and reported together at the end, after the buttons that do exist
  // are connected.
  QStringList missing;
  for (const CalculatorKind& kind : kinds) {
    if (kind.formula != nullptr) continue;
    const QString calculator = IdOf(kind);
    // Matches both the designed buttons and those AddBuiltButtons named the same way.
    auto* button = findChild<QPushButton*>(calculator + QLatin1String("Button"));
    if (button == nullptr) {
      missing << calculator + QLatin1String("Button");
      continue;
    }
    // calculator is captured by value, so each button opens its own kind.
    connect(button, &QPushButton::clicked, this,
            [this, calculator] { OpenCalculator(calculator); });
  }
  // Enter on a focused button presses it, as in a dialog.
  for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(true);
  auto* exitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
  connect(exitKey, &QShortcut::activated, this, &QWidget::close);

  connect(form_->helpButton, &QPushButton::clicked, this,
          [this] { this->desktop().ShowHelp(this); });
  // The updater lies in the program's own directory.
  connect(form_->updateButton, &QPushButton::clicked, this,
          [this] { StartUpdater(this->desktop(), this, QCoreApplication::applicationDirPath()); });
  connect(form_->answerKeyButton, &QPushButton::clicked, this,
          [this] { this->desktop().windows.ShowModal(QLatin1String(AnswerKeyWindow::kKind)); });
  // Shown after every connection is made, so the menu still works for the buttons it has.
  if (!missing.isEmpty()) {
    ui::ShowError(desktop.messages, this,
                  QStringLiteral("菜单缺少按钮：") + missing.join(QStringLiteral("、")));
  }
}

MainMenu::~MainMenu() = default;

void MainMenu::AddBuiltButtons(std::span<const CalculatorKind> kinds) {
  // The last calculator button that the form's tab order visits.
  QWidget* previous = nullptr;
  // Walks the focus chain once round, back to the window itself, keeping the last push button on
  // either subject page; the built buttons are chained after it in tab order.
  for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
    const QWidget* page = widget->parentWidget();
    if (qobject_cast<QPushButton*>(widget) != nullptr &&
        (page == form_->mathPage || page == form_->physicsPage)) {
      previous = widget;
    }
  }
  for (const BuiltButtonPlace& place : PlaceBuiltButtons(kinds)) {
    // The subject page is the parent, so place.geometry is read in that page's coordinates.
    auto* button = new QPushButton(
        ui::ToQString(place.kind->builtTitle),
        place.kind->subject == Subject::kMath ? form_->mathPage : form_->physicsPage);
    button->setObjectName(IdOf(*place.kind) + QLatin1String("Button"));
    button->setGeometry(place.geometry);
    // With no designed button found, the first built button keeps its default place in tab order.
    if (previous != nullptr) QWidget::setTabOrder(previous, button);
    previous = button;
  }
}

void MainMenu::BuildFormulaPage() {
  formulaSearch_ = new QLineEdit(form_->formulaPage);
  formulaSearch_->setObjectName(QStringLiteral("formulaSearchEdit"));
  formulaSearch_->setAccessibleName(QStringLiteral("搜索公式"));
  formulaSearch_->setPlaceholderText(QStringLiteral("名称、符号、公式或拼音首字母"));
  formulaTree_ = new QTreeWidget(form_->formulaPage);
  formulaTree_->setObjectName(QStringLiteral("formulaTree"));
  formulaTree_->setAccessibleName(QStringLiteral("公式列表"));
  formulaTree_->setHeaderHidden(true);
  formulaTree_->setUniformRowHeights(true);
  form_->formulaLayout->addWidget(formulaSearch_);
  form_->formulaLayout->addWidget(formulaTree_);
  // Before the check box, as the other pages' buttons are.
  QWidget::setTabOrder(form_->hideMenuCheck->previousInFocusChain(), formulaSearch_);
  QWidget::setTabOrder(formulaSearch_, formulaTree_);

  // Above the chapters: a problem that takes formulas of several of them.
  chainEntry_ = new QTreeWidgetItem(formulaTree_, {QStringLiteral("综合计算（多个公式连用）")});
  // UserRole holds the kind to open; chapters carry none, which makes activating them do nothing.
  chainEntry_->setData(0, Qt::UserRole, QLatin1String(ChainWindow::kKind));
  std::array<QTreeWidgetItem*, std::size(kChapters)> chapters{};
  for (const Chapter chapter : kChapters) {
    auto* group = new QTreeWidgetItem(formulaTree_, {ui::ToQString(ChapterName(chapter))});
    // A chapter only groups: it opens nothing and is never the current entry.
    group->setFlags(Qt::ItemIsEnabled);
    // The array is indexed by the chapter's numeric value, so each chapter in kChapters must have
    // a value below their count.
    chapters[static_cast<std::size_t>(chapter)] = group;
  }
  std::vector<const FormulaDeclaration*> book;
  for (const CalculatorKind& kind : kinds_) {
    if (kind.formula == nullptr) continue;
    const FormulaDeclaration& formula = *kind.formula;
    auto* entry = new QTreeWidgetItem(
        chapters[static_cast<std::size_t>(formula.chapter)],
        {ui::ToQString(formula.name) + QStringLiteral("　") + ui::ToQString(WrittenForm(formula))});
    entry->setData(0, Qt::UserRole, IdOf(kind));
    book.push_back(&formula);
  }
  for (QTreeWidgetItem* group : chapters) {
    // A chapter with no formulas is hidden from the start.
    group->setHidden(group->childCount() == 0);
    group->setExpanded(true);
  }
  // The index covers exactly the formulas in the tree, and the ids it returns are compared with
  // the entries' UserRole.
  formulaIndex_ = std::make_unique<FormulaIndex>(book);

  connect(formulaSearch_, &QLineEdit::textChanged, this, &MainMenu::ShowFormulasFound);
  connect(formulaSearch_, &QLineEdit::returnPressed, this, &MainMenu::OpenFirstFormulaFound);
  // Enter on an entry, or a double click.
  connect(formulaTree_, &QTreeWidget::itemActivated, this, [this](const QTreeWidgetItem* entry) {
    const QString kind = entry->data(0, Qt::UserRole).toString();
    if (!kind.isEmpty()) OpenCalculator(kind);
  });
}

void MainMenu::ShowFormulasFound(const QString& query) {
  QSet<QString> found;
  // Collected into a set so each entry is looked up once.
  for (const std::string_view id : formulaIndex_->Matching(ui::ToU16String(query))) {
    found.insert(QString::fromLatin1(id.data(), static_cast<qsizetype>(id.size())));
  }
  const QString asked = query.trimmed();
  // The chain entry is shown for an empty query, for a query that is part of its name, or for
  // exactly the letters zhjs in any case.
  const bool chainShown = asked.isEmpty() || QStringLiteral("综合计算").contains(asked) ||
                          asked.compare(QLatin1String("zhjs"), Qt::CaseInsensitive) == 0;
  chainEntry_->setHidden(!chainShown);
  QTreeWidget* tree = formulaTree_;
  // The first entry shown, in tree order, becomes current so the arrow keys and Enter start there;
  // when nothing is shown, the current entry is cleared.
  QTreeWidgetItem* first = chainShown ? chainEntry_ : nullptr;
  for (int chapter = 0; chapter < tree->topLevelItemCount(); ++chapter) {
    QTreeWidgetItem* group = tree->topLevelItem(chapter);
    // The chain entry is itself top-level, so it is skipped rather than handled as a chapter.
    if (group == chainEntry_) continue;
    bool any = false;
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* entry = group->child(i);
      const bool shown = found.contains(entry->data(0, Qt::UserRole).toString());
      entry->setHidden(!shown);
      if (shown && first == nullptr) first = entry;
      any = any || shown;
    }
    // A chapter shows only while at least one of its entries matches.
    group->setHidden(!any);
  }
  tree->setCurrentItem(first);
}

void MainMenu::OpenFirstFormulaFound() {
  // Follows the order ShowFormulasFound uses: the chain entry comes first, so Enter on an empty
  // search opens the chain window.
  if (!chainEntry_->isHidden()) {
    OpenCalculator(QLatin1String(ChainWindow::kKind));
    return;
  }
  const QTreeWidget* tree = formulaTree_;
  for (int chapter = 0; chapter < tree->topLevelItemCount(); ++chapter) {
    const QTreeWidgetItem* group = tree->topLevelItem(chapter);
    for (int i = 0; i < group->childCount(); ++i) {
      const QTreeWidgetItem* entry = group->child(i);
      // Checking the entries is enough, because a hidden chapter has all of its entries hidden.
      if (entry->isHidden()) continue;
      OpenCalculator(entry->data(0, Qt::UserRole).toString());
      return;
    }
  }
}

void MainMenu::OpenCalculator(const QString& kind) {
  // A window that could not be built leaves the menu as it is.
  if (desktop().windows.Show(kind) == nullptr) return;
  // The menu hides itself through the registry under its own kind.
  if (form_->hideMenuCheck->isChecked()) desktop().windows.Hide(QLatin1String(kKind));
}

void MainMenu::ShowAbout() {
  desktop().messages.Ask(
      this,
      QStringLiteral("青砚星盒 v%1.%2.%3\n中学数学、物理计算器\n\n"
                     "许可证：GPL-3.0-or-later（GNU 通用公共许可证第 3 版或更新版本）\n"
                     "Qt 版本：%4")
          .arg(version::kMajor)
          .arg(version::kMinor)
          .arg(version::kRevision)
          .arg(QLatin1String(qVersion())),
      ui::MessageButtons::kOk, QStringLiteral("关于青砚星盒"));
}

bool MainMenu::Unload() {
  // True only when the answer is OK.
  return desktop().messages.Ask(this, QStringLiteral("你确定要退出吗？"),
                                ui::MessageButtons::kOkCancel,
                                QStringLiteral("退出")) == ui::MessageAnswer::kOk;
}

}  // namespace qingyan
