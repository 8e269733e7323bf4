#include "solver.h"

#include <algorithm>
#include <string>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

const QuantityField& QuantityOf(const SolverCalculator& calculator, FieldName field) {
  return *std::find_if(calculator.quantities.begin(), calculator.quantities.end(),
                       [field](const QuantityField& quantity) { return quantity.field == field; });
}

// "p=5kg/m^3": a quantity's letter, its value and its unit.
std::u16string Statement(const QuantityField& quantity, double value) {
  return Concat({quantity.letter, u"=", FormatNumber(value), quantity.unit});
}

std::u16string WorkedSolution(const SolverCalculator& calculator, const SolveOperation& operation,
                              const std::array<Operand, 2>& inputs, double result) {
  const auto valueOf = [&](FieldName field) {
    return field == operation.parsed[0] ? inputs[0].value() : inputs[1].value();
  };
  const std::u16string because = Concat({kBecause, operation.premise});
  const std::u16string therefore =
      Concat({kTherefore, Statement(QuantityOf(calculator, operation.target), result)});
  if (operation.given[0].empty()) return JoinLines({because, therefore});
  const std::u16string given = Concat(
      {kGiven, Statement(QuantityOf(calculator, operation.given[0]), valueOf(operation.given[0])),
       u",", Statement(QuantityOf(calculator, operation.given[1]), valueOf(operation.given[1]))});
  return JoinLines({given, because, therefore});
}

}  // namespace

void ComputeRow(const SolverCalculator& calculator, const SolverRow& row, FieldAccess& fields) {
  for (const SolveOperation* operation : row.dispatch) {
    if (IsBlankField(fields.Text(operation->target))) {
      RunOperation(calculator, *operation, fields);
      return;
    }
  }
}

void RunOperation(const SolverCalculator& calculator, const SolveOperation& operation,
                  FieldAccess& fields) {
  for (const FieldName input : operation.tested) {
    if (input.empty() || !IsBlankField(fields.Text(input))) continue;
    if (operation.onBlankInput != nullptr) {
      RunOperation(calculator, *operation.onBlankInput, fields);
    } else {
      fields.ShowError({prompts::kOnlyOneBlank, input});
    }
    return;
  }
  const std::array<Operand, 2> inputs{ReadNumber(fields, operation.parsed[0]),
                                      ReadNumber(fields, operation.parsed[1])};
  for (const Operand& input : inputs) {
    if (!input.ok()) {
      fields.ShowError(input.failure());
      return;
    }
  }
  const Operand result = operation.formula(inputs[0], inputs[1]);
  if (!result.ok()) {
    fields.ShowError(result.failure());
    return;
  }
  const std::u16string solution = WorkedSolution(calculator, operation, inputs, result.value());
  fields.SetText(operation.target, FormatNumber(result.value()));
  fields.SetText(calculator.output, solution);
}

}  // namespace qingyan
