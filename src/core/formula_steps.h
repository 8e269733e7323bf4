#pragma once

// The steps DeclaredCalculator takes to solve one relation and write its worked solution,
// shared with the chain of formulas (chain.h), which writes each of its steps the same way.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calculator.h"
#include "exact_number.h"
#include "expected.h"
#include "failure.h"
#include "figure.h"
#include "formula.h"
#include "quantities.h"

namespace qingyan {

// The relation solved for one unknown:
//   a product: unknown^root = constant · Π term.quantity^term.exponent
//   a sum:     unknown^power = Σ term.sign · term.quantity^power
// The terms in the order the solved formula writes them.
struct Solved {
  const Relation* relation = nullptr;
  const PhysicalQuantity* unknown = nullptr;
  std::vector<Term> terms;
  Ratio constant;
  int root = 1;

  [[nodiscard]] bool reciprocal() const {
    return relation->kind == RelationKind::kSum && relation->power < 0;
  }
};

Solved Solve(const Relation& relation, const PhysicalQuantity& unknown);

// "m=G/g", "1/R₁=1/R-1/R₂".
std::u16string SolvedText(const Solved& solved);

// A typed number read for the arithmetic: as the solution repeats it and as a double, both in
// the unit typed or chosen, and exactly in the SI unit (from the double where the text is too
// long to read exactly).
struct Reading {
  std::u16string written;
  const Unit* unit = nullptr;
  double nearest = 0;
  mpq_class si;
  bool exact = true;
  // Whether the unit was typed after the number rather than chosen beside the box.
  bool unitTyped = false;
  std::u16string_view number;
};

// The unit chosen beside the box, or the one the box uses.
const Unit& ChosenUnit(const PhysicalQuantity& quantity, const InputTexts& inputs);

Expected<Reading, Failure> Read(const PhysicalQuantity& quantity, std::u16string_view text,
                                const Unit& chosen);

// Reads a box in the unit chosen beside it; a unit typed after the number is noted, so that the
// window moves it to the picker.
Expected<Reading, Failure> ReadNotingUnit(const PhysicalQuantity& quantity,
                                          std::u16string_view text, const InputTexts& inputs,
                                          std::vector<TypedUnit>& typedUnits);

// An SI value in another unit, exactly.
QuadraticSurd InUnit(QuadraticSurd value, const Unit& unit);

// The typed numbers by quantity, the unknown's slot empty.
class Readings {
 public:
  explicit Readings(std::vector<const PhysicalQuantity*> quantities)
      : quantities_(std::move(quantities)), readings_(quantities_.size()) {}

  [[nodiscard]] std::size_t IndexOf(const PhysicalQuantity* quantity) const {
    return static_cast<std::size_t>(std::find(quantities_.begin(), quantities_.end(), quantity) -
                                    quantities_.begin());
  }
  [[nodiscard]] const Reading& Of(const PhysicalQuantity* quantity) const {
    return *readings_[IndexOf(quantity)];
  }
  void Set(std::size_t index, Reading reading) { readings_[index] = std::move(reading); }
  [[nodiscard]] bool Exact() const {
    return std::all_of(readings_.begin(), readings_.end(),
                       [](const auto& reading) { return !reading || reading->exact; });
  }

 private:
  std::vector<const PhysicalQuantity*> quantities_;
  std::vector<std::optional<Reading>> readings_;
};

// The unknown in SI units, exactly; the zero divisor or the negative radicand met first.
Expected<QuadraticSurd, Failure> Evaluate(const Solved& solved, const Readings& readings);

// -1, 0 or 1.
int SignOf(const QuadraticSurd& x);

// "m=500g", as the problem states it.
std::u16string Statement(const PhysicalQuantity& quantity, const Reading& reading);

// A given as 已知 lists it: "m=500g=0.5kg", "g取10N/kg".
std::u16string Given(const PhysicalQuantity& quantity, const Reading& reading);

// The solved formula with the values put in and the result, converted to the chosen unit where
// that is another: "ρ=m/V=0.5kg/(2×10⁻⁴m³)=2.5×10³kg/m³=2.5g/cm³".
std::vector<std::u16string> Working(const Solved& solved, const Readings& readings,
                                    const QuadraticSurd& si, const Unit& chosen);

// The figure of a solved step: the found quantity, in the chosen unit, against another of the
// relation, the rest held at their values; with the student's own answer, that point too.
Figure CurveThrough(const Solved& solved, const Readings& readings,
                    const std::vector<const PhysicalQuantity*>& quantities, const Unit& chosen,
                    const QuadraticSurd& value, std::u16string_view exactText,
                    const std::optional<TypedPoint>& typed);

// Whether the student's answer, in its unit, is the computed value rounded at the student's
// last digit.
bool AgreesAtLastDigit(const QuadraticSurd& computed, const Reading& answer);

}  // namespace qingyan
