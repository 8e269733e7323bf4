// How long one exact answer takes at worst: every calculator's exact helper over inputs with
// 15-digit mantissas far out in the exponent range, and over inputs at the limit of what is read
// exactly. Prints the median and the worst time of one solve per calculator, in microseconds of
// processor time, each solve's time the median of its repeats.
//   cmake --build build --target exact_bench && build/exact_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/exact_number.h"
#include "core/procedures/data_analysis_exact.h"
#include "core/procedures/pythagorean.h"
#include "core/procedures/quadratic.h"

namespace qingyan {
namespace {

// Each solve is timed this many times.
constexpr int kRepeats = 5;
constexpr double kTargetMicroseconds = 2000;

struct Solve {
  std::string inputs;
  std::function<ExactText()> run;
};

struct Group {
  std::string name;
  std::vector<Solve> solves;
};

std::string Narrow(const std::u16string& text) {
  return {text.begin(), text.end()};
}

std::vector<std::u16string> FarOutValues() {
  std::vector<std::u16string> values;
  for (const std::u16string mantissa :
       {u"1.23456789012345", u"-9.87654321098765", u"5.55555555555555"}) {
    for (const std::u16string exponent : {u"E-320", u"E-300", u"", u"E+300", u"E+308"}) {
      values.push_back(mantissa + exponent);
    }
  }
  return values;
}

// Numbers at the limit of exact reading: 2000 significant digits, or an exponent that makes
// the numerator or denominator 2000 digits long.
std::vector<std::u16string> LimitValues() {
  std::u16string digits;
  for (std::size_t i = 0; i < kMaxTypedDigits; ++i) {
    digits.push_back(static_cast<char16_t>(u'1' + (i * 7) % 9));
  }
  return {digits, u"-0." + digits.substr(1), u"1.23456789012345E+1985", u"-9.87654321098765E-1985"};
}

std::string Joined(std::initializer_list<std::u16string> inputs) {
  std::string joined;
  for (const std::u16string& input : inputs) {
    if (!joined.empty()) joined += ", ";
    joined += input.size() > 24
                  ? Narrow(input.substr(0, 12)) + "…(" + std::to_string(input.size()) + " chars)"
                  : Narrow(input);
  }
  return joined;
}

// Every calculator's exact helper over every pair or triple of the values.
std::vector<Group> Solves(const std::string& inputs, const std::vector<std::u16string>& values) {
  Group threeQuantities{"three quantities, " + inputs, {}};
  Group pythagorean{"Pythagorean theorem, " + inputs, {}};
  Group quadratic{"quadratic equation, " + inputs, {}};
  Group dataAnalysis{"data analysis (4 entries), " + inputs, {}};
  const auto add = [](Group& group, std::initializer_list<std::u16string> typed,
                      std::function<ExactText()> run) {
    group.solves.push_back({Joined(typed), std::move(run)});
  };
  // What a window writes of an exact answer: its exact text and its rounded decimal.
  const auto written = [](const ExactValue& value) -> ExactText {
    if (!value) return Unexpected<NoExactText>{value.error()};
    const std::u16string decimal = FormatRounded(*value);
    const ExactText exact = ExactValueText(*value);
    return exact ? *exact + u"≈" + decimal : decimal;
  };
  const auto writtenRoots = [](const auto& roots) -> ExactText {
    if (!roots) return Unexpected<NoExactText>{roots.error()};
    const std::u16string decimals = FormatRounded(roots->first) + FormatRounded(roots->second);
    const ExactText exact = QuadraticRootsText(*roots);
    return exact ? *exact + decimals : decimals;
  };
  for (const std::u16string& x : values) {
    for (const std::u16string& y : values) {
      add(threeQuantities, {x, y}, [x, y, written] { return written(ExactProduct(x, y, 10)); });
      add(threeQuantities, {x, y},
          [x, y, written] { return written(ExactQuotient(x, y, mpq_class(1, 10))); });
      add(pythagorean, {x, y}, [x, y, written] { return written(ExactHypotenuse(x, y)); });
      add(pythagorean, {x, y}, [x, y, written] { return written(ExactLeg(x, y)); });
      const std::vector<DataEntry> entries{{x, y}, {y, x}, {x, x}, {y, y}};
      add(dataAnalysis, {x, y}, [entries] { return ExactWeightedMean(entries); });
      add(dataAnalysis, {x, y}, [entries] { return ExactRange(entries); });
      for (const std::u16string& z : values) {
        add(quadratic, {x, y, z},
            [x, y, z, writtenRoots] { return writtenRoots(ExactQuadraticRoots(x, y, z)); });
      }
    }
  }
  return {threeQuantities, pythagorean, quadratic, dataAnalysis};
}

// Wall time on the steady clock, which every platform has with a fine resolution (the thread
// CPU clock reads 0 or 10 ms under Wine); the median of the repeats keeps a busy machine's
// interruptions out of the figures.
double Microseconds() {
  return std::chrono::duration<double, std::micro>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct Timing {
  double microseconds;  // the median of the solve's repeats
  const Solve* solve;
};

void Report(const Group& group, double& overallWorst) {
  std::vector<Timing> timings;
  double slowestCall = 0;
  std::size_t tooLong = 0;
  for (const Solve& solve : group.solves) {
    std::vector<double> repeats;
    for (int i = 0; i < kRepeats; ++i) {
      const double start = Microseconds();
      const ExactText text = solve.run();
      repeats.push_back(Microseconds() - start);
      if (i == 0 && !text && text.error() == NoExactText::kTooLong) ++tooLong;
    }
    slowestCall = std::max(slowestCall, *std::max_element(repeats.begin(), repeats.end()));
    timings.push_back({Median(repeats), &solve});
  }
  std::sort(timings.begin(), timings.end(),
            [](const Timing& a, const Timing& b) { return a.microseconds < b.microseconds; });
  const Timing& worst = timings.back();
  overallWorst = std::max(overallWorst, worst.microseconds);
  std::printf("%s: %zu solves, %zu too long to show\n", group.name.c_str(), group.solves.size(),
              tooLong);
  std::printf("  median %.1f µs, worst %.1f µs (%s); slowest single call %.1f µs\n",
              timings[timings.size() / 2].microseconds, worst.microseconds,
              worst.solve->inputs.c_str(), slowestCall);
}

}  // namespace
}  // namespace qingyan

int main() {
  using namespace qingyan;
  try {
    // The first square root builds the table of small primes; it is not part of any solve.
    (void)ExactHypotenuse(u"1", u"2");
    double worst = 0;
    for (const Group& group :
         Solves("15-digit mantissas, exponents -320 to +308", FarOutValues())) {
      Report(group, worst);
    }
    for (const Group& group : Solves("at the limit of exact reading", LimitValues())) {
      Report(group, worst);
    }
    // A clock that read nothing for every solve measured nothing: that is no target met.
    if (worst <= 0) {
      std::printf("every solve under %.0f µs: not measured (the clock read 0)\n",
                  kTargetMicroseconds);
      return 1;
    }
    std::printf("every solve under %.0f µs: %s (worst %.1f µs)\n", kTargetMicroseconds,
                worst < kTargetMicroseconds ? "met" : "NOT met", worst);
    return worst < kTargetMicroseconds ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "exact_bench: %s\n", error.what());
    return 2;
  }
}
