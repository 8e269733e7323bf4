#include "shell/main_menu.h"

#include <QCoreApplication>
#include <QShortcut>

#include "core/calculator.h"
#include "generated/version.h"
#include "shell/answer_key_window.h"
#include "shell/launches.h"
#include "ui/font_scale.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"
#include "ui_main_menu.h"

namespace qingyan {

MainMenu::MainMenu(const ui::Desktop& desktop)
    : RegisteredWindow(desktop), form_(std::make_unique<Ui::MainMenu>()) {
  form_->setupUi(this);
  ui::ScaleFormToFont(*this);
  // The version, drawn as a link, opens the About box.
  form_->versionButton->setText(QStringLiteral("当前版本：v%1.%2.%3")
                                    .arg(version::kMajor)
                                    .arg(version::kMinor)
                                    .arg(version::kRevision));
  connect(form_->versionButton, &QPushButton::clicked, this, &MainMenu::ShowAbout);
  for (const CalculatorKind& kind : Calculators()) {
    const QString calculator =
        QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
    auto* button = findChild<QPushButton*>(calculator + QLatin1String("Button"));
    Q_ASSERT_X(button != nullptr, "MainMenu", kind.id.data());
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
}

MainMenu::~MainMenu() = default;

void MainMenu::OpenCalculator(const QString& kind) {
  desktop().windows.Show(kind);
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
  return desktop().messages.Ask(this, QStringLiteral("你确定要退出吗？"),
                                ui::MessageButtons::kOkCancel,
                                QStringLiteral("退出")) == ui::MessageAnswer::kOk;
}

}  // namespace qingyan
