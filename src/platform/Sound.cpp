#include "platform/Sound.h"

namespace platform {

namespace {

// Until the Qt Multimedia backend is in place no file opens.
class NoSoundFactory : public SoundFactory {
public:
  std::shared_ptr<Sound> open(const QString &) override { return nullptr; }
};

SoundFactory *installed = nullptr;

} // namespace

SoundFactory &SoundFactory::current() {
  static NoSoundFactory real;
  return installed ? *installed : real;
}

void SoundFactory::setCurrent(SoundFactory *factory) { installed = factory; }

} // namespace platform
