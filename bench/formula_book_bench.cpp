// How long the menu takes from its construction to its first paint, a keystroke in the 公式
// page's search line to the list updated and repainted, and a formula window from its opening
// to its first paint with the side panel; prints the median and the worst of each, in
// milliseconds of wall time, and how many entries each query leaves, which shows that the
// keystrokes reached the search.
//   cmake --build build --target formula_book_bench && build/formula_book_bench
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb paints
// through the X server, as on a desktop).
#include <time.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "core/calculator.h"
#include "shell/main_menu.h"
#include "shell/program_windows.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/window_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMenus = 40;
// Typed one key at a time, then taken back one key at a time.
constexpr const char* kQueries[] = {"omdl", "P=I2R", "液体压强", "dgl", "ρ液", "xyz"};

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time of this thread in milliseconds: on a machine shared with other jobs the wall
// time's worst cases are often the scheduler's, which this leaves out.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median and the worst of the times, and the target where there is one (0 for none).
void Report(const char* what, std::vector<double> times, double target) {
  std::sort(times.begin(), times.end());
  std::printf("%-28s median %7.3f ms  worst %7.3f ms  (%zu samples", what, times[times.size() / 2],
              times.back(), times.size());
  if (target > 0) std::printf(", target < %.0f ms", target);
  std::printf(")\n");
}

void Key(QWidget* target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

int ShownEntries(const QTreeWidget& tree) {
  int shown = 0;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) {
    const QTreeWidgetItem* group = tree.topLevelItem(i);
    for (int j = 0; j < group->childCount(); ++j) shown += group->child(j)->isHidden() ? 0 : 1;
  }
  return shown;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
  QSettings settings = qingyan::ui::ProgramSettings();
  settings.setValue(QStringLiteral("calculators/panelShown"), true);

  qingyan::ui::WindowRegistry windows;
  qingyan::ui::ModalMessageBox messages;
  qingyan::ui::DesktopLauncher launcher;
  qingyan::ui::Desktop desktop{windows, messages, launcher};
  qingyan::RegisterWindows(desktop);

  // The menu, built and painted anew each time; the first, which also builds the list of
  // calculators and caches the glyphs, is reported apart.
  std::vector<double> menus;
  double first = 0;
  for (int i = 0; i <= kMenus; ++i) {
    const auto start = Clock::now();
    auto menu = std::make_unique<qingyan::MainMenu>(desktop);
    menu->show();
    // The offscreen window is exposed, laid out and painted as the events are processed.
    QApplication::processEvents();
    menu->repaint();
    (i == 0 ? first : menus.emplace_back()) = Since(start);
    menu.reset();
    QApplication::processEvents();
  }
  std::printf("menu, first                  %7.3f ms\n", first);
  // Its target is relative, to the menu before the 公式 page: see bench/RESULTS.md.
  Report("menu, built and painted", menus, 0);

  qingyan::MainMenu menu(desktop);
  menu.show();
  QApplication::processEvents();
  auto* tabs = menu.findChild<QTabWidget*>(QStringLiteral("subjectTabs"));
  tabs->setCurrentIndex(2);
  QApplication::processEvents();
  menu.repaint();
  auto* search = menu.findChild<QLineEdit*>(QStringLiteral("formulaSearchEdit"));
  auto* tree = menu.findChild<QTreeWidget*>(QStringLiteral("formulaTree"));
  std::vector<double> keystrokes;
  std::vector<double> keystrokesCpu;
  for (int round = 0; round < 5; ++round) {
    for (const char* query : kQueries) {
      const QString text = QString::fromUtf8(query);
      for (const QChar character : text) {
        const auto start = Clock::now();
        const double cpu = ThreadMilliseconds();
        Key(search, Qt::Key_unknown, QString(character));
        tree->repaint();
        keystrokes.push_back(Since(start));
        keystrokesCpu.push_back(ThreadMilliseconds() - cpu);
      }
      if (round == 0) std::printf("  \"%s\" shows %d entries\n", query, ShownEntries(*tree));
      for (qsizetype i = 0; i < text.size(); ++i) {
        const auto start = Clock::now();
        const double cpu = ThreadMilliseconds();
        Key(search, Qt::Key_Backspace, QString());
        tree->repaint();
        keystrokes.push_back(Since(start));
        keystrokesCpu.push_back(ThreadMilliseconds() - cpu);
      }
    }
  }
  Report("search keystroke", keystrokes, 5);
  Report("  its CPU time", keystrokesCpu, 5);

  // Each formula window's first opening, panel shown.
  std::vector<double> openings;
  std::vector<double> openingsCpu;
  for (const qingyan::CalculatorKind& kind : qingyan::Calculators()) {
    if (kind.formula == nullptr) continue;
    const QString id = QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
    const auto start = Clock::now();
    const double cpu = ThreadMilliseconds();
    QWidget* window = windows.Show(id);
    if (window == nullptr) {
      std::fprintf(stderr, "no window %s\n", qPrintable(id));
      return EXIT_FAILURE;
    }
    QApplication::processEvents();
    window->repaint();
    openings.push_back(Since(start));
    openingsCpu.push_back(ThreadMilliseconds() - cpu);
  }
  Report("formula window painted", openings, 16);
  Report("  its CPU time", openingsCpu, 16);
  return EXIT_SUCCESS;
}
