#pragma once

// The music player whose volume the program turns down while it speaks a time or rings an alarm:
// a media player of the user's session. Volumes run from 0 to 100. The calls are synchronous.
//
// The installed player is the session's MPRIS players (platform/MprisPlayers.h); tests install a
// recording fake.
class MusicPlayerVolume {
public:
  // The volume at and below which the program never lowers the player, and its step.
  static constexpr int kFloor = 35;
  static constexpr int kStep = 2;

  virtual ~MusicPlayerVolume() = default;
  // Whether a music player runs.
  virtual bool runs() = 0;
  // Its volume; 0 when it cannot be read.
  virtual int GetSoundVolume() = 0;
  virtual void SetSoundVolume(int volume) = 0;

  static MusicPlayerVolume &current();
  static void setCurrent(MusicPlayerVolume *player); // nullptr restores the real one

  // Steps the current player down from `volume` (volume, volume - 2, ... while at least 35) and
  // answers the last volume set. A volume of 35 or less is left alone: the answer is then -1.
  static int lowerFrom(int volume);
  // Steps the current player up 35, 37, ... while not above `volume`, then sets `volume` itself
  // when the steps did not end on it, so the player ends exactly where it was found.
  static void raiseTo(int volume);
};
