// The answer-key site as a setting: built in, overridden by the system-wide configuration and
// by the user's, https:// only.
#include <QFile>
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
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, systemFolder_.path());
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

  // A user name or password in the address would reach the browser's command line, where every
  // user of the machine can read it: such an address is refused, and the warning leaves it out.
  void addressWithUserInfoIsRefused_data() {
    QTest::addColumn<QString>("systemWide");  // null: not set
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("shown");     // the address as the warning names it
    QTest::addColumn<QString>("userInfo");  // what no warning may show

    const QString builtIn = QString::fromLatin1(qingyan::kAnswerKeySite);
    const QString school = QStringLiteral("https://answers.school.example");
    QTest::newRow("user and password")
        << QString() << "https://student:secret@answers.school.example" << builtIn << school
        << "student:secret@";
    QTest::newRow("user alone") << QString() << "https://student@own.example/answers" << builtIn
                                << "https://own.example/answers"
                                << "student@";
    QTest::newRow("port, and @ in the path kept")
        << QString() << "https://student:secret@own.example:8443/a@b" << builtIn
        << "https://own.example:8443/a@b"
        << "student:secret@";
    QTest::newRow("encoded @ in the password")
        << QString() << "https://student:se%40cret@own.example" << builtIn << "https://own.example"
        << "student:se%40cret@";
    QTest::newRow("malformed address")
        << QString() << "https://student:secret@exa mple.com" << builtIn << "https://exa mple.com"
        << "student:secret@";
    QTest::newRow("user falls back to system-wide")
        << school << "https://student:secret@own.example" << school << "https://own.example"
        << "student:secret@";
    QTest::newRow("system-wide falls back to built in")
        << "https://admin:secret@answers.school.example" << QString() << builtIn << school
        << "admin:secret@";
  }
  void addressWithUserInfoIsRefused() {
    QFETCH(QString, systemWide);
    QFETCH(QString, user);
    QFETCH(QString, site);
    QFETCH(QString, shown);
    QFETCH(QString, userInfo);
    Set(qingyan::ui::SystemWideSettings(), systemWide);
    Set(qingyan::ui::ProgramSettings(), user);
    QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(userInfo)));
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(
            QStringLiteral("answer-key site \"%1\" ignored: an address with a user name or "
                           "password is not used")
                .arg(QRegularExpression::escape(shown))));
    QCOMPARE(qingyan::AnswerKeySite(), site);
  }

  // QSettings reads an unquoted value with a comma as a list; the address is the whole line.
  void commaBelongsToTheAddress_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("unquoted") << QByteArray("site=https://answers.school.example/a,b");
    QTest::newRow("quoted") << QByteArray("site=\"https://answers.school.example/a,b\"");
  }
  void commaBelongsToTheAddress() {
    QFETCH(QByteArray, line);
    Set(qingyan::ui::SystemWideSettings(), QString());
    QFile file(qingyan::ui::ProgramSettings().fileName());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[answerKey]\n" + line + "\n");
    file.close();
    QCOMPARE(qingyan::AnswerKeySite(), QStringLiteral("https://answers.school.example/a,b"));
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
