#pragma once

#include <QRect>
#include <memory>
#include <span>
#include <vector>

#include "core/calculator.h"
#include "core/formula_search.h"
#include "ui/registered_window.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class MainMenu;
}

namespace qingyan {

// The button of a calculator built from its declaration, "<id>Button" captioned with its title,
// on the page of its subject; a declared formula has none, the 公式 page lists it.
struct BuiltButtonPlace {
  const CalculatorKind* kind;
  // In the design's pixels, before the menu grows with the font.
  QRect geometry;
};

// Where the menu puts the buttons of the built kinds among these that are no declared formula,
// in their order: each in the next free cell of its page's grid, the one the designed buttons
// stand in (after them, row after row, four to a row).
std::vector<BuiltButtonPlace> PlaceBuiltButtons(std::span<const CalculatorKind> kinds);

// The start-up window: calculators on two tab pages, the declared formulas on a third (公式),
// grouped by chapter and found by a search line, the version (a link to the About box), and the
// exit question. A calculator's button is the form's "<id>Button", or one the menu makes for a
// kind built from its declaration; where one is missing, an error box names it. A formula opens
// from its entry in the list (Enter or a double click), or from the search line with Enter, which
// opens the first formula found.
class MainMenu final : public ui::RegisteredWindow {
 public:
  static constexpr char kKind[] = "menu";

  explicit MainMenu(const ui::Desktop& desktop,
                    std::span<const CalculatorKind> kinds = Calculators());
  ~MainMenu() override;

 protected:
  bool Unload() override;

 private:
  // Makes the buttons of the built kinds, after the designed ones in the tab order.
  void AddBuiltButtons(std::span<const CalculatorKind> kinds);
  // Lays out the 公式 page as it is first shown, so that start-up does not pay for it: the search
  // line "formulaSearchEdit" and the list "formulaTree" of the declared formulas under their
  // chapters, each entry holding its window's id (Qt::UserRole); 综合计算 heads the list.
  void BuildFormulaPage();
  // Shows the entries the query finds, and the chapters that hold any; the first is made current.
  // 综合计算 is shown for an empty query, its name or its initials.
  void ShowFormulasFound(const QString& query);
  void OpenFirstFormulaFound();
  void OpenCalculator(const QString& kind);
  // 关于青砚星盒: the version, the licence and the Qt version in use.
  void ShowAbout();

  std::unique_ptr<Ui::MainMenu> form_;
  std::span<const CalculatorKind> kinds_;
  QLineEdit* formulaSearch_ = nullptr;
  QTreeWidget* formulaTree_ = nullptr;
  QTreeWidgetItem* chainEntry_ = nullptr;
  std::unique_ptr<FormulaIndex> formulaIndex_;
};

}  // namespace qingyan
