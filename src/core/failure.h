#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qingyan {

// A quantity that a calculator reads or finds, such as "density" or "timeHours". Its window
// shows it in the box named after it ("densityEdit").
using QuantityId = std::string_view;

// A stretch of a box's text, in UTF-16 code units, as a text box selects it.
struct TextSpan {
  std::size_t position = 0;
  std::size_t length = 0;

  friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A problem the user caused. It is reported in an error box instead of a result, and the
// keyboard focus then goes to the box of the culprit quantity, when there is one, with the
// piece at fault selected (the whole text when no piece is named).
struct Failure {
  std::u16string_view prompt;
  QuantityId culprit;
  std::optional<TextSpan> piece = std::nullopt;

  friend bool operator==(const Failure&, const Failure&) = default;
};

namespace prompts {
inline constexpr std::u16string_view kErrorTitle = u"出错了！";
inline constexpr std::u16string_view kNotANumber = u"请输入有效的数字！";
inline constexpr std::u16string_view kDivisionByZero = u"除数不能为0！";
inline constexpr std::u16string_view kOutOfRange = u"数值超出范围！";
inline constexpr std::u16string_view kOnlyOneBlank = u"只能有一个空值！";
}  // namespace prompts

}  // namespace qingyan
