#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTranslator>

// The icon is compiled into a static library, whose resources register only when asked to.
static void RegisterResources() {
  Q_INIT_RESOURCE(qingyan);
}

namespace qingyan::ui {
namespace {

// Decodes the icon with Qt's built-in PNG reader alone. QIcon(path) would first load every
// image-format plugin (GIF, ICO, JPEG, with libjpeg) to ask each whether it reads the file,
// about 1.5 ms of start-up (bench/RESULTS.md).
QIcon LoadPngIcon(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return {QPixmap::fromImage(reader.read())};
}

}  // namespace

void ConfigureApplication(QApplication& application) {
  RegisterResources();
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setWindowIcon(LoadPngIcon(QStringLiteral(":/qingyan.png")));
  // Wayland desktops find the installed desktop entry, and with it the name and icon for the
  // task bar, by this name.
  QApplication::setDesktopFileName(QStringLiteral(QINGYAN_APP_ID));

  // One typeface for Chinese and Latin text. Its narrow Latin letters also keep unit labels
  // such as kg/m^3 inside the widths the windows were laid out for.
  QFont font = QApplication::font();
#ifdef Q_OS_WIN
  // Windows' own Chinese typefaces, where installed; the system's font after them.
  font.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun"), font.family()});
#else
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), font.family()});
#endif
  QApplication::setFont(font);
}

}  // namespace qingyan::ui
