#pragma once

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "ui/registered_window.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace qingyan::ui {

class SidePanel;
struct SolutionSheet;

// Lays out a calculator window: from its Designer form, or from the kind's boxes.
using FormSetup = std::function<void(QWidget& window)>;

// The controls the window of the kind finds by name and the form lacks, in the order of the
// kind: "<quantity>Edit" of every box (a line or multi-line box) or "<quantity>Check" of a
// check box, "<command>Button" of every
// command, "resetButton" (buttons), "solutionText" (a multi-line box). Empty when the form has
// them all.
QStringList MissingBindings(const CalculatorKind& kind, const QWidget& form);

// A calculator window: each command's button runs the calculator over the texts of the
// window's boxes, and the window shows what comes back, a solution or an error box. It is the
// only code that reads and writes the boxes. Closing it brings the main menu back. As in a
// dialog, Enter presses the focused button, or else the form's default button.
//
// The designed form keeps its place and size; at its right a toggle (and F2) shows or hides the
// side panel "图解" with the exact answer and the problem's figure, which can be copied or saved
// with the worked solution. The panel is built when first shown, and whether it is shown is
// remembered across runs.
class CalculatorWindow : public RegisteredWindow {
 public:
  // A window whose form lacks a control of the kind (MissingBindings) works without it; Open
  // is the way to a checked one.
  CalculatorWindow(const Desktop& desktop, const CalculatorKind& kind, const FormSetup& setUpForm);

  // The window of the kind, or none: when its form lacks controls, the error box names them.
  static CalculatorWindow* Open(const Desktop& desktop, const CalculatorKind& kind,
                                const FormSetup& setUpForm);

 protected:
  bool Unload() override;
  void keyPressEvent(QKeyEvent* event) override;
  // Enter in a multi-line box computes, as in any other box; Shift+Enter starts a new line.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunCommand(std::string_view command);
  void Present(const Solution& solution);
  void Refuse(const Failure& failure);
  void Reset();
  // Writes each box's preset, or the value chosen beside it, as the window opens and 复位
  // restores it.
  void ShowPresets();
  // Each choice beside a box as the student last made it, in this window or another.
  void RestoreChoices();
  // A unit typed after a number goes to the box's choice of unit, the number stays.
  void MoveTypedUnits(const std::vector<TypedUnit>& typed);
  void SetPanelShown(bool shown);
  void ShowInPanel();
  void CopySheet();
  void SaveSheet();
  [[nodiscard]] SolutionSheet Sheet() const;
  // Runs the action; no exception leaves it: an unexpected one is reported in the error box.
  void Guarded(const std::function<void()>& action);
  // The box of a quantity of the kind; null for any other quantity.
  [[nodiscard]] QWidget* BoxOf(QuantityId quantity) const;
  [[nodiscard]] QPushButton* ButtonPressedBy(const QKeyEvent& event) const;

  std::unique_ptr<Calculator> calculator_;
  const CalculatorKind& kind_;
  QWidget* form_;
  // The kind's boxes and output as the form has them, found once.
  std::map<std::string, QWidget*, std::less<>> boxes_;
  // The choices beside boxes, by quantity, where the form has them: of the unit, and of the value
  // (g: 9.8 or 10). Each is remembered per quantity across windows and runs.
  std::map<std::string, QComboBox*, std::less<>> unitPickers_;
  std::map<std::string, QComboBox*, std::less<>> valuePickers_;
  QPlainTextEdit* solution_ = nullptr;
  QToolButton* panelToggle_ = nullptr;
  SidePanel* panel_ = nullptr;
  // What the panel shows, kept while it is hidden or not yet built.
  std::u16string exactLine_;
  std::vector<std::u16string> notes_;
  Figure figure_;
  // The problem as the student last set it, heading the copied or saved sheet.
  std::u16string problem_;
};

}  // namespace qingyan::ui
