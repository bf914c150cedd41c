// The X server going away under the real program while one of the user's sounds rings: the program
// ends with status 1, as Qt ends it, and never crashes on its way out.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

using namespace testing_support;

namespace {

// An X server of the test's own, on a display number no other server holds.
class OwnXServer {
public:
  OwnXServer() {
    for (int n = 140; n < 200 && display_.isEmpty(); ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
        continue;
      server_.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(n), "-screen", "0", "800x600x24", "-nolisten",
                                             "tcp"});
      server_.waitForStarted(5000);
      for (int i = 0; i < 50 && server_.state() == QProcess::Running; ++i) {
        if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
          display_ = QStringLiteral(":%1").arg(n);
          break;
        }
        QThread::msleep(100);
      }
    }
    if (display_.isEmpty())
      return;
    // A window manager, as on a desktop: it gives the program's window the focus that keys go to.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    manager_.setProcessEnvironment(env);
    manager_.start(QStringLiteral("openbox"), {"--sm-disable"});
    manager_.waitForStarted(5000);
    for (int i = 0; i < 100; ++i) {
      QProcess check;
      check.setProcessEnvironment(env);
      check.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
      check.waitForFinished(2000);
      if (check.readAllStandardOutput().contains("window id"))
        break;
      QThread::msleep(50);
    }
  }
  ~OwnXServer() { stop(); }
  QString display() const { return display_; }
  void stop() {
    if (server_.state() == QProcess::NotRunning)
      return;
    server_.terminate();
    server_.waitForFinished(5000);
    manager_.waitForFinished(5000);
  }

private:
  QProcess server_;
  QProcess manager_;
  QString display_;
};

} // namespace

TEST(XServerGone, WhileAUsersSoundRingsTheProgramEndsWithoutCrashing) {
  OwnXServer x;
  ASSERT_FALSE(x.display().isEmpty()) << "no X server could be started";
  const QByteArray rigDisplay = qgetenv("DISPLAY");
  qputenv("DISPLAY", x.display().toUtf8()); // for xdotool
  ProgramUnderTest program;
  // Bell, the user's copy of a bundle sound, rings in a loop through the media player.
  prepareReturningUser(program, {"SoundAlarmID = 3", "OptionsLoop.Checked = True"});
  program.environment().insert("DISPLAY", x.display());
  ASSERT_TRUE(program.start());
  const qulonglong window = waitForMainWindow(program);
  EXPECT_NE(window, 0u) << program.output().toStdString();
  typeKeys(window, {"1", "Return"});
  QThread::msleep(3000);
  x.stop();
  qputenv("DISPLAY", rigDisplay);
  EXPECT_TRUE(waitForEnd(program.pid(), 10000));
  EXPECT_EQ(program.terminate(), 1) << program.output().toStdString();
}
