/*
 * Saves a solution sheet as a picture or a document. SaveSheetAs suggests a time-stamped name in
 * the remembered folder and asks MessageBox for a path. Completed settles the suffix and the
 * format. SaveSheetAs then confirms replacing a file the dialog never asked about, writes the
 * sheet and remembers the folder. The two entries of kFileTypes drive the filter list, the suffix
 * and the format alike, so a new type needs only a new entry.
 */
#include "ui/sheet_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/solution_sheet.h"

namespace qingyan::ui {
namespace {

constexpr QLatin1String kFolderKey("sheets/saveFolder");

struct FileType {
  QLatin1String suffix;
  // cppcheck-suppress unusedStructMember ; read through the pair Completed returns
  SheetFormat format;
  const char* nameFilter;
};

constexpr std::array kFileTypes{
    FileType{QLatin1String(".png"), SheetFormat::kPng, "PNG 图片 (*.png)"},
    FileType{QLatin1String(".pdf"), SheetFormat::kPdf, "PDF 文档 (*.pdf)"}};

QString SaveFolder() {
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  QString folder = ProgramSettings().value(kFolderKey).toString();
  // A remembered folder counts only while it is still a directory; otherwise the pictures folder,
  // or home when the platform reports none.
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return pictures.isEmpty() ? QDir::homePath() : pictures;
}

// The path to write and its type: a name ending in one of the suffixes keeps it, any other gets
// the suffix of the filter it was chosen under.
std::pair<QString, FileType> Completed(const SaveChoice& choice) {
  // Case-insensitive, so "sheet.PDF" keeps its name and is written as PDF.
  for (const FileType& type : kFileTypes) {
    if (choice.path.endsWith(type.suffix, Qt::CaseInsensitive)) return {choice.path, type};
  }
  // Falls back to the first type when the filter names none of the types.
  FileType chosen = kFileTypes.front();
  for (const FileType& type : kFileTypes) {
    if (choice.nameFilter == QString::fromUtf8(type.nameFilter)) chosen = type;
  }
  // For example, "a.txt" chosen under the PDF filter matches no suffix and becomes "a.txt.pdf".
  return {choice.path + chosen.suffix, chosen};
}

}  // namespace

QString WindowName(const QString& caption) {
  // Everything before the first "——"; a caption without it comes back whole.
  return caption.section(QStringLiteral("——"), 0, 0);
}

QString SheetFileName(const QString& windowName, const QDateTime& time) {
  return windowName + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMdd-HHmm"));
}

void SaveSheetAs(MessageBox& messages, QWidget* parent, const SolutionSheet& sheet,
                 const QString& windowName, const QFont& font) {
  QStringList filters;
  for (const FileType& type : kFileTypes) filters << QString::fromUtf8(type.nameFilter);
  const QString suggested = QDir(SaveFolder())
                                .filePath(SheetFileName(windowName, QDateTime::currentDateTime()) +
                                          kFileTypes.front().suffix);
  const SaveChoice choice =
      messages.ChooseSaveFile(parent, QStringLiteral("保存图片"), suggested, filters);
  if (choice.path.isEmpty()) return;
  const auto [path, type] = Completed(choice);
  // Checked before writing, so that a failure can say whether a file was already there.
  const bool existed = QFileInfo::exists(path);
  // The dialog asked about the name it returned, not about the one completed here.
  if (path != choice.path && existed &&
      messages.Ask(parent,
                   QStringLiteral("%1 已存在，要替换它吗？").arg(QDir::toNativeSeparators(path)),
                   MessageButtons::kOkCancel, QStringLiteral("保存图片")) != MessageAnswer::kOk) {
    return;
  }
  const QString failure = WriteSolutionSheet(sheet, path, type.format, font);
  if (!failure.isEmpty()) {
    QString prompt = QStringLiteral("无法保存图片：") + QDir::toNativeSeparators(path);
    prompt += QLatin1Char('\n') + failure;
    if (existed) prompt += QStringLiteral("\n原有的文件没有改动。");
    ShowError(messages, parent, prompt);
    return;
  }
  QSettings settings = ProgramSettings();
  // Remembered only after a successful write, so the next dialog opens in the folder of the last
  // saved sheet.
  settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
}

}  // namespace qingyan::ui
