#pragma once

#include <QString>
#include <QUrl>
#include <memory>

#include "ui/registered_window.h"

namespace Ui {
class AnswerKey;
}

namespace qingyan {

// The answer-key web site; the window adds the path of the answer page. HTTPS, so that
// nobody on the way can change the page the student reads.
inline constexpr char kAnswerKeySite[] = "https://qingyan-xinghe.example";

// The answer-key site in use, without a trailing slash: the setting answerKey/site, read as
// ui::SiteSetting reads a site, else kAnswerKeySite.
QString AnswerKeySite();

// The answer page in a web view, with a button that opens it in the user's own browser. The
// web view comes from a library loaded when the window first opens; where it cannot be shown
// (a build without it, the library is not installed, or the program runs as root), a message
// takes its place.
class AnswerKeyWindow final : public ui::RegisteredWindow {
 public:
  static constexpr char kKind[] = "answerKey";

  // site: the base address, without a trailing slash. web_view_library: the plugin file.
  AnswerKeyWindow(const ui::Desktop& desktop, QString site, const QString& web_view_library);
  ~AnswerKeyWindow() override;

 private:
  // Puts the web view, or the reason there is none, into the answer page's place.
  void ShowAnswerPage(const QString& web_view_library);
  void ShowMessageInPlaceOfThePage(const QString& text);
  // What the view shows when the page cannot be loaded, in place of the engine's English
  // error page: the reason in Chinese and a link that tries the page again.
  static QString FailurePage(const QUrl& page);
  void OpenInBrowser();

  std::unique_ptr<Ui::AnswerKey> form_;
  QString site_;
};

}  // namespace qingyan
