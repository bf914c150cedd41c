#pragma once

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
  static void setCurrent(SystemVolume *volume); // nullptr restores the real one
};

} // namespace platform
