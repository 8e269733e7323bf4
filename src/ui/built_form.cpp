#include "ui/built_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/known_values.h"
#include "ui/text.h"

namespace qingyan::ui {
namespace {

QString Named(QuantityId quantity, const char* suffix) {
  return QString::fromLatin1(quantity.data(), static_cast<qsizetype>(quantity.size())) +
         QLatin1String(suffix);
}

QLabel* Label(const QString& text, const QString& name) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

// Beside a box: the choice of its units ("质量的单位"), the choice of its values with their
// unit ("重力与质量的比值的取值": 9.8N/kg or 10N/kg), or its only unit.
QWidget* UnitColumn(const BoxDeclaration& declared, QList<QWidget*>& tabOrder) {
  const QString name = ToQString(declared.name);
  if (!declared.units.empty()) {
    auto* picker = new QComboBox;
    picker->setObjectName(Named(declared.quantity, "UnitPicker"));
    picker->setAccessibleName(name + QStringLiteral("的单位"));
    for (const std::u16string& unit : declared.units) picker->addItem(ToQString(unit));
    tabOrder << picker;
    return picker;
  }
  if (!declared.choices.empty()) {
    auto* picker = new QComboBox;
    picker->setObjectName(Named(declared.quantity, "ValuePicker"));
    picker->setAccessibleName(name + QStringLiteral("的取值"));
    for (const std::u16string& value : declared.choices) {
      picker->addItem(ToQString(declared.symbol) + QStringLiteral("取") + ToQString(value) +
                          ToQString(declared.unit),
                      ToQString(value));
    }
    tabOrder << picker;
    return picker;
  }
  return Label(ToQString(declared.unit), Named(declared.quantity, "UnitLabel"));
}

// The solution box holds about as much as the designed windows' do: a line of 24 characters,
// 12 lines, in the form's font.
QSize SolutionSize(const QWidget& form) {
  const QFontMetrics metrics(form.font());
  return {metrics.horizontalAdvance(QStringLiteral("字")) * 24, metrics.lineSpacing() * 12};
}

}  // namespace

void BuildForm(const CalculatorKind& kind, QWidget& form) {
  form.setWindowTitle(ToQString(kind.builtTitle) + QStringLiteral("——青砚星盒"));
  auto* layout = new QVBoxLayout(&form);
  // Flush with the window's edges, as the designed frames and solution boxes are.
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* group = new QGroupBox(QStringLiteral("输入"), &form);
  group->setObjectName(QStringLiteral("inputGroup"));
  auto* rows = new QGridLayout(group);
  QList<QWidget*> tabOrder;
  int row = 0;
  for (const BoxDeclaration& declared : kind.boxes) {
    if (declared.shape == BoxShape::kCheck) {
      auto* check = new QCheckBox(ToQString(declared.name));
      check->setObjectName(Named(declared.quantity, "Check"));
      check->setAccessibleName(ToQString(declared.name));
      rows->addWidget(check, row, 0, 1, 3);
      tabOrder << check;
      ++row;
      continue;
    }
    auto* box = new QLineEdit;
    box->setObjectName(Named(declared.quantity, "Edit"));
    // A number without a unit, such as a coefficient, is named by its heading alone.
    box->setAccessibleName(declared.unit.empty()
                               ? ToQString(declared.name)
                               : ToQString(declared.name) + QStringLiteral("（") +
                                     ToQString(declared.unit) + QStringLiteral("）"));
    QLabel* heading = Label(ToQString(declared.name) + u' ' + ToQString(declared.symbol),
                            Named(declared.quantity, "Label"));
    OfferKnownValues(*box, declared.knownValues, ToQString(declared.unit));
    heading->setBuddy(box);
    rows->addWidget(heading, row, 0);
    rows->addWidget(box, row, 1);
    tabOrder << box;
    rows->addWidget(UnitColumn(declared, tabOrder), row, 2);
    ++row;
  }
  auto* compute = new QPushButton(QStringLiteral("运算"));
  compute->setObjectName(QStringLiteral("computeButton"));
  rows->addWidget(compute, row, 0, 1, 3);
  tabOrder << compute;
  layout->addWidget(group);

  auto* solution = new QPlainTextEdit(&form);
  solution->setObjectName(QStringLiteral("solutionText"));
  solution->setTabChangesFocus(true);
  solution->setReadOnly(true);
  solution->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  solution->setAccessibleName(QStringLiteral("解题过程"));
  solution->setMinimumSize(SolutionSize(form));
  layout->addWidget(solution);
  tabOrder << solution;

  auto* reset = new QPushButton(QStringLiteral("复位"), &form);
  reset->setObjectName(QStringLiteral("resetButton"));
  layout->addWidget(reset, 0, Qt::AlignRight);
  tabOrder << reset;

  for (qsizetype i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
  // Sized now, so that the side panel beside it takes its height.
  layout->activate();
}

}  // namespace qingyan::ui
