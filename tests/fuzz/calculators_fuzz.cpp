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
#include "fuzz/rounded_oracle.h"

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
    // as textbooks write numbers: powers of ten, fractions, a percentage
    u"1.0×10³",
    u"-2×10⁻⁴",
    u"１．０×１０＾３",
    u"10^-3",
    u"3/4",
    u"-1/3",
    u"1/0",
    u"80%",
    // and with a unit typed after them, of the box's quantity or of another
    u"500g",
    u"72 km/h",
    u"20cm",
    u"5m",
    u"2×10⁻⁴m³",
    u"3kWh",
    u"1.0×10³kg/m3",
    u"80％",
    u"50°C",
    u"1/3h",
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

// Whether the text is a unit as solutions write them: a letter (or Ω, °, %), then letters,
// digits, ^ or /, or the superscripts, middle dots and parentheses of the units a declared
// formula writes (m³, kW·h, J/(kg·°C)).
bool IsUnit(std::u16string_view text) {
  constexpr std::u16string_view kUnitSigns = u"Ω°%";
  constexpr std::u16string_view kUnitMarks = u"²³·()";
  const auto isLetter = [&](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           kUnitSigns.find(c) != std::u16string_view::npos;
  };
  return !text.empty() && isLetter(text.front()) &&
         std::all_of(text.begin(), text.end(), [&](char16_t c) {
           return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'^' || c == u'/' ||
                  kUnitMarks.find(c) != std::u16string_view::npos;
         });
}

// The textbook's answer sentence of a declared formula, "答：质量约为3.33333kg。": its number
// is the value to at most six significant digits ("1.44×10⁶" for 1440000), and the same value
// where it says 为 rather than 约为.
bool AnswersValue(std::u16string_view line, std::u16string_view valueText) {
  line.remove_suffix(1);
  const std::size_t is = line.rfind(u'为');
  if (is == std::u16string_view::npos) return false;
  const bool approximate = is > 0 && line[is - 1] == u'约';
  // The longest start that reads as a number with a unit or nothing after it: "2×10⁻⁴m³".
  const std::u16string_view stated = line.substr(is + 1);
  std::optional<double> number;
  for (std::size_t length = stated.size(); length > 0 && !number; --length) {
    const std::u16string_view rest = stated.substr(length);
    if (!rest.empty() && !IsUnit(rest)) continue;
    if (const auto read = ParseNumber(stated.substr(0, length))) number = *read;
  }
  const auto value = ParseNumber(valueText);
  if (!number || !value) return false;
  if (!approximate) return *number == *value;
  // Six digits of the value; among subnormal doubles, a unit of the last place or two.
  const double tolerance = 5e-6 * std::max(std::fabs(*number), std::fabs(*value)) +
                           2 * std::numeric_limits<double>::denorm_min();
  return std::fabs(*number - *value) <= tolerance;
}

// Whether the line ends by stating the value: its text, not the tail of a longer number, then
// at most a unit. A unit may hold digits, so every place the value text occurs is tried.
bool StatesValue(std::u16string_view line, std::u16string_view valueText) {
  constexpr std::u16string_view kNumberCharacters = u"0123456789.+-Ee";
  if (line.starts_with(u"答：") && line.ends_with(u"。")) return AnswersValue(line, valueText);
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
  Require(readBack.has_value(), "the value text reads back as a number");
  // The text is the exact answer rounded to 15 digits, the value the double nearest to it.
  constexpr double kSmallestNormal = std::numeric_limits<double>::min();
  if (std::fabs(solution.value) >= kSmallestNormal && std::isfinite(solution.value)) {
    Require(std::fabs(*readBack - solution.value) <= 1e-14 * std::fabs(solution.value),
            "the value text is the value to 15 significant digits");
  }
}

// The items of an exact line, by name: "精确值：x￣=33/5，s²=146/25，s=√146/5" gives x￣, s² and s;
// "精确值：x=2或x=1" two items x. A line too long to show ("精确值：（过长，从略）") gives none.
std::vector<std::pair<std::u16string, std::u16string>> ExactItems(std::u16string_view line) {
  constexpr std::u16string_view kPrefix = u"精确值：";
  std::vector<std::pair<std::u16string, std::u16string>> items;
  if (!line.starts_with(kPrefix)) return items;
  std::u16string_view rest = line.substr(kPrefix.size());
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(u"，或");
    const std::u16string_view item = rest.substr(0, end);
    const std::size_t equals = item.find(u'=');
    if (equals != std::u16string_view::npos) {
      items.emplace_back(item.substr(0, equals), item.substr(equals + 1));
    }
    if (end == std::u16string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return items;
}

// The decimals a solution writes for the items of its exact line, in their order: the found
// box's value, the roots of "∴解得：x=…或x=…", or the number after the last "=" of the last line
// naming the item ("∴x￣=3.66666666666667", "∴s²=1/5[…]=5.84"), or after its "≈"
// ("x=1/3≈0.333333333333333").
std::vector<std::u16string> DecimalsOf(
    const Solution& solution, const std::vector<std::pair<std::u16string, std::u16string>>& items) {
  if (!solution.found.empty()) return {solution.valueText};
  std::vector<std::u16string> decimals;
  constexpr std::u16string_view kRoots = u"∴解得：";
  for (const std::u16string& line : solution.lines) {
    if (!line.starts_with(kRoots)) continue;
    std::u16string_view rest = std::u16string_view(line).substr(kRoots.size());
    while (!rest.empty()) {
      const std::size_t end = rest.find(u'或');
      const std::u16string_view root = rest.substr(0, end);
      decimals.emplace_back(root.substr(root.find(u'=') + 1));
      if (end == std::u16string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    return decimals;
  }
  for (const auto& [name, exact] : items) {
    std::u16string decimal;
    for (const std::u16string& line : solution.lines) {
      if (line.find(name + u"=") == std::u16string::npos) continue;
      decimal = line.substr(line.rfind(u'=') + 1);
      // "x=1/3≈0.333333333333333": a value whose exact form does not end has its decimal after ≈.
      const std::size_t approximately = decimal.find(u'≈');
      if (approximately != std::u16string::npos) decimal.erase(0, approximately + 1);
    }
    decimals.push_back(decimal);
  }
  return decimals;
}

// Wherever a solution has both, its decimal is its exact answer correctly rounded to 15
// significant digits, judged by MPFR far beyond them.
void CheckDecimalsAreTheExactRounded(const Solution& solution) {
  // A check of a filled answer states the value at six digits, as the answer sentence does.
  if (!solution.lines.empty() && solution.lines.front().starts_with(u"核对：")) return;
  const auto items = ExactItems(solution.exactLine);
  if (items.empty()) return;
  const std::vector<std::u16string> decimals = DecimalsOf(solution, items);
  Require(decimals.size() == items.size(), "every exact item has its decimal");
  for (std::size_t i = 0; i < items.size(); ++i) {
    Require(fuzz::IsCorrectlyRounded(decimals[i], items[i].second),
            "the decimal is the exact answer correctly rounded to 15 significant digits");
  }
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
