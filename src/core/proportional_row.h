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

template <long constant>
ExactValue ExactProductOf(std::u16string_view multiplicand, std::u16string_view multiplier) {
  return ExactProduct(multiplicand, multiplier, constant);
}

template <long constant>
ExactValue ExactFactor(std::u16string_view product, std::u16string_view otherFactor) {
  return ExactQuotient(product, otherFactor, mpq_class(1, constant));
}

// A formula with its inputs read in the other order.
template <Formula formula>
Operand Swapped(const Operand& first, const Operand& second) {
  return formula(second, first);
}

template <ExactFormula exact>
ExactValue SwappedExact(std::u16string_view first, std::u16string_view second) {
  return exact(second, first);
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
    // Swapped where the second input read is the multiplicand, or the product.
    if (step.target == quantities.product) {
      const bool swapped = step.inputs[1] == quantities.multiplicand;
      constexpr Formula kProduct = proportional::Product<constant>;
      constexpr ExactFormula kExact = proportional::ExactProductOf<constant>;
      operation.formula = swapped ? proportional::Swapped<kProduct> : kProduct;
      operation.exact = swapped ? proportional::SwappedExact<kExact> : kExact;
    } else {
      const bool swapped = step.inputs[1] == quantities.product;
      constexpr Formula kFactor = proportional::Factor<constant>;
      constexpr ExactFormula kExact = proportional::ExactFactor<constant>;
      operation.formula = swapped ? proportional::Swapped<kFactor> : kFactor;
      operation.exact = swapped ? proportional::SwappedExact<kExact> : kExact;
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
