#pragma once

#include <string>
#include <string_view>

#include <span>

#include "failure.h"
#include "operand.h"

namespace qingyan {

// What a calculator's procedures need of its window: the text of its boxes by name, and the
// error box. Windows implement it over widgets; tests over a map.
class FieldAccess {
 public:
  virtual ~FieldAccess() = default;

  [[nodiscard]] virtual std::u16string Text(FieldName field) const = 0;
  virtual void SetText(FieldName field, std::u16string_view text) = 0;
  virtual void AppendText(FieldName field, std::u16string_view text) = 0;
  // Shows the prompt in a modal error box titled "出错了！", then focuses the culprit box.
  virtual void ShowError(const Failure& failure) = 0;
};

// The number in a box, remembering the box; a failed operand when the text is not a number
// or lies beyond double range.
Operand ReadNumber(const FieldAccess& fields, FieldName field);

// Empties the boxes.
void ClearFields(FieldAccess& fields, std::span<const FieldName> boxes);

}  // namespace qingyan
