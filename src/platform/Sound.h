#pragma once

#include <QString>
#include <memory>

namespace platform {

// A sound the program plays: one of the bundle's WAVs or a file of the user's sounds folder.
class Sound {
public:
  virtual ~Sound() = default;
  virtual void Play() = 0;        // once, from the start
  virtual void PlayLooping() = 0; // over and over until stopped
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  virtual void setVolume(int volume) = 0; // 0 to 100
  virtual int Volume() const = 0;
  virtual QString path() const = 0;
};

} // namespace platform
