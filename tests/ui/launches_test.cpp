#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "core/calculator.h"
#include "shell/launches.h"
#include "test_desktop.h"
#include "ui/settings.h"

using namespace qingyan::testing;

namespace {

// Folder names that a shell would split or interpret if it read the path. Windows forbids a
// double quote in a name, so there the awkward ones are cmd.exe's own.
const char* const kAwkwardFolders[] = {
    "plain",
    "with spaces",
#ifdef Q_OS_WIN
    "quote's & semicolon; %PATH% ^(x) & more",
#else
    "quote's \"and\" semicolon; $(touch injected) & more",
#endif
    "青砚 星盒",
};

void WriteFile(const QString& path, const QByteArray& content,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  file.setPermissions(permissions);
}

// An executable script that writes the number of its arguments into a file named marker
// beside it.
void WriteMarkerProgram(const QString& path, const QString& marker) {
  WriteFile(path,
            QStringLiteral("#!/bin/sh\nprintf %s \"$#\" > \"$(dirname \"$0\")/%1\"\n")
                .arg(marker)
                .toUtf8(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The updater's file name beside the program.
#ifdef Q_OS_WIN
constexpr QLatin1String kUpdater("update.exe");
#else
constexpr QLatin1String kUpdater("update");
#endif

void AddAwkwardFolders() {
  QTest::addColumn<QString>("folder");
  for (const char* folder : kAwkwardFolders) QTest::newRow(folder) << QString::fromUtf8(folder);
}

void ExpectOneError(const TestDesktop& test, const QString& prompt) {
  QCOMPARE(test.messages.asked.size(), 1u);
  QCOMPARE(test.messages.asked[0].prompt, prompt);
  QCOMPARE(test.messages.asked[0].title, QStringLiteral("出错了！"));
  QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOk);
}

}  // namespace

class LaunchesTest : public QObject {
  Q_OBJECT

 private:
  // A folder of that name under the scratch folder, made if missing.
  [[nodiscard]] QString Folder(const QString& name) const {
    QString path = scratch_.filePath(name);
    if (!QDir().mkpath(path)) qFatal("cannot make %s", qPrintable(path));
    return path;
  }

  QTemporaryDir scratch_;
  QString initial_directory_;

 private slots:
  void initTestCase() {
    QVERIFY(scratch_.isValid());
    initial_directory_ = QDir::currentPath();
  }
  void cleanup() { QDir::setCurrent(initial_directory_); }

  void helpOpensHelpHtmlOfTheCurrentDirectoryAsAFileUrl_data() { AddAwkwardFolders(); }
  void helpOpensHelpHtmlOfTheCurrentDirectoryAsAFileUrl() {
    QFETCH(QString, folder);
    const QString directory = Folder(QStringLiteral("help/") + folder);
    WriteFile(directory + QStringLiteral("/help.html"), "<html></html>");
    QVERIFY(QDir::setCurrent(directory));

    TestDesktop test;
    Click(test.windows.ShowHome(), "helpButton");
    QCOMPARE(test.launcher.opened.size(), 1u);
    const QUrl url = test.launcher.opened[0];
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    QCOMPARE(url.toLocalFile(), QDir(directory).absoluteFilePath(QStringLiteral("help.html")));
    QVERIFY(test.launcher.started.empty());
    QVERIFY(test.messages.asked.empty());
  }

  void missingHelpIsReported() {
    QVERIFY(QDir::setCurrent(Folder(QStringLiteral("no help"))));
    TestDesktop test;
    QWidget* menu = test.windows.ShowHome();
    Click(menu, "helpButton");
    QVERIFY(test.launcher.opened.empty());
    ExpectOneError(test, QStringLiteral("找不到帮助文件 help.html！"));
    QVERIFY(menu->isVisible());
  }

  void helpTheDesktopCannotOpenIsReported() {
    const QString directory = Folder(QStringLiteral("unopenable help"));
    WriteFile(directory + QStringLiteral("/help.html"), "<html></html>");
    TestDesktop test;
    test.launcher.succeeds = false;
    qingyan::OpenHelp(test.desktop, nullptr, {directory});
    QCOMPARE(test.launcher.opened.size(), 1u);
    ExpectOneError(test, QStringLiteral("无法打开帮助文件 help.html！"));
  }

  // The first folder that holds the page wins; a folder named help.html is no page.
  void helpComesFromTheFirstFolderThatHoldsIt_data() {
    QTest::addColumn<QStringList>("pages");  // for each folder: "page", "folder" or "none"
    QTest::addColumn<int>("opened");         // the folder whose page opens; -1: none does
    QTest::newRow("current folder first") << QStringList{"page", "page", "page"} << 0;
    QTest::newRow("installed data next") << QStringList{"none", "page", "page"} << 1;
    QTest::newRow("sources last") << QStringList{"none", "none", "page"} << 2;
    QTest::newRow("a folder is no page") << QStringList{"folder", "page", "none"} << 1;
    QTest::newRow("nowhere") << QStringList{"none", "folder", "none"} << -1;
  }
  void helpComesFromTheFirstFolderThatHoldsIt() {
    QFETCH(QStringList, pages);
    QFETCH(int, opened);
    QStringList folders;
    for (int i = 0; i < pages.size(); ++i) {
      folders << Folder(QStringLiteral("lookup/%1/%2").arg(QTest::currentDataTag()).arg(i));
      if (pages[i] == QLatin1String("page")) {
        WriteFile(folders.last() + QStringLiteral("/help.html"), "<html></html>");
      } else if (pages[i] == QLatin1String("folder")) {
        QVERIFY(QDir(folders.last()).mkdir(QStringLiteral("help.html")));
      }
    }
    TestDesktop test;
    qingyan::OpenHelp(test.desktop, nullptr, folders);
    if (opened < 0) {
      QVERIFY(test.launcher.opened.empty());
      ExpectOneError(test, QStringLiteral("找不到帮助文件 help.html！"));
      return;
    }
    const QUrl page = QUrl::fromLocalFile(folders[opened] + QStringLiteral("/help.html"));
    QCOMPARE(test.launcher.opened, std::vector<QUrl>{page});
    QVERIFY(test.messages.asked.empty());
  }

#ifdef Q_OS_WIN
  // Installed, the program looks in the current folder and in its own, where the installer
  // puts the page.
  void helpFoldersOfAnInstalledProgram() {
    const QString program = Folder(QStringLiteral("青砚星盒"));
    const QStringList folders = qingyan::HelpFolders(program);
    QCOMPARE(folders, (QStringList{QDir::currentPath(), program}));
  }
#else
  // Installed, the program looks in the current folder and in ../share/qingyan-xinghe.
  void helpFoldersOfAnInstalledProgram() {
    const QString prefix = Folder(QStringLiteral("prefix"));
    const QStringList folders = qingyan::HelpFolders(Folder(QStringLiteral("prefix/bin")));
    QCOMPARE(folders, (QStringList{QDir::currentPath(), prefix + "/share/qingyan-xinghe"}));
  }
#endif

  // In its build tree the program also finds the page of the sources.
  void helpFoldersOfTheProgramInItsBuildTree() {
    const QStringList folders = qingyan::HelpFolders(QStringLiteral(BUILD_DIR));
    QCOMPARE(folders.size(), 3);
    QCOMPARE(folders.first(), QDir::currentPath());
    QCOMPARE(QFileInfo(folders.last()).canonicalFilePath(),
             QFileInfo(QStringLiteral(SOURCE_DATA_DIR)).canonicalFilePath());
    QVERIFY(QFile::exists(folders.last() + QStringLiteral("/help.html")));
  }

  // The page's table of the windows has one row for every calculator, anchored by its id.
  void helpHasARowForEveryCalculator() {
    const QString page =
        QString::fromUtf8(ReadFile(QStringLiteral(SOURCE_DATA_DIR) + QStringLiteral("/help.html")));
    QVERIFY(page.contains(QStringLiteral("<h2>各个计算窗口</h2>")));
    QStringList withoutOneRow;
    for (const qingyan::CalculatorKind& kind : qingyan::Calculators()) {
      const QString id =
          QString::fromLatin1(kind.id.data(), static_cast<qsizetype>(kind.id.size()));
      if (page.count(QStringLiteral("<tr id=\"%1\">").arg(id)) != 1) withoutOneRow << id;
    }
    QCOMPARE(withoutOneRow, QStringList());
  }

  void updaterIsStartedByItsPathInTheProgramDirectory_data() {
    AddAwkwardFolders();
  }
  void updaterIsStartedByItsPathInTheProgramDirectory() {
    QFETCH(QString, folder);
    const QString directory = Folder(QStringLiteral("program/") + folder);
    WriteMarkerProgram(directory + QLatin1Char('/') + kUpdater, QStringLiteral("ran"));
    TestDesktop test;
    qingyan::StartUpdater(test.desktop, nullptr, directory);
    QCOMPARE(test.launcher.started,
             (std::vector<QString>{directory + QLatin1Char('/') + kUpdater}));
    QVERIFY(test.launcher.opened.empty());
    QVERIFY(test.messages.asked.empty());
  }

#ifdef Q_OS_WIN
  // Without update.exe beside the program (a folder of that name is none), the button says
  // where to download the new version: the program's site, or the one the settings name.
  void withoutAnUpdaterTheSiteIsNamed_data() {
    QTest::addColumn<QString>("update");   // what lies at folder/update.exe
    QTest::addColumn<QString>("setting");  // program/site; null: not set
    QTest::addColumn<QString>("site");
    QTest::newRow("nothing, built in")
        << "nothing" << QString() << "https://qingyan-xinghe.example";
    QTest::newRow("a folder, built in")
        << "folder" << QString() << "https://qingyan-xinghe.example";
    QTest::newRow("school's mirror") << "nothing"
                                     << "https://mirror.school.example/qingyan/"
                                     << "https://mirror.school.example/qingyan";
  }
  void withoutAnUpdaterTheSiteIsNamed() {
    QFETCH(QString, update);
    QFETCH(QString, setting);
    QFETCH(QString, site);
    const QString directory = Folder(QStringLiteral("no updater/") + QTest::currentDataTag());
    if (update == QLatin1String("folder")) QVERIFY(QDir(directory).mkpath(kUpdater));
    TestDesktop test;
    {
      QSettings settings = qingyan::ui::ProgramSettings();
      if (setting.isNull()) {
        settings.remove(QStringLiteral("program/site"));
      } else {
        settings.setValue(QStringLiteral("program/site"), setting);
      }
    }
    qingyan::StartUpdater(test.desktop, nullptr, directory);
    QVERIFY(test.launcher.started.empty());
    QVERIFY(test.launcher.opened.empty());
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(
        test.messages.asked[0].prompt,
        QStringLiteral("没有找到更新程序 update.exe。\n请到 %1 下载新版本的青砚星盒。").arg(site));
    QCOMPARE(test.messages.asked[0].title, QStringLiteral("更新程序"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOk);
  }
#else
  // Without an updater beside the program (a folder of that name is none), the button opens
  // the program's page in the software centre; where there is none, it names the package
  // manager.
  void withoutAnUpdaterTheSoftwareCentreOpens_data() {
    QTest::addColumn<QString>("update");  // what lies at folder/update
    QTest::addColumn<bool>("centreOpens");
    QTest::newRow("nothing, centre opens") << "nothing" << true;
    QTest::newRow("a folder, centre opens") << "folder" << true;
    QTest::newRow("nothing, no centre") << "nothing" << false;
  }
  void withoutAnUpdaterTheSoftwareCentreOpens() {
    QFETCH(QString, update);
    QFETCH(bool, centreOpens);
    const QString directory = Folder(QStringLiteral("no updater/") + QTest::currentDataTag());
    if (update == QLatin1String("folder")) {
      QVERIFY(QDir(directory).mkpath(kUpdater));
    }
    TestDesktop test;
    test.launcher.succeeds = centreOpens;
    qingyan::StartUpdater(test.desktop, nullptr, directory);
    QVERIFY(test.launcher.started.empty());
    QCOMPARE(test.launcher.opened, std::vector<QUrl>{QUrl("appstream://cn.qingyan.xinghe")});
    if (centreOpens) {
      QVERIFY(test.messages.asked.empty());
      return;
    }
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请用系统的软件包管理器更新本程序。"));
    QCOMPARE(test.messages.asked[0].buttons, qingyan::ui::MessageButtons::kOk);
  }
#endif

  void updaterThatCannotStartIsReported() {
    const QString directory = Folder(QStringLiteral("failing updater"));
    WriteFile(directory + QLatin1Char('/') + kUpdater, "");
    TestDesktop test;
    test.launcher.succeeds = false;
    qingyan::StartUpdater(test.desktop, nullptr, directory);
    QCOMPARE(test.launcher.started.size(), 1u);
    QVERIFY(test.launcher.opened.empty());
    ExpectOneError(test, QStringLiteral("无法启动更新程序！"));
  }

  // The menu's button looks beside the running program, not in the current directory.
  void menuStartsTheUpdaterBesideTheProgram() {
    const QString updater = QCoreApplication::applicationDirPath() + QLatin1Char('/') + kUpdater;
    QVERIFY2(!QFile::exists(updater), "left over from an earlier run");
    const QString current = Folder(QStringLiteral("current with updater"));
    WriteFile(current + QLatin1Char('/') + kUpdater, "");
    QVERIFY(QDir::setCurrent(current));

    TestDesktop test;
    QWidget* menu = test.windows.ShowHome();
    Click(menu, "updateButton");
    QVERIFY(test.launcher.started.empty());
#ifdef Q_OS_WIN
    QCOMPARE(test.messages.asked.size(), 1u);
    test.messages.asked.clear();
    const size_t opened = 0;
#else
    QCOMPARE(test.launcher.opened, std::vector<QUrl>{QUrl("appstream://cn.qingyan.xinghe")});
    const size_t opened = 1;
#endif

    WriteFile(updater, "", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Click(menu, "updateButton");
    QFile::remove(updater);
    QCOMPARE(test.launcher.started, (std::vector<QString>{updater}));
    QCOMPARE(test.launcher.opened.size(), opened);
    QVERIFY(test.messages.asked.empty());
    QVERIFY(menu->isVisible());
  }

  // The program's site is read as the answer-key site is: https:// only, no password.
  void programSiteComesFromTheSettings_data() {
    QTest::addColumn<QString>("setting");  // program/site; null: not set
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("warning");  // what the warning says; empty: none
    const QString builtIn = QStringLiteral("https://qingyan-xinghe.example");
    QTest::newRow("not set") << QString() << builtIn << QString();
    QTest::newRow("mirror") << "https://mirror.school.example/qingyan/"
                            << "https://mirror.school.example/qingyan" << QString();
    QTest::newRow("http") << "http://mirror.school.example" << builtIn
                          << "program site \"http://mirror.school.example\" ignored: only https://";
    QTest::newRow("password") << "https://student:secret@mirror.school.example" << builtIn
                              << "program site \"https://mirror.school.example\" ignored: an "
                                 "address with a user name or password";
  }
  void programSiteComesFromTheSettings() {
    QFETCH(QString, setting);
    QFETCH(QString, site);
    QFETCH(QString, warning);
    qingyan::testing::UseTemporarySettings();
    {
      QSettings settings = qingyan::ui::ProgramSettings();
      if (setting.isNull()) {
        settings.remove(QStringLiteral("program/site"));
      } else {
        settings.setValue(QStringLiteral("program/site"), setting);
      }
    }
    QTest::failOnWarning(QRegularExpression(QStringLiteral("secret")));
    if (!warning.isEmpty()) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    }
    QCOMPARE(qingyan::ProgramSite(), site);
  }

#ifndef Q_OS_WIN
  // The real launcher hands the path to the system whole: the program in the awkward folder
  // runs, with no arguments, and the programs that a shell would find by splitting the path
  // at its first blank do not.
  void realLauncherStartsTheProgramAtThatExactPath() {
    const QString base = Folder(QStringLiteral("real"));
    WriteMarkerProgram(base + QStringLiteral("/quote's"), QStringLiteral("wrong program ran"));
    WriteMarkerProgram(base + QStringLiteral("/with"), QStringLiteral("wrong program ran"));
    qingyan::ui::DesktopLauncher launcher;
    for (const char* name : kAwkwardFolders) {
      const QString directory = Folder(QStringLiteral("real/") + QString::fromUtf8(name));
      WriteMarkerProgram(directory + QStringLiteral("/update"), QStringLiteral("ran"));
      QVERIFY(launcher.StartProgram(directory + QStringLiteral("/update")));
      QTRY_COMPARE(ReadFile(directory + QStringLiteral("/ran")), QByteArray("0"));
    }
    QVERIFY(!QFile::exists(base + QStringLiteral("/wrong program ran")));
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    QVERIFY(!launcher.StartProgram(base + QStringLiteral("/missing/update")));
  }
#endif
};

QTEST_MAIN(LaunchesTest)
#include "launches_test.moc"
