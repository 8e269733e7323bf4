#include "ui/application.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace qingyan::ui {

void ConfigureApplication(QApplication& application) {
  auto* translator = new QTranslator(&application);
  if (translator->load(QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/qingyan.png")));

  // One typeface for Chinese and Latin text. Its narrow Latin letters also keep unit labels
  // such as kg/m^3 inside the widths the windows were laid out for.
  QFont font = QApplication::font();
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), font.family()});
  QApplication::setFont(font);
}

}  // namespace qingyan::ui
