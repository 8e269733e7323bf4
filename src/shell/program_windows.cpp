/*
 * Fills the desktop's window registry at start-up: the help action first, then every calculator,
 * 综合计算, the menu and the answer-key window, each as a factory that builds a fresh window from its
 * own copy of the desktop.
 */
#include "shell/program_windows.h"

#include <QCoreApplication>

#include "calculators/calculators.h"
#include "calculators/chain_window.h"
#include "shell/answer_key_window.h"
#include "shell/launches.h"
#include "shell/main_menu.h"
#include "ui/web_view.h"
#include "ui/window_registry.h"

namespace qingyan {

void RegisterWindows(ui::Desktop& desktop) {
  // First, so that every window registered below is given it.
  desktop.help = [services = desktop](QWidget* window) {
    OpenHelp(services, window, HelpFolders(QCoreApplication::applicationDirPath()));
  };
  RegisterCalculators(desktop);
  desktop.windows.Add(QLatin1String(ChainWindow::kKind),
                      [desktop] { return new ChainWindow(desktop); });
  desktop.windows.Add(QLatin1String(MainMenu::kKind), [desktop] { return new MainMenu(desktop); });
  desktop.windows.Add(QLatin1String(AnswerKeyWindow::kKind), [desktop] {
    return new AnswerKeyWindow(desktop, AnswerKeySite(), ui::WebViewLibraryPath());
  });
  // The menu is the window the registry shows as home.
  desktop.windows.SetHome(QLatin1String(MainMenu::kKind));
}

}  // namespace qingyan
