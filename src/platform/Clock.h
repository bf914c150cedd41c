#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace platform {

// The program's time base. Now() is seconds on a clock that advances like wall time, keeps counting
// while the machine is suspended and does not jump when the wall clock is set. Ticks() is the same
// clock in sixtieths of a second. Counting uses it; clock times the user types and dates shown or
// recorded use the wall clock (wallNow), which follows the user's changes of the system time.
class Clock {
public:
  virtual ~Clock() = default;
  virtual double now() const = 0;
  // Seconds since the epoch on the system's wall clock, now.
  virtual double wallNow() const;

  // The clock in use; the real one unless a test installed another.
  static Clock &current();
  // Installs a clock (nullptr restores the real one). The caller keeps ownership.
  static void setCurrent(Clock *clock);

  static double Now() { return current().now(); }
  static qint64 Ticks() { return qint64(current().now() * 60.0); }
  static qint64 Msecs() { return qint64(current().now() * 1000.0); }
  // The current date and time of the wall clock, in local time.
  static QDateTime WallDate() { return QDateTime::fromMSecsSinceEpoch(qint64(current().wallNow() * 1000.0)); }
};

// Wall time at start-up plus CLOCK_BOOTTIME elapsed since.
class RealClock : public Clock {
public:
  RealClock();
  double now() const override;

private:
  double wallAtStart_;
  double bootAtStart_;
};

} // namespace platform
