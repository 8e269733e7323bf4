#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calculator.h"
#include "exact_number.h"

namespace qingyan {

// A quantity of a solver table with its letter in solution texts and its unit.
struct Quantity {
  QuantityId id;
  std::u16string_view letter;
  std::u16string_view unit;
};

// The arithmetic of an operation, applied to its two inputs in the order they are read.
using Formula = Operand (*)(const Operand& first, const Operand& second);

// The exact answer of an operation from its two typed inputs, in the order they are read.
using ExactFormula = ExactText (*)(std::u16string_view first, std::u16string_view second);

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
  // Inputs tested for blanks, in this order, where it differs from the inputs; an empty id is
  // not tested.
  std::array<QuantityId, 2> tested = {};
  // Runs in place of the blank-input message when a tested input is blank.
  const SolveOperation* onBlankInput = nullptr;
};

// Three quantities and the command that solves for the first blank one of them.
struct SolverRow {
  std::string_view command;
  std::array<const SolveOperation*, 3> dispatch;  // bound to their targets, in test order
};

// A calculator whose rows each link three quantities by one formula.
struct SolverTable {
  std::span<const Quantity> quantities;
  std::span<const SolverRow> rows;
};

// The command of a row: the operation bound to the first blank quantity, or an empty solution
// when none is blank.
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

 private:
  const SolverTable& table_;
};

}  // namespace qingyan
