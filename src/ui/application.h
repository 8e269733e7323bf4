#pragma once

class QApplication;

namespace qingyan::ui {

// What must be set before the QApplication exists: Qt WebEngine, loaded later with the
// answer-key window, shares OpenGL contexts with the rest of the program.
void PrepareApplication();

// Dresses the application the same for the program and its tests: Qt's own Chinese
// translation (so standard buttons and context menus read 确定, 取消, 复制...) and the
// window icon shared by every window.
void ConfigureApplication(QApplication& application);

}  // namespace qingyan::ui
