#pragma once

#include <QtGlobal>

namespace platform {

// The program's time base. Now() is seconds on a clock that advances like wall time, keeps counting
// while the machine is suspended and does not jump when the wall clock is set. Ticks() is the same
// clock in sixtieths of a second.
class Clock {
public:
  virtual ~Clock() = default;
  virtual double now() const = 0;

  // The clock in use; the real one unless a test installed another.
  static Clock &current();
  // Installs a clock (nullptr restores the real one). The caller keeps ownership.
  static void setCurrent(Clock *clock);

  static double Now() { return current().now(); }
  static qint64 Ticks() { return qint64(current().now() * 60.0); }
  static qint64 Msecs() { return qint64(current().now() * 1000.0); }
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
