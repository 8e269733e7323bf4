#pragma once

#include <span>

#include "core/quantities.h"

class QLineEdit;

namespace qingyan::ui {

// Offers the textbook's values of a box's quantity in the box's context menu, after its own
// entries: "水：1.0×10³" puts 1.0×10³ in the box, in place of what it holds, as one undo step.
// Nothing is filled in until the student picks one.
void OfferKnownValues(QLineEdit& box, std::span<const KnownValue> values);

}  // namespace qingyan::ui
