#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace testing_support {

// Runs the event loop until the condition holds or the time is up; answers whether it held.
template <typename F> bool eventually(F condition, int timeoutMs = 5000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

} // namespace testing_support
