#include "solver.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

const Quantity& QuantityOf(const SolverTable& table, QuantityId id) {
  return *std::find_if(table.quantities.begin(), table.quantities.end(),
                       [id](const Quantity& quantity) { return quantity.id == id; });
}

// "p=5kg/m^3": a quantity's letter, its value and its unit.
std::u16string Statement(const Quantity& quantity, std::u16string_view value) {
  return Concat({quantity.letter, u"=", value, quantity.unit});
}

std::vector<std::u16string> WorkedSolution(const SolverTable& table,
                                           const SolveOperation& operation,
                                           const InputTexts& inputs, std::u16string_view result) {
  const auto given = [&](QuantityId id) {
    // Every given was read as a number before the solution is written.
    return Statement(QuantityOf(table, id), RoundedTyped(inputs.Text(id)).value_or(u""));
  };
  std::vector<std::u16string> lines;
  if (!operation.given[0].empty()) {
    lines.push_back(Concat({kGiven, given(operation.given[0]), u",", given(operation.given[1])}));
  }
  lines.push_back(Concat({kBecause, operation.premise}));
  lines.push_back(Concat({kTherefore, Statement(QuantityOf(table, operation.target), result)}));
  return lines;
}

// The row whose operations include this one; a fallback belongs to the row of its own formula.
const SolverRow* RowOf(const SolverTable& table, const SolveOperation& operation) {
  for (const SolverRow& row : table.rows) {
    for (const SolveOperation* member : row.dispatch) {
      if (member == &operation) return &row;
    }
  }
  return nullptr;
}

std::optional<Figure> FigureOf(const SolverTable& table, const SolveOperation& operation,
                               const std::array<Operand, 2>& inputs, double result,
                               const ExactText& exact) {
  const SolverRow* row = RowOf(table, operation);
  if (row == nullptr || row->figure == nullptr) return std::nullopt;
  RowValues solved{.quantities = {operation.inputs[0], operation.inputs[1], operation.target},
                   .values = {inputs[0].value(), inputs[1].value(), result},
                   .found = operation.target,
                   .foundExact = exact ? *exact : std::u16string()};
  // cppcheck-suppress returnDanglingLifetime ; the figure copies what it reads of the values
  return row->figure(&solved);
}

}  // namespace

double RowValues::ValueOf(QuantityId quantity) const {
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    if (quantities[i] == quantity) return values[i];
  }
  return 0;
}

Figure ProportionalityOf(const Proportionality& line, const RowValues* solved) {
  if (solved == nullptr) {
    return ProportionalityFigure(line.horizontalAxis, line.verticalAxis, line.slopeLetter, 1,
                                 std::nullopt);
  }
  const double x = solved->ValueOf(line.horizontal);
  const double y = solved->ValueOf(line.vertical);
  const double slope = x == 0 ? 0 : y / x;
  // The typed value reads the same to 4 digits from its double; the found one is exact.
  const auto exact = [solved](QuantityId quantity) {
    return quantity == solved->found ? solved->foundExact : std::u16string();
  };
  return ProportionalityFigure(
      line.horizontalAxis, line.verticalAxis,
      Concat({NamedValue(line.slopeLetter, FigureNumber(slope)), line.slopeUnit}), slope,
      FigurePoint{x, y}, {exact(line.horizontal), exact(line.vertical)});
}

Outcome ComputeRow(const SolverTable& table, const SolverRow& row, const InputTexts& inputs) {
  for (const SolveOperation* operation : row.dispatch) {
    if (IsBlankField(inputs.Text(operation->target))) {
      return RunOperation(table, *operation, inputs);
    }
  }
  return Solution{};
}

Outcome RunOperation(const SolverTable& table, const SolveOperation& operation,
                     const InputTexts& inputs) {
  const bool testsItsInputs = operation.tested[0].empty() && operation.tested[1].empty();
  for (const QuantityId input : testsItsInputs ? operation.inputs : operation.tested) {
    if (input.empty() || !IsBlankField(inputs.Text(input))) continue;
    if (operation.onBlankInput != nullptr) {
      return RunOperation(table, *operation.onBlankInput, inputs);
    }
    return Unexpected<Failure>{{prompts::kOnlyOneBlank, input}};
  }
  const std::array<Operand, 2> values{ReadNumber(inputs, operation.inputs[0]),
                                      ReadNumber(inputs, operation.inputs[1])};
  for (const Operand& value : values) {
    if (!value.ok()) return Unexpected<Failure>{value.failure()};
  }
  const Operand result = operation.formula(values[0], values[1]);
  if (!result.ok()) return Unexpected<Failure>{result.failure()};
  const ExactValue exact =
      operation.exact(inputs.Text(operation.inputs[0]), inputs.Text(operation.inputs[1]));
  // The decimal is the exact answer rounded; the double computation above decides only the
  // failures, and stands in where the inputs are too long to read exactly.
  const double nearest = exact ? ToDouble(*exact) : result.value();
  const double value = std::isfinite(nearest) ? nearest : result.value();
  const std::u16string valueText = exact ? FormatRounded(*exact) : FormatNumber(value);
  const ExactText exactText = exact ? ExactValueText(*exact) : ExactText(Unexpected{exact.error()});
  return Solution{.found = operation.target,
                  .value = value,
                  .valueText = valueText,
                  .lines = WorkedSolution(table, operation, inputs, valueText),
                  .appends = false,
                  .exactLine = ExactLine(QuantityOf(table, operation.target).letter, exactText),
                  .notes = {},
                  .problem = {},
                  .figure = FigureOf(table, operation, values, value, exactText)};
}

Outcome SolverCalculator::Run(std::string_view command, const InputTexts& inputs) {
  for (const SolverRow& row : table_.rows) {
    if (row.command == command) return ComputeRow(table_, row, inputs);
  }
  return Solution{};
}

Figure SolverCalculator::InitialFigure() const {
  const RowFigure figure = table_.rows.front().figure;
  return figure != nullptr ? figure(nullptr) : Figure{};
}

std::string_view SolverCalculator::CommandFor(QuantityId quantity) const {
  for (const SolverRow& row : table_.rows) {
    for (const SolveOperation* operation : row.dispatch) {
      if (operation->target == quantity) return row.command;
    }
  }
  return table_.rows.front().command;
}

}  // namespace qingyan
