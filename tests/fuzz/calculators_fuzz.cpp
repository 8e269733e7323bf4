// Every calculator of the program driven as its window drives it: random texts typed into random
// boxes, then a random command or the reset button, checking after each step what the outcome
// did to the boxes and to the running totals. The calculators come from Calculators() and the
// boxes from the quantities each calculator asks for, so a new calculator is fuzzed as soon as
// it is listed.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/fake_fields.h"
#include "core/number_text.h"
#include "core/solution_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/solution_checks.h"
#include "fuzz/typed_texts.h"

namespace qingyan {
namespace {

using fuzz::CheckDecimalsAreTheExactRounded;
using fuzz::CheckSolution;
using fuzz::RandomText;
using fuzz::Require;
using fuzz::StatesValue;
using testing::FakeFields;
using testing::kSolution;

// Steps of one input; enough to insert, solve and reset a few times over.
constexpr int kMostSteps = 64;
// Boxes typed into before one step.
constexpr int kMostTypings = 3;

// One kind of calculator as the fuzzer knows it.
struct KnownKind {
  const CalculatorKind* kind;
  // Every quantity a calculator of this kind has asked for, sorted: the boxes typed into.
  std::vector<std::string> quantities;
  std::string freshDigest;

  void Learn(const FakeFields& fields) {
    for (const std::string& quantity : fields.asked) {
      const auto at = std::lower_bound(quantities.begin(), quantities.end(), quantity);
      if (at == quantities.end() || *at != quantity) quantities.insert(at, quantity);
    }
  }

  [[nodiscard]] bool Knows(QuantityId quantity) const {
    return std::binary_search(quantities.begin(), quantities.end(), quantity);
  }
};

// Learns the boxes a kind reads before any input runs, so that an input replayed alone types
// into the same boxes as when it was found: every command runs on the boxes known so far, all
// blank, all "1" and all "1" but one blank, until no new quantity turns up.
void Explore(KnownKind& known) {
  std::size_t knownBefore = 0;
  do {
    knownBefore = known.quantities.size();
    const std::vector<std::string> quantities = known.quantities;
    for (const std::string_view command : known.kind->commands) {
      for (std::size_t blank = 0; blank <= quantities.size() + 1; ++blank) {
        FakeFields fields;
        for (std::size_t i = 0; i < quantities.size(); ++i) {
          const bool isBlank = i == blank || blank == quantities.size() + 1;
          fields.SetText(quantities[i], isBlank ? u"" : u"1");
        }
        known.kind->create()->Run(command, fields);
        known.Learn(fields);
      }
    }
  } while (known.quantities.size() > knownBefore);
}

// Every calculator, learnt once per run. The quantities keep growing should a later input make
// a calculator ask for one that exploring did not.
std::vector<KnownKind>& KnownKinds() {
  static std::vector<KnownKind> kinds = [] {
    std::vector<KnownKind> all;
    for (const CalculatorKind& kind : Calculators()) {
      KnownKind known{&kind, {}, kind.create()->StateDigest()};
      Explore(known);
      all.push_back(std::move(known));
    }
    return all;
  }();
  return kinds;
}

// The boxes other than the solution's found box and the solution box are as they were, but
// for a unit typed after a number: its box holds the number alone, its picker the unit.
void CheckOnlySolutionBoxesChanged(const Solution& solution, const FakeFields& before,
                                   const FakeFields& after) {
  for (const TypedUnit& typed : solution.typedUnits) {
    const std::u16string typedText = before.Text(typed.quantity);
    Require(after.Text(typed.quantity) == typed.number &&
                typedText.find(typed.number) != std::u16string::npos,
            "a typed unit leaves its number in the box");
  }
  for (const auto& [box, text] : after.boxes()) {
    const std::string& name = box;
    const bool typedInto =
        std::any_of(solution.typedUnits.begin(), solution.typedUnits.end(),
                    [&name](const TypedUnit& typed) { return typed.quantity == name; });
    if (box != kSolution && box != solution.found && !typedInto) {
      Require(text == before.Text(box),
              "a solution changes only its found box and the solution box");
    }
  }
}

// What showing a solution did to the boxes.
void CheckShown(const Solution& solution, const FakeFields& before, const FakeFields& after) {
  CheckOnlySolutionBoxesChanged(solution, before, after);
  const std::u16string& output = after.boxes().at(kSolution);
  if (solution.appends) {
    const std::u16string& log = before.boxes().at(kSolution);
    Require(output.starts_with(log), "an appending solution keeps what the solution box held");
    Require(output.substr(log.size()).starts_with(kLineBreak),
            "every appended piece starts on a new line");
    return;
  }
  if (solution.found.empty()) return;
  const std::size_t lastLineStart = output.rfind(kLineBreak);
  const std::u16string_view lastLine = std::u16string_view(output).substr(
      lastLineStart == std::u16string::npos ? 0 : lastLineStart + kLineBreak.size());
  Require(StatesValue(lastLine, solution.valueText),
          "the solution's last line states the value written into its found box");
}

// Runs one command as the window does and checks the outcome against the boxes and the state
// before it.
void RunAndCheck(KnownKind& known, Calculator& calculator, std::string_view command,
                 FakeFields& fields) {
  const FakeFields before = fields;
  const std::string digestBefore = calculator.StateDigest();
  const Outcome outcome = calculator.Run(command, fields);
  known.Learn(fields);
  fields.Show(outcome);
  if (!outcome) {
    Require(fields.boxes() == before.boxes(), "a failure changes no box");
    Require(calculator.StateDigest() == digestBefore, "a failure leaves the state as it was");
    Require(!outcome.error().prompt.empty(), "a failure has a message");
    const QuantityId culprit = outcome.error().culprit;
    Require(culprit.empty() || known.Knows(culprit),
            "a failure points at a quantity the calculator asks for, or at none");
    return;
  }
  if (outcome->empty()) {
    Require(fields.boxes() == before.boxes(), "an empty solution changes no box");
    Require(calculator.StateDigest() == digestBefore, "an empty solution changes no state");
    return;
  }
  CheckSolution(*outcome);
  CheckDecimalsAreTheExactRounded(*outcome);
  CheckShown(*outcome, before, fields);
}

// The reset button: the calculator forgets everything and every box is emptied.
void ResetAndCheck(const KnownKind& known, Calculator& calculator, FakeFields& fields) {
  calculator.Reset();
  for (const auto& box : fields.boxes()) fields.SetText(box.first, u"");
  Require(calculator.StateDigest() == known.freshDigest,
          "reset leaves the state of a fresh calculator");
}

}  // namespace
}  // namespace qingyan

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qingyan;
  FuzzedDataProvider provider(data, size);
  std::vector<KnownKind>& kinds = KnownKinds();
  // One byte whatever the number of calculators, so that a seed keeps its calculator.
  KnownKind& known = kinds[provider.ConsumeIntegral<std::uint8_t>() % kinds.size()];
  const std::unique_ptr<Calculator> calculator = known.kind->create();
  const std::size_t commandCount = known.kind->commands.size();

  // A fresh window: every box it is known to have, empty.
  FakeFields fields;
  for (const std::string& quantity : known.quantities) fields.SetText(quantity, u"");
  fields.SetText(kSolution, u"");
  for (int step = 0; step < kMostSteps && provider.remaining_bytes() > 0; ++step) {
    const int typings =
        known.quantities.empty() ? 0 : provider.ConsumeIntegralInRange(0, kMostTypings);
    for (int typing = 0; typing < typings; ++typing) {
      const std::string& box = known.quantities[provider.ConsumeIntegralInRange<std::size_t>(
          0, known.quantities.size() - 1)];
      fields.SetText(box, RandomText(provider));
      // and perhaps the unit beside it, where the box has a choice
      const auto& boxes = known.kind->boxes;
      const auto declared =
          std::find_if(boxes.begin(), boxes.end(),
                       [&box](const BoxDeclaration& b) { return b.quantity == box; });
      if (declared != boxes.end() && !declared->units.empty() && provider.ConsumeBool()) {
        fields.units[box] = declared->units[provider.ConsumeIntegralInRange<std::size_t>(
            0, declared->units.size() - 1)];
      }
    }
    // Commands three times as likely as the reset button, so that inputs build up state.
    const auto action = provider.ConsumeIntegralInRange<std::size_t>(0, 3 * commandCount);
    if (action < 3 * commandCount) {
      RunAndCheck(known, *calculator, known.kind->commands[action % commandCount], fields);
    } else {
      ResetAndCheck(known, *calculator, fields);
    }
  }
  return 0;
}
