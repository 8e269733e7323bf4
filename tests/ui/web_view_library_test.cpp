#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/web_view.h"

// The web view library's file name and the install tree's folders, as the build installs them.
namespace {

constexpr QLatin1StringView kLibrary(WEB_VIEW_LIBRARY);
constexpr QLatin1StringView kInstalledProgramDir(INSTALL_BINDIR);
constexpr QLatin1StringView kInstalledLibraryDir(INSTALL_LIBRARY_DIR);

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

// The program finds the library beside its executable in the build tree, and through the
// relative path from bin to the library folder in an install tree, wherever that tree lies.
class WebViewLibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void foundBesideTheProgramOrInTheInstallTree_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("expect_installed");
    QTest::newRow("build tree") << true << false << false;
    QTest::newRow("install tree") << false << true << true;
    QTest::newRow("both: the build tree's") << true << true << false;
    // the load then fails and its error names the file beside the program
    QTest::newRow("neither") << false << false << false;
  }
  void foundBesideTheProgramOrInTheInstallTree() {
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(bool, expect_installed);
    QTemporaryDir root(QDir::tempPath() + QStringLiteral("/青砚 星盒-XXXXXX"));
    QVERIFY(root.isValid());
    const QString program_directory = root.filePath(kInstalledProgramDir);
    QVERIFY(QDir().mkpath(program_directory));
    const QString beside_path = program_directory + QLatin1Char('/') + kLibrary;
    const QString installed_path =
        root.filePath(kInstalledLibraryDir) + QLatin1Char('/') + kLibrary;
    if (beside) Touch(beside_path);
    if (installed) Touch(installed_path);

    QCOMPARE(qingyan::ui::FindWebViewLibrary(program_directory),
             expect_installed ? installed_path : beside_path);
  }
};

QTEST_MAIN(WebViewLibraryTest)
#include "web_view_library_test.moc"
