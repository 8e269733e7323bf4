/*
 * Solves one row of a solver table, a row being three quantities linked by one formula. Run picks
 * the row by its command, and ComputeRow dispatches to the first operation whose target box is
 * blank. RunOperation then checks the input boxes, reads both inputs, and computes a double result
 * alongside an exact one. It assembles the Solution from the worked lines, the problem sentence,
 * the assumption and negative-value notes, and the figure. When every box is filled, nothing is
 * solved; Agreement compares the row's formula with the typed target instead. A blank tested input
 * can rerun the solve through the operation's onBlankInput fallback rather than failing.
 */
#include "solver.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

// The match is dereferenced unchecked, so every id an operation or figure names must appear in
// table.quantities.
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
  // An empty first given id means no 已知 line, and the solution starts at the ∵ line.
  if (!operation.given[0].empty()) {
    lines.push_back(Concat({kGiven, given(operation.given[0]), u",", given(operation.given[1])}));
  }
  lines.push_back(Concat({kBecause, operation.premise}));
  // The ∴ line writes the same rounded text that goes into the target box.
  lines.push_back(Concat({kTherefore, Statement(QuantityOf(table, operation.target), result)}));
  return lines;
}

// "注意：质量为负数，不合实际" for each quantity, given or found, that cannot be negative and is.
void WarnOfNegatives(const SolverTable& table, std::span<const QuantityId> quantities,
                     const std::function<double(QuantityId)>& valueOf,
                     std::vector<std::u16string>& notes) {
  for (const QuantityId id : quantities) {
    const Quantity& quantity = QuantityOf(table, id);
    if (quantity.cannotBeNegative && valueOf(id) < 0) {
      notes.push_back(Concat({u"注意：", quantity.name, u"为负数，不合实际"}));
    }
  }
}

// "密度 质量 体积：m=10kg，v=2m^3，求p".
std::u16string Problem(const SolverTable& table, const SolveOperation& operation,
                       const InputTexts& inputs) {
  const bool listsGivens = !operation.given[0].empty();
  std::u16string problem = Concat({table.name, u"："});
  // An operation without a given line lists its two inputs instead, so the problem still names
  // what was typed.
  for (const QuantityId id : listsGivens ? operation.given : operation.inputs) {
    const Quantity& quantity = QuantityOf(table, id);
    problem += Concat(
        {quantity.letter, u"=", RoundedTyped(inputs.Text(id)).value_or(u""), quantity.unit, u"，"});
  }
  return Concat({problem, u"求", QuantityOf(table, operation.target).letter});
}

// The row's own formula checked against boxes that are all filled: "按p=m/v，m/v=2.5，与所填的
// p=5不一致". Nothing when a box holds no number or the formula has no value.
std::optional<std::u16string> Agreement(const SolverTable& table, const SolveOperation& operation,
                                        const InputTexts& inputs) {
  const ExactValue computed =
      operation.exact(inputs.Text(operation.inputs[0]), inputs.Text(operation.inputs[1]));
  const std::optional<std::u16string> filled = RoundedTyped(inputs.Text(operation.target));
  // With no exact value from the two input texts, or no number in the target box, the check gives
  // no note.
  if (!computed || !filled) return std::nullopt;
  const std::u16string_view formula =
      operation.checkedFormula.empty() ? operation.premise : operation.checkedFormula;
  // The text after the first '=' is the formula's right side: "p=m/v" writes m/v=2.5. With no '=',
  // npos + 1 wraps to 0 and the whole formula is written.
  const std::size_t equals = formula.find(u'=');
  const std::u16string_view letter = QuantityOf(table, operation.target).letter;
  const std::u16string rounded = FormatRounded(*computed);
  // Agreement compares the two rounded texts character by character, not the numbers.
  return Concat({u"按", formula, u"，", formula.substr(equals + 1), u"=", rounded, u"，与所填的",
                 letter, u"=", *filled, rounded == *filled ? u"一致" : u"不一致"});
}

// The row whose operations include this one; a fallback belongs to the row of its own formula.
const SolverRow* RowOf(const SolverTable& table, const SolveOperation& operation) {
  // Matching is by address; an operation listed in no row's dispatch gets null and so no figure.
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
  // Values go in the order first input, second input, target, which RowValues::ValueOf then looks
  // up by id.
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
  // A quantity not among the three reads as 0, so a figure asking for another quantity places it
  // at zero.
  return 0;
}

Figure ProportionalityOf(const Proportionality& line, const RowValues* solved) {
  if (solved == nullptr) {
    // Before the first solve, the line is drawn with its bare slope letter, slope 1 and no point.
    return ProportionalityFigure(line.horizontalAxis, line.verticalAxis, line.slopeLetter, 1,
                                 std::nullopt);
  }
  const double x = solved->ValueOf(line.horizontal);
  const double y = solved->ValueOf(line.vertical);
  // A zero horizontal value gives slope 0 instead of a division: x=0, y=5 draws a flat line
  // through the point.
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
  // Operations are tried in dispatch order; with two blank boxes, the first listed target is
  // solved, and the other blank is met by RunOperation's blank test.
  for (const SolveOperation* operation : row.dispatch) {
    if (IsBlankField(inputs.Text(operation->target))) {
      return RunOperation(table, *operation, inputs);
    }
  }
  Solution allFilled;
  allFilled.notes.emplace_back(u"每个框都已填写：请清空要求的量再运算");
  // The filled-box check always uses the row's first dispatched operation.
  if (auto agreement = Agreement(table, *row.dispatch.front(), inputs)) {
    allFilled.notes.push_back(std::move(*agreement));
  }
  return allFilled;
}

Outcome RunOperation(const SolverTable& table, const SolveOperation& operation,
                     const InputTexts& inputs) {
  // Without a tested pair, the operation's own two inputs are tested; an empty id in tested is
  // skipped.
  const bool testsItsInputs = operation.tested[0].empty() && operation.tested[1].empty();
  for (const QuantityId input : testsItsInputs ? operation.inputs : operation.tested) {
    // Only blank boxes stop here; a box holding text that is no number is left to ReadNumber
    // below.
    if (input.empty() || !IsBlankField(inputs.Text(input))) continue;
    if (operation.onBlankInput != nullptr) {
      // The fallback runs on the same inputs and can fall back again, so the chain of onBlankInput
      // links must end.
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
  // An exact answer beyond a double's range converts to a non-finite value; the double result is
  // used then, while valueText still comes from the exact answer.
  const double value = std::isfinite(nearest) ? nearest : result.value();
  const std::u16string valueText = exact ? FormatRounded(*exact) : FormatNumber(value);
  // As for any computed value, a box text that would not read back as a double is out of range:
  // the exact answer can round up past the largest double where the double result rounded down.
  if (!ParseNumber(valueText)) return Unexpected<Failure>{{prompts::kOutOfRange, result.source()}};
  const ExactText exactText = ExactValueText(exact);
  // Each solve's notes start with the table's assumptions, followed by any negative-value
  // warnings.
  std::vector<std::u16string> notes(table.assumptions.begin(), table.assumptions.end());
  const std::array<QuantityId, 3> quantities{operation.inputs[0], operation.inputs[1],
                                             operation.target};
  WarnOfNegatives(
      table, quantities,
      [&](QuantityId id) {
        // The target is checked with the value shown in its box, and the inputs with the doubles
        // they were read as; any other id falls to the second input.
        return id == operation.target      ? value
               : id == operation.inputs[0] ? values[0].value()
                                           : values[1].value();
      },
      notes);
  return Solution{.found = operation.target,
                  .value = value,
                  .valueText = valueText,
                  .lines = WorkedSolution(table, operation, inputs, valueText),
                  .appends = false,
                  .exactLine = ExactLine(QuantityOf(table, operation.target).letter, exactText),
                  .notes = std::move(notes),
                  .problem = Problem(table, operation, inputs),
                  .figure = FigureOf(table, operation, values, value, exactText)};
}

Outcome SolverCalculator::Run(std::string_view command, const InputTexts& inputs) {
  for (const SolverRow& row : table_.rows) {
    if (row.command == command) return ComputeRow(table_, row, inputs);
  }
  // An unknown command returns an empty Solution, not a failure.
  return Solution{};
}

Figure SolverCalculator::InitialFigure() const {
  // front() requires the table to have at least one row.
  const RowFigure figure = table_.rows.front().figure;
  return figure != nullptr ? figure(nullptr) : Figure{};
}

std::string_view SolverCalculator::CommandFor(QuantityId quantity) const {
  for (const SolverRow& row : table_.rows) {
    for (const SolveOperation* operation : row.dispatch) {
      // Rows are searched in table order; a quantity that no row finds gets the first row's
      // command.
      if (operation->target == quantity) return row.command;
    }
  }
  return table_.rows.front().command;
}

}  // namespace qingyan
