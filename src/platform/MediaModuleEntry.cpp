// The media module's side of MediaModule.h: its entry point, and the program's services that its
// players call, forwarded to the program.
#include "platform/MediaModule.h"

#include "platform/BeepSound.h"
#include "platform/ClickSound.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "platform/Termination.h"

namespace {
const platform::MediaHost *host = nullptr;
} // namespace

namespace platform {

void DebugLog(const QString &line) { host->debugLog(line); }

QString Folders::bundle() { return host->bundle(); }
QString Folders::bundleResources() { return host->bundleResources(); }

void guardAbruptExit() { host->guardAbruptExit(); }

std::shared_ptr<Sound> openClickSound(const QString &path, std::shared_ptr<Sound> fallback) {
  return host->openClickSound(path, std::move(fallback));
}

} // namespace platform

extern "C" Q_DECL_EXPORT const platform::MediaModule *tocsinetMediaModule(const platform::MediaHost *services) {
  host = services;
  static const platform::MediaModule module{platform::kMediaModuleVersion, &platform::qtSoundFactory(),
                                            &platform::qtSpeech(), platform::playBeepSound};
  return &module;
}
