#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>

#include "ui/application.h"

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void standardButtonsSpeakChinese() {
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), QStringLiteral("确定"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
  }

  void everyWindowSharesThe32PixelIcon() {
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(32, 32)}));
  }

#ifdef Q_OS_WIN
  // Windows' own Chinese typefaces come first, the system's font after them.
  void windowsChineseTypefacesComeFirst() {
    const QStringList families = QApplication::font().families();
    QCOMPARE(families.mid(0, 2),
             (QStringList{QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")}));
    QCOMPARE(families.size(), 3);
  }
#endif

  // Start-up cost: reading the icon must not load the image-format plugins.
  void theIconLoadsNoImagePlugin() {
#ifndef Q_OS_LINUX
    QSKIP("reads the process's mappings from /proc");
#endif
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
  }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
