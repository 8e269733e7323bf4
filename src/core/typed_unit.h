#pragma once

// A unit typed after the number in a box of a declared formula: "500g", "72 km/h", "20cm".

#include <string_view>

#include "expected.h"
#include "failure.h"
#include "quantities.h"

namespace qingyan {

// A box's text as its number and the unit typed after it.
struct TypedValue {
  // The text before the unit, blanks around it trimmed; the whole text where no unit was typed.
  std::u16string_view number;
  // The quantity's unit typed, or null where the text ends in no unit.
  const Unit* unit = nullptr;
};

// The text split at the unit that ends it, the longest unit of any quantity written there as a
// student types it (m³ also as m3 or m^3, kW·h as kWh, °C as ℃). A unit of another quantity
// ("500m" in a mass box) fails with WrongUnitPrompt; a text that ends in no unit is all number.
Expected<TypedValue, Failure> SplitTypedUnit(const PhysicalQuantity& quantity,
                                             std::u16string_view text);

// "单位不对：质量的单位可以是kg、g、mg、t！"
std::u16string_view WrongUnitPrompt(const PhysicalQuantity& quantity);

// The quantity's unit written so, or null.
const Unit* UnitNamed(const PhysicalQuantity& quantity, std::u16string_view symbol);

}  // namespace qingyan
