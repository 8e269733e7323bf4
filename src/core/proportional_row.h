#pragma once

#include <array>
#include <string_view>

#include "exact_number.h"
#include "operand.h"
#include "solver.h"

namespace qingyan {

// The quantities of a row linked by product = multiplicand · multiplier · constant. The
// multiplicand is multiplied first, so it is the box blamed when the product leaves double range.
struct ProductQuantities {
  QuantityId product;
  QuantityId multiplicand;
  QuantityId multiplier;
};

// What one operation of such a row reads and writes; its formula follows from its target.
struct ProportionalStep {
  QuantityId target;
  // The two inputs, in the order they are read.
  std::array<QuantityId, 2> inputs;
  std::array<QuantityId, 2> given;
  std::u16string_view premise;
  std::array<QuantityId, 2> tested = {};
  const SolveOperation* onBlankInput = nullptr;
};

namespace proportional {

// Each formula works strictly left to right, F ÷ g ÷ ρ rather than F ÷ (gρ): the grouping
// changes the last digit of some results, and near the ends of the double range whether a step
// overflows. A constant of 1 takes no step of its own.
template <long constant>
Operand Product(const Operand& multiplicand, const Operand& multiplier) {
  const Operand product = multiplicand * multiplier;
  if constexpr (constant == 1) {
    return product;
  } else {
    return product * static_cast<double>(constant);
  }
}

template <long constant>
Operand Factor(const Operand& product, const Operand& otherFactor) {
  if constexpr (constant == 1) {
    return product / otherFactor;
  } else {
    return product / static_cast<double>(constant) / otherFactor;
  }
}

// The formulas above and their exact values with the inputs in the order read: swapped where
// the second input read is the multiplicand, or the product.
template <long constant, bool swapped>
Operand ProductAsRead(const Operand& first, const Operand& second) {
  return swapped ? Product<constant>(second, first) : Product<constant>(first, second);
}

template <long constant, bool swapped>
Operand FactorAsRead(const Operand& first, const Operand& second) {
  return swapped ? Factor<constant>(second, first) : Factor<constant>(first, second);
}

template <long constant, bool swapped>
ExactValue ExactProductAsRead(std::u16string_view first, std::u16string_view second) {
  return swapped ? ExactProduct(second, first, constant) : ExactProduct(first, second, constant);
}

template <long constant, bool swapped>
ExactValue ExactFactorAsRead(std::u16string_view first, std::u16string_view second) {
  const mpq_class perConstant(1, constant);
  return swapped ? ExactQuotient(second, first, perConstant)
                 : ExactQuotient(first, second, perConstant);
}

}  // namespace proportional

// The three operations of a row of product = multiplicand · multiplier · constant, one for each
// step in its order: the product multiplies the factors, a factor divides the product by the
// constant and then by the other factor.
template <long constant = 1>
constexpr std::array<SolveOperation, 3> ProportionalOperations(
    const ProductQuantities& quantities, const std::array<ProportionalStep, 3>& steps) {
  std::array<SolveOperation, 3> operations{};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const ProportionalStep& step = steps[i];
    SolveOperation& operation = operations[i];
    if (step.target == quantities.product) {
      const bool swapped = step.inputs[1] == quantities.multiplicand;
      operation.formula = swapped ? proportional::ProductAsRead<constant, true>
                                  : proportional::ProductAsRead<constant, false>;
      operation.exact = swapped ? proportional::ExactProductAsRead<constant, true>
                                : proportional::ExactProductAsRead<constant, false>;
    } else {
      const bool swapped = step.inputs[1] == quantities.product;
      operation.formula = swapped ? proportional::FactorAsRead<constant, true>
                                  : proportional::FactorAsRead<constant, false>;
      operation.exact = swapped ? proportional::ExactFactorAsRead<constant, true>
                                : proportional::ExactFactorAsRead<constant, false>;
    }
    operation.target = step.target;
    operation.inputs = step.inputs;
    operation.given = step.given;
    operation.premise = step.premise;
    operation.tested = step.tested;
    operation.onBlankInput = step.onBlankInput;
  }
  return operations;
}

// A row's dispatch: its operations, in the order they are given.
constexpr std::array<const SolveOperation*, 3> InOrder(
    const std::array<SolveOperation, 3>& operations) {
  return {&operations[0], &operations[1], &operations[2]};
}

}  // namespace qingyan
