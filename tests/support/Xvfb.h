#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QImage>
#include <QRect>

namespace testing_support {

// A part of the X screen as it is now, read straight from the display (a few milliseconds, fast
// enough to watch a counter change); a null image when the display cannot be read.
QImage grabScreenArea(const QRect &area);

// Runs a command and returns its standard output (trimmed); empty when it failed.
QString run(const QString &program, const QStringList &args, int timeoutMs = 10000);

// The real tocsinet executable, started on the rig's X display with private XDG folders.
class ProgramUnderTest {
public:
  ProgramUnderTest();
  ~ProgramUnderTest();

  QString configHome() const { return dir_.path() + "/config"; }
  QString dataHome() const { return dir_.path() + "/data"; }
  QProcessEnvironment &environment() { return env_; }

  // Another copy of the executable to start instead of the build's (set before start()).
  void setExecutable(const QString &path) { executable_ = path; }
  bool start(const QStringList &args = {});
  // The X window id of its main window once it is shown, or 0 after the timeout.
  qulonglong waitForWindow(int timeoutMs = 15000);
  QRect windowGeometry(qulonglong window);
  // Asks the program to quit as a session end would (SIGTERM); answers its exit code, or -1 when it
  // did not exit in time (then it is killed).
  int terminate(int timeoutMs = 10000);
  // Waits for the program to end by itself; answers its exit code, or -1 when it did not end in time
  // (it keeps running) or crashed.
  int waitForExit(int timeoutMs = 10000);
  qint64 pid() const;
  QString output() const;
  // Saves a PNG of the whole X screen into the build tree's screenshots folder; answers the path.
  static QString screenshot(const QString &name);

private:
  QTemporaryDir dir_;
  QProcessEnvironment env_;
  QString executable_ = QStringLiteral(TOCSINET_EXECUTABLE);
  class QProcess *process_ = nullptr;
};

} // namespace testing_support
