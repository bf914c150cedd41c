#pragma once

#include "platform/Clock.h"
#include "platform/Timer.h"

#include <QList>
#include <functional>

namespace testing_support {

// A clock that moves only when told to.
class FakeClock : public platform::Clock {
public:
  double now() const override { return now_; }
  // The wall clock: the fake clock itself, or ahead of it by the offset (negative: behind) once the
  // user has set the system time since the program started.
  double wallNow() const override { return now_ + wallOffset_; }
  void set(double seconds) { now_ = seconds; }
  void advanceSeconds(double seconds) { now_ += seconds; }
  void setWallOffset(double seconds) { wallOffset_ = seconds; }

private:
  double now_ = 1.8e9; // a date in 2027, so that clock dates look real
  double wallOffset_ = 0;
};

// A scheduler driven by the fake clock: advancing fires due timers in time order, one at a time,
// with the clock set to each timer's due time.
class ManualScheduler : public platform::Scheduler {
public:
  explicit ManualScheduler(FakeClock &clock) : clock_(clock) {}

  void arm(platform::Timer *timer, qint64 dueMsecs) override;
  void disarm(platform::Timer *timer) override;
  void wait(qint64 msecs, bool handleEvents) override;

  // Advances the clock by msecs, firing every timer that falls due on the way.
  void advance(qint64 msecs);
  void advanceSeconds(double seconds) { advance(qint64(seconds * 1000)); }
  // Fires the timers already due (a turn of the event loop) without moving the clock.
  void runDue() { advance(0); }
  bool isArmed(const platform::Timer *timer) const;
  int firings() const { return firings_; }
  // Called after every firing (tests use it to watch what a timer's action changed).
  std::function<void(platform::Timer &)> onFired;

private:
  struct Entry {
    platform::Timer *timer;
    qint64 due;
    quint64 seq;
  };
  FakeClock &clock_;
  QList<Entry> entries_;
  quint64 seq_ = 0;
  int firings_ = 0;
  int depth_ = 0;
};

// Installs a fake clock and a manual scheduler for the life of the object.
class FakeTime {
public:
  FakeTime() : scheduler(clock) {
    platform::Clock::setCurrent(&clock);
    platform::Scheduler::setCurrent(&scheduler);
  }
  ~FakeTime() {
    platform::Scheduler::setCurrent(nullptr);
    platform::Clock::setCurrent(nullptr);
  }
  FakeClock clock;
  ManualScheduler scheduler;
};

} // namespace testing_support
