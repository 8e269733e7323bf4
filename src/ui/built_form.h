#pragma once

#include "core/calculator.h"

class QWidget;

namespace qingyan::ui {

// Lays out the window of a kind that has no Designer form from its boxes, in the look of the
// designed physics windows: titled "<builtTitle>——青砚星盒"; a frame "输入" with a row a box
// ("质量 m", the box "<quantity>Edit" named "质量（kg）" for screen readers, or by its name alone
// where it has no unit; then the choice of its units "<quantity>UnitPicker" named "质量的单位",
// or of its values "<quantity>ValuePicker" (g取9.8N/kg, g取10N/kg), or else its unit; a check box
// "<quantity>Check" captioned with the name for a BoxShape::kCheck) and 运算
// (computeButton) below them; the read-only solution "solutionText" under the frame and 复位
// (resetButton) at its foot. Layouts size every control to its text, so that the window follows
// the font, and the window keeps the size they give.
void BuildForm(const CalculatorKind& kind, QWidget& form);

}  // namespace qingyan::ui
