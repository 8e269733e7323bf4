#include "shell/answer_key_window.h"

#include <algorithm>
#include <optional>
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

constexpr char kSiteKey[] = "answerKey/site";

// The address as a site the window can add a path to, or nothing when it is not https://.
std::optional<QString> SecureSite(const QString& address) {
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() ||
      url.hasQuery() || url.hasFragment()) {
    return std::nullopt;
  }
  QString site = url.toString();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  return site;
}

// The address without the user name and password of its authority (what lies between "//" and
// the next "/", "?" or "#", up to its last "@"), so that a warning never shows a password.
QString WithoutUserInfo(const QString& address) {
  const qsizetype slashes = address.indexOf(QLatin1String("//"));
  if (slashes < 0) return address;
  const qsizetype authority = slashes + 2;
  qsizetype authorityEnd = address.size();
  for (const QLatin1Char delimiter : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
    const qsizetype found = address.indexOf(delimiter, authority);
    if (found >= 0) authorityEnd = std::min(authorityEnd, found);
  }
  const qsizetype at = address.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
  if (at < authority) return address;
  return address.left(authority) + address.mid(at + 1);
}

// The setting as written: an unquoted value with a comma comes back from QSettings as a list.
QString AddressIn(const QSettings& settings) {
  const QVariant value = settings.value(QLatin1String(kSiteKey));
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

}  // namespace

QString AnswerKeySite() {
  QSettings user = ui::ProgramSettings();
  user.setFallbacksEnabled(false);
  QSettings systemWide = ui::SystemWideSettings();
  for (const QSettings* settings : {&user, &systemWide}) {
    if (!settings->contains(QLatin1String(kSiteKey))) continue;
    const QString address = AddressIn(*settings);
    const QString shown = WithoutUserInfo(address);
    // xdg-open would put a password on its command line, where every user of the machine sees it.
    if (shown != address) {
      qWarning(
          "%s: answer-key site \"%s\" ignored: an address with a user name or password is "
          "not used",
          qUtf8Printable(settings->fileName()), qUtf8Printable(shown));
      continue;
    }
    if (std::optional<QString> site = SecureSite(address)) return *site;
    qWarning("%s: answer-key site \"%s\" ignored: only https:// addresses are used",
             qUtf8Printable(settings->fileName()), qUtf8Printable(address));
  }
  return QLatin1String(kAnswerKeySite);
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
  auto* layout = new QVBoxLayout(form_->answerPage);
  layout->setContentsMargins(0, 0, 0, 0);

  if (ui::WebViewWouldEndTheProgram()) {
    ShowMessageInPlaceOfThePage(
        QStringLiteral("以管理员（root）身份运行时，这里无法显示答案页。\n"
                       "请点击“用浏览器打开”，在浏览器中查看答案。"));
    return;
  }
  QString error;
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
  setTabOrder(form_->answerPage, form_->openInBrowserButton);
  view->setFocus();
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
  if (!desktop().launcher.OpenUrl(QUrl(site_ + QLatin1String(kBrowserPage)))) {
    ui::ShowError(desktop().messages, this, QStringLiteral("无法打开浏览器！"));
  }
}

}  // namespace qingyan
