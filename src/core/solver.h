#pragma once

#include <array>
#include <span>
#include <string_view>

#include "field_access.h"
#include "operand.h"

namespace qingyan {

// An input box of a calculator with its letter in solution texts and its unit.
struct QuantityField {
  FieldName field;
  std::u16string_view letter;
  std::u16string_view unit;
};

// The arithmetic of an operation, applied to its two inputs in parse order.
using Formula = Operand (*)(const Operand& first, const Operand& second);

// Computes one quantity from two others and writes the worked solution.
struct SolveOperation {
  std::string_view name;
  FieldName target;
  // Boxes tested for blanks, in this order; an empty name is not tested.
  std::array<FieldName, 2> tested;
  // The two inputs, in the order they are read.
  std::array<FieldName, 2> parsed;
  Formula formula;
  // The two items of the given line, in order; both empty for a solution without one.
  std::array<FieldName, 2> given;
  // What follows "∵": the formula used, such as "p=m/v".
  std::u16string_view premise;
  // Runs in place of the blank-input message when a tested box is blank.
  const SolveOperation* onBlankInput = nullptr;
};

// Three boxes and their compute button: the button solves for the first blank box.
struct SolverRow {
  FieldName button;
  std::array<const SolveOperation*, 3> dispatch;  // bound to their target boxes, in test order
};

// A calculator whose rows each link three quantities by one formula.
struct SolverCalculator {
  std::span<const QuantityField> quantities;
  std::span<const SolverRow> rows;
  FieldName output;
  FieldName resetButton;
  std::span<const FieldName> resetFields;
};

// The boxes that the reset button of a one-row window empties.
inline constexpr FieldName kOneRowResetFields[] = {"Text1", "Text2", "Text3", "Text4"};

// The shape most calculators share: one row of Text1 to Text3 computed by Command1, the worked
// solution in Text4, and Command2 emptying all four boxes.
constexpr SolverCalculator OneRowCalculator(std::span<const QuantityField> quantities,
                                            std::span<const SolverRow, 1> row) {
  return {.quantities = quantities,
          .rows = row,
          .output = "Text4",
          .resetButton = "Command2",
          .resetFields = kOneRowResetFields};
}

// The compute button of a row: runs the operation bound to the first blank box, or does
// nothing when no box is blank.
void ComputeRow(const SolverCalculator& calculator, const SolverRow& row, FieldAccess& fields);

// Tests, reads and computes; on success writes the result into the target box and replaces
// the output box with the worked solution. On any failure it shows the error and changes
// no box.
void RunOperation(const SolverCalculator& calculator, const SolveOperation& operation,
                  FieldAccess& fields);

}  // namespace qingyan
