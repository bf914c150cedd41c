// The countdown on the fake clock: every second shown once, the ring at zero, late ticks, the beeps
// of the last seconds, pauses.
#include "foundations/vxMethodes.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

namespace {

const QString kRing = QStringLiteral("Sonnerie.wav");
const QString kBop = QStringLiteral("Bop.wav");
// The alarm rings 50 ticks after the count reaches zero; the tick that reaches it returns then.
const double kAlarmWait = 50.0 / 60.0;

QList<int> countdownFrom(int first, int last) {
  QList<int> out;
  for (int s = first; s >= last; --s)
    out.append(s);
  return out;
}

} // namespace

class Countdown : public EngineFixture {};

TEST_F(Countdown, ShowsEverySecondOnceAndRingsAtZero) {
  startCountdown(300);
  EXPECT_EQ(w->Reste, 300);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_DOUBLE_EQ(w->ox, -300.0);
  run(400);

  EXPECT_EQ(shown(), countdownFrom(299, 0));
  // Each tick comes just after its whole second of the count.
  for (int i = 0; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i].at, i + 1.0) << "tick " << i;
    EXPECT_LT(ticks[i].at, i + 1.05 + (i == ticks.size() - 1 ? kAlarmWait : 0.0)) << "tick " << i;
  }
  EXPECT_EQ(soundTimes("play", kRing).size(), 1);
  EXPECT_NEAR(soundTimes("play", kRing).value(0), 300.0 + kAlarmWait, 0.05);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  EXPECT_FALSE(w->TimerBarre().running());
}

TEST_F(Countdown, AlignsToTheCountEvenWhenTheFirstTickIsForced) {
  startCountdown(20);
  run(3.4);
  // A forced tick (as a display-mode click gives) in the middle of a second changes nothing shown
  // twice afterwards: the next tick still comes at the next whole second.
  w->TimerBarre().setPeriod(1);
  run(0.001);
  run(20);
  QList<int> distinct;
  for (const auto &t : ticks)
    if (distinct.isEmpty() || distinct.last() != t.reste)
      distinct.append(t.reste);
  EXPECT_EQ(distinct, countdownFrom(19, 0));
  EXPECT_EQ(ticks.size(), 21); // the twenty seconds and the forced one
}

struct LateTick {
  const char *what;
  int length;
  double runFirst; // seconds of normal running
  double busyFor;  // then the event loop is held up this long
};

class LateTicks : public EngineFixture, public ::testing::WithParamInterface<LateTick> {};

TEST_P(LateTicks, ACountdownFoundPastZeroStillRings) {
  const LateTick c = GetParam();
  startCountdown(c.length);
  run(c.runFirst);
  time.clock.advanceSeconds(c.busyFor); // no timer fires meanwhile
  time.scheduler.runDue();
  run(5);
  EXPECT_EQ(services.sounds.count("play", kRing), 1) << c.what;
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(w->Reste, 0);
  EXPECT_DOUBLE_EQ(w->ox, 0.0);
  // No second is made up: the late tick goes straight to the end.
  EXPECT_LE(ticks.size(), int(c.runFirst) + 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateTicks,
                         ::testing::Values(LateTick{"held up across zero", 10, 8.5, 3.0},
                                           LateTick{"asleep for an hour", 600, 5.5, 3600.0},
                                           LateTick{"held up to exactly zero", 10, 7.5, 2.5}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(Countdown, ACountdownOfNoLengthStopsWithoutRinging) {
  startCountdown(0);
  EXPECT_EQ(w->Reste, 0);
  EXPECT_DOUBLE_EQ(w->ox, 0.0);
  run(1.5);
  ASSERT_GE(ticks.size(), 1);
  EXPECT_EQ(ticks[0].etat, Tocsinet::Idle);
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
  EXPECT_EQ(w->Reste, 0);
}

struct BeepCase {
  const char *what;
  int alarmId;
  bool beepsItem;
  QList<int> beepAt; // seconds remaining
};

class LastSecondBeeps : public EngineFixture, public ::testing::WithParamInterface<BeepCase> {};

TEST_P(LastSecondBeeps, BeepOnlyInTheLastFourSeconds) {
  const BeepCase c = GetParam();
  Globals.SoundAlarmID = c.alarmId;
  setItem("Options_Beeps", c.beepsItem);
  startCountdown(600);
  run(610);
  QList<int> at;
  for (double t : soundTimes("play", kBop))
    at.append(600 - int(std::floor(t)));
  EXPECT_EQ(at, c.beepAt) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, LastSecondBeeps,
                         ::testing::Values(BeepCase{"beeps on", 2, true, {4, 3, 2, 1}},
                                           BeepCase{"beeps item unchecked", 2, false, {}},
                                           BeepCase{"no alarm sound chosen", 0, true, {}}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(Countdown, LastSecondsMakeAMutedOrSilentOutputAudible) {
  Globals.AutoSetSoundVolume = true;
  services.systemVolume.muted = true;
  services.systemVolume.level = 0.05;
  startCountdown(10);
  run(5.5);
  EXPECT_TRUE(services.systemVolume.muted); // not before the last four seconds
  run(1);
  EXPECT_FALSE(services.systemVolume.muted);
  EXPECT_DOUBLE_EQ(services.systemVolume.level, 0.75);

  // A volume that is merely low is left alone.
  services.systemVolume.level = 0.2;
  run(10);
  EXPECT_DOUBLE_EQ(services.systemVolume.level, 0.2);
}

TEST_F(Countdown, APauseOfTwoMinutesMovesTheEndByTwoMinutes) {
  startCountdown(300);
  run(100.5);
  ASSERT_EQ(w->Reste, 200);
  w->mPause(false);
  EXPECT_TRUE(Globals.Paused);
  EXPECT_FALSE(w->TimerBarre().running());
  EXPECT_EQ(w->TimerPause().Mode(), 2);
  const int ticksBefore = int(ticks.size());
  run(120);
  EXPECT_EQ(int(ticks.size()), ticksBefore); // no tick while paused
  EXPECT_EQ(w->Reste, 200);

  w->mPause(false);
  run(0.001); // the tick forced by the resume shows the count at once
  EXPECT_EQ(w->Reste, 200);
  EXPECT_NEAR(w->TimePause, 120.0, 1e-6);
  EXPECT_FALSE(w->TimerPause().running());
  run(300);
  EXPECT_EQ(soundTimes("play", kRing).size(), 1);
  EXPECT_NEAR(soundTimes("play", kRing).value(0), 420.0 + kAlarmWait, 0.05);
  // Every second from 300 to 0 was still shown once, the resumed one twice at most.
  QList<int> distinct;
  for (const auto &t : ticks)
    if (distinct.isEmpty() || distinct.last() != t.reste)
      distinct.append(t.reste);
  EXPECT_EQ(distinct, countdownFrom(299, 0));
}

TEST_F(Countdown, PausedFractionsOfASecondCount) {
  startCountdown(60);
  run(10.2);
  w->mPause(false);
  run(0.6);
  w->mPause(false);
  run(0.001);
  // 10.2 s counted, 0.6 s paused: 10 whole seconds gone.
  EXPECT_EQ(w->Reste, 50);
  run(0.25);
  EXPECT_EQ(w->Reste, 50);
  run(0.6); // 11.05 s counted
  EXPECT_EQ(w->Reste, 49);
}

TEST_F(Countdown, PauseWhileIdleOnlyForcesATickAndNeverSpins) {
  w->mPause(false);
  EXPECT_FALSE(Globals.Paused);
  startCountdown(5);
  run(10);
  ASSERT_EQ(w->Etat, Tocsinet::Idle);
  // After the alarm the tick is off; the pause key finds nothing to pause.
  w->mPause(false);
  EXPECT_FALSE(Globals.Paused);
  run(5); // the manual scheduler throws when a timer keeps firing without the clock moving
}

TEST_F(Countdown, TheBlinkOfThePauseButtonCyclesInThirds) {
  startCountdown(60);
  run(2);
  w->mPause(false);
  const int before = w->CoPause;
  run(1.0);
  EXPECT_EQ(w->CoPause, (before + 3) % 3);
  run(0.333);
  EXPECT_EQ(w->CoPause, (before + 4) % 3);
}

TEST_F(Countdown, StartingAgainDropsThePause) {
  startCountdown(60);
  run(2);
  w->mPause(false);
  run(30);
  startCountdown(60);
  EXPECT_FALSE(Globals.Paused);
  EXPECT_FALSE(w->TimerPause().running());
  EXPECT_DOUBLE_EQ(w->TimePause, 0.0);
  run(61);
  EXPECT_EQ(services.sounds.count("play", kRing), 1);
}

TEST_F(Countdown, StoppingReturnsToIdle) {
  startCountdown(300);
  run(30.5);
  w->mStop(QString());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(w->Reste, 0);
  EXPECT_DOUBLE_EQ(w->ox, 0.0);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  EXPECT_FALSE(w->Chrono);
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty()); // a countdown records nothing
  const int ticksBefore = int(ticks.size());
  run(400);
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
  // The tick goes on firing once a second, idle.
  EXPECT_NEAR(int(ticks.size()) - ticksBefore, 400, 1);
}

TEST_F(Countdown, TickTockLoopsWhileCountingOnly) {
  setItem("Options_TickTock", true);
  startCountdown(30);
  EXPECT_EQ(services.sounds.count("loop", "TicTac.wav"), 1);
  run(5);
  w->mPause(false);
  EXPECT_EQ(services.sounds.events().last().what, "stop");
  w->mPause(false);
  EXPECT_EQ(services.sounds.count("loop", "TicTac.wav"), 2);
  run(40);
  // The alarm silences it.
  QString lastTicTac;
  for (const auto &e : services.sounds.events())
    if (e.name == "TicTac.wav")
      lastTicTac = e.what;
  EXPECT_EQ(lastTicTac, "stop");
}
