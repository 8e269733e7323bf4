#pragma once

#include <string_view>
#include <vector>

#include "exact_number.h"
#include "expected.h"
#include "failure.h"

namespace qingyan {

// The pieces of a list of numbers typed or pasted into one box, in order, each where it was
// typed (in UTF-16 code units, as a text box selects it). The pieces are separated by commas
// (ASCII or full-width), "、", blanks (space, tab, ideographic space) or line breaks, in any
// number and mix, so a column pasted from a spreadsheet reads as it is.
std::vector<TextSpan> ListPieces(std::u16string_view list);

// A number a data window reads, once for its decimal and its exact computation; or the prompt
// saying why it cannot be used: it is not a number, or it lies beyond double range.
Expected<TypedNumber, std::u16string_view> ReadDataNumber(std::u16string_view typed);

}  // namespace qingyan
