#pragma once

#include <QString>

class QWidget;

namespace qingyan::ui {

enum class MessageButtons { kOk = 0, kOkCancel = 1 };
enum class MessageAnswer { kOk = 1, kCancel = 2 };

// The program's modal dialogs: the message box (a prompt, a button set and a title, with no
// icon) and the standard dialog that asks where to save a file. Behind an interface so that
// tests answer them without a modal loop.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
  virtual MessageAnswer Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                            const QString& title) = 0;
  // The path chosen, or empty when cancelled; filters as QFileDialog takes them.
  virtual QString ChooseSaveFile(QWidget* parent, const QString& title,
                                 const QString& suggestedName, const QString& filters) = 0;
};

// The real one, a QMessageBox.
class ModalMessageBox final : public MessageBox {
 public:
  MessageAnswer Ask(QWidget* parent, const QString& prompt, MessageButtons buttons,
                    const QString& title) override;
  QString ChooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
                         const QString& filters) override;
};

// The error box: the prompt, OK only, titled "出错了！".
void ShowError(MessageBox& messages, QWidget* parent, const QString& prompt);

}  // namespace qingyan::ui
