// A spoken time reaches the sound server through the desktop's speech service.
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "support/Eventually.h"
#include "support/SinkRecorder.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <QTextToSpeech>

using testing_support::run;

namespace {

// Sets an environment variable for the life of the object.
class EnvironmentValue {
public:
  EnvironmentValue(const char *name, const QByteArray &value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~EnvironmentValue() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }

private:
  const char *name_;
  QByteArray old_;
  bool had_;
};

} // namespace

// The speech service that the program starts gets a null sink of its own (through its environment:
// a runtime folder of its own, so that it does not join a speech service that other tests started,
// and that sink as its default), so that only what it says is heard there.
TEST(SpeechToTheSoundServer, ASpokenTimeIsHeardFromTheSpeechService) {
  ASSERT_TRUE(QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")));
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QString module =
      run(QStringLiteral("pactl"), {QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                    QStringLiteral("sink_name=tocsinet_speech_test")});
  ASSERT_FALSE(module.isEmpty()) << "no sound server (run the tests through scripts/rig.sh)";
  {
    QTemporaryDir ownRuntime(QString::fromLocal8Bit(runtime) + QStringLiteral("/speech-test-XXXXXX"));
    ASSERT_TRUE(ownRuntime.isValid());
    EnvironmentValue server("PULSE_SERVER", "unix:" + runtime + "/pulse/native");
    EnvironmentValue folder("XDG_RUNTIME_DIR", ownRuntime.path().toLocal8Bit());
    EnvironmentValue sinkName("PULSE_SINK", "tocsinet_speech_test");

    testing_support::SinkRecorder sink(QStringLiteral("tocsinet_speech_test.monitor"));
    ASSERT_TRUE(sink.ready());
    sink.start();
    EXPECT_FALSE(sink.heard(0.02, 300));

    resetGlobals();
    Tocsinet::instance().SpeakTime(QString(), 3725, QStringLiteral("."));
    // The speech service is started on first use, which takes a moment.
    EXPECT_TRUE(sink.heard(0.02, 20000));
    Tocsinet::destroyInstance();
    resetGlobals();
    // The speech service started for this test ends with it: left running, its streams would play
    // on in the sound server's default sink (where they go once this test's sink is unloaded) and
    // change what the later tests of this session record there.
    QDirIterator pidFiles(ownRuntime.path(), {QStringLiteral("*.pid")}, QDir::Files, QDirIterator::Subdirectories);
    while (pidFiles.hasNext()) {
      QFile pidFile(pidFiles.next());
      const pid_t pid = pidFile.open(QIODevice::ReadOnly) ? pid_t(pidFile.readAll().trimmed().toLongLong()) : 0;
      if (pid > 0 && ::kill(pid, SIGTERM) == 0)
        testing_support::eventually([pid] { return ::kill(pid, 0) != 0; }, 5000);
    }
  }
  run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
}
