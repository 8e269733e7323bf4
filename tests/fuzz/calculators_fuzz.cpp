// Every calculator driven through the field interface its window uses: random texts typed into
// random boxes and random buttons pressed, checking after each press that an error box left
// every box and every running total as it was, and that a quiet press changed only what that
// button may change.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/fake_fields.h"
#include "core/number_text.h"
#include "core/procedures/buoyancy.h"
#include "core/procedures/data_analysis.h"
#include "core/procedures/density.h"
#include "core/procedures/motion.h"
#include "core/procedures/pressure.h"
#include "core/procedures/pythagorean.h"
#include "core/procedures/quadratic.h"
#include "core/procedures/work_power.h"
#include "core/solution_text.h"
#include "core/solver.h"
#include "fuzz/fuzz_support.h"

namespace qingyan {
namespace {

using fuzz::Require;
using testing::FakeFields;

// A calculator window as the fuzzer drives it; a fresh one for every input.
class CalculatorUnderTest {
 public:
  virtual ~CalculatorUnderTest() = default;

  // The boxes a student types into.
  [[nodiscard]] virtual std::vector<FieldName> Inputs() const = 0;
  // Every box of the window, inputs and outputs alike.
  [[nodiscard]] virtual std::vector<FieldName> Boxes() const = 0;
  [[nodiscard]] virtual std::size_t ButtonCount() const = 0;
  virtual void Press(std::size_t button, FieldAccess& fields) = 0;
  // A copy holding what the window keeps besides its boxes, such as running totals.
  [[nodiscard]] virtual std::unique_ptr<CalculatorUnderTest> Snapshot() const = 0;
  // Whether this keeps exactly what the snapshot kept.
  [[nodiscard]] virtual bool SameState(const CalculatorUnderTest& snapshot) const = 0;
  // Checks what a press that showed no error box did to the boxes.
  virtual void CheckQuietPress(std::size_t button, const FakeFields& before,
                               const FakeFields& after) const = 0;
};

// The reset button emptied its boxes and left the others alone.
void CheckResetOf(std::span<const FieldName> reset, const FakeFields& before,
                  const FakeFields& after) {
  for (const auto& [box, text] : after.boxes()) {
    if (std::find(reset.begin(), reset.end(), box) != reset.end()) {
      Require(IsBlankField(text), "reset empties every box it resets");
    } else {
      Require(text == before.Text(box), "reset leaves other boxes alone");
    }
  }
}

// Only these boxes changed.
void CheckOnlyChanged(std::initializer_list<FieldName> changing, const FakeFields& before,
                      const FakeFields& after) {
  for (const auto& [box, text] : after.boxes()) {
    if (std::find(changing.begin(), changing.end(), box) == changing.end()) {
      Require(text == before.Text(box), "a command changes only the boxes it writes");
    }
  }
}

// A table-driven calculator: its row buttons, then its reset button.
class SolverUnderTest final : public CalculatorUnderTest {
 public:
  explicit SolverUnderTest(const SolverCalculator& calculator) : calculator_(calculator) {}

  [[nodiscard]] std::vector<FieldName> Inputs() const override {
    std::vector<FieldName> inputs;
    for (const QuantityField& quantity : calculator_.quantities) inputs.push_back(quantity.field);
    return inputs;
  }

  [[nodiscard]] std::vector<FieldName> Boxes() const override {
    std::vector<FieldName> boxes = Inputs();
    boxes.push_back(calculator_.output);
    boxes.insert(boxes.end(), calculator_.resetFields.begin(), calculator_.resetFields.end());
    return boxes;
  }

  [[nodiscard]] std::size_t ButtonCount() const override { return calculator_.rows.size() + 1; }

  void Press(std::size_t button, FieldAccess& fields) override {
    if (button < calculator_.rows.size()) {
      ComputeRow(calculator_, calculator_.rows[button], fields);
    } else {
      ClearFields(fields, calculator_.resetFields);
    }
  }

  [[nodiscard]] std::unique_ptr<CalculatorUnderTest> Snapshot() const override {
    return std::make_unique<SolverUnderTest>(calculator_);
  }
  [[nodiscard]] bool SameState(const CalculatorUnderTest&) const override { return true; }

  void CheckQuietPress(std::size_t button, const FakeFields& before,
                       const FakeFields& after) const override {
    if (button < calculator_.rows.size()) {
      CheckSolve(calculator_.rows[button], before, after);
    } else {
      CheckReset(before, after);
    }
  }

 private:
  // The row solved for its first blank box, or did nothing when it had none.
  void CheckSolve(const SolverRow& row, const FakeFields& before, const FakeFields& after) const {
    const auto blank = std::find_if(row.dispatch.begin(), row.dispatch.end(),
                                    [&](const SolveOperation* operation) {
                                      return IsBlankField(before.Text(operation->target));
                                    });
    if (blank == row.dispatch.end()) {
      Require(after.boxes() == before.boxes(), "a row without a blank box changes nothing");
      return;
    }
    const FieldName target = (*blank)->target;
    for (const auto& [box, text] : after.boxes()) {
      if (box != target && box != calculator_.output) {
        Require(text == before.Text(box), "a solve changes only its target and output boxes");
      }
    }
    const std::u16string result = after.Text(target);
    const auto value = ParseNumber(result);
    Require(value.has_value(), "the target box holds a number ParseNumber reads back");
    Require(FormatNumber(*value) == result, "the target box holds the number's shortest text");

    const QuantityField& quantity =
        *std::find_if(calculator_.quantities.begin(), calculator_.quantities.end(),
                      [&](const QuantityField& q) { return q.field == target; });
    const std::u16string lastLine =
        Concat({kLineBreak, kTherefore, quantity.letter, u"=", result, quantity.unit});
    Require(after.Text(calculator_.output).ends_with(lastLine),
            "the worked solution ends with the result written into the target box");
  }

  void CheckReset(const FakeFields& before, const FakeFields& after) const {
    CheckResetOf(calculator_.resetFields, before, after);
  }

  const SolverCalculator& calculator_;
};

// The quadratic equation: solve, then reset. It keeps nothing between presses.
class QuadraticUnderTest final : public CalculatorUnderTest {
 public:
  [[nodiscard]] std::vector<FieldName> Inputs() const override {
    return {"Text1", "Text2", "Text3"};
  }
  [[nodiscard]] std::vector<FieldName> Boxes() const override {
    return {"Text1", "Text2", "Text3", "Text4"};
  }
  [[nodiscard]] std::size_t ButtonCount() const override { return 2; }
  void Press(std::size_t button, FieldAccess& fields) override {
    if (button == 0) {
      SolveQuadratic(fields);
    } else {
      ClearFields(fields, kQuadraticResetFields);
    }
  }
  [[nodiscard]] std::unique_ptr<CalculatorUnderTest> Snapshot() const override {
    return std::make_unique<QuadraticUnderTest>();
  }
  [[nodiscard]] bool SameState(const CalculatorUnderTest&) const override { return true; }
  void CheckQuietPress(std::size_t button, const FakeFields& before,
                       const FakeFields& after) const override {
    if (button != 0) {
      CheckResetOf(kQuadraticResetFields, before, after);
      return;
    }
    CheckOnlyChanged({"Text4"}, before, after);
    Require(after.Text("Text4").starts_with(u"∵a="), "the solution starts with the coefficients");
  }
};

// The data-analysis window: insert, weighted mean, range, reset; its table is its state.
class DataAnalysisUnderTest final : public CalculatorUnderTest {
 public:
  [[nodiscard]] std::vector<FieldName> Inputs() const override { return {"Text1", "Text2"}; }
  [[nodiscard]] std::vector<FieldName> Boxes() const override {
    return {"Text1", "Text2", "Text3"};
  }
  [[nodiscard]] std::size_t ButtonCount() const override { return 4; }
  void Press(std::size_t button, FieldAccess& fields) override {
    switch (button) {
      case 0:
        table_.Insert(fields);
        break;
      case 1:
        table_.ReportWeightedMean(fields);
        break;
      case 2:
        table_.ReportRange(fields);
        break;
      default:
        table_.Reset(fields);
    }
  }
  [[nodiscard]] std::unique_ptr<CalculatorUnderTest> Snapshot() const override {
    return std::make_unique<DataAnalysisUnderTest>(*this);
  }
  [[nodiscard]] bool SameState(const CalculatorUnderTest& snapshot) const override {
    return table_ == dynamic_cast<const DataAnalysisUnderTest&>(snapshot).table_;
  }
  void CheckQuietPress(std::size_t button, const FakeFields& before,
                       const FakeFields& after) const override {
    if (button == 3) {
      Require(table_ == DataAnalysis{}, "reset forgets every insert");
      for (const auto& [box, text] : after.boxes()) Require(text.empty(), "reset empties the boxes");
      return;
    }
    CheckOnlyChanged({"Text3"}, before, after);
    const std::u16string log = after.Text("Text3");
    Require(log.starts_with(before.Text("Text3")) && log.size() > before.Text("Text3").size(),
            "a command appends to the log and keeps what it held");
    Require(log.substr(before.Text("Text3").size()).starts_with(kLineBreak),
            "every appended piece starts on a new line");
  }

 private:
  DataAnalysis table_;
};

using Factory = std::function<std::unique_ptr<CalculatorUnderTest>()>;

Factory Solver(const SolverCalculator& calculator) {
  return [&calculator] { return std::make_unique<SolverUnderTest>(calculator); };
}

// Every calculator the fuzzer drives: a table-driven one is a Solver(...) line; one with its
// own procedures is a CalculatorUnderTest of its own, whose Snapshot() copies its running totals.
const Factory kCalculators[] = {
    Solver(kDensityCalculator),
    Solver(kMotionCalculator),
    Solver(kBuoyancyCalculator),
    Solver(kPressureCalculator),
    Solver(kWorkPowerCalculator),
    Solver(kPythagoreanCalculator),
    [] { return std::make_unique<QuadraticUnderTest>(); },
    [] { return std::make_unique<DataAnalysisUnderTest>(); },
};

// Texts a student types or pastes: edge values of a double, blanks and near-numbers.
constexpr std::u16string_view kTypicalTexts[] = {
    u"",
    u"0",
    u"-0",
    u"1",
    u"2",
    u"0.5",
    u"-3",
    u"1E+308",
    u"-1E+308",
    u"1E-320",
    u"-1E-320",
    u"4.9E-324",
    u"1.7976931348623157E+308",
    u"1.79769313486232E+308",
    u"1E+154",
    u"1E-162",
    u" ",
    u"\u3000",
    u"abc",
    u"1e",
    u".",
    u"1,5",
    u"inf",
    u"nan",
    u"１２．５",
    u"－３",
    u"１Ｅ３０８",
};

// The full-width forms of digits, point, signs and E, as a Chinese input method types them.
std::u16string FullWidth(std::u16string_view text) {
  std::u16string wide;
  for (const char16_t unit : text) {
    if (unit >= u'0' && unit <= u'9') {
      wide.push_back(static_cast<char16_t>(u'０' + (unit - u'0')));
    } else {
      constexpr std::u16string_view kAscii = u".+-E";
      constexpr std::u16string_view kWide = u"．＋－Ｅ";
      const std::size_t at = kAscii.find(unit);
      wide.push_back(at == std::u16string_view::npos ? unit : kWide[at]);
    }
  }
  return wide;
}

std::u16string RandomText(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::u16string(
          kTypicalTexts[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kTypicalTexts) - 1)]);
    case 1: {  // a number of any magnitude, perhaps in full-width forms
      const std::string number = std::to_string(data.ConsumeIntegral<std::int32_t>()) + "E" +
                                 std::to_string(data.ConsumeIntegralInRange(-340, 320));
      const std::u16string text(number.begin(), number.end());
      return data.ConsumeBool() ? FullWidth(text) : text;
    }
    case 2:
      return FormatNumber(data.ConsumeFloatingPoint<double>());
    default:
      return fuzz::Utf16FromUtf8(data.ConsumeRandomLengthString(24));
  }
}

// Presses a button and checks what it did against the boxes and state before it.
void PressAndCheck(CalculatorUnderTest& calculator, std::size_t button, FakeFields& fields) {
  const FakeFields before = fields;
  const std::unique_ptr<CalculatorUnderTest> snapshot = calculator.Snapshot();
  calculator.Press(button, fields);
  Require(fields.errors.size() <= before.errors.size() + 1, "a press shows one error box at most");
  if (fields.errors.size() == before.errors.size()) {
    calculator.CheckQuietPress(button, before, fields);
    return;
  }
  Require(fields.boxes() == before.boxes(), "an error box leaves every box as it was");
  Require(calculator.SameState(*snapshot), "an error box leaves every running total as it was");
  const FieldName culprit = fields.errors.back().culprit;
  const auto inputs = calculator.Inputs();
  Require(culprit.empty() || std::find(inputs.begin(), inputs.end(), culprit) != inputs.end(),
          "an error box points at an input box or at none");
}

}  // namespace
}  // namespace qingyan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qingyan;
  constexpr int kMostActions = 64;
  FuzzedDataProvider provider(data, size);
  // One byte whatever the number of calculators, so that a seed keeps its calculator.
  const auto& factory =
      kCalculators[provider.ConsumeIntegral<std::uint8_t>() % std::size(kCalculators)];
  const std::unique_ptr<CalculatorUnderTest> calculator = factory();
  const std::vector<FieldName> inputs = calculator->Inputs();

  FakeFields fields;
  for (const FieldName box : calculator->Boxes()) fields.SetText(box, u"");
  for (int action = 0; action < kMostActions && provider.remaining_bytes() > 0; ++action) {
    if (provider.ConsumeBool()) {
      const FieldName box =
          inputs[provider.ConsumeIntegralInRange<std::size_t>(0, inputs.size() - 1)];
      fields.SetText(box, RandomText(provider));
    } else {
      PressAndCheck(*calculator,
                    provider.ConsumeIntegralInRange<std::size_t>(0, calculator->ButtonCount() - 1),
                    fields);
    }
  }
  return 0;
}
