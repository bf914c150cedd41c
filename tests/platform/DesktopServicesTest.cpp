// The real system-volume, notification and speech services, on the test rig's private PulseAudio
// daemon and session bus.
#include "platform/Notifications.h"
#include "platform/Speech.h"
#include "platform/SystemVolume.h"
#include "support/Eventually.h"
#include "support/FakeNotificationServer.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTextToSpeech>

using testing_support::eventually;
using testing_support::FakeNotificationServer;

namespace {

// No output from pactl info is taken to mean that no sound server can be reached.
bool haveSoundServer() { return !testing_support::run(QStringLiteral("pactl"), {QStringLiteral("info")}).isEmpty(); }

QString pactl(const QStringList &args) { return testing_support::run(QStringLiteral("pactl"), args); }

} // namespace

// Each change made through the service is read back twice, by the service and by pactl. An error
// that setter and getter shared would show up in the second reading.
TEST(SystemVolume, ReadsAndSetsTheDefaultOutput) {
  if (!haveSoundServer())
    GTEST_SKIP() << "no sound server (run the tests through scripts/rig.sh)";
  platform::SystemVolume &volume = platform::SystemVolume::current();
  // Mute and level belong to the sound server and outlast the test, so they are noted here and put
  // back at the end.
  const bool wasMuted = volume.isMuted();
  const double wasLevel = volume.volume();

  volume.setMuted(true);
  EXPECT_TRUE(volume.isMuted());
  EXPECT_TRUE(pactl({"get-sink-mute", "@DEFAULT_SINK@"}).contains("yes"));
  volume.setMuted(false);
  EXPECT_FALSE(volume.isMuted());
  EXPECT_TRUE(pactl({"get-sink-mute", "@DEFAULT_SINK@"}).contains("no"));

  volume.setVolume(0.3);
  // The server stores levels in whole steps, so the value read back may differ slightly from 0.3.
  EXPECT_NEAR(volume.volume(), 0.3, 0.01);
  EXPECT_TRUE(pactl({"get-sink-volume", "@DEFAULT_SINK@"}).contains("30%"));
  // Changes made by others are read back too: the connection is not a stale copy.
  pactl({"set-sink-volume", "@DEFAULT_SINK@", "75%"});
  EXPECT_NEAR(volume.volume(), 0.75, 0.01);
  // A level above the range is limited to full volume, so 1.7 reads back as 1.0.
  volume.setVolume(1.7);
  EXPECT_NEAR(volume.volume(), 1.0, 0.01);

  volume.setVolume(wasLevel);
  volume.setMuted(wasMuted);
}

// A skip in SetUp also keeps the test body from running, so the tests themselves can rely on a
// session bus.
class DesktopNotifications : public ::testing::Test {
protected:
  void SetUp() override {
    if (!testing_support::haveSessionBus())
      GTEST_SKIP() << "no session bus (run the tests through scripts/rig.sh)";
  }
};

// Presence is looked up at each call: the same object first answers no, then yes, then no again
// once the server has gone at the end of the inner block.
TEST_F(DesktopNotifications, PresentExactlyWhileAServerOwnsTheName) {
  platform::Notifications &n = platform::Notifications::current();
  EXPECT_FALSE(n.isPresent());
  {
    FakeNotificationServer server;
    ASSERT_TRUE(server.registerOnBus());
    EXPECT_TRUE(n.isPresent());
  }
  EXPECT_FALSE(n.isPresent());
}

// The last argument makes a notice sticky. In the notification protocol a timeout of 0 means that
// it never expires, and -1 leaves the time to the server.
TEST_F(DesktopNotifications, StickyNoticesNeverExpireAndTextsStayPlain) {
  FakeNotificationServer server;
  ASSERT_TRUE(server.registerOnBus());
  platform::TellGrowlCountdown("Tocsinet - 00:05:00", "Remaining time: \r00:04:00 <b>&</b>", true);
  platform::TellGrowlStopwatch("Tocsinet - Work", "Elapsed time: \r00:01:00", false);
  // Both notices must have arrived before the list is indexed.
  ASSERT_TRUE(server.waitFor(2));
  const auto &sticky = server.received[0];
  EXPECT_EQ(sticky.appName, "Tocsinet");
  EXPECT_EQ(sticky.summary, "Tocsinet - 00:05:00");
  // The server reads markup, so the body is escaped; the carriage return becomes a line end.
  EXPECT_EQ(sticky.body, "Remaining time: \n00:04:00 &lt;b&gt;&amp;&lt;/b&gt;");
  EXPECT_EQ(sticky.timeout, 0);
  EXPECT_EQ(sticky.hints.value("desktop-entry").toString(), "tocsinet");
  const auto &plain = server.received[1];
  EXPECT_EQ(plain.timeout, -1);
  EXPECT_EQ(plain.body, "Elapsed time: \n00:01:00");
}

TEST_F(DesktopNotifications, AServerWithoutMarkupGetsTheTextAsItIs) {
  // This server reports only the "body" capability and not markup, so escaping would put a visible
  // &lt; in the text.
  FakeNotificationServer server({QStringLiteral("body")});
  ASSERT_TRUE(server.registerOnBus());
  platform::TellGrowlCountdown("A & B", "1 < 2 & 3", false);
  ASSERT_TRUE(server.waitFor(1));
  EXPECT_EQ(server.received[0].summary, "A & B");
  EXPECT_EQ(server.received[0].body, "1 < 2 & 3");
}

TEST_F(DesktopNotifications, WithoutAServerNothingFailsAndLaterServersGetTheNotices) {
  platform::TellGrowlCountdown("nobody listens", "", false);
  // Gives the bus connection a chance to handle the first notice before a server appears.
  QCoreApplication::processEvents();
  FakeNotificationServer server;
  ASSERT_TRUE(server.registerOnBus());
  platform::TellGrowlCountdown("now someone does", "", false);
  // The first notice may still reach the new server, depending on when the bus answered for it.
  EXPECT_TRUE(eventually(
      [&] {
        // Searches the whole list, since the position of the second notice depends on whether the
        // first one came through.
        for (const auto &n : server.received)
          if (n.summary == "now someone does")
            return true;
        return false;
      },
      5000));
}

TEST(DesktopSpeech, SpeaksAndFinishes) {
  if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")) || !haveSoundServer())
    GTEST_SKIP() << "no speech-dispatcher or no sound server";
  platform::Speech &speech = platform::Speech::current();
  speech.say(QStringLiteral("Remaining time: one minute."));
  // Speech starts some time after say returns. Without waiting for the start, the check for the
  // end would pass at once on a voice that had not begun.
  ASSERT_TRUE(eventually([&] { return speech.isSpeaking(); }, 15000));
  EXPECT_TRUE(eventually([&] { return !speech.isSpeaking(); }, 15000));
}
