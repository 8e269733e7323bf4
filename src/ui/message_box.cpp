#include "ui/message_box.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

#include "core/failure.h"
#include "ui/text.h"

namespace qingyan::ui {

MessageAnswer ModalMessageBox::Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                                   const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt,
                  buttons == MessageButtons::kOkCancel ? QMessageBox::Ok | QMessageBox::Cancel
                                                       : QMessageBox::Ok,
                  parent);
  return box.exec() == QMessageBox::Ok ? MessageAnswer::kOk : MessageAnswer::kCancel;
}

QString ModalMessageBox::ChooseSaveFile(QWidget* parent, const QString& title,
                                        const QString& suggestedName, const QString& filters) {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return QFileDialog::getSaveFileName(
      parent, title, folder.isEmpty() ? suggestedName : folder + QLatin1Char('/') + suggestedName,
      filters);
}

void ShowError(MessageBox& messages, QWidget* parent, const QString& prompt) {
  messages.Ask(parent, prompt, MessageButtons::kOk, ToQString(prompts::kErrorTitle));
}

}  // namespace qingyan::ui
