/*
 * Reads the system clocks as seconds and derives program time as the wall time at the start plus
 * the boot time elapsed since, unless a substitute clock is installed.
 */
#include "platform/Clock.h"

#include <ctime>

namespace platform {

namespace {
double readClock(clockid_t id) {
  timespec ts{};
  clock_gettime(id, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

Clock *installed = nullptr;
} // namespace

RealClock::RealClock() : wallAtStart_(readClock(CLOCK_REALTIME)), bootAtStart_(readClock(CLOCK_BOOTTIME)) {}

double RealClock::now() const { return wallAtStart_ + (readClock(CLOCK_BOOTTIME) - bootAtStart_); }

double Clock::wallNow() const { return readClock(CLOCK_REALTIME); }

Clock &Clock::current() {
  // Built at the first call of current(), which is therefore the moment its start values are
  // taken.
  static RealClock real;
  return installed ? *installed : real;
}

void Clock::setCurrent(Clock *clock) { installed = clock; }

} // namespace platform
