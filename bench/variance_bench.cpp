// Times the variance window's procedure on 100 000 pasted values, from the data text to the
// worked solution joined as the window writes it, in the two shapes a paste takes: a
// spreadsheet column (CR LF) and a comma list. The goal is well under 100 ms.
//   variance_bench [runs]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/procedures/variance.h"
#include "core/solution_text.h"

namespace {

constexpr int kValueCount = 100'000;
constexpr double kGoalMilliseconds = 100;

// Marks such as a class's test results pasted from a spreadsheet: 0 to 100 with two decimals,
// the same every run.
std::u16string PastedData(std::u16string_view separator) {
  std::mt19937 generator(20240607);
  std::uniform_int_distribution<int> hundredths(0, 10'000);
  std::u16string data;
  for (int i = 0; i < kValueCount; ++i) {
    char digits[16];
    const int value = hundredths(generator);
    const auto end = std::to_chars(digits, digits + sizeof digits, value / 100).ptr;  // whole part
    data.append(digits, end);
    data += u'.';
    data += static_cast<char16_t>(u'0' + value % 100 / 10);
    data += static_cast<char16_t>(u'0' + value % 10);
    data += separator;
  }
  return data;
}

// The data text read, computed and written out; the length of the written text, so that none
// of the work can be left out.
std::size_t ComputeAndWrite(std::u16string_view data) {
  const auto solution = qingyan::ComputeVariance(data);
  if (!solution) {
    std::fputs("the pasted data was refused\n", stderr);
    std::exit(EXIT_FAILURE);
  }
  std::u16string text;
  for (const std::u16string& line : solution.value().lines) {
    if (!text.empty()) text += qingyan::kLineBreak;
    text += line;
  }
  return text.size();
}

struct Timing {
  double medianMilliseconds;
  double worstMilliseconds;
};

Timing Measure(std::u16string_view data, int runs) {
  ComputeAndWrite(data);  // warm-up: first touches of the allocator and the caches
  std::vector<double> milliseconds;
  std::size_t written = 0;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    written += ComputeAndWrite(data);
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
  }
  if (written == 0) std::exit(EXIT_FAILURE);
  std::sort(milliseconds.begin(), milliseconds.end());
  return {milliseconds[milliseconds.size() / 2], milliseconds.back()};
}

// Times both shapes; true when every run met the goal.
bool RunBenchmark(int runs) {
  struct Shape {
    const char* name;
    std::u16string data;
  };
  const Shape shapes[] = {{"column, CR LF", PastedData(u"\r\n")}, {"comma list", PastedData(u",")}};
  std::printf("ComputeVariance on %d pasted values, %d runs after one warm-up\n", kValueCount,
              runs);
  bool met = true;
  for (const Shape& shape : shapes) {
    const Timing timing = Measure(shape.data, runs);
    met = met && timing.worstMilliseconds < kGoalMilliseconds;
    std::printf("  %-14s median %6.2f ms, worst %6.2f ms\n", shape.name, timing.medianMilliseconds,
                timing.worstMilliseconds);
  }
  std::printf("goal: every run under %.0f ms: %s\n", kGoalMilliseconds, met ? "met" : "not met");
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  try {
    return RunBenchmark(runs) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
}
