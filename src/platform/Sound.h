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

// Makes sound objects. The real backend plays through Qt Multimedia, in the media module
// (MediaModule.h); tests install a recording fake.
class SoundFactory {
public:
  virtual ~SoundFactory() = default;
  // Opens a sound file; nullptr when it cannot be opened.
  virtual std::shared_ptr<Sound> open(const QString &path) = 0;
  // Opens a sound made of short clicks between silences, looped while a count runs (the tick-tock).
  // It sounds as open() would play it; the real backend has the sound server play each click at its
  // time, which costs far less than a stream mixed for the whole count.
  virtual std::shared_ptr<Sound> openClicks(const QString &path) { return open(path); }

  static SoundFactory &current();
  static void setCurrent(SoundFactory *factory); // nullptr restores the real one
};

inline std::shared_ptr<Sound> openSound(const QString &path) { return SoundFactory::current().open(path); }
inline std::shared_ptr<Sound> openClickTrack(const QString &path) { return SoundFactory::current().openClicks(path); }

} // namespace platform
