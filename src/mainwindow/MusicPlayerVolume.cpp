#include "mainwindow/MusicPlayerVolume.h"

namespace {

class NoMusicPlayer : public MusicPlayerVolume {
public:
  bool runs() override { return false; }
  int GetSoundVolume() override { return 0; }
  void SetSoundVolume(int) override {}
};

MusicPlayerVolume *installed = nullptr;

} // namespace

MusicPlayerVolume &MusicPlayerVolume::current() {
  static NoMusicPlayer none;
  return installed ? *installed : none;
}

void MusicPlayerVolume::setCurrent(MusicPlayerVolume *player) { installed = player; }

int MusicPlayerVolume::lowerFrom(int volume) {
  if (volume <= kFloor)
    return -1;
  MusicPlayerVolume &player = current();
  int last = -1;
  for (int v = volume; v >= kFloor; v -= kStep) {
    player.SetSoundVolume(v);
    last = v;
  }
  return last;
}

void MusicPlayerVolume::raiseTo(int volume) {
  MusicPlayerVolume &player = current();
  int last = -1;
  for (int v = kFloor; v <= volume; v += kStep) {
    player.SetSoundVolume(v);
    last = v;
  }
  if (last != volume && volume > kFloor)
    player.SetSoundVolume(volume);
}
