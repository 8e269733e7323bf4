// How long a calculator window takes from its compute button to its side panel painted, and how
// much memory the program holds with every calculator window and its panel open. Each worked
// example is solved and the window repainted at once, this many times; prints the median and the
// worst of each example's times, in milliseconds of wall time, and VmRSS at the end.
//   cmake --build build --target figure_panel_bench && build/figure_panel_bench
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb paints
// through the X server, as on a desktop).
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "shell/program_windows.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/window_registry.h"

namespace {

constexpr int kRepeats = 50;

struct Example {
  const char* kind;
  std::vector<std::pair<const char*, const char*>> typed;
  const char* button;
};

const std::vector<Example> kExamples = {
    {"density", {{"massEdit", "10"}, {"volumeEdit", "2"}}, "computeButton"},
    {"motion", {{"timeHoursEdit", "2"}, {"speedKmPerHourEdit", "60"}}, "computeKilometreRowButton"},
    {"buoyancy", {{"displacedVolumeEdit", "0.5"}, {"liquidDensityEdit", "1000"}}, "computeButton"},
    {"pressure", {{"forceEdit", "20"}, {"areaEdit", "4"}}, "computeButton"},
    {"workPower", {{"workEdit", "10"}, {"timeEdit", "4"}}, "computePowerButton"},
    {"pythagorean", {{"legAcEdit", "2"}, {"legBcEdit", "6"}}, "computeButton"},
    {"quadratic",
     {{"quadraticCoefficientEdit", "1"},
      {"linearCoefficientEdit", "-3"},
      {"constantTermEdit", "1"}},
     "computeButton"},
    {"dataAnalysis", {{"valueEdit", "3"}, {"frequencyEdit", "2"}}, "insertButton"},
    {"variance", {{"dataEdit", "3,5,7,8,10"}}, "computeButton"},
};

long ResidentKib() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      status >> kib;
      return kib;
    }
  }
  return 0;
}

void Fill(QWidget* window, const Example& example) {
  for (const auto& [box, text] : example.typed) {
    auto* widget = window->findChild<QWidget*>(QLatin1String(box));
    if (auto* line = qobject_cast<QLineEdit*>(widget)) line->setText(QString::fromUtf8(text));
    if (auto* area = qobject_cast<QPlainTextEdit*>(widget)) {
      area->setPlainText(QString::fromUtf8(text));
    }
  }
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

  using Clock = std::chrono::steady_clock;
  std::vector<double> medians;
  double worst = 0;
  for (const Example& example : kExamples) {
    QWidget* window = windows.Show(QLatin1String(example.kind));
    if (window == nullptr) {
      std::fprintf(stderr, "no window %s\n", example.kind);
      return EXIT_FAILURE;
    }
    Fill(window, example);
    auto* button = window->findChild<QPushButton*>(QLatin1String(example.button));
    QApplication::processEvents();
    std::vector<double> times;
    for (int repeat = 0; repeat < kRepeats; ++repeat) {
      // The solve's own box is blanked again, so that each press solves anew.
      if (std::string(example.kind) != "dataAnalysis") {
        for (auto* line : window->findChildren<QLineEdit*>()) {
          const bool typed =
              std::any_of(example.typed.begin(), example.typed.end(), [line](const auto& entry) {
                return line->objectName() == QLatin1String(entry.first);
              });
          if (!typed) line->clear();
        }
      }
      const auto start = Clock::now();
      button->click();
      window->repaint();
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    medians.push_back(median);
    worst = std::max(worst, times.back());
    std::printf("%-13s median %6.2f ms  worst %6.2f ms\n", example.kind, median, times.back());
  }
  std::sort(medians.begin(), medians.end());
  std::printf("over the examples: median %.2f ms, worst %.2f ms (target < 16 ms)\n",
              medians[medians.size() / 2], worst);
  std::printf("VmRSS with every calculator window and its panel open: %.1f MiB\n",
              static_cast<double>(ResidentKib()) / 1024);
  return EXIT_SUCCESS;
}
