#include "ui/solution_sheet.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>

#include "ui/figure_view.h"

namespace qingyan::ui {
namespace {

// The sheet's width in lines of text: about the panel's width.
constexpr double kWidthInLines = 26;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

double TextHeight(const QString& text, double width, const QFont& font,
                  const QPaintDevice* device) {
  if (text.isEmpty()) return 0;
  return QFontMetricsF(font, device)
      .boundingRect(QRectF(0, 0, width, 1e6), kTextFlags, text)
      .height();
}

// The sheet's parts, one below another, inside margins of one line.
struct SheetLayout {
  SheetLayout(const QRectF& page, const SolutionSheet& sheet, const QFont& font,
              const QPaintDevice* device) {
    const double line = QFontMetricsF(font, device).height();
    const QRectF inner = page.adjusted(line, line, -line, 0);
    exact = QRectF(inner.topLeft(),
                   QSizeF(inner.width(), TextHeight(sheet.exactLine, inner.width(), font, device)));
    figure = QRectF(inner.left(), exact.bottom() + line / 2, inner.width(), inner.width() * 3 / 4);
    solution = QRectF(inner.left(), figure.bottom() + line / 2, inner.width(),
                      TextHeight(sheet.workedSolution, inner.width(), font, device));
    height = solution.bottom() + line - page.top();
  }

  QRectF exact;
  QRectF figure;
  QRectF solution;
  double height = 0;
};

double SheetWidth(const QFont& font, const QPaintDevice* device) {
  return std::ceil(QFontMetricsF(font, device).height() * kWidthInLines);
}

}  // namespace

double PaintSolutionSheet(QPainter& painter, const QRectF& page, const SolutionSheet& sheet,
                          const QPalette& palette, const QFont& font) {
  const SheetLayout layout(page, sheet, font, painter.device());
  painter.save();
  painter.fillRect(QRectF(page.topLeft(), QSizeF(page.width(), layout.height)),
                   palette.color(QPalette::Base));
  painter.setFont(font);
  painter.setPen(palette.color(QPalette::Text));
  painter.drawText(layout.exact, kTextFlags, sheet.exactLine);
  PaintFigure(painter, layout.figure, sheet.figure, palette, font);
  painter.setPen(palette.color(QPalette::Text));
  painter.drawText(layout.solution, kTextFlags, sheet.workedSolution);
  painter.restore();
  return layout.height;
}

QImage SolutionSheetImage(const SolutionSheet& sheet, const QPalette& palette, const QFont& font,
                          double pixelRatio) {
  // Measured on an image of the same ratio, so that text is laid out as it will be painted.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDevicePixelRatio(pixelRatio);
  const double width = SheetWidth(font, &probe);
  const double height = SheetLayout(QRectF(0, 0, width, 0), sheet, font, &probe).height;
  QImage image(QSize(static_cast<int>(std::ceil(width * pixelRatio)),
                     static_cast<int>(std::ceil(height * pixelRatio))),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(palette.color(QPalette::Base));
  QPainter painter(&image);
  PaintSolutionSheet(painter, QRectF(0, 0, width, height), sheet, palette, font);
  return image;
}

bool SaveSolutionSheet(const SolutionSheet& sheet, const QString& path, const QPalette& palette,
                       const QFont& font) {
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
    constexpr double kPrintRatio = 2;
    return SolutionSheetImage(sheet, palette, font, kPrintRatio).save(path, "PNG");
  }
  QPdfWriter pdf(path);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setTitle(sheet.exactLine);
  pdf.setCreator(QStringLiteral("青砚星盒"));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
  const double width = std::min<double>(page.width(), SheetWidth(font, &pdf));
  PaintSolutionSheet(painter, QRectF(0, 0, width, page.height()), sheet, palette, font);
  return painter.end();
}

}  // namespace qingyan::ui
