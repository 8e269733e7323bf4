/*
 * Shows the answer page inside the window through a web-view plugin, or a selectable message in
 * its place, and adds a button that opens the page in the desktop's browser instead. The
 * constructor builds the form, then ShowAnswerPage checks three cases in turn: a build without the
 * web view, a run where the view would end the program, and a plugin that fails to load. Each of
 * these puts a message into the answer page's layout and stops; otherwise the view fills that
 * layout. site_ is the base of both page addresses, which differ only in the case of one letter.
 */
#include "shell/answer_key_window.h"

#include <utility>

#include <QLabel>
#include <QVBoxLayout>

#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/web_view.h"
#include "ui_answer_key.h"

namespace qingyan {
namespace {

// The site serves the page under both spellings; the web view and the browser each have theirs.
constexpr char kEmbeddedPage[] = "/101_information.html";
constexpr char kBrowserPage[] = "/101_Information.html";

}  // namespace

QString AnswerKeySite() {
  return ui::SiteSetting(QStringLiteral("answerKey/site"), QLatin1String(kAnswerKeySite),
                         "answer-key site");
}

AnswerKeyWindow::AnswerKeyWindow(const ui::Desktop& desktop, QString site,
                                 const QString& web_view_library)
    : RegisteredWindow(desktop), form_(std::make_unique<Ui::AnswerKey>()), site_(std::move(site)) {
  form_->setupUi(this);
  ShowAnswerPage(web_view_library);
  connect(form_->openInBrowserButton, &QPushButton::clicked, this, &AnswerKeyWindow::OpenInBrowser);
}

AnswerKeyWindow::~AnswerKeyWindow() = default;

void AnswerKeyWindow::ShowAnswerPage(const QString& web_view_library) {
  // The layout is made before any branch because ShowMessageInPlaceOfThePage adds its label
  // through answerPage->layout(), which would otherwise be null.
  auto* layout = new QVBoxLayout(form_->answerPage);
  layout->setContentsMargins(0, 0, 0, 0);

  if (!ui::WebViewIsBuilt()) {
    ShowMessageInPlaceOfThePage(
        QStringLiteral("这个版本的青砚星盒不能在窗口里显示答案页。\n"
                       "请点击“用浏览器打开”，在浏览器中查看答案。"));
    return;
  }
  // Both checks come before the plugin is loaded, so in these cases no library is loaded at all.
  if (ui::WebViewWouldEndTheProgram()) {
    ShowMessageInPlaceOfThePage(
        QStringLiteral("以管理员（root）身份运行时，这里无法显示答案页。\n"
                       "请点击“用浏览器打开”，在浏览器中查看答案。"));
    return;
  }
  QString error;
  // On failure the plugin is null and error holds the reason, which goes only to the log; the
  // student sees the fixed message.
  ui::WebViewPlugin* plugin = ui::LoadWebViewPlugin(web_view_library, &error);
  if (plugin == nullptr) {
    qWarning("answer page: %s", qUtf8Printable(error));
    ShowMessageInPlaceOfThePage(
        QStringLiteral("无法显示答案页：网页组件没有安装。\n"
                       "请在终端中运行 sudo apt install qingyan-xinghe-answerkey 安装它，"
                       "或点击“用浏览器打开”，在浏览器中查看答案。"));
    return;
  }

  QWidget* view = plugin->CreateView(form_->answerPage);
  layout->addWidget(view);
  // The form's tab order names the placeholder; the view inside takes its focus.
  form_->answerPage->setFocusProxy(view);
  // Puts the browser button after the page in tab order, so Tab leaves the view for it.
  setTabOrder(form_->answerPage, form_->openInBrowserButton);
  view->setFocus();
  // site_ has no trailing slash and the page path starts with one, so joining them gives exactly
  // one slash.
  const QUrl page(site_ + QLatin1String(kEmbeddedPage));
  plugin->Navigate(view, page, FailurePage(page));
}

void AnswerKeyWindow::ShowMessageInPlaceOfThePage(const QString& text) {
  auto* message = new QLabel(text, form_->answerPage);
  message->setObjectName(QStringLiteral("answerPageMessage"));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  message->setMargin(24);
  // so that the command in it can be copied
  message->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form_->answerPage->layout()->addWidget(message);
}

QString AnswerKeyWindow::FailurePage(const QUrl& page) {
  // The address is fully encoded and then HTML-escaped, so a quote or ampersand in it stays inside
  // the href attribute of the retry link.
  return QStringLiteral(
             "<!doctype html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\">"
             "<title>无法打开答案页</title></head>"
             "<body style=\"font-family: sans-serif; text-align: center; margin-top: 96px\">"
             "<h2>无法打开答案页</h2>"
             "<p>可能是没有连上网络，或者答案网站暂时无法访问。</p>"
             "<p><a id=\"retry\" href=\"%1\">重试</a></p>"
             "<p>也可以点击“用浏览器打开”，在浏览器中查看答案。</p>"
             "</body></html>")
      .arg(page.toString(QUrl::FullyEncoded).toHtmlEscaped());
}

void AnswerKeyWindow::OpenInBrowser() {
  // OpenUrl returns false when the desktop could not open the address, and only then is the error
  // box shown.
  if (!desktop().launcher.OpenUrl(QUrl(site_ + QLatin1String(kBrowserPage)))) {
    ui::ShowError(desktop().messages, this, QStringLiteral("无法打开浏览器！"));
  }
}

}  // namespace qingyan
