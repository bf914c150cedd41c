#include "platform/Sound.h"

#include "platform/System.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFile>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtEndian>
#include <QUrl>

namespace platform {

namespace {

SoundFactory *installed = nullptr;

// Says once per run that sounds will be silent, with the reason.
void reportSilence(const QString &reason) {
  static bool said = false;
  if (said)
    return;
  said = true;
  DebugLog(QStringLiteral("Sounds are silent: %1").arg(reason));
}

// Gives the audio output at most the audible range: volume 0 to 100 becomes 0.0 to 1.0.
float outputLevel(int volume) { return float(qBound(0, volume, 100)) / 100.0f; }

// An uncompressed WAV, played with low latency from memory. The bundle's sounds are all of this kind.
class EffectSound : public Sound {
public:
  explicit EffectSound(const QString &path) : path_(path) {
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.setVolume(outputLevel(volume_));
    QObject::connect(&effect_, &QSoundEffect::statusChanged, [this] {
      if (effect_.status() == QSoundEffect::Error)
        reportSilence(QStringLiteral("%1 could not be played").arg(path_));
    });
  }
  void Play() override { start(1); }
  void PlayLooping() override { start(QSoundEffect::Infinite); }
  void Stop() override {
    requested_ = false;
    effect_.stop();
  }
  bool IsPlaying() const override {
    // A play asked for while the file still loads counts as playing: it starts once loaded.
    if (effect_.isPlaying())
      return true;
    return requested_ && (effect_.status() == QSoundEffect::Loading || effect_.status() == QSoundEffect::Null);
  }
  void setVolume(int volume) override {
    volume_ = qBound(0, volume, 100);
    effect_.setVolume(outputLevel(volume_));
  }
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }

private:
  void start(int loops) {
    effect_.stop();
    effect_.setLoopCount(loops);
    requested_ = true;
    effect_.play();
  }

  QString path_;
  QSoundEffect effect_;
  int volume_ = 100;
  bool requested_ = false;
};

// Any other sound file the media backend decodes (MP3, AIFF, compressed WAV...). The media player
// of this Qt version plays a file once whatever its loop count, so looping restarts it at its end.
class MediaSound : public Sound {
public:
  explicit MediaSound(const QString &path) : path_(path) {
    player_.setAudioOutput(&output_);
    output_.setVolume(outputLevel(volume_));
    player_.setSource(QUrl::fromLocalFile(path));
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString &text) {
      looping_ = false;
      if (!errorSaid_)
        DebugLog(QStringLiteral("Sound %1 could not be played: %2").arg(path_, text));
      errorSaid_ = true;
    });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::EndOfMedia && looping_) {
        player_.setPosition(0);
        player_.play();
      }
    });
  }
  void Play() override { start(false); }
  void PlayLooping() override { start(true); }
  void Stop() override {
    looping_ = false;
    player_.stop();
  }
  bool IsPlaying() const override { return looping_ || player_.playbackState() == QMediaPlayer::PlayingState; }
  void setVolume(int volume) override {
    volume_ = qBound(0, volume, 100);
    output_.setVolume(outputLevel(volume_));
  }
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }

private:
  void start(bool loop) {
    looping_ = false;
    player_.stop();
    player_.setPosition(0);
    looping_ = loop;
    player_.play();
  }

  QString path_;
  QMediaPlayer player_;
  QAudioOutput output_;
  int volume_ = 100;
  bool looping_ = false;
  bool errorSaid_ = false;
};

enum class SoundKind { None, PlainWave, Other };

// Decides from the file's first bytes whether it is a sound, and whether it is an uncompressed WAV
// that the low-latency player takes. Extensions are not trusted: the user's folder may hold files
// without one.
SoundKind sniff(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return SoundKind::None;
  const QByteArray head = f.read(4096);
  if (head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") {
    // Walk the chunks to the format chunk: tag 1 is integer PCM, 0xFFFE the extensible form of it.
    qsizetype at = 12;
    while (at + 10 <= head.size()) {
      const QByteArray id = head.mid(at, 4);
      const quint32 size = qFromLittleEndian<quint32>(head.constData() + at + 4);
      if (id == "fmt ") {
        const quint16 tag = qFromLittleEndian<quint16>(head.constData() + at + 8);
        return (tag == 1 || tag == 0xFFFE) ? SoundKind::PlainWave : SoundKind::Other;
      }
      at += 8 + qsizetype(size) + (size & 1);
    }
    return SoundKind::Other;
  }
  if (head.size() >= 12 && head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
    return SoundKind::Other;
  if (head.startsWith("ID3") || head.startsWith("OggS") || head.startsWith("fLaC"))
    return SoundKind::Other;
  // An MPEG audio frame: eleven set sync bits, then a valid layer.
  if (head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0 && (quint8(head[1]) & 0x06) != 0)
    return SoundKind::Other;
  return SoundKind::None;
}

class QtSoundFactory : public SoundFactory {
public:
  std::shared_ptr<Sound> open(const QString &path) override {
    const SoundKind kind = sniff(path);
    if (kind == SoundKind::None)
      return nullptr;
    if (QMediaDevices::audioOutputs().isEmpty())
      reportSilence(QStringLiteral("no audio output"));
    if (kind == SoundKind::PlainWave)
      return std::make_shared<EffectSound>(path);
    return std::make_shared<MediaSound>(path);
  }
};

} // namespace

SoundFactory &SoundFactory::current() {
  static QtSoundFactory real;
  return installed ? *installed : real;
}

void SoundFactory::setCurrent(SoundFactory *factory) { installed = factory; }

} // namespace platform
