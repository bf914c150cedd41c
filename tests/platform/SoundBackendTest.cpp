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
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtMath>
#include <sys/stat.h>

using testing_support::eventually;
using testing_support::SinkRecorder;

namespace {

// A mono 44.1 kHz WAV of the given format tag and sample size whose header announces dataSize bytes
// of samples, followed by data (which may hold fewer or more).
QByteArray waveWith(quint16 tag, quint16 bytesPerSample, quint32 dataSize, const QByteArray &data) {
  // The announced size is written as given and never checked against the data, which is what lets
  // the tests build broken files.
  const quint32 rate = 44100;
  QByteArray h("RIFF");
  // WAV numbers are little-endian, so each is converted before its raw bytes are appended,
  // whatever the byte order of the machine.
  auto u32 = [&h](quint32 v) {
    v = qToLittleEndian(v);
    h.append(reinterpret_cast<const char *>(&v), 4);
  };
  auto u16 = [&h](quint16 v) {
    v = qToLittleEndian(v);
    h.append(reinterpret_cast<const char *>(&v), 2);
  };
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk, 8 of data chunk
  // header, then the samples.
  u32(36 + dataSize);
  h.append("WAVEfmt ");
  // The length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2 bytes.
  u32(16);
  u16(tag);
  u16(1);
  u32(rate);
  // Bytes per second, 88200 for 16-bit samples and 176400 for floats. With one channel, a frame is
  // as long as a sample, so the next field is the sample size itself.
  u32(rate * bytesPerSample);
  u16(bytesPerSample);
  u16(quint16(bytesPerSample * 8));
  h.append("data");
  u32(dataSize);
  return h + data;
}

// A tone as a WAV file: 16-bit integer samples (format tag 1) or 32-bit floats (tag 3).
QString writeTone(const QString &path, double seconds, bool floatSamples) {
  const int rate = 44100;
  // A quarter of a second gives 11025 samples, which is 22050 bytes as integers or 44100 as
  // floats.
  const int n = int(seconds * rate);
  const int bytesPerSample = floatSamples ? 4 : 2;
  QByteArray data;
  for (int i = 0; i < n; ++i) {
    // A 440 Hz sine at half of full scale. Scaled by 32767 it stays within about 16383, so the
    // 16-bit conversion cannot overflow.
    const double v = 0.5 * qSin(2 * M_PI * 440 * i / rate);
    if (floatSamples) {
      float f = float(v);
      data.append(reinterpret_cast<const char *>(&f), 4);
    } else {
      qint16 s = qToLittleEndian(qint16(v * 32767));
      data.append(reinterpret_cast<const char *>(&s), 2);
    }
  }
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly))
    return {};
  f.write(waveWith(floatSamples ? 3 : 1, bytesPerSample, quint32(data.size()), data));
  return path;
}

class SoundBackend : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (QMediaDevices::audioOutputs().isEmpty())
      GTEST_SKIP() << "no audio output (run the tests through scripts/rig.sh)";
  }
  // The fixture is built anew for each test, so file names may repeat between tests without one
  // seeing another's files.
  QTemporaryDir dir;
};

} // namespace

TEST_F(SoundBackend, FilesThatAreNoSoundDoNotOpen) {
  QFile text(dir.filePath("notes.wav"));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a sound at all");
  text.close();
  // The name ending in .wav is not enough: the content decides. A missing path and a folder give
  // the same null result.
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
    // The measurement that counts begins only now, after a wait of more than twice the tone's 0.3
    // seconds, so only a repeated tone can pass it.
    sink.start();
    EXPECT_GT(sink.peakOver(700), 0.05);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    // Checked without polling, unlike the start: the sound must count as stopped by the time Stop
    // returns.
    EXPECT_FALSE(sound->IsPlaying());
  }
}

TEST_F(SoundBackend, PlayedOnceEndsByItself) {
  for (bool floatSamples : {false, true}) {
    SCOPED_TRACE(floatSamples ? "float samples" : "integer samples");
    auto sound = platform::openSound(writeTone(dir.filePath(floatSamples ? "f.wav" : "i.wav"), 0.25, floatSamples));
    ASSERT_NE(sound, nullptr);
    sound->Play();
    // The start has to be seen first. Otherwise the next check would pass at once for a sound that
    // had not yet begun.
    EXPECT_TRUE(eventually([&] { return sound->IsPlaying(); }));
    EXPECT_TRUE(eventually([&] { return !sound->IsPlaying(); }));
  }
}

TEST_F(SoundBackend, ABrokenWaveOfTheUsersRingsTheBuiltInRingingAndLetsTheProgramEnd) {
  SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  // Each header is well formed but disagrees with useful content: no samples at all, one and a
  // half 16-bit samples, and nearly 2 GiB announced with only 8 zero bytes present.
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"header only", waveWith(1, 2, 0, {})},
      {"a 3-byte data chunk", waveWith(1, 2, 3, "abc")},
      {"a data size of 0x7fffffff", waveWith(1, 2, 0x7fffffff, QByteArray(8, '\0'))},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    QFile f(dir.filePath("broken.wav"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    auto sound = platform::openSound(f.fileName());
    // Unlike the text file above, these do open. The fault shows only in playing, where the
    // built-in ringing takes over.
    ASSERT_NE(sound, nullptr);
    sound->setVolume(90);
    sound->PlayLooping();
    sink.start();
    // The first file is empty and the last holds only zeros, so a peak here cannot come from their
    // own samples.
    EXPECT_GT(sink.peakOver(1500), 0.05);
    EXPECT_TRUE(sound->IsPlaying());
    sound->Stop();
    EXPECT_FALSE(sound->IsPlaying());
    // The sound object goes at once: nothing of it waits on a decoding thread.
    QElapsedTimer t;
    t.start();
    // Destruction is timed right after Stop, so a destructor that waited for a stuck decoder would
    // exceed the limit.
    sound.reset();
    EXPECT_LT(t.elapsed(), 2000);
  }
}

TEST_F(SoundBackend, OddFilesInPlaceOfASoundNeitherOpenNorBlock) {
  const QString fifo = dir.filePath("fifo.wav");
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here. The link
  // to /dev/zero is the opposite trap: it opens, but reading to its end would never finish. One
  // timer covers both.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString zero = dir.filePath("zero.wav");
  ASSERT_TRUE(QFile::link("/dev/zero", zero));
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(platform::openSound(fifo), nullptr);
  EXPECT_EQ(platform::openSound(zero), nullptr);
  EXPECT_LT(t.elapsed(), 2000);
}

TEST_F(SoundBackend, VolumeIsKeptWithinZeroToHundred) {
  auto sound = platform::openSound(writeTone(dir.filePath("v.wav"), 0.1, true));
  ASSERT_NE(sound, nullptr);
  // Values out of range are clamped, not refused: 150 reads back as 100 and -3 as 0.
  sound->setVolume(150);
  EXPECT_EQ(sound->Volume(), 100);
  sound->setVolume(-3);
  EXPECT_EQ(sound->Volume(), 0);
}

TEST_F(SoundBackend, TheSystemBeepIsHeardEvenWithoutAnXBell) {
  SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  // Recording starts before the beep, so that a short one is not over before anyone listens.
  sink.start();
  platform::Beep();
  EXPECT_GT(sink.peakOver(600), 0.05);
}
