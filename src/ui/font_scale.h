#pragma once

class QWidget;

namespace qingyan::ui {

// The forms are laid out in pixels for a 9-point font, as their twips were for the system font
// of the original screens. With a larger or wider font in use, every control of the form is moved
// and sized by the ratio of the two, and so are the pixel lengths of its controls' style sheets, so
// that no caption is cut and the proportions stay; with the design's font at 9 points or less the
// form stays exactly as designed. A form laid out by a layout follows the font by itself and stays
// as it is.
void ScaleFormToFont(QWidget& form);

// The ratio ScaleFormToFont applies to the form, or applied when it scaled it: FontScale, or
// more where a caption of the form is wider for its place than that ratio allows.
double FormScale(const QWidget& form);

// The ratio ScaleFormToFont applies for the widget's font, at least 1: how much wider and
// taller the font's text is than that of the font the forms were laid out for.
double FontScale(const QWidget& widget);

// A designed length grown by a ratio as the forms' lengths are: rounded up to whole pixels.
int Scaled(int pixels, double scale);

}  // namespace qingyan::ui
