#pragma once

// Calculator kinds of the tests' own, for the windows and menu buttons the program builds from
// a kind's declaration: 重力 G=mg with g preset, and kinds whose controls do not bind.
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/calculator.h"

namespace qingyan::testing {

// What the fixture calculator answers; a test may replace it. By default G=mg from the boxes.
using Answer = std::function<Outcome(const InputTexts&)>;

inline Outcome Weigh(const InputTexts& inputs) {
  const QString mass = QString::fromStdU16String(inputs.Text("mass"));
  if (mass.isEmpty()) return Unexpected<Failure>{{u"请输入质量！", "mass"}};
  const double strength = QString::fromStdU16String(inputs.Text("fieldStrength")).toDouble();
  const QString weight = QString::number(mass.toDouble() * strength);
  Solution solution;
  solution.found = "weight";
  solution.valueText = weight.toStdU16String();
  solution.lines = {u"∵G=mg", u"∴G=" + solution.valueText + u"N"};
  return solution;
}

inline Answer& FixtureAnswer() {
  static Answer answer = Weigh;
  return answer;
}

class FixtureCalculator final : public Calculator {
 public:
  Outcome Run(std::string_view /*command*/, const InputTexts& inputs) override {
    return FixtureAnswer()(inputs);
  }
  [[nodiscard]] Figure InitialFigure() const override { return {}; }
  [[nodiscard]] std::string_view CommandFor(QuantityId /*quantity*/) const override {
    return "compute";
  }
};

inline std::unique_ptr<Calculator> CreateFixture() {
  return std::make_unique<FixtureCalculator>();
}

inline constexpr std::string_view kComputeCommand[] = {"compute"};
inline constexpr std::string_view kTwoCommands[] = {"compute", "computeWork"};

inline std::vector<BoxDeclaration> WeighingBoxes() {
  return {{.quantity = "weight", .name = u"重力", .symbol = u"G", .unit = u"N"},
          {.quantity = "mass", .name = u"质量", .symbol = u"m", .unit = u"kg"},
          {.quantity = "fieldStrength",
           .name = u"系数",
           .symbol = u"g",
           .unit = u"N/kg",
           .preset = u"9.8"}};
}

// A kind built from its boxes, on the page of the subject.
inline CalculatorKind BuiltKind(std::string_view id, std::u16string title, Subject subject) {
  return {id, kComputeCommand, u"G=mg", CreateFixture, WeighingBoxes(), std::move(title), subject};
}

// 重力 G=mg, built from its boxes on the physics page.
inline const CalculatorKind& Weighing() {
  static const CalculatorKind kind = BuiltKind("weighing", u"重力", Subject::kPhysics);
  return kind;
}

// Built, but with a command whose button the built form does not make.
inline const CalculatorKind& TwoCommands() {
  static const CalculatorKind kind{"twoCommands",   kTwoCommands, u"W=Fs",          CreateFixture,
                                   WeighingBoxes(), u"两个命令",  Subject::kPhysics};
  return kind;
}

// Neither a Designer form nor a title to build one from.
inline const CalculatorKind& Formless() {
  static const CalculatorKind kind{"formless", kComputeCommand, u"G=mg", CreateFixture,
                                   WeighingBoxes()};
  return kind;
}

}  // namespace qingyan::testing
