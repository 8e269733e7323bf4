#include <QFile>
#include <QOpenGLContext>
#include <QTabWidget>
#include <QTest>

#include "test_desktop.h"
#include "ui/web_view.h"

using namespace qingyan::testing;

namespace {

// Whether a library whose file name contains the text is mapped into this process.
bool Mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) qFatal("cannot read /proc/self/maps");
  return maps.readAll().contains(library);
}

}  // namespace

// Qt WebEngine is large and slow to map: the menu and every calculator must work without
// it, and only the answer-key window brings it in.
class StartUpLibrariesTest : public QObject {
  Q_OBJECT

 private slots:
  void menuAndCalculatorsLeaveQtWebEngineUnloaded() {
    QVERIFY(Mapped("libQt6Widgets"));
    QVERIFY(!Mapped("libQt6WebEngine"));
    TestDesktop test;
    QWidget* menu = test.windows.ShowHome();
    for (int page = 0; page < Child<QTabWidget>(menu, "subjectTabs")->count(); ++page) {
      Child<QTabWidget>(menu, "subjectTabs")->setCurrentIndex(page);
      for (QPushButton* button : menu->findChildren<QPushButton*>()) {
        if (button->objectName() != QLatin1String("answerKeyButton") && button->isVisible() &&
            button->isEnabled()) {
          QTest::mouseClick(button, Qt::LeftButton);
        }
      }
    }
    QVERIFY(test.windows.Loaded(QLatin1String("density")) != nullptr);
    QVERIFY(!Mapped("libQt6WebEngine"));
    // nor is an OpenGL context made before the web view needs one
    QCOMPARE(QOpenGLContext::globalShareContext(), nullptr);

    // the check sees the library as soon as the web view's plugin is loaded
    QString error;
    QVERIFY2(qingyan::ui::LoadWebViewPlugin(qingyan::ui::WebViewLibraryPath(), &error) != nullptr,
             qPrintable(error));
    QVERIFY(Mapped("libQt6WebEngineCore"));
    // Qt WebEngine crashes without a shared context, even where OpenGL is missing
    QVERIFY(QOpenGLContext::globalShareContext() != nullptr);
  }
};

QTEST_MAIN(StartUpLibrariesTest)
#include "start_up_libraries_test.moc"
