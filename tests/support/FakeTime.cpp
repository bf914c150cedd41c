/*
 * Drives timers from the fake clock: arming stores an entry, and advancing fires the due ones in
 * order, letting each action arm or disarm others. A wait without event handling moves the clock
 * alone, leaving overdue entries for the next advance.
 */
#include "support/FakeTime.h"

#include <stdexcept>

namespace testing_support {

void ManualScheduler::arm(platform::Timer *timer, qint64 dueMsecs) {
  disarm(timer);
  entries_.append({timer, dueMsecs, seq_++});
}

void ManualScheduler::disarm(platform::Timer *timer) {
  entries_.removeIf([timer](const Entry &e) { return e.timer == timer; });
}

bool ManualScheduler::isArmed(const platform::Timer *timer) const {
  for (const Entry &e : entries_)
    if (e.timer == timer)
      return true;
  return false;
}

void ManualScheduler::wait(qint64 msecs, bool handleEvents) {
  if (handleEvents) {
    advance(msecs);
  } else {
    clock_.advanceSeconds(double(msecs) / 1000.0);
  }
}

void ManualScheduler::advance(qint64 msecs) {
  const qint64 end = platform::Clock::Msecs() + msecs;
  const double endSeconds = clock_.now() + double(msecs) / 1000.0;
  ++depth_;
  int guard = 0;
  for (;;) {
    // The earliest due timer; among equal due times the one armed first.
    int best = -1;
    for (int i = 0; i < entries_.size(); ++i) {
      if (entries_[i].due > end)
        continue;
      if (best < 0 || entries_[i].due < entries_[best].due ||
          (entries_[i].due == entries_[best].due && entries_[i].seq < entries_[best].seq))
        best = i;
    }
    if (best < 0)
      break;
    if (++guard > 10'000'000)
      throw std::runtime_error("ManualScheduler: a timer keeps firing without the clock moving");
    // The entry leaves the list before firing, so the action can arm the same timer again; if that
    // falls due by the end, this same call fires it too.
    Entry e = entries_.takeAt(best);
    double dueSeconds = double(e.due) / 1000.0;
    // An overdue timer must not move the clock back.
    if (dueSeconds > clock_.now())
      clock_.set(dueSeconds);
    ++firings_;
    e.timer->fire();
    if (onFired)
      onFired(*e.timer);
  }
  --depth_;
  // A nested advance may already have gone further.
  if (clock_.now() < endSeconds)
    clock_.set(endSeconds);
}

} // namespace testing_support
