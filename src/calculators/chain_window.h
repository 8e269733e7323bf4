#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "core/figure.h"
#include "ui/registered_window.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace qingyan {

struct FormulaDeclaration;
struct PhysicalQuantity;

namespace ui {
class SidePanel;
struct SolutionSheet;
}  // namespace ui

// 综合计算: a problem that takes several formulas. The student gives the known quantities a row
// each (quantity, value, unit), picks the asked one, ticks what the problem says of its
// situation and, where it names them, the formulas to use, and 求解 finds and solves the shortest
// chain of formulas, or checks the student's own answer where the answer box holds one.
class ChainWindow final : public ui::RegisteredWindow {
 public:
  static constexpr char kKind[] = "chainCalculation";

  explicit ChainWindow(const ui::Desktop& desktop);

 protected:
  // Enter computes, as the default button of a dialog; on a focused button, presses it.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct KnownRow {
    QWidget* frame;
    QComboBox* quantity;
    QLineEdit* value;
    QComboBox* unit;
    QPushButton* remove;
  };

  // A row's controls on the group of knowns, its picker followed by its units and the names a
  // screen reader reads.
  KnownRow MakeRow(QWidget* knowns);
  void AddKnownRow();
  void RemoveKnownRow(const QWidget* frame);
  void ClearRow(const KnownRow& row);
  // Names the rows by their place, so that a screen reader and the tests find them as shown.
  void NumberRows();
  void Solve();
  void Reset();
  // What 复制图解 and 保存图片… take away: the problem, the exact line and the worked solution.
  [[nodiscard]] ui::SolutionSheet Sheet() const;
  void CopySheet();
  void SaveSheet();
  void Guarded(const std::function<void()>& action);
  // An error the student can mend: the message box, and the focus on the box at fault.
  void Refuse(const QString& prompt, QWidget* culprit);

  std::vector<KnownRow> rows_;
  QVBoxLayout* rowsLayout_;
  QPushButton* addButton_;
  QComboBox* asked_;
  QLineEdit* answer_;
  QComboBox* askedUnit_;
  std::vector<QCheckBox*> conditions_;
  QCheckBox* onlyTicked_;
  QListWidget* formulas_;
  // The formula of each entry of the list, in the book's order.
  std::vector<const FormulaDeclaration*> book_;
  QPushButton* solve_;
  QPlainTextEdit* solution_;
  ui::SidePanel* panel_;
  std::u16string exactLine_;
  std::vector<std::u16string> notes_;
  QString problem_;
  Figure figure_;
};

}  // namespace qingyan
