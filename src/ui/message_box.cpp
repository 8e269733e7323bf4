/*
 * Implements the real dialogs with Qt. Ask shows a QMessageBox with no icon and reduces its result
 * to OK or Cancel. ChooseSaveFile runs a save-mode QFileDialog whose default suffix follows the
 * selected name filter. ShowError builds the error box on any MessageBox, real or not.
 */
#include "ui/message_box.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "core/failure.h"
#include "ui/text.h"

namespace qingyan::ui {

MessageAnswer ModalMessageBox::Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                                   const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt,
                  buttons == MessageButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                       : QMessageBox::Ok,
                  parent);
  // Any result other than Ok is reported as kCancel.
  return box.exec() == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

namespace {
// "png" of "PNG 图片 (*.png)".
QString SuffixOf(const QString& nameFilter) {
  // Static, so the pattern is built once; a filter without "*.suffix" yields an empty string,
  // which leaves no default suffix.
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  return pattern.match(nameFilter).captured(1);
}
}  // namespace

SaveChoice ModalMessageBox::ChooseSaveFile(QWidget* parent, const QString& title,
                                           const QString& suggestedPath,
                                           const QStringList& nameFilters) {
  QFileDialog dialog(parent, title, suggestedPath);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(nameFilters);
  // The first filter is the one selected when the dialog opens, and each later filter change
  // resets the suffix added to a typed name.
  dialog.setDefaultSuffix(SuffixOf(nameFilters.value(0)));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  // An empty selection is treated like Cancel and returns the empty path.
  if (files.isEmpty()) return {};
  return {files.front(), dialog.selectedNameFilter()};
}

void ShowError(MessageBox& messages, QWidget* parent, const QString& prompt) {
  messages.Ask(parent, prompt, MessageButtons::kOk, ToQString(prompts::kErrorTitle));
}

}  // namespace qingyan::ui
