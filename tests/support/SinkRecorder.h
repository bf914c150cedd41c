#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace testing_support {

// Listens to a source of the test rig's PulseAudio server (by default the monitor of its null sink,
// through parec) for the life of the object, to tell whether the program made a sound.
class SinkRecorder {
public:
  explicit SinkRecorder(const QString &source = QStringLiteral("null.monitor"));
  ~SinkRecorder();
  // Whether the recorder runs and delivers samples.
  bool ready() const { return ready_; }
  // Forgets what was recorded so far.
  void start();
  // Whether a sample louder than `level` (a fraction of full scale) arrives within the timeout,
  // counting what came since start(). Runs the event loop meanwhile.
  bool heard(double level, int timeoutMs);
  // The peak level (a fraction of full scale) of what arrives during the next milliseconds, with what
  // came since start(). Runs the event loop meanwhile.
  double peakOver(int ms);

private:
  bool pump();
  QProcess parec_;
  QByteArray pcm_;
  qsizetype scanned_ = 0;
  bool ready_ = false;
};

} // namespace testing_support
