// The music player turned down for the alarm and brought back by the stop, on the fake clock with a
// recording player.
#include "support/AlarmFixture.h"
#include "support/FakeMusicPlayer.h"

using testing_support::AlarmFixture;
using testing_support::FakeMusicPlayer;

namespace {

// from, from - 2, ... down to 36 or 35, then 35.
QList<int> down(int from) {
  QList<int> out;
  for (int v = from; v >= 35; v -= 2)
    out.append(v);
  if (out.last() != 35)
    out.append(35);
  return out;
}

// 35, 37, ... up to `to`, then `to` itself when the steps miss it.
QList<int> up(int to) {
  QList<int> out;
  for (int v = 35; v <= to; v += 2)
    out.append(v);
  if (out.last() != to)
    out.append(to);
  return out;
}

} // namespace

class MusicVolume : public AlarmFixture {
protected:
  void SetUp() override {
    AlarmFixture::SetUp();
    Globals.iTunesVolumeControl = true;
    Globals.EndDisplayMode = 3;
  }
  // The volumes set since the last call.
  QList<int> newSets() {
    const QList<int> all = player.volumes();
    const QList<int> fresh = all.mid(seen);
    seen = int(all.size());
    return fresh;
  }
  FakeMusicPlayer player{80};
  int seen = 0;
};

struct HeldCase {
  const char *what;
  int found;          // the player's volume when the alarm rings
  int userMovesTo;    // the user's own volume while the alarm holds it (-1: none)
  QList<int> lowered; // the volumes set by the alarm
  QList<int> raised;  // the volumes set by the stop
  int ends;           // the player's volume at the end
  bool heldAfter;     // the program still takes the player as held lowered after the stop
};

class HeldVolume : public MusicVolume, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldVolume, LoopingAlarmHoldsItAndTheStopGivesItBack) {
  const HeldCase c = GetParam();
  player.volume = c.found;
  setItem("Options_Loop", true);
  runToAlarm(30);
  EXPECT_EQ(newSets(), c.lowered) << c.what;
  run(20);
  EXPECT_EQ(newSets(), QList<int>()) << c.what;
  if (c.userMovesTo >= 0)
    player.volume = c.userMovesTo;
  w->mStop(QString());
  EXPECT_EQ(newSets(), c.raised) << c.what;
  EXPECT_EQ(player.volume, c.ends) << c.what;
  // A raise that finds the volume moved leaves the flag as it was.
  EXPECT_EQ(w->iTunesVolumeReduced, c.heldAfter) << c.what;

  // A later start raises nothing it no longer holds.
  startCountdown(10);
  EXPECT_EQ(newSets(), QList<int>()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(MusicVolume, HeldVolume,
                         ::testing::Values(HeldCase{"even", 80, -1, down(80), up(80), 80, false},
                                           HeldCase{"odd", 81, -1, down(81), up(81), 81, false},
                                           HeldCase{"quiet", 20, -1, {}, {}, 20, false},
                                           HeldCase{"at the floor", 35, -1, {}, {}, 35, false},
                                           HeldCase{"moved by the user", 80, 50, down(80), {}, 50, true}));

TEST_F(MusicVolume, ASoundPlayedOnceGivesTheVolumeBackAsSoonAsItStarts) {
  const double alarm = runToAlarm(30);
  EXPECT_EQ(newSets(), down(80) + up(80));
  for (const auto &set : player.sets)
    EXPECT_NEAR(set.at - origin, alarm + kAlarmWait, 0.02);
  EXPECT_FALSE(w->iTunesVolumeReduced);
  EXPECT_EQ(soundTimes("play", "Sonnerie.wav").size(), 1);
}

TEST_F(MusicVolume, TheOvertimeDisplayNoticesAVolumeTheUserMoved) {
  setItem("Options_Loop", true);
  runToAlarm(30);
  ASSERT_TRUE(w->iTunesVolumeReduced);
  player.volume = 60;
  run(10);
  EXPECT_FALSE(w->iTunesVolumeReduced);
  player.volume = 35; // the user happens to choose the floor: still the user's
  newSets();
  w->mStop(QString());
  EXPECT_EQ(newSets(), QList<int>());
}

TEST_F(MusicVolume, NothingIsTouchedWithoutThePreferenceOrWithoutAPlayer) {
  setItem("Options_Loop", true);
  Globals.iTunesVolumeControl = false;
  runToAlarm(30);
  w->mStop(QString());
  player.running = false;
  Globals.iTunesVolumeControl = true;
  runToAlarm(30);
  w->mStop(QString());
  EXPECT_EQ(player.volumes(), QList<int>());
  EXPECT_EQ(player.reads, 0);
}

TEST_F(MusicVolume, AnAlarmWithoutSoundLeavesTheMusicAlone) {
  Globals.SoundAlarmID = 0;
  runToAlarm(30);
  EXPECT_EQ(player.volumes(), QList<int>());
}

TEST_F(MusicVolume, SequenceStepsLowerOnlyWithAnAlarmSoundChosen) {
  Globals.SequenceLine = {{"00:00:05", "One", "Mechanical ringing", "5", "False"},
                          {"00:00:05", "Two", "Mechanical ringing", "5", "False"}};
  Globals.ModeSequence = true;
  Globals.IndexSequence = 0;
  Globals.SoundAlarmID = 0;
  startCountdown(5);
  run(20);
  EXPECT_EQ(services.sounds.count("play", "Sonnerie.wav"), 2);
  EXPECT_EQ(player.volumes(), QList<int>());

  Globals.SoundAlarmID = 2;
  Globals.ModeSequence = true;
  Globals.IndexSequence = 0;
  startCountdown(5);
  run(20);
  // Each step's sound plays once: the music goes down for it and back at once.
  EXPECT_EQ(player.volumes(), down(80) + up(80) + down(80) + up(80));
}
