#include "ui/solution_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "ui/figure_view.h"

namespace qingyan::ui {
namespace {

// The sheet's width in lines of text: about the panel's width.
constexpr double kWidthInLines = 26;
// The PDF page: A4 with margins of 15 mm, the sheet scaled to the width between them.
constexpr double kPageMarginMillimetres = 15;
// A copied picture is at most as tall as this many pages of the PDF.
constexpr double kCopiedPages = 2;
// A long problem keeps at most this share of a copied picture's height.
constexpr double kHeadingShare = 0.25;
constexpr char16_t kEllipsis[] = u"…";

// One line of the sheet, a space between its parts, or its figure; the unit pages break at.
struct Row {
  enum class Kind { kHeading, kText, kSpace, kFigure };
  Kind kind = Kind::kText;
  QString text;
  double height = 0;
  double ascent = 0;
  // Whether the row is a paragraph's first line, where a shortened text may resume.
  bool startsParagraph = true;
};

QFont HeadingFont(const QFont& font) {
  QFont heading = font;
  heading.setBold(true);
  return heading;
}

QStringList Paragraphs(const QString& text) {
  QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (QString& paragraph : paragraphs) {
    if (paragraph.endsWith(QLatin1Char('\r'))) paragraph.chop(1);
  }
  return paragraphs;
}

// The paragraph's lines as wrapped at width on the device.
void AppendWrapped(std::vector<Row>& rows, Row::Kind kind, const QString& paragraph,
                   const QFont& font, const QPaintDevice* device, double width) {
  QTextLayout layout(paragraph, font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    rows.push_back({kind, paragraph.mid(line.textStart(), line.textLength()),
                    std::ceil(line.height()), std::round(line.ascent()), line.lineNumber() == 0});
  }
  layout.endLayout();
}

// The sheet's rows, and where its heading and worked solution lie among them. Every row is a
// whole number of pixels high, so lines stand on whole pixels, crisp, and a shortened copy paints
// its last lines exactly as the whole sheet does.
struct SheetRows {
  SheetRows(const SolutionSheet& sheet, const QFont& font, const QPaintDevice* device,
            double width) {
    const double line = std::ceil(QFontMetricsF(font, device).height());
    const auto text = [&](Row::Kind kind, const QString& paragraph, const QFont& paragraphFont) {
      AppendWrapped(rows, kind, paragraph, paragraphFont, device, width);
    };
    const auto space = [&] {
      rows.push_back({Row::Kind::kSpace, {}, std::ceil(line / 2), 0, true});
    };
    for (const QString& paragraph : Paragraphs(sheet.heading)) {
      text(Row::Kind::kHeading, paragraph, HeadingFont(font));
    }
    headingEnd = rows.size();
    text(Row::Kind::kText, sheet.date, font);
    space();
    for (const QString& paragraph : Paragraphs(sheet.exactLine)) {
      text(Row::Kind::kText, paragraph, font);
    }
    for (const QString& note : sheet.notes) text(Row::Kind::kText, note, font);
    space();
    rows.push_back({Row::Kind::kFigure, {}, std::ceil(width * 3 / 4), 0, true});
    space();
    solutionBegin = rows.size();
    if (!sheet.workedSolution.isEmpty()) {
      for (const QString& paragraph : Paragraphs(sheet.workedSolution)) {
        text(Row::Kind::kText, paragraph, font);
      }
    }
    ellipsisHeight = line;
  }

  [[nodiscard]] double Height() const {
    return std::accumulate(rows.begin(), rows.end(), 0.0,
                           [](double sum, const Row& row) { return sum + row.height; });
  }

  // Leaves of rows [begin, end) the first and last ones that fit in room, with "…" between.
  void Shorten(std::size_t begin, std::size_t end, double room, Row::Kind kind) {
    std::vector<double> heights;
    for (std::size_t i = begin; i < end; ++i) heights.push_back(rows[i].height);
    KeptLines kept = LinesKept(heights, room, ellipsisHeight);
    if (kept.tail == 0) return;
    // Whole paragraphs on either side of the "…" where they allow.
    while (kept.head > 1 && !rows[begin + kept.head].startsParagraph) --kept.head;
    while (kept.tail > 1 && !rows[end - kept.tail].startsParagraph) --kept.tail;
    const double ascent = std::round(rows[begin].ascent * ellipsisHeight / rows[begin].height);
    const auto first = rows.begin() + static_cast<std::ptrdiff_t>(begin + kept.head);
    const auto last = rows.begin() + static_cast<std::ptrdiff_t>(end - kept.tail);
    *first = {kind, QString::fromUtf16(kEllipsis), ellipsisHeight, ascent, true};
    const std::size_t removed = static_cast<std::size_t>(last - first) - 1;
    rows.erase(first + 1, last);
    if (end <= headingEnd) headingEnd -= removed;
    if (end <= solutionBegin) solutionBegin -= removed;
  }

  std::vector<Row> rows;
  std::size_t headingEnd = 0;
  std::size_t solutionBegin = 0;
  double ellipsisHeight = 0;
};

void PaintRow(QPainter& painter, const Row& row, const QPointF& topLeft, double width,
              const SolutionSheet& sheet, const QFont& font) {
  switch (row.kind) {
    case Row::Kind::kSpace:
      return;
    case Row::Kind::kFigure:
      PaintFigure(painter, QRectF(topLeft, QSizeF(width, row.height)), sheet.figure, SheetPalette(),
                  font);
      return;
    case Row::Kind::kHeading:
    case Row::Kind::kText:
      painter.setFont(row.kind == Row::Kind::kHeading ? HeadingFont(font) : font);
      painter.setPen(SheetPalette().color(QPalette::Text));
      painter.drawText(QPointF(topLeft.x(), topLeft.y() + row.ascent), row.text);
      return;
  }
}

double SheetWidth(const QFont& font, const QPaintDevice* device) {
  return std::ceil(QFontMetricsF(font, device).height() * kWidthInLines);
}

QPageLayout SheetPageLayout() {
  const QMarginsF margins(kPageMarginMillimetres, kPageMarginMillimetres, kPageMarginMillimetres,
                          kPageMarginMillimetres);
  return {QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter};
}

// Paints the rows onto as many pages as they take, each scaled from the sheet's width to the
// page's; a row that does not fit below the last goes to a new page.
bool PaintPages(QPdfWriter& pdf, const SolutionSheet& sheet, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
  const double width = SheetWidth(font, &pdf);
  const double scale = page.width() / width;
  const double pageHeight = page.height() / scale;
  const SheetRows layout(sheet, font, &pdf, width);
  painter.scale(scale, scale);
  double top = 0;
  for (const Row& row : layout.rows) {
    if (top > 0 && top + row.height > pageHeight) {
      if (!pdf.newPage()) return false;
      top = 0;
      if (row.kind == Row::Kind::kSpace) continue;
    }
    PaintRow(painter, row, QPointF(0, top), width, sheet, font);
    top += row.height;
  }
  return painter.end();
}

}  // namespace

QString SheetDate(const QDate& date) {
  return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QPalette SheetPalette() {
  QPalette palette(Qt::black, Qt::white);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(0x1f, 0x5f, 0xbf));
  return palette;
}

KeptLines LinesKept(const std::vector<double>& heights, double room, double ellipsisHeight) {
  const std::size_t count = heights.size();
  if (count <= 2 || std::accumulate(heights.begin(), heights.end(), 0.0) <= room) {
    return {count, 0};
  }
  // A quarter of the room for the first lines, the rest for the last, where the answers are;
  // at least one of each.
  const double budget = room - ellipsisHeight;
  KeptLines kept{1, 1};
  double used = heights.front();
  while (kept.head + 1 < count - 1 && used + heights[kept.head] <= budget / 4) {
    used += heights[kept.head++];
  }
  used += heights.back();
  while (kept.head + kept.tail + 1 < count && used + heights[count - 1 - kept.tail] <= budget) {
    used += heights[count - 1 - kept.tail++];
  }
  if (kept.head + kept.tail == count) return {count, 0};
  return kept;
}

QImage SolutionSheetImage(const SolutionSheet& sheet, const QFont& font, double pixelRatio,
                          double maxHeight) {
  // Measured on an image of the same ratio, so that text is laid out as it will be painted.
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDevicePixelRatio(pixelRatio);
  const double width = SheetWidth(font, &probe);
  const double margin = std::ceil(QFontMetricsF(font, &probe).height());
  SheetRows layout(sheet, font, &probe, width - 2 * margin);
  const double room = maxHeight - 2 * margin;
  if (layout.Height() > room) {
    layout.Shorten(0, layout.headingEnd, room * kHeadingShare, Row::Kind::kHeading);
    const double solution = std::accumulate(
        layout.rows.begin() + static_cast<std::ptrdiff_t>(layout.solutionBegin), layout.rows.end(),
        0.0, [](double sum, const Row& row) { return sum + row.height; });
    layout.Shorten(layout.solutionBegin, layout.rows.size(), room - (layout.Height() - solution),
                   Row::Kind::kText);
  }
  const double height = layout.Height() + 2 * margin;
  QImage image(QSize(static_cast<int>(std::ceil(width * pixelRatio)),
                     static_cast<int>(std::ceil(height * pixelRatio))),
               QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.setDevicePixelRatio(pixelRatio);
  image.fill(SheetPalette().color(QPalette::Base));
  QPainter painter(&image);
  double top = margin;
  for (const Row& row : layout.rows) {
    PaintRow(painter, row, QPointF(margin, top), width - 2 * margin, sheet, font);
    top += row.height;
  }
  return image;
}

QImage CopiedSheetImage(const SolutionSheet& sheet, const QFont& font, double pixelRatio) {
  QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
  probe.setDevicePixelRatio(pixelRatio);
  const QRectF text = SheetPageLayout().paintRect(QPageLayout::Millimeter);
  const double pages = SheetWidth(font, &probe) * text.height() / text.width() * kCopiedPages;
  return SolutionSheetImage(sheet, font, pixelRatio, pages);
}

QString WriteSolutionSheet(const SolutionSheet& sheet, const QString& path, SheetFormat format,
                           const QFont& font) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (format == SheetFormat::kPng) {
    constexpr double kPrintRatio = 2;
    const QImage image = SolutionSheetImage(sheet, font, kPrintRatio);
    // Encoded in memory first: libpng leaves a write failure by a long jump past Qt's clean-up,
    // and a failure of the file itself belongs to QSaveFile, which keeps the old file.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
      file.cancelWriting();
      return QStringLiteral("图片过大或无法编码");
    }
    if (file.write(encoded) != encoded.size()) {
      QString reason = file.errorString();
      file.cancelWriting();
      return reason;
    }
  } else {
    QPdfWriter pdf(&file);
    pdf.setPageLayout(SheetPageLayout());
    pdf.setTitle(sheet.heading);
    pdf.setCreator(QStringLiteral("青砚星盒"));
    if (!PaintPages(pdf, sheet, font)) {
      file.cancelWriting();
      return QStringLiteral("无法生成 PDF");
    }
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace qingyan::ui
