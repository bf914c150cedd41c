#include "platform/MediaModule.h"

#include "platform/BeepSound.h"
#include "platform/ClickSound.h"
#include "platform/Folders.h"
#include "platform/ProgramModule.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/System.h"
#include "platform/Termination.h"

#include <QFileInfo>

namespace platform {

namespace {

void hostDebugLog(const QString &line) { DebugLog(line); }

// The module keeps a pointer to this table, so it must live as long as the program.
const MediaHost host{hostDebugLog, Folders::bundle, Folders::bundleResources, guardAbruptExit, openClickSound};

// Stand-ins while the module is missing: every sound file opens and plays nothing, speech says
// nothing, so that the rest of the program works as on a computer without audio output.
class SilentSound : public Sound {
public:
  explicit SilentSound(const QString &path) : path_(path) {}
  void Play() override {}
  void PlayLooping() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
  void setVolume(int volume) override { volume_ = qBound(0, volume, 100); }
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }

private:
  QString path_;
  int volume_ = 100;
};

class SilentSoundFactory : public SoundFactory {
public:
  // A missing or unreadable file still gives nullptr, so callers see that failure even without the
  // module.
  std::shared_ptr<Sound> open(const QString &path) override {
    const QFileInfo file(path);
    return file.isFile() && file.isReadable() ? std::make_shared<SilentSound>(path) : nullptr;
  }
};

class SilentSpeech : public Speech {
public:
  void say(const QString &) override {}
  void stop() override {}
  bool isSpeaking() const override { return false; }
};

SoundFactory *installedSounds = nullptr;
Speech *installedSpeech = nullptr;

} // namespace

QString mediaModulePath() { return programModulePath(QStringLiteral("tocsinet-media.so")); }

const MediaModule *loadMediaModule(const QString &file, QString *why) {
  auto *entry = reinterpret_cast<MediaModuleEntry *>(
      openProgramModule(file, kMediaModuleEntryName, QStringLiteral("media module"), why));
  if (!entry)
    return nullptr;
  return moduleOfThisBuild(entry(&host), kMediaModuleVersion, file, why);
}

const MediaModule *mediaModule() {
  // The initializer runs once and its result stays, nullptr included: a failed load is neither
  // retried nor logged again.
  static const MediaModule *module = [] {
    const QString file = mediaModulePath();
    QString why;
    const MediaModule *loaded = loadMediaModule(file, &why);
    if (!loaded)
      DebugLog(
          QStringLiteral("Sounds, the beep and speech are silent: the media module could not be loaded (%1)").arg(why));
    return loaded;
  }();
  return module;
}

SoundFactory &SoundFactory::current() {
  // Tested first, so an installed factory also keeps the module from being loaded here.
  if (installedSounds)
    return *installedSounds;
  if (const MediaModule *module = mediaModule())
    return *module->sounds;
  static SilentSoundFactory silent;
  return silent;
}

void SoundFactory::setCurrent(SoundFactory *factory) { installedSounds = factory; }

Speech &Speech::current() {
  if (installedSpeech)
    return *installedSpeech;
  if (const MediaModule *module = mediaModule())
    return *module->speech;
  static SilentSpeech silent;
  return silent;
}

void Speech::setCurrent(Speech *speech) { installedSpeech = speech; }

void playBeepSound() {
  if (const MediaModule *module = mediaModule())
    module->beep();
}

} // namespace platform
