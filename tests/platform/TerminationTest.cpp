// A termination signal is handled once, whichever of the event loop's notifier and a long
// start-up's own check takes it first, and the event loop never waits on it.
#include "platform/Termination.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>

TEST(Termination, ASignalTakenByTheStartUpLeavesTheEventLoopFree) {
  int handled = 0;
  platform::onTerminationRequest([&] { ++handled; });
  // The signal comes while the event loop is about to run a set-up step: in the same turn of the
  // loop the step takes the signal's byte, and the notifier, which saw it, runs after it.
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [] { platform::handlePendingTermination(); });
  ::raise(SIGTERM);
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(handled, 1) << "handled once, whichever took the signal first";
  EXPECT_FALSE(platform::handlePendingTermination());
  // A later signal is handled by the event loop as usual.
  ::raise(SIGTERM);
  QTimer::singleShot(200, &loop, &QEventLoop::quit);
  loop.exec();
  EXPECT_EQ(handled, 2);
  platform::onTerminationRequest({});
}
