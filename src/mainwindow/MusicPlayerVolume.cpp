/*
 * Steps the volume of a replaceable music player down and back up, one SetSoundVolume call per
 * step, on the player that current() answers when the stepping starts.
 */
#include "mainwindow/MusicPlayerVolume.h"

#include "platform/MprisPlayers.h"

namespace {

// The media players of the user's session (MPRIS), the program's own left out.
class SessionMusicPlayer : public MusicPlayerVolume {
public:
  bool runs() override { return platform::MprisPlayers::running(); }
  // A negative reading becomes 0, a volume that lowerFrom leaves alone.
  int GetSoundVolume() override { return qMax(0, platform::MprisPlayers::volume()); }
  void SetSoundVolume(int volume) override { platform::MprisPlayers::setVolume(volume); }
};

MusicPlayerVolume *installed = nullptr;

} // namespace

MusicPlayerVolume &MusicPlayerVolume::current() {
  static SessionMusicPlayer session;
  return installed ? *installed : session;
}

void MusicPlayerVolume::setCurrent(MusicPlayerVolume *player) { installed = player; }

int MusicPlayerVolume::lowerFrom(int volume) {
  if (volume <= kFloor)
    return -1;
  MusicPlayerVolume &player = current();
  int last = -1;
  // From 40 this sets 40, 38, 36 and answers 36: the floor itself is reached only from odd
  // volumes.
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
  // raiseTo(40) steps 35, 37, 39 and needs this last call.
  if (last != volume && volume > kFloor)
    player.SetSoundVolume(volume);
}
