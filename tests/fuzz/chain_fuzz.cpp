// 综合计算 driven as its window drives it: any known quantities with any texts and units, any
// asked one with or without the student's own answer, any conditions ticked and any formulas
// allowed. Whatever the input, the outcome must not depend on the order of the knowns, a refusal
// points at a quantity of the problem or of its chain, and a solution's value, answer sentence
// and decimal agree with its exact line; every solution draws its last step.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/chain.h"
#include "core/fake_fields.h"
#include "core/quantities.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/solution_checks.h"
#include "fuzz/typed_texts.h"

namespace qingyan {
namespace {

using fuzz::Require;
using testing::FakeFields;

// As many rows as the window allows.
constexpr std::size_t kMostKnowns = 8;

const std::vector<const FormulaDeclaration*>& FormulaBook() {
  static const std::vector<const FormulaDeclaration*> book = [] {
    std::vector<const FormulaDeclaration*> formulas;
    for (const CalculatorKind& kind : Calculators()) {
      if (kind.formula != nullptr) formulas.push_back(kind.formula);
    }
    return formulas;
  }();
  return book;
}

const PhysicalQuantity* AnyQuantity(FuzzedDataProvider& data) {
  const auto catalogue = QuantityCatalogue();
  return catalogue[data.ConsumeIntegralInRange<std::size_t>(0, catalogue.size() - 1)];
}

// The value typed for a quantity, and perhaps a unit chosen beside it.
void TypeValue(FuzzedDataProvider& data, const PhysicalQuantity& quantity, FakeFields& fields) {
  fields.SetText(quantity.id, fuzz::RandomText(data));
  if (quantity.units.size() > 1 && data.ConsumeBool()) {
    const Unit& unit =
        quantity.units[data.ConsumeIntegralInRange<std::size_t>(0, quantity.units.size() - 1)];
    fields.units[std::string(quantity.id)] = std::u16string(unit.symbol);
  }
}

}  // namespace
}  // namespace qingyan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qingyan;
  FuzzedDataProvider provider(data, size);
  ChainQuery query;
  FakeFields fields;
  const auto rows = provider.ConsumeIntegralInRange<std::size_t>(0, kMostKnowns);
  for (std::size_t row = 0; row < rows; ++row) {
    const PhysicalQuantity* known = AnyQuantity(provider);
    // the window refuses a quantity given twice
    if (std::find(query.knowns.begin(), query.knowns.end(), known) != query.knowns.end()) continue;
    query.knowns.push_back(known);
    TypeValue(provider, *known, fields);
  }
  query.asked = AnyQuantity(provider);
  // the window refuses an asked quantity that is also given
  if (std::find(query.knowns.begin(), query.knowns.end(), query.asked) != query.knowns.end()) {
    return 0;
  }
  if (provider.ConsumeBool()) TypeValue(provider, *query.asked, fields);
  for (const Condition condition : kConditions) {
    if (provider.ConsumeBool()) query.ticked.push_back(condition);
  }
  if (provider.ConsumeBool()) {
    for (const FormulaDeclaration* formula : FormulaBook()) {
      if (provider.ConsumeBool()) query.allowed.push_back(formula);
    }
  }

  const auto solved = SolveChain(query, fields);
  ChainQuery reordered = query;
  std::reverse(reordered.knowns.begin(), reordered.knowns.end());
  std::reverse(reordered.ticked.begin(), reordered.ticked.end());
  std::reverse(reordered.allowed.begin(), reordered.allowed.end());
  const auto again = SolveChain(reordered, fields);
  Require(solved.has_value() == again.has_value(), "the order of the rows changes no outcome");

  if (!solved) {
    Require(solved.error() == again.error(), "the order of the rows changes no refusal");
    Require(!solved.error().prompt.empty(), "a refusal has a message");
    // A value found on the way may be at fault too: a root, or a divisor too small for a double.
    std::vector<const PhysicalQuantity*> boxes = query.knowns;
    boxes.push_back(query.asked);
    if (const auto chain = FindChain(query)) {
      for (const ChainStep& step : *chain) boxes.push_back(step.unknown);
    }
    const QuantityId culprit = solved.error().culprit;
    Require(culprit.empty() ||
                std::any_of(boxes.begin(), boxes.end(),
                            [&](const PhysicalQuantity* box) { return box->id == culprit; }),
            "a refusal points at a row, at the asked quantity, at a step's or at nothing");
    return 0;
  }
  Require(solved->lines == again->lines && solved->exactLine == again->exactLine,
          "the order of the rows changes no worked solution");
  Require(solved->figure.has_value(), "a solved chain draws its last step");
  if (solved->found.empty()) {
    Require(!solved->lines.empty() && solved->lines.back().starts_with(u"核对："),
            "a chain without a found value checks the student's answer");
    return 0;
  }
  Require(solved->found == query.asked->id, "the chain finds the asked quantity");
  fuzz::CheckSolution(*solved);
  fuzz::CheckDecimalsAreTheExactRounded(*solved);
  Require(fuzz::StatesValue(solved->lines.back(), solved->valueText),
          "the answer sentence states the value found");
  return 0;
}
