// The alarm of a countdown on the real clock, timers and sound stack: its ringing reaches the test
// rig's sound server on time.
#include "support/AlarmLatency.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(AlarmSound, ACountdownsRingingIsHeardWithinATenthOfASecondOfItsDueTime) {
  QString why;
  const double delay = testing_support::measureAlarmSoundDelay(3, &why);
  ASSERT_FALSE(std::isnan(delay)) << why.toStdString();
  RecordProperty("delay_ms", int(std::lround(delay * 1000)));
  EXPECT_GT(delay, -0.02) << "the ringing came before its time";
  EXPECT_LT(delay, 0.1) << "the ringing came " << delay * 1000 << " ms late";
}
