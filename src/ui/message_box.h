#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qingyan::ui {

enum class MessageButtons { kOk = 0, kOkCancel = 1 };
enum class MessageAnswer { kOk = 1, kCancel = 2 };

// The file the save dialog chose and the name filter it was chosen under; an empty path is
// Cancel.
struct SaveChoice {
  QString path;
  QString nameFilter;
};

// The program's modal dialogs: the message box (a prompt, a button set and a title, with no
// icon) and the standard dialog that asks where to save a file. Behind an interface so that
// tests answer them without a modal loop.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual MessageAnswer Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                            const QString& title) = 0;
  // Opens at suggestedPath, the first filter selected; filters as QFileDialog takes them
  // ("PNG 图片 (*.png)"). A name typed without a suffix gets the selected filter's before the
  // dialog asks whether to replace a file of that name.
  virtual SaveChoice ChooseSaveFile(QWidget* parent, const QString& title,
                                    const QString& suggestedPath,
                                    const QStringList& nameFilters) = 0;
};

// The real one, a QMessageBox.
class ModalMessageBox final : public MessageBox {
 public:
  MessageAnswer Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                    const QString& title) override;
  SaveChoice ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedPath,
                            const QStringList& nameFilters) override;
};

// The error box: the prompt, OK only, titled "出错了！".
void ShowError(MessageBox& messages, QWidget* parent, const QString& prompt);

}  // namespace qingyan::ui
