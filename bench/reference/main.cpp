// The floor that Qt Widgets sets: one window with a Chinese caption and a line edit holding
// Chinese text, and nothing else.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("参照窗口——青砚星盒"));
  window.resize(320, 80);
  QLineEdit edit(QStringLiteral("密度 质量 体积"), &window);
  edit.setGeometry(16, 24, 288, 28);
  window.show();
  return QApplication::exec();
}
