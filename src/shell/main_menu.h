#pragma once

#include <memory>

#include "ui/registered_window.h"

namespace Ui {
class MainMenu;
}

namespace qingyan {

// The start-up window: calculators on two tab pages, the version (a link to the About box),
// and the exit question.
class MainMenu final : public ui::RegisteredWindow {
 public:
  static constexpr char kKind[] = "menu";

  explicit MainMenu(const ui::Desktop& desktop);
  ~MainMenu() override;

 protected:
  bool Unload() override;

 private:
  void OpenCalculator(const QString& kind);
  // 关于青砚星盒: the version, the licence and the Qt version in use.
  void ShowAbout();

  std::unique_ptr<Ui::MainMenu> form_;
};

}  // namespace qingyan
