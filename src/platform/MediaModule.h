#pragma once

#include <memory>
#include <QString>
#include <QStringList>

namespace platform {

class Sound;
class SoundFactory;
class Speech;

// Sounds, the beep and speech are played by the media module (tocsinet-media.so), the only part of
// the program that links the toolkit's multimedia and speech libraries and, through them, the sound
// server's client library. The program loads it when it first opens a sound or speaks, once its
// window shows (ProgramModule.h says where it is found). Without it the program runs silent, and the
// log says why.

// Changes whenever the two structures below change, so that a module of another build is refused
// rather than called wrongly.
constexpr int kMediaModuleVersion = 1;

// What the module offers.
struct MediaModule {
  int version;
  SoundFactory *sounds;
  Speech *speech;
  void (*beep)();
};

// What the program offers the module: its debug log, its data folder, its exit guard and the
// sound server's click player (which the program keeps, as it needs no multimedia library).
struct MediaHost {
  void (*debugLog)(const QString &line);
  QString (*bundle)();
  QString (*bundleResources)();
  void (*guardAbruptExit)();
  std::shared_ptr<Sound> (*openClickSound)(const QString &path, std::shared_ptr<Sound> fallback);
};

// The module's entry point, called once with the program's services.
using MediaModuleEntry = const MediaModule *(const MediaHost *host);
inline constexpr char kMediaModuleEntryName[] = "tocsinetMediaModule";

// The module, loaded on the first call; nullptr when it cannot be loaded (the debug log says why,
// once). Sounds, the beep and speech are then silent.
const MediaModule *mediaModule();
// Where the program looks for the module.
QString mediaModulePath();
// Loads the module from `file`; nullptr, with the reason in `why`, when that fails.
const MediaModule *loadMediaModule(const QString &file, QString *why);

// The module's own objects, made in the module.
SoundFactory &qtSoundFactory();
Speech &qtSpeech();

} // namespace platform
