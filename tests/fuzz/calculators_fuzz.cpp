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

namespace qingyan {
namespace {

using fuzz::Require;
using testing::FakeFields;
using testing::kSolution;

// Steps of one input; enough to insert, solve and reset a few times over.
constexpr int kMostSteps = 64;
// Boxes typed into before one step.
constexpr int kMostTypings = 3;
// The longest run of digits in a generated number, and the longest raw text: a long paste.
constexpr std::size_t kLongestDigits = 320;
constexpr std::size_t kLongestRawText = 400;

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

// Texts a student types or pastes: edge values of a double, blanks and near-numbers.
constexpr std::u16string_view kTypicalTexts[] = {
    u"",
    u"0",
    u"-0",
    u"1",
    u"2",
    u"0.5",
    u"-3",
    u" 1 ",
    u"\u30001\u3000",
    u"1E+308",
    u"-1E+308",
    u"1E-320",
    u"-1E-320",
    u"4.9E-324",
    u"2.4703282292062327E-324",
    u"2.4703282292062328E-324",
    u"1.7976931348623157E+308",
    u"1.7976931348623158E+308",
    u"1.7976931348623159E+308",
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
    u"0x10",
    u"１２．５",
    u"－３",
    u"１Ｅ３０８",
};

// The largest double written out in full, 309 digits.
std::u16string LargestDoubleInFull() {
  char digits[400];
  const auto written = std::to_chars(std::begin(digits), std::end(digits),
                                     std::numeric_limits<double>::max(), std::chars_format::fixed);
  return {std::begin(digits), written.ptr};
}

// The full-width forms of digits, point, signs and E, as a Chinese input method types them.
std::u16string FullWidth(std::u16string_view text) {
  std::u16string wide;
  for (const char16_t unit : text) {
    if (unit >= u'0' && unit <= u'9') {
      wide.push_back(static_cast<char16_t>(u'０' + (unit - u'0')));
    } else {
      constexpr std::u16string_view kAscii = u".+-Ee";
      constexpr std::u16string_view kWide = u"．＋－Ｅｅ";
      const std::size_t at = kAscii.find(unit);
      wide.push_back(at == std::u16string_view::npos ? unit : kWide[at]);
    }
  }
  return wide;
}

std::u16string_view RandomSign(FuzzedDataProvider& data) {
  constexpr std::u16string_view kSigns[] = {u"", u"+", u"-"};
  return kSigns[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kSigns) - 1)];
}

// A run of digits as a long paste holds them: a few chosen digits, then one digit repeated,
// such as "1000…0", "0.000…01" or "999…9" with hundreds of digits.
std::u16string LongDigits(FuzzedDataProvider& data) {
  std::u16string digits;
  const auto chosen = data.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < chosen; ++i) {
    digits.push_back(static_cast<char16_t>(u'0' + data.ConsumeIntegralInRange(0, 9)));
  }
  const auto repeated = data.ConsumeIntegralInRange<std::size_t>(0, kLongestDigits);
  digits.append(repeated, static_cast<char16_t>(u'0' + data.ConsumeIntegralInRange(0, 9)));
  return digits;
}

// A number with long digit runs: a long mantissa, a long fraction, a long exponent or all three.
std::u16string LongNumber(FuzzedDataProvider& data) {
  std::u16string text = Concat({RandomSign(data), LongDigits(data)});
  if (data.ConsumeBool()) text += Concat({u".", LongDigits(data)});
  if (data.ConsumeBool()) text += Concat({u"E", RandomSign(data), LongDigits(data)});
  return text;
}

std::u16string RandomText(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return std::u16string(
          kTypicalTexts[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kTypicalTexts) - 1)]);
    case 1: {  // a number of any magnitude, perhaps in full-width forms
      const auto mantissa = data.ConsumeIntegral<std::int32_t>();
      const auto exponent = data.ConsumeIntegralInRange(-340, 320);
      const std::string number = std::to_string(mantissa) + "E" + std::to_string(exponent);
      const std::u16string text(number.begin(), number.end());
      return data.ConsumeBool() ? FullWidth(text) : text;
    }
    case 2:
      return FormatNumber(data.ConsumeFloatingPoint<double>());
    case 3: {
      const std::u16string text = LongNumber(data);
      return data.ConsumeBool() ? FullWidth(text) : text;
    }
    case 4: {  // the largest double in full, perhaps nudged past it or scaled down
      static const std::u16string kLargest = LargestDoubleInFull();
      return Concat({RandomSign(data), kLargest, data.ConsumeBool() ? u".5" : u"",
                     data.ConsumeBool() ? u"E-1" : u""});
    }
    default:
      return fuzz::Utf16FromUtf8(data.ConsumeRandomLengthString(kLongestRawText));
  }
}

// Whether the text is a unit as solutions write them: a letter, then letters, digits, ^ or /.
bool IsUnit(std::u16string_view text) {
  const auto isLetter = [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  };
  return !text.empty() && isLetter(text.front()) &&
         std::all_of(text.begin(), text.end(), [&](char16_t c) {
           return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'^' || c == u'/';
         });
}

// Whether the line ends by stating the value: its text, not the tail of a longer number, then
// at most a unit. A unit may hold digits, so every place the value text occurs is tried.
bool StatesValue(std::u16string_view line, std::u16string_view valueText) {
  constexpr std::u16string_view kNumberCharacters = u"0123456789.+-Ee";
  for (std::size_t at = line.find(valueText); at != std::u16string_view::npos;
       at = line.find(valueText, at + 1)) {
    const bool wholeNumber =
        at == 0 || kNumberCharacters.find(line[at - 1]) == std::u16string_view::npos;
    const std::u16string_view rest = line.substr(at + valueText.size());
    if (wholeNumber && (rest.empty() || IsUnit(rest))) return true;
  }
  return false;
}

// Checks of what a solution carries, whichever window shows it and however: every check of a
// solution's value against itself belongs here.
void CheckSolution(const Solution& solution) {
  if (solution.found.empty()) return;
  const auto readBack = ParseNumber(solution.valueText);
  Require(readBack.has_value() && *readBack == RoundThroughText(solution.value),
          "the value text reads back as the value rounded through its text");
  Require(FormatNumber(solution.value) == solution.valueText,
          "the value text is the value's shortest text");
}

// Reads an exact form as the side panel writes it: a decimal, a fraction, a√b, or a sum of
// those over a denominator, "(3+√5)/2", "-2√10", "√146/5". Nothing for any other text.
class ExactFormReader {
 public:
  explicit ExactFormReader(std::u16string_view text) : text_(text) {}

  std::optional<double> Read() {
    const bool grouped = Take(u'(');
    std::optional<double> value = Sum();
    if (!value || (grouped && !Take(u')'))) return std::nullopt;
    if (Take(u'/')) {
      const std::optional<double> denominator = Decimal();
      if (!denominator || *denominator == 0) return std::nullopt;
      *value /= *denominator;
    }
    if (at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  bool Take(char16_t unit) {
    if (at_ >= text_.size() || text_[at_] != unit) return false;
    ++at_;
    return true;
  }

  std::optional<double> Decimal() {
    std::string digits;
    while (at_ < text_.size() &&
           ((text_[at_] >= u'0' && text_[at_] <= u'9') || text_[at_] == u'.')) {
      digits.push_back(static_cast<char>(text_[at_++]));
    }
    if (digits.empty()) return std::nullopt;
    return std::strtod(digits.c_str(), nullptr);
  }

  // [-][decimal][√decimal], with at least one of the two numbers.
  std::optional<double> Term() {
    const double sign = Take(u'-') ? -1 : 1;
    const std::optional<double> factor = Decimal();
    if (!Take(u'√')) return factor ? std::optional(sign * *factor) : std::nullopt;
    const std::optional<double> radicand = Decimal();
    if (!radicand) return std::nullopt;
    return sign * factor.value_or(1) * std::sqrt(*radicand);
  }

  // Terms joined by + or -; a minus is read with its term.
  std::optional<double> Sum() {
    std::optional<double> sum = Term();
    while (sum && at_ < text_.size() && (text_[at_] == u'+' || text_[at_] == u'-')) {
      Take(u'+');
      const std::optional<double> term = Term();
      if (!term) return std::nullopt;
      *sum += *term;
    }
    return sum;
  }

  std::u16string_view text_;
  std::size_t at_ = 0;
};

// The exact answer of a found quantity and its decimal one agree to 14 significant digits. A leg
// of the Pythagorean theorem is computed as √(ab²-ac²), which loses digits as the leg shrinks
// against the hypotenuse: its tolerance grows by the square of that ratio.
void CheckExactAgreesWithDecimal(const Solution& solution, const FakeFields& fields) {
  constexpr std::u16string_view kPrefix = u"精确值：";
  if (solution.found.empty() || !solution.exactLine.starts_with(kPrefix)) return;
  const std::size_t equals = solution.exactLine.find(u'=');
  if (equals == std::u16string::npos) return;
  const std::optional<double> exact =
      ExactFormReader(std::u16string_view(solution.exactLine).substr(equals + 1)).Read();
  Require(exact.has_value(), "an exact line reads as a number");
  const double decimal = solution.value;
  // Below the normal range a double has fewer than 14 digits of its own: an answer or an input
  // read there is not held to them.
  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  if (std::fabs(decimal) < kSmallestNormal || !std::isfinite(*exact)) return;
  for (const auto& box : fields.boxes()) {
    const auto input = ParseNumber(box.second);
    if (input && *input != 0 && std::fabs(*input) < kSmallestNormal) return;
  }
  double tolerance = 1e-13;
  if (solution.found == "legAc" || solution.found == "legBc") {
    const auto hypotenuse = ParseNumber(fields.Text("hypotenuseAb"));
    if (hypotenuse) tolerance *= std::max(1.0, (*hypotenuse / decimal) * (*hypotenuse / decimal));
  }
  Require(std::fabs(*exact - decimal) <= tolerance * std::fabs(decimal),
          "the exact answer agrees with the decimal one to 14 significant digits");
}

// The boxes other than the solution's found box and the solution box are as they were.
void CheckOnlySolutionBoxesChanged(const Solution& solution, const FakeFields& before,
                                   const FakeFields& after) {
  for (const auto& [box, text] : after.boxes()) {
    if (box != kSolution && box != solution.found) {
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
  CheckExactAgreesWithDecimal(*outcome, before);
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
