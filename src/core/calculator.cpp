/*
 * Implements the helpers declared with Solution: joining a solution's lines for the output box,
 * the exact-value line, reading one typed number, and HeldTexts as a map-backed snapshot of a
 * window's boxes.
 */
#include "calculator.h"

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {

// When replacing, the break goes only between lines: {"a", "b"} gives a, break, b, and no lines
// give an empty text.
std::u16string Solution::OutputText() const {
  if (!appends) {
    std::u16string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) text += kLineBreak;
      text += lines[i];
    }
    return text;
  }
  // When appending, a break comes before every line, so each one starts below whatever the output
  // box already holds.
  std::u16string text;
  for (const auto& line : lines) text += Concat({kLineBreak, line});
  return text;
}

std::u16string ExactLine(std::u16string_view letter, const ExactText& exact) {
  // An empty letter drops the equals sign too, leaving 精确值： followed directly by the exact text.
  if (exact) return Concat({u"精确值：", letter, letter.empty() ? u"" : u"=", *exact});
  if (exact.error() == NoExactText::kTooLong) return u"精确值：（过长，从略）";
  // Any other reason for having no exact text gives no line at all.
  return {};
}

Operand ReadNumber(const InputTexts& inputs, QuantityId quantity) {
  const auto number = ParseNumber(inputs.Text(quantity));
  if (number) return {*number, quantity};
  // Only an out-of-range number gets its own prompt; every other parse error reads as not a
  // number.
  const auto prompt =
      number.error() == NumberError::kOutOfRange ? prompts::kOutOfRange : prompts::kNotANumber;
  return Operand::Failed({prompt, quantity});
}

void HeldTexts::SetText(QuantityId quantity, std::u16string text) {
  texts_[std::string(quantity)] = std::move(text);
}

void HeldTexts::SetUnit(QuantityId quantity, std::u16string unit) {
  units_[std::string(quantity)] = std::move(unit);
}

std::u16string HeldTexts::Text(QuantityId quantity) const {
  // A quantity that was never set reads as empty text, and likewise as no unit in ChosenUnit
  // below.
  const auto found = texts_.find(quantity);
  return found == texts_.end() ? std::u16string() : found->second;
}

std::u16string HeldTexts::ChosenUnit(QuantityId quantity) const {
  const auto found = units_.find(quantity);
  return found == units_.end() ? std::u16string() : found->second;
}

}  // namespace qingyan
