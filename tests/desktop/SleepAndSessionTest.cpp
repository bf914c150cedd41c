// Sleep, wake and user switching, told by a fake login manager on a private system bus, acting on
// the engine on the fake clock.
#include "desktop/Sleeping.h"
#include "platform/Logind.h"
#include "support/EngineFixture.h"
#include "support/Eventually.h"
#include "support/FakeLogind.h"

using testing_support::eventually;
using testing_support::FakeLogind;
using testing_support::PrivateSystemBus;

namespace {

class SleepAndSessionTest : public testing_support::EngineFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(bus.isRunning());
    ASSERT_TRUE(logind.registerOnBus());
    platform::Logind::reset();
    EngineFixture::SetUp();
    // The set-up's sleep notifier (unit tests open the window without the whole set-up).
    Globals.WakeNotifier = std::make_shared<Sleeping>();
    ASSERT_TRUE(platform::Logind::instance().isAvailable());
    // The session is found asynchronously; give it a turn of the event loop.
    eventually([] { return false; }, 200);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    platform::Logind::reset();
  }
  // Sends the notice and lets it arrive.
  void sleepAndWake(double asleepSeconds) {
    logind.sendPrepareForSleep(true);
    eventually([] { return false; }, 200);
    time.clock.advanceSeconds(asleepSeconds); // the machine sleeps: no timer fires
    logind.sendPrepareForSleep(false);
    eventually([] { return false; }, 200);
  }

  PrivateSystemBus bus;
  FakeLogind logind{bus.address()};
};

TEST_F(SleepAndSessionTest, ARunningStopwatchDoesNotCountTheSleep) {
  startStopwatch();
  run(10);
  ASSERT_TRUE(eventually([&] { return logind.holds("sleep", "delay"); }));
  logind.sendPrepareForSleep(true);
  ASSERT_TRUE(eventually([] { return Globals.Paused; }));
  // Paused: the sleep may go ahead.
  EXPECT_TRUE(eventually([&] { return !logind.holds("sleep", "delay"); }));
  time.clock.advanceSeconds(60);
  logind.sendPrepareForSleep(false);
  ASSERT_TRUE(eventually([] { return !Globals.Paused; }));
  run(5);
  EXPECT_EQ(w->Reste, 15);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  // Awake and still running: the next sleep waits for it again.
  EXPECT_TRUE(eventually([&] { return logind.holds("sleep", "delay"); }));
}

TEST_F(SleepAndSessionTest, AStopwatchTheUserPausedStaysPaused) {
  startStopwatch();
  run(10);
  w->mPause(true);
  sleepAndWake(60);
  EXPECT_TRUE(Globals.Paused);
  w->mPause(true);
  run(2);
  EXPECT_EQ(w->Reste, 12);
}

TEST_F(SleepAndSessionTest, ACountdownWhoseTimeRanOutAsleepRingsAtTheWake) {
  startCountdown(30);
  run(10);
  sleepAndWake(60);
  time.scheduler.runDue();
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Sonnerie.wav")) +
                services.sounds.count(QStringLiteral("loop"), QStringLiteral("Sonnerie.wav")),
            1);
  EXPECT_NE(w->Etat, Tocsinet::CountdownRunning);
}

TEST_F(SleepAndSessionTest, ACountdownWithTimeLeftRunsOnCountingTheSleep) {
  startCountdown(600);
  run(10);
  sleepAndWake(60);
  time.scheduler.runDue();
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Reste, 530);
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Sonnerie.wav")), 0);
}

TEST_F(SleepAndSessionTest, NoSleepHoldsAnIdleInhibitorWhileACountRuns) {
  Globals.NoSleep = true;
  startCountdown(600);
  EXPECT_TRUE(eventually([&] { return logind.holds("idle", "block"); }));
  w->mStop(QString());
  EXPECT_TRUE(eventually([&] { return !logind.holds("idle", "block"); }));

  Globals.NoSleep = false;
  startCountdown(600);
  eventually([] { return false; }, 200);
  EXPECT_FALSE(logind.holds("idle", "block"));
}

TEST_F(SleepAndSessionTest, TheInhibitorGoesWithTheStopAfterPreventSleepingWasUnticked) {
  Globals.NoSleep = true;
  startCountdown(600);
  ASSERT_TRUE(eventually([&] { return logind.holds("idle", "block"); }));
  Globals.NoSleep = false; // unticked in the preferences, OK pressed, while the count runs
  run(3);
  w->mStop(QString());
  EXPECT_TRUE(eventually([&] { return !logind.holds("idle", "block"); }));
  EXPECT_FALSE(Globals.WakeNotifier->CallEvents());
}

struct SessionCase {
  const char *name;
  int etat;        // 0 idle, 1 stopwatch, 2 countdown
  bool userPaused; // paused by the user before the switch
  bool pausedWhileAway;
  bool pausedAfter;
};

class SessionSwitch : public SleepAndSessionTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionSwitch, PausesOnlyWhatRunsAndResumesOnlyWhatItPaused) {
  const SessionCase c = GetParam();
  if (c.etat == 1)
    startStopwatch();
  else if (c.etat == 2)
    startCountdown(600);
  run(3);
  if (c.userPaused)
    w->mPause(true);
  logind.sendActive(false);
  eventually([] { return false; }, 200);
  EXPECT_EQ(Globals.Paused, c.pausedWhileAway);
  logind.sendActive(true);
  eventually([] { return false; }, 200);
  EXPECT_EQ(Globals.Paused, c.pausedAfter);
  EXPECT_EQ(w->Etat, c.etat);
}

INSTANTIATE_TEST_SUITE_P(Table, SessionSwitch,
                         ::testing::Values(SessionCase{"idle", 0, false, false, false},
                                           SessionCase{"stopwatch", 1, false, true, false},
                                           SessionCase{"countdown", 2, false, true, false},
                                           SessionCase{"userPaused", 2, true, true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SleepWithoutLogin, NoLoginManagerIsReportedOnceAndNothingElseChanges) {
  PrivateSystemBus bus; // a bus without a login manager
  platform::Logind::reset();
  testing_support::LogCapture log;
  {
    Sleeping first;
    first.setCallEvents(true);
    Sleeping second;
  }
  EXPECT_EQ(log.debug.filter(QStringLiteral("not available")).size(), 1) << log.debug.join('\n').toStdString();
  EXPECT_FALSE(platform::Logind::instance().isAvailable());
  platform::Logind::reset();
}

} // namespace
