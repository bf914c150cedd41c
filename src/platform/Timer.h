#pragma once

#include <QString>
#include <functional>

class QObject;

namespace platform {

class Timer;

// Decides when timers fire. The real scheduler runs on the Qt event loop; tests install a manual one
// driven by a fake clock.
class Scheduler {
public:
  virtual ~Scheduler() = default;
  // Asks for timer->fire() once the clock reaches dueMsecs (clock milliseconds), replacing any
  // earlier request for that timer. A due time in the past fires at the next turn of the event loop.
  virtual void arm(Timer *timer, qint64 dueMsecs) = 0;
  virtual void disarm(Timer *timer) = 0;
  // Forgets a timer that is being destroyed.
  virtual void release(Timer *timer) { disarm(timer); }
  // Waits in place for the given milliseconds; with handleEvents, pending events and due timers are
  // handled meanwhile.
  virtual void wait(qint64 msecs, bool handleEvents) = 0;

  static Scheduler &current();
  // Installs a scheduler (nullptr restores the real one). The caller keeps ownership.
  static void setCurrent(Scheduler *scheduler);
};

// A timer with the contract the program relies on:
// - mode 0 off, 1 once (fires one period after arming, then turns itself off), 2 repeating;
// - setting mode 1 or 2 starts the wait afresh, even when the timer already runs in that mode;
// - setting the period never starts a timer that is off; an unchanged period keeps the phase, a
//   changed one moves the next firing to (start of the current wait + new period);
// - a running timer given a period of 0 or 1 fires at the next turn of the event loop;
// - fireAt moves the phase of a running timer without changing its period;
// - actions run on the user-interface thread, one at a time.
class Timer {
public:
  using Action = std::function<void(Timer &)>;

  explicit Timer(QString name = {}, int mode = 0, int period = 0, Action action = {});
  ~Timer();
  Timer(const Timer &) = delete;
  Timer &operator=(const Timer &) = delete;

  int Mode() const { return mode_; }
  void setMode(int mode);
  int Period() const { return period_; }
  void setPeriod(int period);
  // The next firing of a running timer comes at dueMsecs (clock milliseconds; at once when that has
  // passed), and the waits after it take the period from there. The period is unchanged, so setting
  // it again to the same value keeps this phase. Does nothing to a timer that is off.
  void fireAt(qint64 dueMsecs);
  void setAction(Action action) { action_ = std::move(action); }
  const QString &name() const { return name_; }
  bool running() const { return mode_ > 0; }

  // Clock milliseconds of the next firing (meaningful only while running).
  qint64 dueMsecs() const { return due_; }

  // Called by the scheduler when the due time is reached.
  void fire();

private:
  void schedule();

  QString name_;
  int mode_ = 0;
  int period_ = 0;
  Action action_;
  qint64 waitStart_ = 0; // clock ms at which the current wait began
  qint64 due_ = 0;
  Scheduler *armedOn_ = nullptr;
};

// Waits in place for the given ticks (sixtieths of a second); with handleEvents, pending events and
// timers are handled meanwhile.
void wait(int ticks, bool handleEvents);

// A wait that does not hold the program up: step runs once, the given ticks from now on the
// program's clock, while events go on being handled meanwhile. It is dropped when owner goes first.
void after(int ticks, QObject *owner, std::function<void()> step);

} // namespace platform
