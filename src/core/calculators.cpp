#include <algorithm>

#include "calculator.h"
#include "procedures/buoyancy.h"
#include "procedures/data_analysis.h"
#include "procedures/density.h"
#include "procedures/motion.h"
#include "procedures/pressure.h"
#include "procedures/pythagorean.h"
#include "procedures/quadratic.h"
#include "procedures/variance.h"
#include "procedures/work_power.h"
#include "solver.h"

namespace qingyan {
namespace {

// A calculator without state that runs one procedure for its only command.
template <Outcome (*procedure)(const InputTexts&)>
class ProcedureCalculator final : public Calculator {
 public:
  Outcome Run(std::string_view /*command*/, const InputTexts& inputs) override {
    return procedure(inputs);
  }
};

template <const SolverTable& table>
std::unique_ptr<Calculator> CreateSolver() {
  return std::make_unique<SolverCalculator>(table);
}

template <typename Type>
std::unique_ptr<Calculator> Create() {
  return std::make_unique<Type>();
}

constexpr std::string_view kCompute[] = {"compute"};

constexpr std::string_view kDataAnalysisCommands[] = {"insert", "weightedMean", "range"};
constexpr std::string_view kMotionCommands[] = {"computeKilometreRow", "computeMetreRow"};
constexpr std::string_view kWorkPowerCommands[] = {"computeWork", "computePower"};

const CalculatorKind kCalculators[] = {
    {"quadratic", kCompute, Create<ProcedureCalculator<SolveQuadratic>>},
    {"pythagorean", kCompute, CreateSolver<kPythagoreanTable>},
    {"dataAnalysis", kDataAnalysisCommands, Create<DataAnalysis>},
    {"density", kCompute, CreateSolver<kDensityTable>},
    {"motion", kMotionCommands, CreateSolver<kMotionTable>},
    {"buoyancy", kCompute, CreateSolver<kBuoyancyTable>},
    {"pressure", kCompute, CreateSolver<kPressureTable>},
    {"workPower", kWorkPowerCommands, CreateSolver<kWorkPowerTable>},
    {"variance", kCompute, Create<ProcedureCalculator<SolveVariance>>},
};

}  // namespace

std::span<const CalculatorKind> Calculators() {
  return kCalculators;
}

const CalculatorKind* FindCalculator(std::string_view id) {
  const auto found = std::find_if(std::begin(kCalculators), std::end(kCalculators),
                                  [id](const CalculatorKind& kind) { return kind.id == id; });
  return found == std::end(kCalculators) ? nullptr : found;
}

}  // namespace qingyan
