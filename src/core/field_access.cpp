/*
 * Reads a box's text as a number, failing with the box as culprit, and empties a list of boxes.
 */
#include "field_access.h"

#include "number_text.h"

namespace qingyan {

Operand ReadNumber(const FieldAccess& fields, FieldName field) {
  const auto number = ParseNumber(fields.Text(field));
  if (number) return {*number, field};
  // Any parse error other than kOutOfRange gets the not-a-number prompt.
  const auto prompt =
      number.error() == NumberError::kOutOfRange ? prompts::kOutOfRange : prompts::kNotANumber;
  return Operand::Failed({prompt, field});
}

void ClearFields(FieldAccess& fields, std::span<const FieldName> boxes) {
  for (const FieldName box : boxes) fields.SetText(box, u"");
}

}  // namespace qingyan
