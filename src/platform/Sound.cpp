#include "platform/Sound.h"

#include "platform/ClickSound.h"
#include "platform/Folders.h"
#include "platform/MediaModule.h"
#include "platform/System.h"
#include "platform/Termination.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QtEndian>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Says once per run that sounds will be silent, with the reason.
void reportSilence(const QString &reason) {
  static bool said = false;
  if (said)
    return;
  said = true;
  DebugLog(QStringLiteral("Sounds are silent: %1").arg(reason));
}

// Registers the guard against an exit() under running sound threads once per stage of each player
// kind (made, first played): each stage may bring the framework's static objects into being, and
// the guard must come after them.
//
// The framework's connection to the sound server is such a static object, made by the first audio
// output started: a media player starts its output on its own thread some time after play(), so a
// guard registered at play() could come before it, and an exit() would then close the connection
// under the player's thread (libpulse aborts). Starting and stopping an output on no data makes the
// connection first.
void makeSoundServerConnection() {
  static bool made = false;
  if (made)
    return;
  made = true;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  // Both are kept for the whole run: destroying an output handles pending events inside the
  // framework, and this runs in the middle of the program's own work (a sound opened while the
  // Alarm Sound menu is built).
  auto *nothing = new QBuffer;
  nothing->open(QIODevice::ReadOnly);
  auto *output = new QAudioSink(device, device.preferredFormat());
  output->start(nothing);
  output->stop();
}

enum GuardStage { EffectMade, EffectPlayed, MediaMade, MediaPlayed, GuardStages };
void guardAfter(GuardStage stage) {
  static bool done[GuardStages] = {};
  if (done[stage])
    return;
  done[stage] = true;
  makeSoundServerConnection();
  guardAbruptExit();
}

// Gives the audio output at most the audible range: volume 0 to 100 becomes 0.0 to 1.0.
float outputLevel(int volume) { return float(qBound(0, volume, 100)) / 100.0f; }

// An uncompressed WAV, played with low latency from memory. The bundle's sounds are all of this kind.
class EffectSound : public Sound {
public:
  explicit EffectSound(const QString &path) : path_(path) {
    effect_.setSource(QUrl::fromLocalFile(path));
    effect_.setVolume(outputLevel(volume_));
    guardAfter(EffectMade);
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
    guardAfter(EffectPlayed);
  }

  QString path_;
  QSoundEffect effect_;
  int volume_ = 100;
  bool requested_ = false;
};

// The built-in ringing, which a user's sound that cannot be decoded rings instead.
std::shared_ptr<Sound> builtInRinging() {
  const QString path = Folders::bundleResources() + QStringLiteral("Sonnerie.wav");
  return QFileInfo(path).isFile() ? std::make_shared<EffectSound>(path) : nullptr;
}

// A sound file of the user's (MP3, AIFF, any WAV...), decoded by the media backend, which copes
// with damaged files where the low-latency player would not. The media player of this Qt version
// plays a file once whatever its loop count, so looping restarts it at its end. A file that turns
// out not to decode (an error, or an end reached in a sound of no length) rings the built-in
// ringing instead, as asked: once or looping, at the same volume.
class MediaSound : public Sound {
public:
  explicit MediaSound(const QString &path) : path_(path) {
    player_.setAudioOutput(&output_);
    output_.setVolume(outputLevel(volume_));
    player_.setSource(QUrl::fromLocalFile(path));
    guardAfter(MediaMade);
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error, const QString &text) {
      undecodable(text);
    });
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, [this](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::InvalidMedia) {
        undecodable(QStringLiteral("not a sound the media backend decodes"));
      } else if (status == QMediaPlayer::EndOfMedia && wanted_ != Wanted::Nothing) {
        if (player_.duration() <= 0) {
          undecodable(QStringLiteral("no sound in it"));
        } else if (wanted_ == Wanted::Looping) {
          player_.setPosition(0);
          player_.play();
        } else {
          wanted_ = Wanted::Nothing;
        }
      }
    });
  }
  ~MediaSound() override { player_.stop(); }
  void Play() override { start(Wanted::Once); }
  void PlayLooping() override { start(Wanted::Looping); }
  void Stop() override {
    wanted_ = Wanted::Nothing;
    player_.stop();
    if (fallback_)
      fallback_->Stop();
  }
  bool IsPlaying() const override {
    if (broken_)
      return fallback_ && fallback_->IsPlaying();
    return wanted_ == Wanted::Looping || player_.playbackState() == QMediaPlayer::PlayingState ||
           (wanted_ == Wanted::Once && player_.mediaStatus() == QMediaPlayer::LoadingMedia);
  }
  void setVolume(int volume) override {
    volume_ = qBound(0, volume, 100);
    output_.setVolume(outputLevel(volume_));
    if (fallback_)
      fallback_->setVolume(volume_);
  }
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }

private:
  enum class Wanted { Nothing, Once, Looping };

  void start(Wanted wanted) {
    wanted_ = Wanted::Nothing;
    player_.stop();
    if (broken_) {
      wanted_ = wanted;
      playFallback();
      return;
    }
    player_.setPosition(0);
    wanted_ = wanted;
    player_.play();
    guardAfter(MediaPlayed);
  }

  void undecodable(const QString &why) {
    if (broken_)
      return;
    broken_ = true;
    DebugLog(QStringLiteral("Sound %1 could not be played (%2): the built-in ringing rings instead").arg(path_, why));
    player_.stop();
    if (wanted_ != Wanted::Nothing)
      playFallback();
  }

  void playFallback() {
    if (!fallback_)
      fallback_ = builtInRinging();
    if (!fallback_)
      return;
    fallback_->setVolume(volume_);
    if (wanted_ == Wanted::Looping)
      fallback_->PlayLooping();
    else
      fallback_->Play();
  }

  QString path_;
  QMediaPlayer player_;
  QAudioOutput output_;
  std::shared_ptr<Sound> fallback_;
  int volume_ = 100;
  Wanted wanted_ = Wanted::Nothing;
  bool broken_ = false;
};

enum class SoundKind { None, PlainWave, Other };

// Decides from the file's first bytes whether it is a sound, and whether it is an uncompressed WAV
// that the low-latency player takes. Extensions are not trusted: the user's folder may hold files
// without one. Only a regular file is looked at (a FIFO would block the read).
SoundKind sniff(const QString &path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return SoundKind::None;
  struct stat st {};
  QByteArray head;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    head.resize(4096);
    const ssize_t n = ::read(fd, head.data(), size_t(head.size()));
    head.resize(n > 0 ? qsizetype(n) : 0);
  }
  ::close(fd);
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

// Whether a file belongs to the program's own data folder, whose WAVs are known to be whole.
bool inBundle(const QString &path) {
  const QString bundle = QFileInfo(Folders::bundle()).canonicalFilePath();
  const QString file = QFileInfo(path).canonicalFilePath();
  return !bundle.isEmpty() && file.startsWith(bundle + QLatin1Char('/'));
}

class QtSoundFactory : public SoundFactory {
public:
  std::shared_ptr<Sound> open(const QString &path) override {
    const SoundKind kind = sniff(path);
    if (kind == SoundKind::None)
      return nullptr;
    if (QMediaDevices::audioOutputs().isEmpty())
      reportSilence(QStringLiteral("no audio output"));
    // The low-latency player is for the program's own sounds only: it decodes in a thread of its
    // own that a damaged file can hold for ever, keeping the program from ending.
    if (kind == SoundKind::PlainWave && inBundle(path))
      return std::make_shared<EffectSound>(path);
    return std::make_shared<MediaSound>(path);
  }
  std::shared_ptr<Sound> openClicks(const QString &path) override {
    std::shared_ptr<Sound> plain = open(path);
    if (!plain || !inBundle(path))
      return plain;
    std::shared_ptr<Sound> clicks = openClickSound(path, plain);
    return clicks ? clicks : plain;
  }
};

} // namespace

SoundFactory &qtSoundFactory() {
  static QtSoundFactory real;
  return real;
}

} // namespace platform
