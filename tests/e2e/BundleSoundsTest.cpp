// The bundle's own sounds, played through the real sound backend into the test rig's PulseAudio
// null sink and recorded back from its monitor.
#include "mainwindow/Catalogue.h"
#include "platform/Folders.h"
#include "platform/Sound.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int kRate = 16000;

void runEventsFor(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Records the sink into a file for the life of the object; levels are read from the file.
class SinkTape {
public:
  explicit SinkTape(const QString &file) : file_(file) {
    parec_.setStandardOutputFile(file_);
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                  QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=10")});
    started_ = parec_.waitForStarted(3000);
    clock_.start();
    // Wait for the recorder's first samples, so that positions in the file follow the clock.
    QDeadlineTimer deadline(3000);
    while (started_ && QFileInfo(file_).size() == 0 && !deadline.hasExpired())
      runEventsFor(10);
    offsetMs_ = clock_.elapsed();
  }
  ~SinkTape() {
    parec_.kill();
    parec_.waitForFinished(2000);
  }
  bool ready() const { return started_ && QFileInfo(file_).size() > 0; }
  // Milliseconds of recording so far.
  qint64 now() const { return clock_.elapsed() - offsetMs_; }
  // The RMS level (0 to 1) recorded between two instants given by now().
  double level(qint64 fromMs, qint64 toMs) const {
    QFile f(file_);
    if (!f.open(QIODevice::ReadOnly))
      return -1;
    const QByteArray pcm = f.readAll();
    const auto *s = reinterpret_cast<const qint16 *>(pcm.constData());
    const qsizetype n = pcm.size() / 2;
    const qsizetype from = qBound<qsizetype>(0, fromMs * kRate / 1000, n);
    const qsizetype to = qBound<qsizetype>(from, toMs * kRate / 1000, n);
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
      sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0;
  }

private:
  QString file_;
  QProcess parec_;
  QElapsedTimer clock_;
  qint64 offsetMs_ = 0;
  bool started_ = false;
};

class BundleSounds : public ::testing::Test {
protected:
  void SetUp() override {
    if (QMediaDevices::audioOutputs().isEmpty())
      GTEST_SKIP() << "no audio output (run the tests through scripts/rig.sh)";
    Catalogue::unloadAll();
  }
  void TearDown() override { Catalogue::unloadAll(); }
  QTemporaryDir dir;
};

} // namespace

TEST_F(BundleSounds, AlarmSoundsAndTheRingingAreHeardInTheSink) {
  SinkTape tape(dir.filePath("sink.raw"));
  ASSERT_TRUE(tape.ready());
  QList<std::pair<QString, std::shared_ptr<platform::Sound>>> sounds;
  const QDir alarms(platform::Folders::bundleSounds());
  const QStringList files = alarms.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
  EXPECT_GE(files.size(), 4);
  for (const QString &file : files)
    sounds.append({file, platform::openSound(alarms.filePath(file))});
  sounds.append({QStringLiteral("Sonnerie"), Catalogue::Sonnerie()});
  for (const auto &[name, sound] : sounds) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_NE(sound, nullptr);
    // Other tests may play into the same sink at the same time: only the presence of sound is
    // measured, never a silence.
    runEventsFor(150);
    const qint64 start = tape.now();
    sound->Play();
    runEventsFor(700);
    const qint64 end = tape.now();
    sound->Stop();
    EXPECT_GT(tape.level(start, end), 0.03);
  }
}

TEST_F(BundleSounds, TickTockKeepsTickingInALoop) {
  SinkTape tape(dir.filePath("sink.raw"));
  ASSERT_TRUE(tape.ready());
  auto ticTac = Catalogue::TicTac();
  ASSERT_NE(ticTac, nullptr);
  runEventsFor(300);
  const qint64 start = tape.now();
  ticTac->PlayLooping();
  runEventsFor(3500);
  ticTac->Stop();
  // One tick or tock a second: every second, past the loop's two-second length too, holds one.
  for (qint64 second = 0; second < 3; ++second) {
    SCOPED_TRACE(second);
    const qint64 from = start + 300 + second * 1000;
    EXPECT_GT(tape.level(from, from + 1000), 0.002);
  }
}
