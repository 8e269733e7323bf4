/*
 * Runs a calculator window around a form, Designer-made or built, binding its controls to the
 * kind's declared boxes, commands and pickers by object name. Open checks every binding first and
 * shows an error box instead of a window when any is missing. A command reads all boxes and chosen
 * units once, runs the calculator, then either presents the solution in the boxes, the solution
 * text and the side panel, or refuses and selects the culprit box. Unit, value, check-box and
 * panel choices persist in the program settings. Commands, resets and panel actions run inside
 * Guarded, so exceptions become error boxes.
 */
#include "ui/calculator_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <functional>
#include <new>
#include <string>

#include "ui/font_scale.h"
#include "ui/input_limits.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/sheet_file.h"
#include "ui/side_panel.h"
#include "ui/solution_sheet.h"
#include "ui/text.h"
#include "ui/window_registry.h"

namespace qingyan::ui {
namespace {

// Joins an id and a suffix into an object name, reading the id as Latin-1: ("mass", "Edit") gives
// "massEdit".
QString Name(std::string_view name, const char* suffix) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
         QLatin1String(suffix);
}

// The name of a box's control: "<quantity>Edit", or "<quantity>Check" for a check box.
QString BoxName(const BoxDeclaration& box) {
  return Name(box.quantity, box.shape == BoxShape::kCheck ? "Check" : "Edit");
}

// A text declaration accepts either a QLineEdit or a QPlainTextEdit. A null widget passes no cast,
// so a missing control counts as no box.
bool IsBox(const QWidget* widget, BoxShape shape) {
  if (shape == BoxShape::kCheck) return qobject_cast<const QCheckBox*>(widget) != nullptr;
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(widget) != nullptr;
}

// A check box reads as "1" when checked and as blank otherwise.
QString TextOf(const QWidget* box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(box)) return line->text();
  if (const auto* area = qobject_cast<const QPlainTextEdit*>(box)) return area->toPlainText();
  if (const auto* check = qobject_cast<const QCheckBox*>(box)) {
    return check->isChecked() ? QStringLiteral("1") : QString();
  }
  // Any other widget, or null, reads as blank.
  return {};
}

// Where a check box of the kind keeps its state across runs.
QString CheckKey(const CalculatorKind& kind, const BoxDeclaration& box) {
  // Gives "calculators/<kind id>/<quantity>".
  return QStringLiteral("calculators/") + Name(kind.id, "/") + Name(box.quantity, "");
}

// A check box, or a null box, is left unchanged, so presets and found values only ever reach text
// boxes.
void SetTextOf(QWidget* box, const QString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(text);
  if (auto* area = qobject_cast<QPlainTextEdit*>(box)) area->setPlainText(text);
}

// The texts of a window's boxes and the units chosen beside them, read once as a command starts.
HeldTexts ReadBoxes(const std::map<std::string, QWidget*, std::less<>>& boxes,
                    const std::map<std::string, QComboBox*, std::less<>>& unitPickers) {
  // Copying into owned strings before Run gives the calculator a single snapshot of the window,
  // check boxes included.
  HeldTexts read;
  for (const auto& [quantity, box] : boxes) read.SetText(quantity, ToU16String(TextOf(box)));
  for (const auto& [quantity, picker] : unitPickers) {
    read.SetUnit(quantity, ToU16String(picker->currentText()));
  }
  return read;
}

// Where the choice beside a quantity's box is kept: "units/mass", "values/gravityRatio".
QString ChoiceKey(const char* kind, std::string_view quantity) {
  return QLatin1String(kind) + u'/' +
         QString::fromLatin1(quantity.data(), static_cast<qsizetype>(quantity.size()));
}

// Prefixes for ChoiceKey: unit pickers store their chosen text, value pickers their chosen item's
// data.
constexpr char kUnitChoices[] = "units";
constexpr char kValueChoices[] = "values";

// setText leaves the cursor at the end, which scrolls a long value to its last digits: the box
// shows it from its first digit instead, and its tooltip holds it whole.
void ShowFoundValue(QLineEdit& box, const QString& value) {
  box.setText(value);
  box.setCursorPosition(0);
  box.setToolTip(value);
}

// Controls every form needs besides its boxes and command buttons.
constexpr QLatin1String kSolutionBox("solutionText");
constexpr QLatin1String kResetButton("resetButton");
constexpr QLatin1String kPanelShownKey("calculators/panelShown");

}  // namespace

// Collects, in declaration order, the name of each box, command button, reset button or solution
// box that the form lacks or holds with the wrong type. An empty list means every binding the
// constructor makes will be found; pickers are optional and not checked.
QStringList MissingBindings(const CalculatorKind& kind, const QWidget& form) {
  QStringList missing;
  for (const BoxDeclaration& box : kind.boxes) {
    const QString name = BoxName(box);
    if (!IsBox(form.findChild<QWidget*>(name), box.shape)) missing << name;
  }
  for (const std::string_view command : kind.commands) {
    const QString name = Name(command, "Button");
    if (form.findChild<QPushButton*>(name) == nullptr) missing << name;
  }
  if (form.findChild<QPushButton*>(kResetButton) == nullptr) missing << kResetButton;
  if (form.findChild<QPlainTextEdit*>(kSolutionBox) == nullptr) missing << kSolutionBox;
  return missing;
}

// The window is built in full before the check, because the bindings are sought in the set-up
// form. On a miss the unique_ptr deletes it, and the error box is parented to the active window
// since this one is never shown.
CalculatorWindow* CalculatorWindow::Open(const Desktop& desktop, const CalculatorKind& kind,
                                         const FormSetup& setUpForm) {
  auto window = std::make_unique<CalculatorWindow>(desktop, kind, setUpForm);
  const QStringList missing = MissingBindings(kind, *window->form_);
  if (missing.isEmpty()) return window.release();
  ShowError(desktop.messages, QApplication::activeWindow(),
            QStringLiteral("窗口缺少控件，无法打开：") + missing.join(QStringLiteral("、")));
  return nullptr;
}

// Order matters: the form is set up and scaled, the boxes bound, kept choices restored, and
// presets written last.
CalculatorWindow::CalculatorWindow(const Desktop& desktop, const CalculatorKind& kind,
                                   const FormSetup& setUpForm)
    : RegisteredWindow(desktop),
      calculator_(kind.create()),
      kind_(kind),
      form_(new QWidget(this)),
      figure_(calculator_->InitialFigure()) {
  if (setUpForm) setUpForm(*form_);
  ScaleFormToFont(*form_);
  for (const BoxDeclaration& declared : kind.boxes) {
    if (auto* picker = form_->findChild<QComboBox*>(Name(declared.quantity, "UnitPicker"))) {
      unitPickers_.emplace(declared.quantity, picker);
    }
    if (auto* picker = form_->findChild<QComboBox*>(Name(declared.quantity, "ValuePicker"))) {
      valuePickers_.emplace(declared.quantity, picker);
    }
    auto* box = form_->findChild<QWidget*>(BoxName(declared));
    // A control that is missing or of the wrong type stays unbound, and BoxOf then returns null
    // for it.
    if (!IsBox(box, declared.shape)) continue;
    boxes_.emplace(declared.quantity, box);
    if (auto* check = qobject_cast<QCheckBox*>(box)) {
      const QString key = CheckKey(kind, declared);
      // A check box never toggled before starts unchecked.
      check->setChecked(ProgramSettings().value(key, false).toBool());
      connect(check, &QCheckBox::toggled, this, [key](bool checked) {
        QSettings settings = ProgramSettings();
        settings.setValue(key, checked);
      });
    }
  }
  // Before ShowPresets, so each value picker already shows its kept choice when its value is
  // copied into the box.
  RestoreChoices();
  solution_ = form_->findChild<QPlainTextEdit*>(kSolutionBox);
  new InputLengthGuard(desktop.messages, *form_);
  new BulkPasteHandler(*form_);
  // A found value's tooltip goes with it, whether the student types or 复位 empties the box.
  for (auto* line : form_->findChildren<QLineEdit*>()) {
    // The box itself is the context, so the connection ends with the box.
    connect(line, &QLineEdit::textChanged, line, [line] { line->setToolTip({}); });
  }
  for (auto* area : form_->findChildren<QPlainTextEdit*>()) {
    // Enter in an editable area then presses the form's default button if it has one; otherwise
    // ButtonPressedBy gives nothing and the area gets the key. The read-only solution box is not
    // filtered.
    if (!area->isReadOnly()) area->installEventFilter(this);
  }
  // Made after the form's controls, so that it comes after them in the tab order.
  panelToggle_ = new QToolButton(this);
  setWindowTitle(form_->windowTitle());
  form_->setObjectName(QStringLiteral("form"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(form_, 0, Qt::AlignTop);

  panelToggle_->setObjectName(QStringLiteral("panelToggle"));
  panelToggle_->setText(QStringLiteral("图\n解"));
  panelToggle_->setAccessibleName(QStringLiteral("图解"));
  panelToggle_->setToolTip(QStringLiteral("显示或隐藏图解（F2）"));
  panelToggle_->setCheckable(true);
  panelToggle_->setFocusPolicy(Qt::StrongFocus);
  // Expanding vertically, the toggle runs the full height of the window beside the form.
  panelToggle_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  layout->addWidget(panelToggle_);
  // On a first run the panel is shown.
  const bool shown = ProgramSettings().value(kPanelShownKey, true).toBool();
  panelToggle_->setChecked(shown);
  // Called directly, since the toggle is not yet connected when it is set.
  SetPanelShown(shown);
  // Connected after the choice is restored: writing it back as the window opens would cost a
  // write of the settings file each time.
  connect(panelToggle_, &QToolButton::toggled, this, [this](bool shown) {
    SetPanelShown(shown);
    QSettings settings = ProgramSettings();
    settings.setValue(kPanelShownKey, shown);
  });
  auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);
  auto* toggleKey = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(toggleKey, &QShortcut::activated, panelToggle_, &QToolButton::toggle);

  for (const std::string_view command : kind.commands) {
    if (auto* button = form_->findChild<QPushButton*>(Name(command, "Button"))) {
      connect(button, &QPushButton::clicked, this,
              [this, command] { Guarded([this, command] { RunCommand(command); }); });
    }
  }
  if (auto* reset = form_->findChild<QPushButton*>(kResetButton)) {
    connect(reset, &QPushButton::clicked, this, [this] { Guarded([this] { Reset(); }); });
  }
  ShowPresets();
}

// A value picker wins over a declared preset: its current item's data, the bare value such as
// "9.8", goes into the box.
void CalculatorWindow::ShowPresets() {
  for (const BoxDeclaration& declared : kind_.boxes) {
    const auto chosen = valuePickers_.find(declared.quantity);
    if (chosen != valuePickers_.end()) {
      SetTextOf(BoxOf(declared.quantity), chosen->second->currentData().toString());
    } else if (!declared.preset.empty()) {
      SetTextOf(BoxOf(declared.quantity), ToQString(declared.preset));
    }
  }
}

// A kept text or value that the picker no longer offers leaves the picker at its current item,
// since findText and findData give -1.
void CalculatorWindow::RestoreChoices() {
  const QSettings settings = ProgramSettings();
  for (const auto& [quantity, picker] : unitPickers_) {
    const QString key = ChoiceKey(kUnitChoices, quantity);
    const int kept = picker->findText(settings.value(key).toString());
    if (kept >= 0) picker->setCurrentIndex(kept);
    QComboBox* units = picker;  // a binding clang cannot capture
    // Stored on activated, which only a user's choice fires, so setCurrentIndex calls while
    // restoring or in MoveTypedUnits do not write the settings.
    connect(picker, &QComboBox::activated, this, [units, key] {
      QSettings chosen = ProgramSettings();
      chosen.setValue(key, units->currentText());
    });
  }
  for (const auto& [quantity, picker] : valuePickers_) {
    const QString key = ChoiceKey(kValueChoices, quantity);
    const int kept = picker->findData(settings.value(key).toString());
    if (kept >= 0) picker->setCurrentIndex(kept);
    // Choosing a value writes it into the box, as a problem's "g取10N/kg" asks.
    QWidget* box = BoxOf(quantity);
    QComboBox* values = picker;
    connect(picker, &QComboBox::activated, this, [values, key, box] {
      SetTextOf(box, values->currentData().toString());
      QSettings chosen = ProgramSettings();
      chosen.setValue(key, values->currentData());
    });
    // A value typed into the box that is one of the choices shows as chosen beside it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
      // textEdited fires for typing only, not for setText; the text is trimmed so " 10 " still
      // matches the item whose data is "10". Nothing is stored here.
      connect(line, &QLineEdit::textEdited, values, [values](const QString& text) {
        const int typed = values->findData(text.trimmed());
        if (typed >= 0) values->setCurrentIndex(typed);
      });
    }
  }
}

// Each entry rewrites its box with the number alone. Where the box has a unit picker offering that
// unit, the picker selects it and the choice is stored under units/<quantity> here, since
// setCurrentIndex does not fire activated. An unknown unit leaves the picker as it was.
void CalculatorWindow::MoveTypedUnits(const std::vector<TypedUnit>& typed) {
  QSettings settings = ProgramSettings();
  for (const TypedUnit& unit : typed) {
    SetTextOf(BoxOf(unit.quantity), ToQString(unit.number));
    const auto picker = unitPickers_.find(unit.quantity);
    if (picker == unitPickers_.end()) continue;
    const int index = picker->second->findText(ToQString(unit.unit));
    if (index < 0) continue;
    picker->second->setCurrentIndex(index);
    settings.setValue(ChoiceKey(kUnitChoices, unit.quantity), picker->second->currentText());
  }
}

// The panel is made only the first time it is shown, sized to the form's height, and filled with
// the current state before it joins the layout. A panel that is never shown is never built.
void CalculatorWindow::SetPanelShown(bool shown) {
  if (shown && panel_ == nullptr) {
    const PanelActions actions{[this] { Guarded([this] { CopySheet(); }); },
                               [this] { Guarded([this] { SaveSheet(); }); }};
    panel_ = new SidePanel(kind_.legend, form_->height(), actions, this);
    ShowInPanel();
    layout()->addWidget(panel_);
    layout()->setAlignment(panel_, Qt::AlignTop);
  }
  if (panel_ != nullptr) panel_->setVisible(shown);
}

// The exact line, notes and figure live in the window, so a panel made after a solve still catches
// up.
void CalculatorWindow::ShowInPanel() {
  if (panel_ == nullptr) return;
  panel_->ShowExactLine(exactLine_);
  panel_->ShowNotes(notes_);
  panel_->ShowFigure(figure_);
}

// The heading falls back to the window's name until a solve names a problem; the date is today's.
SolutionSheet CalculatorWindow::Sheet() const {
  QStringList notes;
  for (const std::u16string& note : notes_) notes << ToQString(note);
  // What the panel's top line shows: the exact line, or the legend before the first solve.
  const QString exact = ToQString(exactLine_.empty() ? kind_.legend : exactLine_);
  return {problem_.empty() ? WindowName(windowTitle()) : ToQString(problem_),
          SheetDate(QDate::currentDate()),
          exact,
          notes,
          figure_,
          solution_ != nullptr ? solution_->toPlainText() : QString()};
}

void CalculatorWindow::CopySheet() {
  // Rendered at no less than twice the pixel ratio: 2.0 on a 1.0 screen, 2.5 on a 2.5 screen.
  QGuiApplication::clipboard()->setImage(
      CopiedSheetImage(Sheet(), font(), std::max(devicePixelRatioF(), 2.0)));
}

void CalculatorWindow::SaveSheet() {
  SaveSheetAs(desktop().messages, this, Sheet(), WindowName(windowTitle()), font());
}

// bad_alloc is caught before std::exception, from which it derives, so it gets its own message.
// Exceptions of other types propagate.
void CalculatorWindow::Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::bad_alloc&) {
    ShowError(desktop().messages, this, QStringLiteral("内存不足！"));
  } catch (const std::exception&) {
    ShowError(desktop().messages, this, QStringLiteral("程序出错，本次运算未完成！"));
  }
}

void CalculatorWindow::RunCommand(std::string_view command) {
  const BusyCursor busy(BulkPasteHandler::HoldsBulkData(*form_));  // a second for a million values
  const Outcome outcome = calculator_->Run(command, ReadBoxes(boxes_, unitPickers_));
  if (outcome) {
    Present(*outcome);
  } else {
    Refuse(outcome.error());
  }
}

// Typed units are moved even when nothing was computed.
void CalculatorWindow::Present(const Solution& solution) {
  MoveTypedUnits(solution.typedUnits);
  if (solution.empty()) {
    // Nothing was computed (every box of the row filled): only the panel says why.
    if (!solution.notes.empty()) {
      notes_ = solution.notes;
      ShowInPanel();
    }
    return;
  }
  // A solution that appends without an exact line keeps the previous exact line and notes; any
  // other solution replaces both, even with empty ones.
  if (!solution.exactLine.empty() || !solution.appends) {
    exactLine_ = solution.exactLine;
    notes_ = solution.notes;
  }
  if (!solution.problem.empty()) problem_ = solution.problem;
  if (solution.figure) figure_ = *solution.figure;
  ShowInPanel();
  // The found value shows only in a bound line box; a found quantity without one is skipped.
  if (auto* box = qobject_cast<QLineEdit*>(BoxOf(solution.found))) {
    ShowFoundValue(*box, ToQString(solution.valueText));
  }
  if (solution_ == nullptr) return;
  // A fresh solution replaces the text; an appending one adds to its end.
  if (!solution.appends) {
    solution_->setPlainText(ToQString(solution.OutputText()));
    return;
  }
  QTextCursor end(solution_->document());
  end.movePosition(QTextCursor::End);
  end.insertText(ToQString(solution.OutputText()));
  solution_->setTextCursor(end);  // keeps the newest lines in view
}

// A line box is selected whole. In an area only the failing piece is selected, from position to
// position plus length: position 4 with length 3 selects characters 4 to 6.
void CalculatorWindow::Refuse(const Failure& failure) {
  ShowError(desktop().messages, this, ToQString(failure.prompt));
  QWidget* box = BoxOf(failure.culprit);
  if (box == nullptr) return;
  box->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(box)) {
    line->selectAll();
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(box); area != nullptr && failure.piece) {
    QTextCursor piece(area->document());
    piece.setPosition(static_cast<int>(failure.piece->position));
    piece.setPosition(static_cast<int>(failure.piece->position + failure.piece->length),
                      QTextCursor::KeepAnchor);
    area->setTextCursor(piece);
  }
}

// Every line and area is cleared, the solution box included, before the presets are written again.
// Check boxes and pickers keep their states.
void CalculatorWindow::Reset() {
  calculator_->Reset();
  exactLine_.clear();
  notes_.clear();
  problem_.clear();
  figure_ = calculator_->InitialFigure();
  ShowInPanel();
  for (auto* line : form_->findChildren<QLineEdit*>()) line->clear();
  for (auto* area : form_->findChildren<QPlainTextEdit*>()) area->clear();
  ShowPresets();
}

QWidget* CalculatorWindow::BoxOf(QuantityId quantity) const {
  const auto found = boxes_.find(quantity);
  return found == boxes_.end() ? nullptr : found->second;
}

// Closing a calculator brings back the home window, and the close goes ahead.
bool CalculatorWindow::Unload() {
  desktop().windows.ShowHome();
  return true;
}

// Enter that no control used clicks the button ButtonPressedBy picks; any other key takes the
// usual path.
void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
  if (QPushButton* button = ButtonPressedBy(*event)) {
    button->click();
    return;
  }
  RegisteredWindow::keyPressEvent(event);
}

// Only key presses in the filtered editable areas reach here; a click consumes the event.
bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    if (QPushButton* button = ButtonPressedBy(*static_cast<QKeyEvent*>(event))) {
      button->click();
      return true;
    }
  }
  return RegisteredWindow::eventFilter(watched, event);
}

// Key presses that no control used arrive here; Enter then goes to a button, as QDialog does it.
QPushButton* CalculatorWindow::ButtonPressedBy(const QKeyEvent& event) const {
  // Plain means no modifier at all, or the keypad's Enter with only the keypad modifier.
  const bool plain = event.modifiers() == Qt::NoModifier ||
                     (event.modifiers() == Qt::KeypadModifier && event.key() == Qt::Key_Enter);
  if (!plain || (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)) return nullptr;
  // A focused button comes first, then the form's visible, enabled default button.
  if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) return focused;
  const auto buttons = findChildren<QPushButton*>();
  const auto found = std::find_if(buttons.begin(), buttons.end(), [](const QPushButton* button) {
    return button->isDefault() && button->isVisible() && button->isEnabled();
  });
  if (found != buttons.end()) return *found;
  // Without a default button, Enter in a box, or in a choice beside it, computes its row.
  const QWidget* focused = focusWidget();
  if (qobject_cast<const QLineEdit*>(focused) == nullptr &&
      qobject_cast<const QComboBox*>(focused) == nullptr) {
    return nullptr;
  }
  // The suffix is cut off to find the row's quantity: "massUnitPicker" gives "mass", whose command
  // names the button, such as "<command>Button". With no such button, findChild gives null and
  // Enter does nothing.
  const QString name = focused->objectName();
  for (const QLatin1String suffix :
       {QLatin1String("Edit"), QLatin1String("UnitPicker"), QLatin1String("ValuePicker")}) {
    if (!name.endsWith(suffix)) continue;
    const std::string quantity = name.chopped(suffix.size()).toStdString();
    return findChild<QPushButton*>(Name(calculator_->CommandFor(quantity), "Button"));
  }
  return nullptr;
}

}  // namespace qingyan::ui
