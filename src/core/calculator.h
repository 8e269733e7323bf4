#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exact_text.h"
#include "expected.h"
#include "failure.h"
#include "figure.h"
#include "operand.h"
#include "quantities.h"

namespace qingyan {

// The texts a calculator reads, by quantity, as the student typed them.
class InputTexts {
 public:
  virtual ~InputTexts() = default;
  [[nodiscard]] virtual std::u16string Text(QuantityId quantity) const = 0;
  // The unit chosen beside the quantity's box, as its symbol ("g/cm³"); empty where the box has
  // no choice of unit.
  [[nodiscard]] virtual std::u16string ChosenUnit(QuantityId /*quantity*/) const { return {}; }
};

// Texts and chosen units held by quantity: what a window read from its boxes as a command
// started, so that the calculator computes with that reading and never asks the widgets.
class HeldTexts final : public InputTexts {
 public:
  void SetText(QuantityId quantity, std::u16string text);
  void SetUnit(QuantityId quantity, std::u16string unit);
  [[nodiscard]] std::u16string Text(QuantityId quantity) const override;
  [[nodiscard]] std::u16string ChosenUnit(QuantityId quantity) const override;

 private:
  std::map<std::string, std::u16string, std::less<>> texts_;
  std::map<std::string, std::u16string, std::less<>> units_;
};

// A unit typed after a number, which the window moves to the box's choice of unit: the box
// then holds the number alone.
struct TypedUnit {
  QuantityId quantity;
  std::u16string number;
  std::u16string unit;

  friend bool operator==(const TypedUnit&, const TypedUnit&) = default;
};

// What a command gives its window to show. An empty solution (no lines) changes no box; its
// notes, if any, still go to the side panel.
struct Solution {
  // The quantity found, whose box receives valueText; empty when the answer has no box.
  QuantityId found;
  double value = 0;
  std::u16string valueText;
  // The worked solution, one entry a line.
  std::vector<std::u16string> lines;
  // Whether the lines go below what the output box holds instead of replacing it.
  bool appends = false;
  // The exact answer as the side panel shows it: "精确值：p=10/3"; empty when there is none.
  std::u16string exactLine;
  // What the panel says beside the exact line where the boxes do not: the case of a
  // discriminant, a constant the formula assumed, a value that cannot be real. One entry a line.
  std::vector<std::u16string> notes;
  // The problem as the student set it, heading the copied or saved sheet:
  // "一元二次方程：x²-3x+1=0"; empty where the problem stays as it was.
  std::u16string problem;
  // The problem drawn, for the side panel; none where the figure stays as it was.
  std::optional<Figure> figure;
  // The units typed into boxes, each box then showing its number with the unit chosen.
  std::vector<TypedUnit> typedUnits = {};

  [[nodiscard]] bool empty() const { return lines.empty(); }
  // The text for the output box: the lines joined with CR LF; appended lines each start a new
  // line.
  [[nodiscard]] std::u16string OutputText() const;
};

using Outcome = Expected<Solution, Failure>;

// "精确值：p=10/3" for a quantity's letter and its exact text, "精确值：（过长，从略）" for one
// too long to read, and no line where the exact formula has no value.
std::u16string ExactLine(std::u16string_view letter, const ExactText& exact);

// The number the student typed for a quantity; a failed operand when the text is not a number
// or lies beyond double range.
Operand ReadNumber(const InputTexts& inputs, QuantityId quantity);

// One calculator as an open window runs it: commands over the typed texts. A calculator that
// keeps running totals keeps them here, so they live as long as the window.
class Calculator {
 public:
  virtual ~Calculator() = default;
  // Runs the named command; a failure changes no state.
  virtual Outcome Run(std::string_view command, const InputTexts& inputs) = 0;
  // Forgets everything entered, as the window's reset button does.
  virtual void Reset() {}
  // What the side panel draws before the first solve: the axes or the shape, with their labels.
  [[nodiscard]] virtual Figure InitialFigure() const = 0;
  // The command that works with the quantity, as Enter in its box presses it.
  [[nodiscard]] virtual std::string_view CommandFor(QuantityId quantity) const = 0;
  // A text that differs whenever the running totals differ; empty for calculators without any.
  [[nodiscard]] virtual std::string StateDigest() const { return {}; }
};

// How a built window shows a box: a line box "<quantity>Edit", or a check box
// "<quantity>Check" captioned with the box's name, which reads as "1" when checked and as blank
// otherwise, keeps its state through 复位 and is remembered across runs (π取3.14).
enum class BoxShape { kLine, kCheck };

// One box of a calculator window: the quantity typed into it and, for a window built from its
// declaration instead of a designed form, the row that shows it.
struct BoxDeclaration {
  QuantityId quantity;
  std::u16string name = {};    // 质量
  std::u16string symbol = {};  // m
  std::u16string unit = {};    // kg
  // The text the box starts with and 复位 restores: "9.8" for g; empty for a blank box.
  std::u16string preset = {};
  BoxShape shape = BoxShape::kLine;
  // The units offered beside the box, the one the box uses first ("kg", "g", "mg", "t"); none
  // where the quantity has one unit.
  std::vector<std::u16string> units = {};
  // The values offered for the box, the preset first ("9.8", "10" for g).
  std::vector<std::u16string> choices = {};
  // What the box's menu offers to fill in: ρ水, c水, ...
  std::span<const KnownValue> knownValues = {};
};

// The page of the menu a calculator's button stands on.
enum class Subject { kMath, kPhysics };

struct FormulaDeclaration;

// A kind of calculator window. Its id names the window kind, its Designer form (the id in
// snake_case, ".ui"), the menu's button ("<id>Button") and each command's button
// ("<command>Button"); the window shows each quantity in a box named "<quantity>Edit".
struct CalculatorKind {
  std::string_view id;
  std::span<const std::string_view> commands;
  // The formula with what each letter means, shown in the side panel before the first solve.
  std::u16string legend;
  std::unique_ptr<Calculator> (*create)();
  // Every box the window has, in the window's order.
  std::vector<BoxDeclaration> boxes;
  // Empty for a designed form; else the title of the window built from the boxes: "重力".
  std::u16string builtTitle = {};
  Subject subject = Subject::kPhysics;
  // The declared formula the window solves, listed in the menu's formula book instead of
  // having a button; null for any other calculator.
  const FormulaDeclaration* formula = nullptr;
};

// Every calculator of the program, in the menu's order.
std::span<const CalculatorKind> Calculators();

// The kind with that id, or null.
const CalculatorKind* FindCalculator(std::string_view id);

}  // namespace qingyan
