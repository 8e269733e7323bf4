// The answer-key site as a setting: built in, overridden by the system-wide configuration and
// by the user's, https:// only.
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "shell/answer_key_window.h"
#include "test_desktop.h"
#include "ui/settings.h"

using namespace qingyan::testing;

namespace {

constexpr char kKey[] = "answerKey/site";

// Writes the value, or removes the key for a null string.
void Set(QSettings settings, const QString& value) {
  if (value.isNull()) {
    settings.remove(QLatin1String(kKey));
  } else {
    settings.setValue(QLatin1String(kKey), value);
  }
  settings.sync();
}

}  // namespace

class AnswerKeySiteTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir systemFolder_;

 private slots:
  // Both files lie in the test's own folders: /etc/xdg and ~/.config stay untouched.
  void initTestCase() {
    QVERIFY(systemFolder_.isValid());
    UseTemporarySettings();
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, systemFolder_.path());
    QVERIFY(qingyan::ui::SystemWideSettings().fileName().startsWith(systemFolder_.path()));
  }

  void siteComesFromTheSettings_data() {
    QTest::addColumn<QString>("systemWide");  // null: not set
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QStringList>("ignored");  // the addresses a warning names

    const QString builtIn = QString::fromLatin1(qingyan::kAnswerKeySite);
    const QString school = QStringLiteral("https://answers.school.example");
    const QString own = QStringLiteral("https://own.example:8443/answers");
    QTest::newRow("built in") << QString() << QString() << builtIn << QStringList{};
    QTest::newRow("system-wide") << school << QString() << school << QStringList{};
    QTest::newRow("user over system-wide") << school << own << own << QStringList{};
    QTest::newRow("user alone") << QString() << own << own << QStringList{};
    QTest::newRow("trailing slash dropped")
        << school + QStringLiteral("/") << QString() << school << QStringList{};
    QTest::newRow("http user falls back to system-wide")
        << school << "http://own.example" << school << QStringList{"http://own.example"};
    QTest::newRow("http system-wide falls back to built in")
        << "http://answers.school.example" << QString() << builtIn
        << QStringList{"http://answers.school.example"};
    QTest::newRow("malformed both")
        << "https//answers.school.example"
        << "https://exa mple.com" << builtIn
        << QStringList{"https://exa mple.com", "https//answers.school.example"};
    QTest::newRow("no host") << QString() << "https://" << builtIn << QStringList{"https://"};
    QTest::newRow("other scheme") << "file:///etc/passwd" << QString() << builtIn
                                  << QStringList{"file:///etc/passwd"};
    QTest::newRow("query") << QString() << "https://own.example/?page=" << builtIn
                           << QStringList{"https://own.example/?page="};
    QTest::newRow("empty") << QString() << "" << builtIn << QStringList{""};
  }
  void siteComesFromTheSettings() {
    QFETCH(QString, systemWide);
    QFETCH(QString, user);
    QFETCH(QString, site);
    QFETCH(QStringList, ignored);
    Set(qingyan::ui::SystemWideSettings(), systemWide);
    Set(qingyan::ui::ProgramSettings(), user);
    for (const QString& address : ignored) {
      QTest::ignoreMessage(
          QtWarningMsg,
          QRegularExpression(QStringLiteral("answer-key site \"%1\" ignored: only https://")
                                 .arg(QRegularExpression::escape(address))));
    }
    QCOMPARE(qingyan::AnswerKeySite(), site);
  }

  // The menu's window uses the site in force when it opens.
  void answerKeyWindowUsesTheSetting() {
    Set(qingyan::ui::SystemWideSettings(), QStringLiteral("https://answers.school.example"));
    Set(qingyan::ui::ProgramSettings(), QString());
    TestDesktop test;
    // without its web view the window still offers the browser
    test.windows.Add(QStringLiteral("answerKey"), [&test] {
      return new qingyan::AnswerKeyWindow(test.desktop, qingyan::AnswerKeySite(),
                                          QStringLiteral("/nonexistent/libqingyan_webview.so"));
    });
    QWidget* window = test.windows.Show(QStringLiteral("answerKey"));
    Click(window, "openInBrowserButton");
    QCOMPARE(test.launcher.opened,
             std::vector<QUrl>{QUrl("https://answers.school.example/101_Information.html")});
  }
};

QTEST_MAIN(AnswerKeySiteTest)
#include "answer_key_site_test.moc"
