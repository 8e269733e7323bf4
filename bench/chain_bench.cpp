// How long the search of 综合计算 takes over every declared formula and identity, ten quantities
// given: two chains of four steps, one of seven, and a problem no chain solves, whose answer
// tries each quantity of the catalogue and each condition besides the givens. Prints the median and
// the worst of each in milliseconds of wall time and of this thread's CPU time.
//   cmake --build build --target chain_bench && build/chain_bench
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/chain.h"
#include "core/quantities.h"

namespace {

using namespace qingyan;
using namespace qingyan::quantities;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 2000;
constexpr double kTargetMilliseconds = 5;

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void Report(const char* what, std::vector<double> times) {
  std::sort(times.begin(), times.end());
  std::printf("%-34s median %7.3f ms  worst %7.3f ms  (%zu runs, target < %.0f ms)\n", what,
              times[times.size() / 2], times.back(), times.size(), kTargetMilliseconds);
}

struct Problem {
  const char* name;
  ChainQuery query;
};

}  // namespace

int main() {
  const std::vector<Condition> everyCondition(std::begin(kConditions), std::end(kConditions));
  const Problem problems[] = {
      {"fuel's mass, 4 steps",
       {{&kMass, &kSpecificHeat, &kTemperatureChange, &kHeatValue, &kEngineEfficiency,
         &kLiquidDensity, &kGravityRatio, &kDepth, &kVoltage, &kCurrent},
        &kFuelMass,
        {},
        everyCondition}},
      {"pressure, 4 steps",
       {{&kDensity, &kVolume, &kGravityRatio, &kArea, &kVoltage, &kResistance, &kTime,
         &kSpecificHeat, &kTemperatureChange, &kHeatValue},
        &kPressure,
        {},
        everyCondition}},
      // W=Fs for F, P=Fv, P=W/t for t, I=Q/t, I=U/R for R, Q=I²Rt, Q有=Q: one of the longest
      // chains of 20000 random problems of ten givens. Were the engine's work Q有, the chain
      // would be that one step.
      {"useful energy, 7 steps",
       {{&kLoadArm, &kLoad, &kDistance, &kReleasedHeat, &kWork, &kLiftHeight, &kCharge, &kVoltage,
         &kSpeed, &kResistance2},
        &kUsefulEnergy,
        {},
        {Condition::kFuelHeatsBody}}},
      {"no chain: what is missing",
       {{&kDensity, &kGravityRatio, &kArea, &kVoltage, &kResistance1, &kTime, &kSpecificHeat,
         &kTemperatureChange, &kHeatValue, &kLoadArm},
        &kFuelMass,
        {},
        {}}},
  };
  for (const Problem& problem : problems) {
    std::vector<double> wall;
    std::vector<double> cpu;
    std::size_t steps = 0;
    for (int run = 0; run < kRuns; ++run) {
      const Clock::time_point start = Clock::now();
      const double startCpu = ThreadMilliseconds();
      const auto chain = FindChain(problem.query);
      cpu.push_back(ThreadMilliseconds() - startCpu);
      wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      steps = chain ? chain->size() : 0;
    }
    std::printf("%s: %zu steps\n", problem.name, steps);
    Report("  wall", wall);
    Report("  cpu", cpu);
  }
  return 0;
}
