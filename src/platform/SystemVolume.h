#pragma once

#include <memory>

namespace platform {

// The system's sound output (the default sink of PulseAudio, which PipeWire also serves): whether
// it is muted and its volume as a fraction, 0.0 silent to 1.0 full (100 %). When no sound server
// answers, reads give "not muted" and full volume, writes do nothing, and the log says so once.
class SystemVolume {
public:
  virtual ~SystemVolume() = default;
  virtual bool isMuted() = 0;
  virtual void setMuted(bool muted) = 0;
  virtual double volume() = 0;
  virtual void setVolume(double volume) = 0;

  static SystemVolume &current();
  // A connection of its own to the sound server named by the environment at its first call (tests
  // of the real connection; the program uses current()).
  static std::unique_ptr<SystemVolume> makeReal();
  static void setCurrent(SystemVolume *volume); // nullptr restores the real one
};

} // namespace platform
