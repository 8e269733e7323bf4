// How long the variance window takes to take a paste of 1 000 000 values into its data box and
// show it, and then to compute them, in the two shapes a paste takes: a spreadsheet column (one
// value a line) and a comma list (one line of about 7 MB). Prints the wall time of each step in
// milliseconds and the processor time beside it (which a busy machine does not inflate); one run
// of each, as a paste of this size is not repeated within a second.
//   cmake --build build --target variance_paste_bench && build/variance_paste_bench [values]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "shell/program_windows.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/window_registry.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The processor time of the whole program, which other programs on the machine do not change.
double ProcessMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Marks from 0 to 100 with two decimals, the same every run.
QString PastedData(int count, const QString& separator) {
  std::mt19937 generator(20240607);
  std::uniform_int_distribution<int> hundredths(0, 10'000);
  QString data;
  data.reserve(static_cast<qsizetype>(count) * (6 + separator.size()));
  for (int i = 0; i < count; ++i) {
    const int value = hundredths(generator);
    data += QString::number(value / 100) + QLatin1Char('.') +
            QString::number(value % 100).rightJustified(2, QLatin1Char('0')) + separator;
  }
  return data;
}

// The answers to message boxes: none is expected, and one would end the run.
class NoMessages final : public qingyan::ui::MessageBox {
 public:
  qingyan::ui::MessageAnswer Ask(QWidget*, const QString& prompt, qingyan::ui::MessageButtons,
                                 const QString&) override {
    std::fprintf(stderr, "unexpected message: %s\n", qUtf8Printable(prompt));
    std::exit(EXIT_FAILURE);
  }
  qingyan::ui::SaveChoice ChooseSaveFile(QWidget*, const QString&, const QString&,
                                         const QStringList&) override {
    return {};
  }
};

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1'000'000;
  QTemporaryDir settingsFolder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());

  qingyan::ui::WindowRegistry windows;
  NoMessages messages;
  qingyan::ui::DesktopLauncher launcher;
  qingyan::ui::Desktop desktop{windows, messages, launcher};
  qingyan::RegisterWindows(desktop);

  struct Shape {
    const char* name;
    QString separator;
  };
  const Shape shapes[] = {{"column, CR LF", QStringLiteral("\r\n")},
                          {"comma list", QStringLiteral(", ")}};
  std::printf("%d values pasted into the variance window's data box\n", count);
  for (const Shape& shape : shapes) {
    QWidget* window = windows.Show(QStringLiteral("variance"));
    auto* data = window->findChild<QPlainTextEdit*>(QStringLiteral("dataEdit"));
    auto* compute = window->findChild<QPushButton*>(QStringLiteral("computeButton"));
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(PastedData(count, shape.separator));
    data->setFocus();

    // Ctrl+V as the student presses it, which the window sees, unlike a call of paste().
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("v"));
    auto start = Clock::now();
    double cpuStart = ProcessMilliseconds();
    QApplication::sendEvent(data, &paste);
    window->repaint();
    const double pasted = MillisecondsSince(start);
    const double pastedCpu = ProcessMilliseconds() - cpuStart;

    start = Clock::now();
    cpuStart = ProcessMilliseconds();
    compute->click();
    window->repaint();
    const double computed = MillisecondsSince(start);
    const double computedCpu = ProcessMilliseconds() - cpuStart;
    std::printf(
        "  %-14s paste and paint %8.1f ms (CPU %8.1f ms), compute and paint %8.1f ms (CPU "
        "%8.1f ms), %lld lines\n",
        shape.name, pasted, pastedCpu, computed, computedCpu,
        static_cast<long long>(data->document()->blockCount()));
    window->close();
    QApplication::processEvents();
  }
  return EXIT_SUCCESS;
}
