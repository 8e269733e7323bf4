#include "shell/main_menu.h"

#include <QCoreApplication>
#include <QDir>

#include "generated/version.h"
#include "shell/answer_key_window.h"
#include "shell/launches.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"
#include "ui_mainfrm.h"

namespace qingyan {
namespace {

struct CalculatorButton {
  QPushButton* Ui::mainfrm::*button;
  // cppcheck-suppress unusedStructMember ; read through a structured binding
  const char* kind;
};

constexpr CalculatorButton kCalculatorButtons[] = {
    {&Ui::mainfrm::Command1, "quadratic"}, {&Ui::mainfrm::Command2, "pythagorean"},
    {&Ui::mainfrm::Command3, "dataAnalysis"}, {&Ui::mainfrm::Command4, "density"},
    {&Ui::mainfrm::Command5, "motion"}, {&Ui::mainfrm::Command6, "buoyancy"},
    {&Ui::mainfrm::Command7, "pressure"}, {&Ui::mainfrm::Command8, "workPower"},
};

}  // namespace

MainMenu::MainMenu(const ui::Desktop& desktop)
    : RegisteredWindow(desktop), form_(std::make_unique<Ui::mainfrm>()) {
  form_->setupUi(this);
  form_->Label2->setText(QStringLiteral("当前版本：v%1.%2.%3")
                             .arg(version::kMajor)
                             .arg(version::kMinor)
                             .arg(version::kRevision));
  for (const auto& [button, kind] : kCalculatorButtons) {
    QPushButton* control = (*form_).*button;
    const QString calculator = QLatin1String(kind);
    control->setEnabled(desktop.windows.Has(calculator));
    connect(control, &QPushButton::clicked, this,
            [this, calculator] { OpenCalculator(calculator); });
  }
  // Help comes from the current directory, the updater from the program's own.
  connect(form_->Command11, &QPushButton::clicked, this,
          [this] { OpenHelp(this->desktop(), this, QDir::currentPath()); });
  connect(form_->Command9, &QPushButton::clicked, this,
          [this] { StartUpdater(this->desktop(), this, QCoreApplication::applicationDirPath()); });
  connect(form_->Command10, &QPushButton::clicked, this,
          [this] { this->desktop().windows.ShowModal(QLatin1String(AnswerKeyWindow::kKind)); });
}

MainMenu::~MainMenu() = default;

void MainMenu::OpenCalculator(const QString& kind) {
  desktop().windows.Show(kind);
  if (form_->Check1->isChecked()) desktop().windows.Hide(QLatin1String(kKind));
}

bool MainMenu::Unload() {
  return desktop().messages.Ask(this, QStringLiteral("你确定要退出吗？"),
                                ui::MessageButtons::kOkCancel,
                                QStringLiteral("退出")) == ui::MessageAnswer::kOk;
}

}  // namespace qingyan
