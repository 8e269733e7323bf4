#pragma once

#include <QString>
#include <span>

#include "core/quantities.h"

class QLineEdit;

namespace qingyan::ui {

// Offers the textbook's values of a box's quantity in the box's context menu, after its own
// entries: "水：1.0×10³kg/m³" puts 1.0×10³kg/m³ in the box, in place of what it holds, as one
// undo step; the unit goes with it, so that it holds whichever unit is chosen beside the box.
// Nothing is filled in until the student picks one.
void OfferKnownValues(QLineEdit& box, std::span<const KnownValue> values, const QString& unit);

}  // namespace qingyan::ui
