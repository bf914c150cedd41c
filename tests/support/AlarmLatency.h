#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>

namespace testing_support {

// Records the test rig's null sink (parec on null.monitor) and tells when a sound reached it, on
// the steady clock. The time of each sample comes from its place in the stream: the stream's start
// is the earliest that any block of it could have begun, given when the block arrived; the sink
// plays on the same monotonic clock, so the mapping does not drift.
class SinkOnsetRecorder {
public:
  SinkOnsetRecorder();
  ~SinkOnsetRecorder();
  // Whether the recorder runs and delivers samples.
  bool ready() const { return ready_; }
  // Steady-clock seconds of the first sample louder than `level` (a fraction of full scale) that
  // the sink played at or after `from`; -1 when none has arrived within `timeoutMs`. Runs the event
  // loop meanwhile.
  double onsetAfter(double from, double level, int timeoutMs);
  // Seconds on the steady clock.
  static double now();

private:
  void pump();
  QProcess parec_;
  QByteArray pcm_;
  double streamStart_ = 1e300;
  bool ready_ = false;
};

// A countdown of `seconds` on the real clock, timers and sound stack, in an in-process main window
// whose alarm sound is the built-in ringing: answers how late (in seconds; negative when early) the
// ringing reached the sink after it was due, 50 ticks after the count's end. A count whose due time
// found another sound in the sink is run again. NaN when the recorder did not run, no sound came or
// the sink was never quiet; `why` then says which.
double measureAlarmSoundDelay(int seconds, QString *why);

} // namespace testing_support
