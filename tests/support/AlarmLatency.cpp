#include "support/AlarmLatency.h"

#include "app/Menu.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testing_support {

namespace {
constexpr int kRate = 16000;
}

double SinkOnsetRecorder::now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SinkOnsetRecorder::SinkOnsetRecorder() {
  QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { pump(); });
  parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                                         QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                         QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=5")});
  if (!parec_.waitForStarted(3000))
    return;
  // Half a second of (silent) samples settles the mapping of the stream to the clock.
  QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && pcm_.size() < kRate)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  ready_ = pcm_.size() >= kRate;
}

SinkOnsetRecorder::~SinkOnsetRecorder() {
  parec_.kill();
  parec_.waitForFinished(2000);
}

void SinkOnsetRecorder::pump() {
  const double arrived = now();
  pcm_ += parec_.readAllStandardOutput();
  streamStart_ = std::min(streamStart_, arrived - double(pcm_.size() / 2) / kRate);
}

double SinkOnsetRecorder::onsetAfter(double from, double level, int timeoutMs) {
  const int threshold = int(level * 32768);
  QDeadlineTimer deadline(timeoutMs);
  qsizetype i = std::max<qsizetype>(0, qsizetype((from - streamStart_) * kRate));
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const auto *samples = reinterpret_cast<const qint16 *>(pcm_.constData());
    for (const qsizetype n = pcm_.size() / 2; i < n; ++i)
      if (std::abs(int(samples[i])) > threshold)
        return streamStart_ + double(i) / kRate;
  } while (!deadline.hasExpired());
  return -1;
}

namespace {

// One countdown: the sink's onset at or after 300 ms before the due time, minus the due time; NaN
// when nothing came.
double oneAlarm(SinkOnsetRecorder &sink, int seconds) {
  resetGlobals();
  Catalogue::unloadAll();
  Tocsinet &w = Tocsinet::instance();
  for (const char *item : {"Options_Beeps", "Options_TickTock", "Options_Loop", "Options_Repeat"})
    if (QAction *a = Menu::instance().item(QLatin1String(item)))
      a->setChecked(false);
  Globals.SoundAlarmID = 2;
  Globals.SoundAlarm = Catalogue::Sonnerie();
  Globals.EndDisplayMode = 1;

  // The sound loads while the first seconds count; the alarm is due 50 ticks after the end.
  const double start = SinkOnsetRecorder::now();
  w.mDelai = seconds;
  w.Etat = Tocsinet::CountdownRunning;
  w.mStart(false);
  const double due = start + seconds + 50.0 / 60.0;
  const double heard = sink.onsetAfter(due - 0.3, 0.02, (seconds + 4) * 1000);

  w.mStop(QString());
  Tocsinet::destroyInstance();
  WindowRemainingTimeBar::destroyInstance();
  Catalogue::unloadAll();
  resetGlobals();
  return heard < 0 ? std::numeric_limits<double>::quiet_NaN() : heard - due;
}

} // namespace

double measureAlarmSoundDelay(int seconds, QString *why) {
  SinkOnsetRecorder sink;
  if (!sink.ready()) {
    if (why)
      *why = QStringLiteral("the null sink could not be recorded (is the test rig's sound server running?)");
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Other tests may play into the same sink: a sound already there a tenth of a second before the
  // due time is not ours, and the count is run again.
  for (int attempt = 0; attempt < 5; ++attempt) {
    const double delay = oneAlarm(sink, seconds);
    if (std::isnan(delay)) {
      if (why)
        *why = QStringLiteral("no alarm sound reached the sink");
      return delay;
    }
    if (delay > -0.1)
      return delay;
  }
  if (why)
    *why = QStringLiteral("a sound was always in the sink before the alarm was due");
  return std::numeric_limits<double>::quiet_NaN();
}

} // namespace testing_support
