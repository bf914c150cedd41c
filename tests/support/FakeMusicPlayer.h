#pragma once

#include "mainwindow/MusicPlayerVolume.h"
#include "platform/Clock.h"

#include <QList>

namespace testing_support {

// A music player that records every volume it is given, with the clock time, for the life of the
// object. `running` false makes it absent; `readable` false makes its volume unreadable (0).
class FakeMusicPlayer : public MusicPlayerVolume {
public:
  struct Set {
    double at;
    int volume;
  };
  explicit FakeMusicPlayer(int startVolume = 50) : volume(startVolume) { MusicPlayerVolume::setCurrent(this); }
  ~FakeMusicPlayer() override { MusicPlayerVolume::setCurrent(nullptr); }

  bool runs() override { return running; }
  int GetSoundVolume() override {
    ++reads;
    return readable ? volume : 0;
  }
  void SetSoundVolume(int v) override {
    volume = v;
    sets.append({platform::Clock::Now(), v});
  }
  // The volumes set so far, in order.
  QList<int> volumes() const {
    QList<int> out;
    for (const Set &s : sets)
      out.append(s.volume);
    return out;
  }

  int volume;
  bool running = true;
  bool readable = true;
  int reads = 0;
  QList<Set> sets;
};

} // namespace testing_support
