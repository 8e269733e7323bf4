#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calculator.h"
#include "exact_number.h"

namespace qingyan {

// A quantity of a solver table with its letter in solution texts, its unit, its name as a
// note names it, and whether a negative value of it is no real one (a mass, a length, a time).
struct Quantity {
  QuantityId id;
  std::u16string_view letter;
  std::u16string_view unit;
  std::u16string_view name;
  bool cannotBeNegative;
};

// The arithmetic of an operation, applied to its two inputs in the order they are read.
using Formula = Operand (*)(const Operand& first, const Operand& second);

// The exact answer of an operation from its two typed inputs, in the order they are read.
using ExactFormula = ExactValue (*)(std::u16string_view first, std::u16string_view second);

// Finds one quantity from two others and writes the worked solution.
struct SolveOperation {
  QuantityId target;
  // The two inputs, in the order they are read.
  std::array<QuantityId, 2> inputs;
  Formula formula;
  ExactFormula exact;
  // The two items of the given line, in order; both empty for a solution without one.
  std::array<QuantityId, 2> given;
  // What follows "∵": the formula used, such as "p=m/v".
  std::u16string_view premise;
  // The formula the panel checks filled boxes against, where the premise is none ("∠c=90°").
  std::u16string_view checkedFormula = {};
  // Inputs tested for blanks, in this order, where it differs from the inputs; an empty id is
  // not tested.
  std::array<QuantityId, 2> tested = {};
  // Runs in place of the blank-input message when a tested input is blank.
  const SolveOperation* onBlankInput = nullptr;
};

// A row's three quantities once solved: their values, which one was found and its exact text
// ("2√10"; empty when it has none).
struct RowValues {
  std::array<QuantityId, 3> quantities;
  std::array<double, 3> values;
  QuantityId found;
  std::u16string foundExact;

  [[nodiscard]] double ValueOf(QuantityId quantity) const;
};

// The figure of a row: of its solved values, or before the first solve (null) its empty axes or
// shape.
using RowFigure = Figure (*)(const RowValues* solved);

// Three quantities and the command that solves for the first blank one of them.
struct SolverRow {
  std::string_view command;
  std::array<const SolveOperation*, 3> dispatch;  // bound to their targets, in test order
  RowFigure figure;
};

// y = slope · x of a row, drawn as a line through the origin: the product quantity on the
// vertical axis, the other factor on the horizontal one, the slope written on the line.
struct Proportionality {
  QuantityId horizontal;
  AxisQuantity horizontalAxis;
  QuantityId vertical;
  AxisQuantity verticalAxis;
  std::u16string_view slopeLetter;
  std::u16string_view slopeUnit;
};

Figure ProportionalityOf(const Proportionality& line, const RowValues* solved);

template <const Proportionality& line>
Figure DrawProportionality(const RowValues* solved) {
  return ProportionalityOf(line, solved);
}

// A calculator whose rows each link three quantities by one formula.
struct SolverTable {
  // The window's name, heading the problem on the homework sheet: "密度 质量 体积".
  std::u16string_view name;
  std::span<const Quantity> quantities;
  std::span<const SolverRow> rows;
  // Said in the panel after every solve: what the formulas assume ("g取10N/kg").
  std::span<const std::u16string_view> assumptions = {};
};

// The command of a row: the operation bound to the first blank quantity. When none is blank it
// changes no box and only says so in the panel, with whether the filled values agree with the
// row's formula.
Outcome ComputeRow(const SolverTable& table, const SolverRow& row, const InputTexts& inputs);

// Tests, reads and computes: the target's value and the worked solution, or the first failure.
Outcome RunOperation(const SolverTable& table, const SolveOperation& operation,
                     const InputTexts& inputs);

// A solver table as a window runs it, its rows by command.
class SolverCalculator final : public Calculator {
 public:
  explicit SolverCalculator(const SolverTable& table) : table_(table) {}
  Outcome Run(std::string_view command, const InputTexts& inputs) override;
  // The first row that finds the quantity.
  [[nodiscard]] std::string_view CommandFor(QuantityId quantity) const override;
  // The first row's.
  [[nodiscard]] Figure InitialFigure() const override;

 private:
  const SolverTable& table_;
};

}  // namespace qingyan
