// The real connection to a sound server of the test's own, which stops answering in the middle of
// a call: the call gives up after a second, the connection is closed in order, and a later call
// and the end of the connection neither hang nor crash.
#include "platform/SystemVolume.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

namespace {

// A PulseAudio daemon with a null sink on a socket of its own, for the life of the object.
class OwnSoundServer {
public:
  OwnSoundServer() {
    if (!dir_.isValid())
      return;
    socket_ = dir_.filePath("native");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", dir_.path());
    env.insert("HOME", dir_.path());
    // Off the session bus, where the rig's own server holds the daemon's name.
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("DISPLAY");
    daemon_.setProcessEnvironment(env);
    QStringList args = {"--daemonize=no", "-n", "--exit-idle-time=-1", "--disallow-exit", "--disable-shm=yes",
                        "--load=module-null-sink", "--load=module-native-protocol-unix socket=" + socket_};
    if (::geteuid() == 0)
      args << "--system=false";
    daemon_.start("pulseaudio", args);
    if (!daemon_.waitForStarted(5000))
      return;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && !QFileInfo::exists(socket_))
      QThread::msleep(50);
    ready_ = QFileInfo::exists(socket_);
  }
  ~OwnSoundServer() {
    resume();
    daemon_.kill();
    daemon_.waitForFinished(5000);
  }
  bool ready() const { return ready_; }
  QString address() const { return "unix:" + socket_; }
  // Stops the daemon and waits until it is stopped.
  bool pause() {
    const pid_t pid = pid_t(daemon_.processId());
    ::kill(pid, SIGSTOP);
    for (int i = 0; i < 100; ++i) {
      QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
      if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        if (line.mid(line.lastIndexOf(')') + 2, 1) == "T")
          return true;
      }
      QThread::msleep(10);
    }
    return false;
  }
  void resume() { ::kill(pid_t(daemon_.processId()), SIGCONT); }

private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString socket_;
  bool ready_ = false;
};

} // namespace

TEST(SystemVolumeServer, AServerThatStopsAnsweringMidCallIsLeftInOrder) {
  OwnSoundServer server;
  if (!server.ready())
    GTEST_SKIP() << "no PulseAudio daemon could be started";
  const QByteArray saved = qgetenv("PULSE_SERVER");
  qputenv("PULSE_SERVER", server.address().toUtf8());
  {
    std::unique_ptr<platform::SystemVolume> volume = platform::SystemVolume::makeReal();
    volume->setVolume(0.5);
    EXPECT_NEAR(volume->volume(), 0.5, 0.01) << "connected to the test's own server";

    ASSERT_TRUE(server.pause());
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(volume->volume(), 1.0) << "no answer reads as full volume";
    EXPECT_LT(t.elapsed(), 3000);
    server.resume();
    // The next call connects again.
    EXPECT_NEAR(volume->volume(), 0.5, 0.01);
  }
  qputenv("PULSE_SERVER", saved);
  if (saved.isEmpty())
    qunsetenv("PULSE_SERVER");
}
