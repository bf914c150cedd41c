/*
 * Pins down when timers fire, mostly on a fake clock that moves only when a test advances it. A
 * test typically creates the fake time, then a recorder that takes the current moment as zero,
 * then a timer whose action notes the elapsed milliseconds; the noted list is compared with the
 * exact times expected. Mode 0 is off, 1 fires once and 2 repeats. The wait tests move the same
 * fake clock through platform::wait, and the last two tests use the real event loop and clock.
 */
#include "platform/Clock.h"
#include "platform/Timer.h"
#include "support/FakeTime.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

using platform::Timer;
using testing_support::FakeTime;

namespace {

// Records the clock milliseconds (relative to the test's start) at which a timer fired.
struct Recorder {
  // The start is read from the program's clock, so the fake time must be in place before a
  // recorder is built.
  explicit Recorder(FakeTime &ft) : ft(ft), start(platform::Clock::Msecs()) {}
  // The action keeps a pointer to this recorder, which must outlive the timer. Declaring the timer
  // after it ensures that, as locals are destroyed in reverse order.
  Timer::Action action() {
    return [this](Timer &) { at.push_back(platform::Clock::Msecs() - start); };
  }
  qint64 now() const { return platform::Clock::Msecs() - start; }
  FakeTime &ft;
  qint64 start;
  std::vector<qint64> at;
};

} // namespace

TEST(TimerContract, SingleShotFiresOncePeriodAfterArmingThenTurnsOff) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 0, 750, r.action());
  t.setMode(1);
  ft.scheduler.advance(5000);
  EXPECT_EQ(r.at, (std::vector<qint64>{750}));
  EXPECT_EQ(t.Mode(), 0);
}

TEST(TimerContract, RepeatingFiresEveryPeriodUntilStopped) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 0, 1000, r.action());
  t.setMode(2);
  ft.scheduler.advance(3500);
  t.setMode(0);
  ft.scheduler.advance(5000);
  EXPECT_EQ(r.at, (std::vector<qint64>{1000, 2000, 3000}));
}

TEST(TimerContract, ArmingAgainRestartsTheWait) {
  // Digits typed 500 ms apart: the single shot fires 750 ms after the last one.
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 0, 750, r.action());
  for (int i = 0; i < 3; ++i) {
    // Armed at 0, 500 and 1000. Each arming drops the wait before it, so the only firing is due at
    // 1000 + 750.
    t.setMode(1);
    ft.scheduler.advance(500);
  }
  EXPECT_TRUE(r.at.empty());
  ft.scheduler.advance(1000);
  EXPECT_EQ(r.at, (std::vector<qint64>{1750}));
}

TEST(TimerContract, ArmingARepeatingTimerAgainRestartsItsPhase) {
  FakeTime ft;
  Recorder r(ft);
  // Created in mode 2, the timer is already running, with no call of setMode.
  Timer t("t", 2, 1000, r.action());
  ft.scheduler.advance(600);
  // Setting the mode it already has is not ignored: the tick due at 1000 is dropped and the next
  // comes at 600 + 1000.
  t.setMode(2);
  ft.scheduler.advance(2000);
  EXPECT_EQ(r.at, (std::vector<qint64>{1600, 2600}));
}

TEST(TimerContract, SettingThePeriodNeverStartsAnOffTimer) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 0, 200, r.action());
  // Includes 0 and 1, which would make a running timer fire at the next turn.
  for (int p : {1000, 1, 0, 5})
    t.setPeriod(p);
  ft.scheduler.advance(10000);
  EXPECT_TRUE(r.at.empty());
  EXPECT_EQ(t.Mode(), 0);
  EXPECT_EQ(t.Period(), 5);
}

TEST(TimerContract, UnchangedPeriodKeepsThePhase) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 2, 1000, r.action());
  ft.scheduler.advance(400);
  // Were the wait restarted here, the ticks would come at 1400 and 2400.
  t.setPeriod(1000);
  ft.scheduler.advance(1700);
  EXPECT_EQ(r.at, (std::vector<qint64>{1000, 2000}));
}

TEST(TimerContract, ChangedPeriodCountsFromTheStartOfTheCurrentWait) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 2, 1000, r.action());
  ft.scheduler.advance(400);
  // The current wait began at 0, so the new period ends at 3000, not at 3400.
  t.setPeriod(3000);
  ft.scheduler.advance(6000);
  EXPECT_EQ(r.at, (std::vector<qint64>{3000, 6000}));
}

TEST(TimerContract, FireAtMovesThePhaseAndTheSamePeriodSetAgainKeepsIt) {
  // A one-second tick put onto whole seconds of a count that began 333 ms before it was armed: the
  // period set again afterwards (as the end of a typed entry does) must not move it back.
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 0, 1000, r.action());
  t.setMode(2);
  t.fireAt(r.start + 677);
  ft.scheduler.advance(100);
  t.setPeriod(1000);
  ft.scheduler.advance(3000);
  EXPECT_EQ(r.at, (std::vector<qint64>{677, 1677, 2677}));

  // A time already past fires at the next turn; an off timer stays off.
  t.fireAt(r.start);
  ft.scheduler.runDue();
  // The late tick is noted at the present time, 100 + 3000, not at the past time asked for.
  EXPECT_EQ(r.at.back(), 3100);
  t.setMode(0);
  t.fireAt(r.start + 5000);
  ft.scheduler.advance(5000);
  EXPECT_EQ(r.at.size(), 4u);
}

TEST(TimerContract, PeriodZeroOrOneFiresAtTheNextTurn) {
  for (int immediate : {0, 1}) {
    SCOPED_TRACE(immediate);
    FakeTime ft;
    Recorder r(ft);
    // The action puts the period back to 1000, as the program's ticks do.
    Timer t("t", 0, 1000, [&](Timer &self) {
      r.at.push_back(r.now());
      // The wait now counts from this firing at 300, giving 1300 and 2300. Left at 0 or 1, the
      // period would make the timer due again at once.
      self.setPeriod(1000);
    });
    t.setMode(2);
    ft.scheduler.advance(300);
    t.setPeriod(immediate);
    ft.scheduler.runDue();
    EXPECT_EQ(r.at, (std::vector<qint64>{300}));
    ft.scheduler.advance(2000);
    EXPECT_EQ(r.at, (std::vector<qint64>{300, 1300, 2300}));
  }
}

TEST(TimerContract, PauseThenImmediateTickStaysOffUntilResumed) {
  // Pausing stops the tick and sets its period to 1: it must not fire until the mode is set again.
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 2, 1000, [&](Timer &self) {
    r.at.push_back(r.now());
    self.setPeriod(1000);
  });
  ft.scheduler.advance(1500);
  t.setMode(0);
  t.setPeriod(1);
  ft.scheduler.advance(5000);
  EXPECT_EQ(r.at, (std::vector<qint64>{1000}));
  // The period of 1 set while off was kept, so resuming at 1500 + 5000 fires at the next turn.
  t.setMode(2);
  ft.scheduler.runDue();
  EXPECT_EQ(r.at, (std::vector<qint64>{1000, 6500}));
}

TEST(TimerContract, ActionsRunOneAtATimeInTimeOrder) {
  FakeTime ft;
  std::vector<QString> order;
  int depth = 0;
  auto act = [&](Timer &t) {
    // A nonzero depth would mean that one action was started from inside another.
    EXPECT_EQ(depth, 0);
    ++depth;
    order.push_back(t.name());
    --depth;
  };
  // b is due first, at 200. a and c are both due at 300, and the tie goes to a, which was created
  // and armed earlier.
  Timer a("a", 0, 300, act), b("b", 0, 200, act), c("c", 0, 300, act);
  a.setMode(1);
  b.setMode(1);
  c.setMode(1);
  ft.scheduler.advance(1000);
  EXPECT_EQ(order, (std::vector<QString>{"b", "a", "c"}));
}

TEST(TimerContract, DestroyedTimerNeverFires) {
  FakeTime ft;
  int fired = 0;
  {
    Timer t("t", 2, 100, [&](Timer &) { ++fired; });
  }
  ft.scheduler.advance(1000);
  EXPECT_EQ(fired, 0);
}

TEST(Wait, HandlingEventsFiresDueTimersWhileWaiting) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 2, 250, r.action());
  // The length is in sixtieths of a second. The tick due exactly at the end of the wait still
  // fires.
  platform::wait(60, true); // one second
  EXPECT_EQ(r.at, (std::vector<qint64>{250, 500, 750, 1000}));
  EXPECT_EQ(r.now(), 1000);
}

TEST(Wait, WithoutEventsTheClockMovesButNoTimerFires) {
  FakeTime ft;
  Recorder r(ft);
  Timer t("t", 2, 250, r.action());
  // Half a second passes, so ticks fall due at 250 and 500, yet neither runs.
  platform::wait(30, false);
  EXPECT_TRUE(r.at.empty());
  EXPECT_EQ(r.now(), 500);
}

TEST(RealTimer, SingleShotFiresOnTheEventLoop) {
  int fired = 0;
  QEventLoop loop;
  Timer t("t", 0, 20, [&](Timer &) {
    ++fired;
    loop.quit();
  });
  t.setMode(1);
  // Ends the loop if the timer never fires, so the test fails instead of hanging.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(t.Mode(), 0);
}

TEST(RealClock, AdvancesLikeWallTime) {
  platform::RealClock clock;
  double a = clock.now();
  EXPECT_NEAR(a, double(QDateTime::currentMSecsSinceEpoch()) / 1000.0, 2.0);
  QElapsedTimer e;
  e.start();
  while (e.elapsed() < 20) {
  }
  // At least 20 ms were spun away; the bound of 15 ms leaves room for differences between the two
  // clocks.
  EXPECT_GE(clock.now() - a, 0.015);
}
