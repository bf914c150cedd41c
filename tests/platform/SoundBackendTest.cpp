// The real sound backend, playing into the test rig's PulseAudio null sink.
#include "platform/Sound.h"
#include "platform/System.h"
#include "support/Eventually.h"
#include "support/SinkRecorder.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QAudioDevice>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>

using testing_support::eventually;
using testing_support::SinkRecorder;

namespace {

// A tone as a WAV file: 16-bit integer samples (format tag 1) or 32-bit floats (tag 3).
QString writeTone(const QString &path, double seconds, bool floatSamples) {
  const int rate = 44100;
  const int n = int(seconds * rate);
  const int bytesPerSample = floatSamples ? 4 : 2;
  QByteArray data;
  for (int i = 0; i < n; ++i) {
    const double v = 0.5 * qSin(2 * M_PI * 440 * i / rate);
    if (floatSamples) {
      float f = float(v);
      data.append(reinterpret_cast<const char *>(&f), 4);
    } else {
      qint16 s = qToLittleEndian(qint16(v * 32767));
      data.append(reinterpret_cast<const char *>(&s), 2);
    }
  }
  QByteArray h;
  auto u32 = [&h](quint32 v) {
    v = qToLittleEndian(v);
    h.append(reinterpret_cast<const char *>(&v), 4);
  };
  auto u16 = [&h](quint16 v) {
    v = qToLittleEndian(v);
    h.append(reinterpret_cast<const char *>(&v), 2);
  };
  h.append("RIFF");
  u32(36 + quint32(data.size()));
  h.append("WAVEfmt ");
  u32(16);
  u16(floatSamples ? 3 : 1);
  u16(1);
  u32(rate);
  u32(rate * bytesPerSample);
  u16(bytesPerSample);
  u16(bytesPerSample * 8);
  h.append("data");
  u32(quint32(data.size()));
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    return {};
  f.write(h + data);
  return path;
}

class SoundBackend : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (QMediaDevices::audioOutputs().isEmpty())
      GTEST_SKIP() << "no audio output (run the tests through scripts/rig.sh)";
  }
  QTemporaryDir dir;
};

} // namespace

TEST_F(SoundBackend, FilesThatAreNoSoundDoNotOpen) {
  QFile text(dir.filePath("notes.wav"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a sound at all");
  text.close();
  EXPECT_EQ(platform::openSound(text.fileName()), nullptr);
  EXPECT_EQ(platform::openSound(dir.filePath("missing.wav")), nullptr);
  EXPECT_EQ(platform::openSound(dir.path()), nullptr);
}

TEST_F(SoundBackend, LoopsUntilStoppedAndIsHeardInTheSink) {
  SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  for (bool floatSamples : {false, true}) {
    SCOPED_TRACE(floatSamples ? "float samples" : "integer samples");
    auto sound = platform::openSound(writeTone(dir.filePath(floatSamples ? "f.wav" : "i.wav"), 0.3, floatSamples));
    ASSERT_NE(sound, nullptr);
    sound->setVolume(80);
    EXPECT_EQ(sound->Volume(), 80);
    sound->PlayLooping();
    EXPECT_TRUE(eventually([&] { return sound->IsPlaying(); }));
    // Past the tone's length, where a sound played once would be over, it is still heard.
    sink.peakOver(700);
    sink.start();
    EXPECT_GT(sink.peakOver(700), 0.05);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
  }
}

TEST_F(SoundBackend, PlayedOnceEndsByItself) {
  // Integer samples go to the low-latency player, float samples to the media player.
  for (bool floatSamples : {false, true}) {
    SCOPED_TRACE(floatSamples ? "float samples" : "integer samples");
    auto sound = platform::openSound(writeTone(dir.filePath(floatSamples ? "f.wav" : "i.wav"), 0.25, floatSamples));
    ASSERT_NE(sound, nullptr);
    sound->Play();
    EXPECT_TRUE(eventually([&] { return sound->IsPlaying(); }));
    EXPECT_TRUE(eventually([&] { return !sound->IsPlaying(); }));
  }
}

TEST_F(SoundBackend, VolumeIsKeptWithinZeroToHundred) {
  auto sound = platform::openSound(writeTone(dir.filePath("v.wav"), 0.1, true));
  ASSERT_NE(sound, nullptr);
  sound->setVolume(150);
  EXPECT_EQ(sound->Volume(), 100);
  sound->setVolume(-3);
  EXPECT_EQ(sound->Volume(), 0);
}

TEST_F(SoundBackend, TheSystemBeepIsHeardEvenWithoutAnXBell) {
  SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  sink.start();
  platform::Beep();
  EXPECT_GT(sink.peakOver(600), 0.05);
}
