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

  // Start-up cost: reading the icon must not load the image-format plugins.
  void theIconLoadsNoImagePlugin() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
  }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
