// The notices of a short countdown reach a notification server on the session bus (the test rig's
// private one) through the real notification client.
#include "foundations/Localizations.h"
#include "support/EngineFixture.h"
#include "support/FakeNotificationServer.h"

using testing_support::EngineFixture;
using testing_support::FakeNotificationServer;

class NotificationsOnTheBus : public EngineFixture {
protected:
  void SetUp() override {
    if (!testing_support::haveSessionBus())
      GTEST_SKIP() << "no session bus (run the tests through scripts/rig.sh)";
    EngineFixture::SetUp();
    platform::Notifications::setCurrent(nullptr); // the real client
    Globals.GrowlNotifications = true;
    Globals.GrowlForCountdowns = true;
    Globals.StickyForCountdowns = true;
    services.front.ownInFront = false;
  }
};

TEST_F(NotificationsOnTheBus, AThreeMinuteCountdownNotifiesEachMinuteAndAtTheEnd) {
  FakeNotificationServer server;
  ASSERT_TRUE(server.registerOnBus());
  startCountdown(180);
  run(190);
  ASSERT_TRUE(server.waitFor(3));
  const auto &got = server.received;
  ASSERT_EQ(got.size(), 3);
  EXPECT_EQ(got[0].summary, "Tocsinet - 00:03:00");
  // Line ends become "\n"; the server reads markup, so the text is escaped (nothing to escape here).
  const QString dots = Localizations::Txt_2Dots().replace('\r', '\n');
  EXPECT_EQ(got[0].body, Localizations::Txt_RemainingTime() + dots + "00:02:00");
  EXPECT_EQ(got[1].body, Localizations::Txt_RemainingTime() + dots + "00:01:00");
  EXPECT_EQ(got[2].summary, Localizations::Txt_GrowlTitle() + "00:03:00");
  EXPECT_EQ(got[2].body, Localizations::Txt_GrowlMessage().toHtmlEscaped());
  for (const auto &n : got) {
    EXPECT_EQ(n.appName, "Tocsinet");
    EXPECT_EQ(n.timeout, 0); // sticky
  }
}
