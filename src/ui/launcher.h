#pragma once

#include <QString>
#include <QUrl>

namespace qingyan::ui {

// Hands a page or a program over to the desktop and returns at once; the program never waits
// for what it starts. Behind an interface so that tests record the requests instead.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Opens the URL with the desktop's handler for it (the default browser for web pages, the
  // associated viewer for local files). False when the desktop could not hand it over.
  virtual bool OpenUrl(const QUrl& url) = 0;
  // Starts the program at that path as a detached process with no arguments. The path goes
  // to the system as it is: no shell reads it, so spaces or shell characters in it are plain
  // characters of the file name. False when the program could not be started.
  virtual bool StartProgram(const QString& path) = 0;
};

// The real one: QDesktopServices and QProcess.
class DesktopLauncher final : public Launcher {
 public:
  bool OpenUrl(const QUrl& url) override;
  bool StartProgram(const QString& path) override;
};

}  // namespace qingyan::ui
