// Times what the data windows' buttons run on long data, as the window runs it: 计算方差 on
// 100 000 and 1 000 000 pasted values (SolveVariance: the values read, the decimal and the
// exact answers, the worked solution, the exact line and the figure), in the two shapes a paste
// takes, a spreadsheet column (CR LF) and a comma list; and the data-analysis reports
// (weighted mean and range) after 100 000 inserts. The goal is every run under 100 ms for
// 100 000 values; the million is shown for scale.
//   variance_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/procedures/data_analysis.h"
#include "core/procedures/variance.h"

namespace {

constexpr double kGoalMilliseconds = 100;
constexpr int kGoalValueCount = 100'000;

// The boxes of a window, by quantity.
class Boxes final : public qingyan::InputTexts {
 public:
  void Set(const std::string& quantity, std::u16string text) { texts_[quantity] = std::move(text); }
  [[nodiscard]] std::u16string Text(qingyan::QuantityId quantity) const override {
    const auto found = texts_.find(std::string(quantity));
    return found == texts_.end() ? std::u16string() : found->second;
  }

 private:
  std::map<std::string, std::u16string, std::less<>> texts_;
};

// Marks such as a class's test results pasted from a spreadsheet: 0 to 100 with the given
// number of decimals (1 or 2), the same every run.
std::vector<std::u16string> Marks(int count, int decimals) {
  std::mt19937 generator(20240607);
  const int scale = decimals == 1 ? 10 : 100;
  std::uniform_int_distribution<int> steps(0, 100 * scale);
  std::vector<std::u16string> marks;
  marks.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int value = steps(generator);
    std::string digits = std::to_string(value / scale) + '.';
    const std::string fraction = std::to_string(scale + value % scale);  // with leading zeros
    digits += fraction.substr(1);
    marks.emplace_back(digits.begin(), digits.end());
  }
  return marks;
}

std::u16string Pasted(const std::vector<std::u16string>& marks, std::u16string_view separator) {
  std::u16string data;
  for (const std::u16string& mark : marks) {
    data += mark;
    data += separator;
  }
  return data;
}

// Everything the window shows of an outcome, measured so that none of the work can be left out.
std::size_t Shown(const qingyan::Outcome& outcome) {
  if (!outcome) {
    std::fputs("the data was refused\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  return outcome->OutputText().size() + outcome->exactLine.size() + outcome->problem.size() +
         (outcome->figure ? outcome->figure->description.size() : 0);
}

struct Timing {
  double medianMilliseconds;
  double worstMilliseconds;
};

Timing Measure(const std::function<std::size_t()>& press, int runs) {
  press();  // warm-up: first touches of the allocator and the caches
  std::vector<double> milliseconds;
  std::size_t shown = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    shown += press();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
  }
  if (shown == 0) std::exit(EXIT_FAILURE);
  std::sort(milliseconds.begin(), milliseconds.end());
  return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

// Prints one row; true when it has no goal or every run met it.
bool Report(const char* name, int valueCount, const Timing& timing) {
  std::printf("  %-34s median %8.2f ms, worst %8.2f ms\n", name, timing.medianMilliseconds,
              timing.worstMilliseconds);
  return valueCount > kGoalValueCount || timing.worstMilliseconds < kGoalMilliseconds;
}

bool TimeVariance(int valueCount, int runs) {
  const std::vector<std::u16string> marks = Marks(valueCount, 2);
  std::printf("SolveVariance on %d pasted values, %d runs after one warm-up\n", valueCount, runs);
  bool met = true;
  for (const auto& [name, separator] :
       {std::pair{"column, CR LF", u"\r\n"}, {"comma list", u","}}) {
    Boxes boxes;
    boxes.Set("data", Pasted(marks, separator));
    met = Report(name, valueCount,
                 Measure([&boxes] { return Shown(qingyan::SolveVariance(boxes)); }, runs)) &&
          met;
  }
  return met;
}

bool TimeDataAnalysis(int runs) {
  // One decimal: each insert redraws the chart from the distinct values so far, at most 1001.
  const std::vector<std::u16string> marks = Marks(kGoalValueCount, 1);
  std::mt19937 generator(20240608);
  std::uniform_int_distribution<int> frequencies(1, 40);
  qingyan::DataAnalysis table;
  Boxes boxes;
  const auto insertsStart = std::chrono::steady_clock::now();
  for (const std::u16string& mark : marks) {
    boxes.Set("value", mark);
    const std::string frequency = std::to_string(frequencies(generator));
    boxes.Set("frequency", std::u16string(frequency.begin(), frequency.end()));
    Shown(table.Insert(boxes));
  }
  const std::chrono::duration<double, std::milli> inserting =
      std::chrono::steady_clock::now() - insertsStart;
  std::printf("data analysis after %d inserts (all inserts: %.0f ms, %.3f ms each), %d runs\n",
              kGoalValueCount, inserting.count(), inserting.count() / kGoalValueCount, runs);
  bool met = Report("weighted mean", kGoalValueCount,
                    Measure([&table] { return Shown(table.ReportWeightedMean()); }, runs));
  met = Report("range", kGoalValueCount,
               Measure([&table] { return Shown(table.ReportRange()); }, runs)) &&
        met;
  return met;
}

bool RunBenchmark(int runs) {
  bool met = TimeVariance(kGoalValueCount, runs);
  met = TimeVariance(1'000'000, std::max(1, runs / 4)) && met;
  met = TimeDataAnalysis(runs) && met;
  std::printf("goal: every run on %d values under %.0f ms: %s\n", kGoalValueCount,
              kGoalMilliseconds, met ? "met" : "not met");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each row as soon as it is measured
  try {
    return RunBenchmark(runs) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
