// How long a declared formula takes to solve with its units converted, and how long its window
// takes to open with its side panel painted next to the designed density window. Prints the
// median, the 99th percentile and the worst of each, in microseconds for the solves and
// milliseconds for the windows, wall time on the steady clock; a solve's time is the median of
// its repeats, as a busy machine's pre-emptions land in the tail.
//   cmake --build build --target declared_formula_bench && build/declared_formula_bench
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/formula.h"
#include "core/quantities.h"
#include "shell/program_windows.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/window_registry.h"

namespace {

using namespace qingyan;
using namespace qingyan::quantities;
using Clock = std::chrono::steady_clock;

constexpr int kSolveRepeats = 2000;
constexpr int kWindowRepeats = 30;
constexpr double kSolveTargetMicroseconds = 1000;

constexpr FormulaDeclaration kDensityFormula{
    .id = "densityFormula",
    .name = u"密度",
    .relation = Product(kDensity, {{kMass}, {kVolume, -1}})};
constexpr FormulaDeclaration kLiquidPressure{
    .id = "liquidPressure",
    .name = u"液体压强",
    .relation = Product(kPressure, {{kDensity}, {kGravityRatio}, {kDepth}})};
constexpr FormulaDeclaration kPowerFormula{
    .id = "powerFormula", .name = u"功率", .relation = Product(kPower, {{kWork}, {kTime, -1}})};
constexpr FormulaDeclaration kParallel{
    .id = "parallel",
    .name = u"并联电阻",
    .relation = ReciprocalSum(kTotalResistance, {Plus(kResistance1), Plus(kResistance2)})};

// Boxes and the units chosen beside them, as a window reads them.
class Typed final : public InputTexts {
 public:
  Typed(std::map<std::string, std::u16string, std::less<>> texts,
        std::map<std::string, std::u16string, std::less<>> units)
      : texts_(std::move(texts)), units_(std::move(units)) {}
  [[nodiscard]] std::u16string Text(QuantityId quantity) const override {
    const auto found = texts_.find(quantity);
    return found == texts_.end() ? std::u16string() : found->second;
  }
  [[nodiscard]] std::u16string ChosenUnit(QuantityId quantity) const override {
    const auto found = units_.find(quantity);
    return found == units_.end() ? std::u16string() : found->second;
  }

 private:
  std::map<std::string, std::u16string, std::less<>> texts_;
  std::map<std::string, std::u16string, std::less<>> units_;
};

struct Solve {
  const char* name;
  const FormulaDeclaration* formula;
  Typed inputs;
};

double Percentile(std::vector<double> times, double fraction) {
  std::sort(times.begin(), times.end());
  return times[static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1))];
}

double Median(const std::vector<double>& times) {
  return Percentile(times, 0.5);
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::vector<Solve> solves = {
      {"ρ from 500g, 200cm³ in g/cm³", &kDensityFormula,
       Typed({{"mass", u"500"}, {"volume", u"200"}},
             {{"mass", u"g"}, {"volume", u"cm³"}, {"density", u"g/cm³"}})},
      {"ρ from typed 500g, 200cm3", &kDensityFormula,
       Typed({{"mass", u"500g"}, {"volume", u"200cm3"}}, {})},
      {"p from 1.0×10³, g 10, 20cm", &kLiquidPressure,
       Typed({{"density", u"1.0×10³"}, {"gravityRatio", u"10"}, {"depth", u"20"}},
             {{"depth", u"cm"}})},
      {"W from 800W, 0.5h in kW·h", &kPowerFormula,
       Typed({{"power", u"800"}, {"time", u"0.5"}}, {{"time", u"h"}, {"work", u"kW·h"}})},
      {"R₁ from 2kΩ, 3kΩ", &kParallel,
       Typed({{"totalResistance", u"2"}, {"resistance2", u"3"}},
             {{"totalResistance", u"kΩ"}, {"resistance2", u"kΩ"}, {"resistance1", u"kΩ"}})},
  };
  double worstSolve = 0;
  for (const Solve& solve : solves) {
    DeclaredCalculator calculator(*solve.formula);
    std::vector<double> times;
    for (int repeat = 0; repeat < kSolveRepeats; ++repeat) {
      const auto start = Clock::now();
      const Outcome outcome = calculator.Run("compute", solve.inputs);
      times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
      if (!outcome || outcome->empty()) {
        std::fprintf(stderr, "%s did not solve\n", solve.name);
        return EXIT_FAILURE;
      }
    }
    worstSolve = std::max(worstSolve, Median(times));
    std::printf("%-34s median %7.1f µs  99th percentile %7.1f µs  worst %7.1f µs\n", solve.name,
                Median(times), Percentile(times, 0.99),
                *std::max_element(times.begin(), times.end()));
  }
  std::printf("every solve with conversions under %.0f µs: %s (slowest median %.1f µs)\n",
              kSolveTargetMicroseconds, worstSolve < kSolveTargetMicroseconds ? "met" : "NOT met",
              worstSolve);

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

  std::map<std::string, double> medians;
  for (const char* kind : {"density", "gravity", "density", "gravity"}) {
    std::vector<double> times;
    for (int repeat = 0; repeat < kWindowRepeats; ++repeat) {
      const auto start = Clock::now();
      QWidget* window = windows.Show(QLatin1String(kind));
      if (window == nullptr) {
        std::fprintf(stderr, "no window %s\n", kind);
        return EXIT_FAILURE;
      }
      window->repaint();
      times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      delete window;
      QApplication::processEvents();
    }
    // The second round of each counts: the first warms the font and style caches.
    medians[kind] = Median(times);
    std::printf("open %-8s median %6.2f ms  worst %6.2f ms\n", kind, Median(times),
                *std::max_element(times.begin(), times.end()));
  }
  std::printf("the declared 重力 window opens in %.2f × the time of the density window\n",
              medians["gravity"] / medians["density"]);
  return EXIT_SUCCESS;
}
