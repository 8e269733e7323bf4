#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/solver.h"

namespace qingyan::testing {

// The box of the worked solution in a FakeFields window.
inline constexpr char kSolution[] = "solution";

// A calculator window's boxes as a map, by quantity, with the worked solution under
// "solution"; Press shows what a command gives back as the real window does and records every
// error box it was asked to show. It also records every quantity a calculator asks for, so a
// test learns which boxes a calculator reads without a list of them.
class FakeFields final : public InputTexts {
 public:
  FakeFields() = default;
  FakeFields(std::initializer_list<std::pair<const std::string, std::u16string>> boxes)
      : boxes_(boxes) {}

  [[nodiscard]] std::u16string Text(QuantityId quantity) const override {
    asked.emplace(quantity);
    const auto found = boxes_.find(std::string(quantity));
    return found == boxes_.end() ? std::u16string() : found->second;
  }
  void SetText(std::string_view box, std::u16string_view text) { boxes_[std::string(box)] = text; }
  [[nodiscard]] std::u16string ChosenUnit(QuantityId quantity) const override {
    const auto found = units.find(std::string(quantity));
    return found == units.end() ? std::u16string() : found->second;
  }

  // Fills the found quantity and writes or appends the worked solution, or records the error.
  void Show(const Outcome& outcome) {
    if (!outcome) {
      errors.push_back(outcome.error());
      return;
    }
    // A unit typed after a number moves to the box's choice of unit.
    for (const TypedUnit& typed : outcome->typedUnits) {
      SetText(typed.quantity, typed.number);
      units[std::string(typed.quantity)] = typed.unit;
    }
    if (outcome->empty()) return;
    if (!outcome->found.empty()) SetText(outcome->found, outcome->valueText);
    if (outcome->appends) {
      boxes_[kSolution] += outcome->OutputText();
    } else {
      SetText(kSolution, outcome->OutputText());
    }
  }

  void Press(Calculator& calculator, std::string_view command) {
    Show(calculator.Run(command, *this));
  }

  [[nodiscard]] const std::map<std::string, std::u16string>& boxes() const { return boxes_; }

  std::vector<Failure> errors;
  mutable std::set<std::string, std::less<>> asked;
  // The unit chosen beside each box, by quantity; none for the box's own.
  std::map<std::string, std::u16string> units;

 private:
  std::map<std::string, std::u16string> boxes_;
};

// The command of a solver table's row, pressed on the boxes.
inline void PressRow(const SolverTable& table, std::size_t row, FakeFields& fields) {
  fields.Show(ComputeRow(table, table.rows[row], fields));
}

}  // namespace qingyan::testing
