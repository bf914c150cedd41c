// The alarm turns down a media player of the session through MPRIS: a fake player on the test rig's
// private session bus, the engine on the fake clock.
#include "platform/MprisPlayers.h"
#include "support/AlarmFixture.h"
#include "support/FakeMprisPlayer.h"
#include "support/FakeNotificationServer.h"

#include <QDBusConnection>

using testing_support::AlarmFixture;
using testing_support::FakeMprisPlayer;

namespace {

// Counts from `from` towards `to` and includes `to` only when a step lands on it: steps(35, 79, 2)
// ends at 79, so the tests append the final 80 themselves. `by` must not be zero, or the loop
// would not advance.
QList<int> steps(int from, int to, int by) {
  QList<int> out;
  for (int v = from; by > 0 ? v <= to : v >= to; v += by)
    out.append(v);
  return out;
}

} // namespace

class Mpris : public AlarmFixture {
protected:
  void SetUp() override {
    // The skip returns before the base SetUp has run, yet TearDown is still called; its check of w
    // keeps the base TearDown from running without its counterpart.
    if (!testing_support::haveSessionBus())
      GTEST_SKIP() << "no session bus (the test rig provides one)";
    AlarmFixture::SetUp();
    // The fake players serve from this process.
    platform::MprisPlayers::setExcludedProcess(0);
    Globals.iTunesVolumeControl = true;
    Globals.EndDisplayMode = 3;
    // The looping sound keeps the volume down until the stop, so lowering and raising can be
    // checked apart.
    setItem("Options_Loop", true);
  }
  void TearDown() override {
    platform::MprisPlayers::setExcludedProcess(-1);
    if (w)
      AlarmFixture::TearDown();
  }
};

TEST_F(Mpris, LoweringFromEightyReachesThirtyFiveAndTheStopRestoresExactlyEighty) {
  FakeMprisPlayer player(QStringLiteral("tocsinet_test_a"), 80);
  ASSERT_TRUE(player.ready());
  runToAlarm(20);
  // The first value set is the starting volume itself. Steps of 2 from 80 reach 36 and miss the
  // floor, hence the separate 35: 24 sets in all.
  EXPECT_EQ(player.sets(), steps(80, 36, -2) + QList<int>{35});
  EXPECT_EQ(player.volume(), 35);
  const qsizetype lowered = player.sets().size();
  run(10);
  w->mStop(QString());
  // Skipping those 24 leaves just what the stop did: 35, 37, ... 79, then 80.
  EXPECT_EQ(player.sets().mid(lowered), steps(35, 79, 2) + QList<int>{80});
  EXPECT_EQ(player.volume(), 80);
}

// 20 is already below the floor of 35, so lowering would in fact raise it.
TEST_F(Mpris, APlayerAtTwentyIsLeftAlone) {
  FakeMprisPlayer player(QStringLiteral("tocsinet_test_b"), 20);
  ASSERT_TRUE(player.ready());
  runToAlarm(20);
  w->mStop(QString());
  EXPECT_EQ(player.sets(), QList<int>());
  EXPECT_EQ(player.volume(), 20);
}

TEST_F(Mpris, AVolumeTheUserChangedMeanwhileIsLeftAlone) {
  FakeMprisPlayer player(QStringLiteral("tocsinet_test_c"), 80);
  ASSERT_TRUE(player.ready());
  runToAlarm(20);
  const int lowered = int(player.sets().size());
  // The stop finds 50 instead of the 35 the alarm left, so it sets nothing.
  player.setVolume(50);
  w->mStop(QString());
  EXPECT_EQ(player.sets().size(), lowered);
  EXPECT_EQ(player.volume(), 50);
}

TEST_F(Mpris, ThePlayerThatPlaysIsTheOneTurnedDown) {
  // The paused player is created first and is louder, so neither order nor volume can explain the
  // choice.
  FakeMprisPlayer paused(QStringLiteral("tocsinet_test_d1"), 90, QStringLiteral("Paused"));
  FakeMprisPlayer playing(QStringLiteral("tocsinet_test_d2"), 60);
  ASSERT_TRUE(paused.ready() && playing.ready());
  runToAlarm(20);
  w->mStop(QString());
  EXPECT_EQ(paused.sets(), QList<int>());
  EXPECT_EQ(playing.volume(), 60);
  EXPECT_EQ(playing.sets(), steps(60, 36, -2) + QList<int>{35} + steps(35, 59, 2) + QList<int>{60});
}

TEST_F(Mpris, PlayersOfTheProgramsOwnProcessAreNeverTaken) {
  FakeMprisPlayer player(QStringLiteral("tocsinet_test_e"), 80);
  ASSERT_TRUE(player.ready());
  EXPECT_TRUE(platform::MprisPlayers::running());
  // The same player was found a moment ago; -1 brings back the exclusion of this process, and it
  // disappears.
  platform::MprisPlayers::setExcludedProcess(-1);
  EXPECT_FALSE(platform::MprisPlayers::running());
  EXPECT_EQ(platform::MprisPlayers::volume(), -1);
  runToAlarm(20);
  w->mStop(QString());
  EXPECT_EQ(player.sets(), QList<int>());
}

TEST_F(Mpris, NoPlayerOnTheBus) {
  EXPECT_FALSE(platform::MprisPlayers::running());
  // -1 stands for no player, as 0 is a real volume.
  EXPECT_EQ(platform::MprisPlayers::volume(), -1);
  EXPECT_FALSE(platform::MprisPlayers::setVolume(50));
  runToAlarm(20);
  w->mStop(QString());
  EXPECT_FALSE(w->iTunesVolumeReduced);
}
