#include "calculators/chain_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <map>
#include <new>

#include "core/calculator.h"
#include "core/chain.h"
#include "core/formula.h"
#include "core/quantities.h"
#include "ui/message_box.h"
#include "ui/sheet_file.h"
#include "ui/side_panel.h"
#include "ui/solution_sheet.h"
#include "ui/text.h"

namespace qingyan {
namespace {

// More rows than any school problem gives; the window stays on the screen.
constexpr std::size_t kMaxRows = 8;
constexpr std::size_t kInitialRows = 3;
// Room left for the title bar and frame a window manager adds.
constexpr int kWindowFrame = 40;

const char16_t kLegend[] = u"每行填一个已知量，选好所求的量，勾选题目所说的条件，再按“求解”";

// Until a chain is solved, the panel says what it will draw.
Figure FigureBeforeSolving() {
  Figure figure;
  figure.reason = u"求解后画出最后一步所用公式的图像";
  figure.description = figure.reason;
  return figure;
}

// "质量 m"; a name that ends in its symbol, "电阻R₁", is not followed by it again. Two
// quantities of one name and symbol, the heat values of a solid and of a gas, are told apart by
// their units: "热值 q（J/kg）".
QString Caption(const PhysicalQuantity& quantity) {
  const QString name = ui::ToQString(quantity.name);
  const QString symbol = ui::ToQString(quantity.symbol);
  QString caption = name.endsWith(symbol) ? name : name + u' ' + symbol;
  const auto catalogue = QuantityCatalogue();
  const bool shared =
      std::any_of(catalogue.begin(), catalogue.end(), [&quantity](const auto* other) {
        return other != &quantity && other->name == quantity.name &&
               other->symbol == quantity.symbol;
      });
  if (!shared) return caption;
  return caption + QStringLiteral("（") + ui::ToQString(quantity.units[0].symbol) +
         QStringLiteral("）");
}

// A picker of the catalogue's quantities: blank first, then "质量 m" and so on. The student may
// type part of a name or a symbol and choose among the matches.
QComboBox* QuantityPicker(QWidget* parent) {
  auto* picker = new QComboBox(parent);
  picker->setEditable(true);
  picker->setInsertPolicy(QComboBox::NoInsert);
  picker->addItem(QString());
  const auto catalogue = QuantityCatalogue();
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    picker->addItem(Caption(*catalogue[i]), static_cast<qulonglong>(i));
  }
  picker->completer()->setCompletionMode(QCompleter::PopupCompletion);
  picker->completer()->setFilterMode(Qt::MatchContains);
  picker->setMaxVisibleItems(16);
  // Wide enough for most names; the list shows the longest whole.
  picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  picker->setMinimumContentsLength(12);
  return picker;
}

// Room for a value such as 4.6×10⁷, or for the hint of the answer box.
void SetValueWidth(QLineEdit& box) {
  box.setMinimumWidth(box.fontMetrics().horizontalAdvance(QStringLiteral("4.6×10⁷（可不填）")));
}

// What a picker's text names. A typed name the catalogue lacks is kept apart from a blank.
struct Picked {
  const PhysicalQuantity* quantity = nullptr;
  bool known = true;
};

Picked PickedIn(const QComboBox& picker) {
  const QString text = picker.currentText().trimmed();
  if (text.isEmpty()) return {};
  const int index = picker.findText(text);
  if (index <= 0) return {nullptr, false};
  return {QuantityCatalogue()[picker.itemData(index).toULongLong()], true};
}

// A typed name becomes the picker's choice once the student leaves it, so that the units
// beside it follow.
void TakeTypedName(QComboBox& picker) {
  const int index = picker.findText(picker.currentText().trimmed());
  if (index >= 0 && index != picker.currentIndex()) picker.setCurrentIndex(index);
}

void ShowUnits(QComboBox& units, const PhysicalQuantity* quantity) {
  units.clear();
  if (quantity == nullptr) return;
  for (const Unit& unit : quantity->units) units.addItem(ui::ToQString(unit.symbol));
  units.setCurrentIndex(static_cast<int>(quantity->written));
}

// A row's text and unit by its quantity, as 求解 reads them once.
void Hold(HeldTexts& texts, const PhysicalQuantity& quantity, const QString& text,
          const QString& unit) {
  texts.SetText(quantity.id, ui::ToU16String(text));
  texts.SetUnit(quantity.id, ui::ToU16String(unit));
}

}  // namespace

ChainWindow::ChainWindow(const ui::Desktop& desktop) : RegisteredWindow(desktop) {
  setWindowTitle(QStringLiteral("综合计算——青砚星盒"));
  auto* form = new QWidget(this);
  form->setObjectName(QStringLiteral("form"));
  auto* formLayout = new QVBoxLayout(form);

  auto* knowns = new QGroupBox(QStringLiteral("已知量"), form);
  auto* knownsLayout = new QVBoxLayout(knowns);
  rowsLayout_ = new QVBoxLayout;
  knownsLayout->addLayout(rowsLayout_);
  // Made first, so that Tab visits the rows first; a row added later follows the last one.
  for (std::size_t i = 0; i < kInitialRows; ++i) rows_.push_back(MakeRow(knowns));
  NumberRows();
  addButton_ = new QPushButton(QStringLiteral("添加已知量"), knowns);
  addButton_->setObjectName(QStringLiteral("addKnownButton"));
  knownsLayout->addWidget(addButton_, 0, Qt::AlignLeft);
  formLayout->addWidget(knowns);

  auto* askedRow = new QHBoxLayout;
  auto* askedLabel = new QLabel(QStringLiteral("所求的量"), form);
  asked_ = QuantityPicker(form);
  asked_->setObjectName(QStringLiteral("askedPicker"));
  asked_->setAccessibleName(QStringLiteral("所求的量"));
  askedLabel->setBuddy(asked_);
  answer_ = new QLineEdit(form);
  answer_->setObjectName(QStringLiteral("answerEdit"));
  answer_->setAccessibleName(QStringLiteral("你的答案"));
  answer_->setPlaceholderText(QStringLiteral("你的答案（可不填）"));
  SetValueWidth(*answer_);
  askedUnit_ = new QComboBox(form);
  askedUnit_->setObjectName(QStringLiteral("askedUnitPicker"));
  askedUnit_->setAccessibleName(QStringLiteral("所求的量的单位"));
  askedRow->addWidget(askedLabel);
  askedRow->addWidget(asked_, 1);
  askedRow->addWidget(answer_, 1);
  askedRow->addWidget(askedUnit_);
  formLayout->addLayout(askedRow);
  connect(asked_, &QComboBox::currentIndexChanged, this,
          [this] { ShowUnits(*askedUnit_, PickedIn(*asked_).quantity); });
  connect(asked_->lineEdit(), &QLineEdit::editingFinished, this,
          [this] { TakeTypedName(*asked_); });

  auto* said = new QGroupBox(QStringLiteral("题目所说的条件"), form);
  // Three abreast, so that the window stays low enough for a small screen and a large font.
  constexpr int kConditionColumns = 3;
  auto* saidLayout = new QGridLayout(said);
  int number = 0;
  for (const Condition condition : kConditions) {
    auto* check = new QCheckBox(ui::ToQString(ConditionText(condition)), said);
    check->setObjectName(QStringLiteral("conditionCheck%1").arg(number + 1));
    saidLayout->addWidget(check, number / kConditionColumns, number % kConditionColumns);
    ++number;
    conditions_.push_back(check);
  }
  // Where a problem names the formulas to use, the chain takes only those ticked.
  onlyTicked_ = new QCheckBox(QStringLiteral("只用勾选的公式"), form);
  onlyTicked_->setObjectName(QStringLiteral("onlyTickedCheck"));
  formulas_ = new QListWidget(form);
  formulas_->setObjectName(QStringLiteral("allowedFormulaList"));
  formulas_->setAccessibleName(QStringLiteral("可用的公式"));
  for (const CalculatorKind& kind : Calculators()) {
    if (kind.formula == nullptr) continue;
    auto* item = new QListWidgetItem(ui::ToQString(kind.formula->name) + QStringLiteral("　") +
                                         ui::ToQString(WrittenForm(*kind.formula)),
                                     formulas_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    book_.push_back(kind.formula);
  }
  // The list shows only while it counts: most problems leave the formulas free.
  formulas_->setVisible(false);
  connect(onlyTicked_, &QCheckBox::toggled, formulas_, &QWidget::setVisible);
  formLayout->addWidget(said);
  formLayout->addWidget(onlyTicked_);
  formLayout->addWidget(formulas_);

  auto* buttons = new QHBoxLayout;
  solve_ = new QPushButton(QStringLiteral("求解"), form);
  solve_->setObjectName(QStringLiteral("solveButton"));
  solve_->setDefault(true);
  auto* reset = new QPushButton(QStringLiteral("复位"), form);
  reset->setObjectName(QStringLiteral("resetButton"));
  buttons->addWidget(solve_);
  buttons->addWidget(reset);
  buttons->addStretch();
  formLayout->addLayout(buttons);

  solution_ = new QPlainTextEdit(form);
  solution_->setObjectName(QStringLiteral("solutionText"));
  solution_->setAccessibleName(QStringLiteral("解题过程"));
  solution_->setReadOnly(true);
  // Room for a three-step solution; the window stays within a 768-pixel-high screen.
  solution_->setMinimumHeight(solution_->fontMetrics().lineSpacing() * 6);
  formLayout->addWidget(solution_, 1);

  connect(addButton_, &QPushButton::clicked, this, [this] { Guarded([this] { AddKnownRow(); }); });
  connect(solve_, &QPushButton::clicked, this, [this] { Guarded([this] { Solve(); }); });
  connect(reset, &QPushButton::clicked, this, [this] { Guarded([this] { Reset(); }); });

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(form);
  const ui::PanelActions actions{[this] { Guarded([this] { CopySheet(); }); },
                                 [this] { Guarded([this] { SaveSheet(); }); }};
  panel_ = new ui::SidePanel(kLegend, form->minimumSizeHint().height(), actions, this);
  figure_ = FigureBeforeSolving();
  panel_->ShowFigure(figure_);
  layout->addWidget(panel_, 0, Qt::AlignTop);

  auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), this);
  connect(closeKey, &QShortcut::activated, this, &QWidget::close);

  // Four more lines of solution than the least, where the screen has room for them.
  const int least = minimumSizeHint().height();
  int height = least + solution_->fontMetrics().lineSpacing() * 4;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    height = std::max(least, std::min(height, screen->availableGeometry().height() - kWindowFrame));
  }
  resize(sizeHint().width(), height);
}

ChainWindow::KnownRow ChainWindow::MakeRow(QWidget* knowns) {
  auto* frame = new QWidget(knowns);
  auto* line = new QHBoxLayout(frame);
  line->setContentsMargins(0, 0, 0, 0);
  KnownRow row{frame, QuantityPicker(frame), new QLineEdit(frame), new QComboBox(frame),
               new QPushButton(QStringLiteral("删除"), frame)};
  row.quantity->setAccessibleName(QStringLiteral("已知量"));
  SetValueWidth(*row.value);
  line->addWidget(row.quantity, 1);
  line->addWidget(row.value, 1);
  line->addWidget(row.unit);
  line->addWidget(row.remove);
  rowsLayout_->addWidget(frame);
  // At once, not when the layout gets round to it, as a row added to the open window.
  frame->show();
  // The names of the row's boxes say which quantity they hold.
  const auto follow = [row] {
    const PhysicalQuantity* quantity = PickedIn(*row.quantity).quantity;
    ShowUnits(*row.unit, quantity);
    const QString name =
        quantity != nullptr ? ui::ToQString(quantity->name) : QStringLiteral("已知量");
    row.value->setAccessibleName(name + QStringLiteral("的数值"));
    row.unit->setAccessibleName(name + QStringLiteral("的单位"));
    // g取9.8N/kg unless the problem says 10.
    if (quantity != nullptr && row.value->text().isEmpty()) {
      row.value->setText(ui::ToQString(quantity->preset));
    }
  };
  follow();
  connect(row.quantity, &QComboBox::currentIndexChanged, this, follow);
  QComboBox* picker = row.quantity;
  connect(picker->lineEdit(), &QLineEdit::editingFinished, this,
          [picker] { TakeTypedName(*picker); });
  connect(row.remove, &QPushButton::clicked, this,
          [this, frame] { Guarded([this, frame] { RemoveKnownRow(frame); }); });
  return row;
}

void ChainWindow::AddKnownRow() {
  if (rows_.size() >= kMaxRows) return;
  const KnownRow row = MakeRow(rows_.front().frame->parentWidget());
  QWidget::setTabOrder(rows_.back().remove, row.quantity);
  QWidget::setTabOrder(row.quantity, row.value);
  QWidget::setTabOrder(row.value, row.unit);
  QWidget::setTabOrder(row.unit, row.remove);
  rows_.push_back(row);
  addButton_->setEnabled(rows_.size() < kMaxRows);
  NumberRows();
}

void ChainWindow::RemoveKnownRow(const QWidget* frame) {
  const auto found = std::find_if(rows_.begin(), rows_.end(),
                                  [frame](const KnownRow& row) { return row.frame == frame; });
  if (found == rows_.end()) return;
  // One row always stays, as the place the next ones follow: deleting it empties it.
  if (rows_.size() == 1) {
    ClearRow(*found);
    return;
  }
  // Deleted later, as the row's own button may have asked; its boxes lose their names now.
  for (QWidget* box : found->frame->findChildren<QWidget*>()) box->setObjectName(QString());
  found->frame->hide();
  found->frame->deleteLater();
  rows_.erase(found);
  addButton_->setEnabled(true);
  NumberRows();
}

void ChainWindow::ClearRow(const KnownRow& row) {
  row.quantity->setCurrentIndex(0);
  row.quantity->setEditText(QString());
  row.value->clear();
}

void ChainWindow::NumberRows() {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const QString place = QString::number(i + 1);
    rows_[i].quantity->setObjectName(QStringLiteral("knownQuantityPicker") + place);
    rows_[i].value->setObjectName(QStringLiteral("knownValueEdit") + place);
    rows_[i].unit->setObjectName(QStringLiteral("knownUnitPicker") + place);
    rows_[i].remove->setObjectName(QStringLiteral("removeKnownButton") + place);
    rows_[i].remove->setAccessibleName(QStringLiteral("删除第%1个已知量").arg(place));
  }
}

void ChainWindow::Refuse(const QString& prompt, QWidget* culprit) {
  ui::ShowError(desktop().messages, this, prompt);
  if (culprit != nullptr) culprit->setFocus();
}

void ChainWindow::Solve() {
  ChainQuery query;
  HeldTexts texts;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const KnownRow& row = rows_[i];
    TakeTypedName(*row.quantity);
    const Picked picked = PickedIn(*row.quantity);
    const QString place = QString::number(i + 1);
    if (!picked.known) {
      return Refuse(QStringLiteral("第%1行的“%2”不是可选的量，请从列表中选择")
                        .arg(place, row.quantity->currentText().trimmed()),
                    row.quantity);
    }
    if (picked.quantity == nullptr) {
      if (row.value->text().trimmed().isEmpty()) continue;
      return Refuse(QStringLiteral("第%1行填了数值，请选择它是哪个量").arg(place), row.quantity);
    }
    if (std::find(query.knowns.begin(), query.knowns.end(), picked.quantity) !=
        query.knowns.end()) {
      return Refuse(Caption(*picked.quantity) + QStringLiteral("填了两次，请删去一行"),
                    row.quantity);
    }
    query.knowns.push_back(picked.quantity);
    Hold(texts, *picked.quantity, row.value->text(), row.unit->currentText());
  }
  TakeTypedName(*asked_);
  const Picked asked = PickedIn(*asked_);
  if (!asked.known) {
    return Refuse(
        QStringLiteral("“%1”不是可选的量，请从列表中选择").arg(asked_->currentText().trimmed()),
        asked_);
  }
  if (asked.quantity == nullptr) return Refuse(QStringLiteral("请选择所求的量"), asked_);
  if (std::find(query.knowns.begin(), query.knowns.end(), asked.quantity) != query.knowns.end()) {
    return Refuse(Caption(*asked.quantity) +
                      QStringLiteral("既是已知量又是所求的量；要核对答案，请填在“你的答案”里"),
                  asked_);
  }
  if (onlyTicked_->isChecked()) {
    for (int i = 0; i < formulas_->count(); ++i) {
      if (formulas_->item(i)->checkState() == Qt::Checked) {
        query.allowed.push_back(book_[static_cast<std::size_t>(i)]);
      }
    }
    if (query.allowed.empty()) return Refuse(QStringLiteral("请至少勾选一个公式"), formulas_);
  }
  query.asked = asked.quantity;
  Hold(texts, *asked.quantity, answer_->text(), askedUnit_->currentText());
  for (std::size_t i = 0; i < conditions_.size(); ++i) {
    if (conditions_[i]->isChecked()) query.ticked.push_back(kConditions[i]);
  }

  const auto solved = SolveChain(query, texts);
  if (!solved) {
    QWidget* culprit = nullptr;
    if (solved.error().culprit == asked.quantity->id) culprit = answer_;
    for (const KnownRow& row : rows_) {
      const PhysicalQuantity* quantity = PickedIn(*row.quantity).quantity;
      if (quantity != nullptr && quantity->id == solved.error().culprit) culprit = row.value;
    }
    return Refuse(ui::ToQString(solved.error().prompt), culprit);
  }
  // A unit typed after a number moves to the unit picker beside it.
  for (const TypedUnit& typed : solved->typedUnits) {
    for (const KnownRow& row : rows_) {
      const PhysicalQuantity* quantity = PickedIn(*row.quantity).quantity;
      if (quantity == nullptr || quantity->id != typed.quantity) continue;
      row.value->setText(ui::ToQString(typed.number));
      const int unit = row.unit->findText(ui::ToQString(typed.unit));
      if (unit >= 0) row.unit->setCurrentIndex(unit);
    }
  }
  solution_->setPlainText(ui::ToQString(solved->OutputText()));
  exactLine_ = solved->exactLine;
  notes_ = solved->notes;
  problem_ = ui::ToQString(solved->problem);
  figure_ = solved->figure.value_or(FigureBeforeSolving());
  panel_->ShowExactLine(exactLine_);
  panel_->ShowNotes(notes_);
  panel_->ShowFigure(figure_);
}

void ChainWindow::Reset() {
  while (rows_.size() > kInitialRows) RemoveKnownRow(rows_.back().frame);
  while (rows_.size() < kInitialRows) AddKnownRow();
  for (const KnownRow& row : rows_) ClearRow(row);
  asked_->setCurrentIndex(0);
  asked_->setEditText(QString());
  answer_->clear();
  for (QCheckBox* check : conditions_) check->setChecked(false);
  onlyTicked_->setChecked(false);
  for (int i = 0; i < formulas_->count(); ++i) formulas_->item(i)->setCheckState(Qt::Unchecked);
  solution_->clear();
  exactLine_.clear();
  notes_.clear();
  problem_.clear();
  figure_ = FigureBeforeSolving();
  panel_->ShowExactLine(exactLine_);
  panel_->ShowNotes(notes_);
  panel_->ShowFigure(figure_);
  rows_.front().quantity->setFocus();
}

ui::SolutionSheet ChainWindow::Sheet() const {
  QStringList notes;
  for (const std::u16string& note : notes_) notes << ui::ToQString(note);
  return {problem_.isEmpty() ? QStringLiteral("综合计算") : problem_,
          ui::SheetDate(QDate::currentDate()),
          ui::ToQString(exactLine_.empty() ? kLegend : exactLine_),
          notes,
          figure_,
          solution_->toPlainText()};
}

void ChainWindow::CopySheet() {
  QGuiApplication::clipboard()->setImage(
      ui::CopiedSheetImage(Sheet(), font(), std::max(devicePixelRatioF(), 2.0)));
}

void ChainWindow::SaveSheet() {
  ui::SaveSheetAs(desktop().messages, this, Sheet(), QStringLiteral("综合计算"), font());
}

void ChainWindow::Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::bad_alloc&) {
    ui::ShowError(desktop().messages, this, QStringLiteral("内存不足！"));
  } catch (const std::exception&) {
    ui::ShowError(desktop().messages, this, QStringLiteral("程序出错，本次运算未完成！"));
  }
}

void ChainWindow::keyPressEvent(QKeyEvent* event) {
  const bool plain = event->modifiers() == Qt::NoModifier ||
                     (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
      focused->click();
    } else {
      solve_->click();
    }
    return;
  }
  RegisteredWindow::keyPressEvent(event);
}

}  // namespace qingyan
