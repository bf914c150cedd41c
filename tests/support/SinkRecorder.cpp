/*
 * Runs parec as a child process and gathers its raw 16-bit mono samples in pcm_. Bytes enter only
 * through pump(), which the constructor, heard() and peakOver() call until their deadline. start()
 * empties the buffer and must reset scanned_, the count of samples heard() has passed, along with
 * it.
 */
#include "support/SinkRecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testing_support {

SinkRecorder::SinkRecorder(const QString &source) {
  parec_.start(QStringLiteral("parec"),
               {QStringLiteral("-d"), source, QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                QStringLiteral("--channels=1"), QStringLiteral("--rate=16000"), QStringLiteral("--latency-msec=20")});
  if (!parec_.waitForStarted(3000))
    return;
  // A monitor delivers (silent) samples as soon as it runs.
  QDeadlineTimer deadline(5000);
  while (!deadline.hasExpired() && !pump())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ready_ = !pcm_.isEmpty();
}

SinkRecorder::~SinkRecorder() {
  parec_.kill();
  parec_.waitForFinished(2000);
}

void SinkRecorder::start() {
  // Fetches what already waits in the pipe, so that it is discarded too.
  pump();
  pcm_.clear();
  scanned_ = 0;
}

bool SinkRecorder::heard(double level, int timeoutMs) {
  // A level of 0.5 becomes 16384.
  const int threshold = int(level * 32768);
  QDeadlineTimer deadline(timeoutMs);
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    pump();
    // Fetched anew each round, since appending can move the buffer.
    const auto *samples = reinterpret_cast<const qint16 *>(pcm_.constData());
    const qsizetype n = pcm_.size() / 2;
    for (; scanned_ < n; ++scanned_) {
      // Returning here leaves scanned_ on the loud sample, so a second call at the same level
      // finds it again.
      if (qAbs(int(samples[scanned_])) > threshold)
        return true;
    }
  } while (!deadline.hasExpired());
  return false;
}

double SinkRecorder::peakOver(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    pump();
  }
  double peak = 0;
  const auto *samples = reinterpret_cast<const qint16 *>(pcm_.constData());
  for (qsizetype i = 0; i < pcm_.size() / 2; ++i)
    peak = qMax(peak, qAbs(double(samples[i])) / 32768.0);
  return peak;
}

// Tells whether anything is buffered, not whether this call read something.
bool SinkRecorder::pump() {
  parec_.waitForReadyRead(10);
  pcm_ += parec_.readAllStandardOutput();
  return !pcm_.isEmpty();
}

} // namespace testing_support
