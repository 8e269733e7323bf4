#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>

#include "core/figure.h"

class QPainter;
class QPaintDevice;

namespace qingyan::ui {

// What "复制图解" and "保存图片…" take away from a calculator window: the panel's exact line and
// figure above the worked solution, as one picture.
struct SolutionSheet {
  QString exactLine;
  Figure figure;
  QString workedSolution;
};

// Paints the sheet from the top of page, as wide as it, and returns the height it took. Sizes
// follow the font on the painter's device, so a PDF page is laid out as the screen is.
double PaintSolutionSheet(QPainter& painter, const QRectF& page, const SolutionSheet& sheet,
                          const QPalette& palette, const QFont& font);

// The sheet as an image at the given device pixel ratio.
QImage SolutionSheetImage(const SolutionSheet& sheet, const QPalette& palette, const QFont& font,
                          double pixelRatio);

// Saves the sheet as a PDF page when the path ends in ".pdf", otherwise as a PNG image; false
// when the file could not be written.
bool SaveSolutionSheet(const SolutionSheet& sheet, const QString& path, const QPalette& palette,
                       const QFont& font);

}  // namespace qingyan::ui
