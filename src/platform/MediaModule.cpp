#include "platform/MediaModule.h"

#include "platform/BeepSound.h"
#include "platform/ClickSound.h"
#include "platform/Folders.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/System.h"
#include "platform/Termination.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace platform {

namespace {

void hostDebugLog(const QString &line) { DebugLog(line); }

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

QString mediaModulePath() {
  const QString programFolder = QCoreApplication::instance()
                                    ? QCoreApplication::applicationDirPath()
                                    : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return QDir::cleanPath(programFolder + QStringLiteral("/" TOCSINET_MEDIA_MODULE));
}

const MediaModule *loadMediaModule(const QString &file, QString *why) {
  // The module stays loaded until the process ends: its objects live as long as the program.
  void *handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    *why = QString::fromLocal8Bit(::dlerror());
    return nullptr;
  }
  auto *entry = reinterpret_cast<MediaModuleEntry *>(::dlsym(handle, kMediaModuleEntryName));
  if (!entry) {
    *why = QStringLiteral("%1 is not the program's media module").arg(file);
    ::dlclose(handle);
    return nullptr;
  }
  const MediaModule *module = entry(&host);
  if (!module || module->version != kMediaModuleVersion) {
    *why = QStringLiteral("%1 belongs to another version of the program").arg(file);
    return nullptr;
  }
  return module;
}

const MediaModule *mediaModule() {
  static const MediaModule *module = [] {
    const QString file = mediaModulePath();
    QString why;
    const MediaModule *loaded = loadMediaModule(file, &why);
    if (!loaded)
      DebugLog(QStringLiteral("Sounds, the beep and speech are silent: the media module could not be loaded (%1)")
                   .arg(why));
    return loaded;
  }();
  return module;
}

SoundFactory &SoundFactory::current() {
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
