#pragma once

// What the fuzzers require of every solution a calculator shows: its value text, its answer
// sentence and its decimals against the exact line, judged by MPFR.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/calculator.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/rounded_oracle.h"

namespace qingyan::fuzz {

// Whether the text is a unit as solutions write them: a letter (or Ω, °, %), then letters,
// digits, ^ or /, or the superscripts, middle dots and parentheses of the units a declared
// formula writes (m³, kW·h, J/(kg·°C)).
inline bool IsUnit(std::u16string_view text) {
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
inline bool AnswersValue(std::u16string_view line, std::u16string_view valueText) {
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
inline bool StatesValue(std::u16string_view line, std::u16string_view valueText) {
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
inline void CheckSolution(const Solution& solution) {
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
inline std::vector<std::pair<std::u16string, std::u16string>> ExactItems(std::u16string_view line) {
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
inline std::vector<std::u16string> DecimalsOf(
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
inline void CheckDecimalsAreTheExactRounded(const Solution& solution) {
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
}  // namespace qingyan::fuzz
