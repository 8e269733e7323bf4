#pragma once

class QApplication;

namespace qingyan::ui {

// Dresses the application the same for the program and its tests: Qt's own Chinese
// translation (so standard buttons and context menus read 确定, 取消, 复制...) and the
// window icon shared by every window.
void ConfigureApplication(QApplication& application);

}  // namespace qingyan::ui
