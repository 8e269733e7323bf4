#pragma once

#include <QDate>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

#include "core/figure.h"

namespace qingyan::ui {

// What "复制图解" and "保存图片…" take away from a calculator window, a sheet to hand in: the
// problem and the date at its top, then the panel's exact line, its notes and its figure, then
// the worked solution.
struct SolutionSheet {
  // The problem as the student set it, or the window's name before there is one.
  QString heading;
  QString date;
  QString exactLine;
  QStringList notes;
  Figure figure;
  QString workedSolution;
};

// "2026年12月13日".
QString SheetDate(const QDate& date);

// Dark ink on white, whatever the desktop's theme: a sheet is printed, and a dark sheet would
// print as a black block.
QPalette SheetPalette();

// The sheet as an image at the given device pixel ratio, in the sheet's palette. Where it would
// be taller than maxHeight (device-independent pixels), the middle of a long problem and of a
// long worked solution give way to a line "…"; the rest is always kept.
QImage SolutionSheetImage(const SolutionSheet& sheet, const QFont& font, double pixelRatio,
                          double maxHeight = std::numeric_limits<double>::infinity());

// The picture "复制图解" puts on the clipboard: at most as tall as two PDF pages of the sheet, so
// that the log of a long data analysis does not make a picture of a hundred megabytes.
QImage CopiedSheetImage(const SolutionSheet& sheet, const QFont& font, double pixelRatio);

// How many lines a picture keeps of a text whose lines are that tall when it has room for less
// than all of them: the first ones (head) and the last ones (tail), with a line of ellipsisHeight
// between. All of them (tail 0) when they fit.
struct KeptLines {
  std::size_t head = 0;
  std::size_t tail = 0;
};
KeptLines LinesKept(const std::vector<double>& heights, double room, double ellipsisHeight);

enum class SheetFormat { kPng, kPdf };

// Writes the sheet, a PNG image or A4 PDF pages as many as it takes, through a QSaveFile, so that
// a failed write leaves the file that was there whole. Returns why it failed, or empty.
[[nodiscard]] QString WriteSolutionSheet(const SolutionSheet& sheet, const QString& path,
                                         SheetFormat format, const QFont& font);

}  // namespace qingyan::ui
