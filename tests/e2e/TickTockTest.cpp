// The tick-tock of the real program as the sink plays it: a countdown started from a script with
// the tick-tock on plays the tick and the tock of the bundle's loop in turn, one a second, each as
// loud as in the file, and stopping the count silences it.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtEndian>

using testing_support::ProgramUnderTest;

namespace {

constexpr int kRate = 44100; // the file's own rate: its clicks are recorded as they are

// The rig's null sink recorded through parec at its default latency (a small latency makes the
// monitor miss the start of sounds the server rewinds the sink for).
class Recording {
public:
  Recording() {
    parec_.start("parec", {"-d", "null.monitor", "--raw", "--format=s16le", "--channels=1",
                           QStringLiteral("--rate=%1").arg(kRate)});
    ready_ = parec_.waitForStarted(3000) && parec_.waitForReadyRead(5000);
  }
  ~Recording() {
    parec_.kill();
    parec_.waitForFinished(2000);
  }
  bool ready() const { return ready_; }
  // Forgets what came so far.
  void restart() { parec_.readAll(); }
  // What comes during the next milliseconds.
  QByteArray over(int ms) {
    QElapsedTimer clock;
    clock.start();
    QByteArray pcm;
    while (clock.elapsed() < ms) {
      parec_.waitForReadyRead(50);
      pcm += parec_.readAll();
    }
    return pcm;
  }

private:
  QProcess parec_;
  bool ready_ = false;
};

bool gdbusCall(const QString &method, const QStringList &args = {}) {
  QProcess p;
  p.start("gdbus", QStringList{"call", "--session", "--dest", "org.tocsinet.Tocsinet", "--object-path",
                               "/org/tocsinet/Tocsinet", "--method", "org.tocsinet.Tocsinet.Control1." + method} +
                       args);
  return p.waitForFinished(10000) && p.exitCode() == 0;
}

struct Click {
  double ms = 0; // from the start of the recording
  double peak = 0; // a fraction of full scale
};

// The clicks of a recording: sounds louder than `level` after at least 300 ms of quiet.
QList<Click> clicksOf(const QByteArray &pcm, double level) {
  const int rate = kRate;
  const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
  const qsizetype n = pcm.size() / 2;
  QList<Click> clicks;
  qsizetype lastLoud = -rate;
  for (qsizetype i = 0; i < n; ++i) {
    const double v = qAbs(double(qFromLittleEndian(samples[i]))) / 32768.0;
    if (v < level)
      continue;
    if (i - lastLoud > rate * 3 / 10) {
      Click c;
      c.ms = double(i) * 1000.0 / rate;
      for (qsizetype j = i; j < qMin(n, i + rate / 16); ++j)
        c.peak = qMax(c.peak, qAbs(double(qFromLittleEndian(samples[j]))) / 32768.0);
      clicks.append(c);
    }
    lastLoud = i;
  }
  return clicks;
}

// The peaks of the bundle's tick-tock file: its first and its second click.
std::pair<double, double> filePeaks() {
  QFile file(qEnvironmentVariable("TOCSINET_DATA_DIR") + "/Resources/TicTac.wav");
  if (!file.open(QIODevice::ReadOnly))
    return {0, 0};
  const QByteArray data = file.readAll().mid(44);
  const auto *samples = reinterpret_cast<const qint16 *>(data.constData());
  const qsizetype half = data.size() / 4;
  double first = 0, second = 0;
  for (qsizetype i = 0; i < half; ++i) {
    first = qMax(first, qAbs(double(qFromLittleEndian(samples[i]))) / 32768.0);
    second = qMax(second, qAbs(double(qFromLittleEndian(samples[half + i]))) / 32768.0);
  }
  return {first, second};
}

} // namespace

TEST(TickTock, PlaysTickAndTockInTurnOnceASecondAsLoudAsTheFileAndStopsWithTheCount) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  Recording recorder;
  ASSERT_TRUE(recorder.ready());
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program, {"OptionsTickTock = True", "VolumeTicTac = 100"});
  ASSERT_TRUE(program.start());
  ASSERT_NE(testing_support::waitForMainWindow(program), 0u) << program.output().toStdString();
  for (int i = 0; i < 50 && !gdbusCall("GetCounter"); ++i)
    QThread::msleep(100);
  QThread::msleep(500);

  recorder.restart();
  ASSERT_TRUE(gdbusCall("StartCountdown", {"1000"}));
  const QList<Click> clicks = clicksOf(recorder.over(4600), 0.05);
  QString seen;
  for (const Click &c : clicks)
    seen += QString(" %1 ms (%2)").arg(c.ms, 0, 'f', 0).arg(c.peak, 0, 'f', 3);
  ASSERT_GE(clicks.size(), 4) << seen.toStdString();
  EXPECT_LT(clicks[0].ms, 1000) << "the first tick comes with the start";
  const auto [tick, tock] = filePeaks();
  for (int i = 0; i < clicks.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_NEAR(clicks[i].ms - clicks[i - 1].ms, 1000, 25) << seen.toStdString();
    }
    // Tick and tock in turn, each as loud as in the file.
    EXPECT_NEAR(clicks[i].peak, i % 2 == 0 ? tick : tock, 0.02 * tick) << seen.toStdString();
  }

  ASSERT_TRUE(gdbusCall("Stop", {""}));
  QThread::msleep(100);
  recorder.restart();
  EXPECT_TRUE(clicksOf(recorder.over(1500), 0.05).isEmpty()) << "the stop silences the tick-tock";
  EXPECT_EQ(program.terminate(), 0);
}
