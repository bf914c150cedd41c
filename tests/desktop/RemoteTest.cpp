// The remote control through a fake LIRC daemon: a local socket at $LIRC_SOCKET_PATH writing the
// lines lircd writes, read by the program's listener, acting on the engine on the fake clock.
#include "desktop/vxAppleRemote.h"
#include "foundations/Localizations.h"
#include "platform/LircClient.h"
#include "support/EngineFixture.h"
#include "support/Eventually.h"
#include "support/ScriptedDialogs.h"

#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPushButton>
#include <QTemporaryDir>

using testing_support::eventually;

namespace {

// Runs the listener against a local socket that plays the daemon, so a button travels as text
// through the socket, the line parser and the press logic before it reaches the engine. Sockets
// need turns of the real event loop, while holds, releases, label clearing and reconnect waits run
// on the fake scheduler; a test therefore pumps events for the first and advances the clock for
// the second. The fixture has a connected client ready before a test body starts. The tests
// without the fixture drive the listen button instead and clean the shared state by hand.
class RemoteTest : public testing_support::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The path has to be set and the server listening before the launch call below, which connects
    // at once.
    qputenv("LIRC_SOCKET_PATH", dir.filePath("lircd").toUtf8());
    ASSERT_TRUE(daemon.listen(dir.filePath("lircd")));
    // With another program in front the buttons would do nothing, as exclusive mode is off unless
    // a test turns it on.
    services.front.ownInFront = true;
    vxAppleRemote::StartListeningAtLaunch();
    ASSERT_TRUE(Localizations::AR && Localizations::AR->isListening());
    ASSERT_TRUE(eventually([&] { return daemon.hasPendingConnections(); }));
    client = daemon.nextPendingConnection();
  }
  void TearDown() override {
    // The listener goes first, while the server still exists, so that it cannot see a lost
    // connection and begin retrying.
    Localizations::AR.reset();
    qunsetenv("LIRC_SOCKET_PATH");
    EngineFixture::TearDown();
  }
  // Writes lircd's lines for a button held over `repeats` repeats, 110 ms apart on the clock, then
  // lets the release time pass.
  void press(const char *button, int repeats = 0) {
    for (int r = 0; r <= repeats; ++r) {
      // The second field is the repeat count as two hex digits: 00 for the first line, 0a for the
      // tenth repeat.
      send(QStringLiteral("000000037ff07bef %1 %2 appleremote\n").arg(r, 2, 16, QLatin1Char('0')).arg(button).toUtf8());
      time.scheduler.advance(110);
    }
    // The lines carry no release event, so a silence longer than kReleaseMs has to stand for
    // letting go.
    time.scheduler.advance(vxAppleRemote::kReleaseMs + 10);
  }
  void send(const QByteArray &bytes) {
    const int before = lines;
    client->write(bytes);
    client->flush();
    // Every complete line has reached the listener once the socket is drained.
    eventually([&] { return false; }, 30);
    lines = before + int(bytes.count('\n'));
  }

  // Declared before the server, so it is destroyed after it and the socket's directory outlives
  // the socket.
  QTemporaryDir dir;
  QLocalServer daemon;
  // Owned by the server that handed it out; it is replaced when a test accepts a new connection.
  QLocalSocket *client = nullptr;
  int lines = 0;
};

TEST_F(RemoteTest, PlayStartsACountdownOfTheChosenLengthAndThenPausesIt) {
  w->mDelai = 300;
  press("KEY_PLAY");
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 300);
  run(2);
  press("KEY_PLAY");
  EXPECT_TRUE(Globals.Paused);
}

TEST_F(RemoteTest, HeldVolumeUpRaisesTheLengthAndStopsAtTwelveHours) {
  w->mDelai = 43080;
  // Four steps of 30 s fit between 43080 and 43200, and seven lines are sent, so the hold runs on
  // past the limit. The single step down to 43170 then shows that no surplus was stored.
  press("KEY_VOLUMEUP", 6);
  EXPECT_EQ(w->mDelai, 43200);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  press("KEY_VOLUMEDOWN");
  EXPECT_EQ(w->mDelai, 43170);
}

TEST_F(RemoteTest, HeldPlayStartsAStopwatchAndHeldPlayStopsIt) {
  Globals.DoNotShowStopwatchesListName = true;
  press("KEY_PLAY", 6);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  run(3);
  press("KEY_PLAY", 6);
  EXPECT_TRUE(Globals.Paused); // a first stop without the list window pauses
}

TEST_F(RemoteTest, MenuStopsACountdown) {
  w->mDelai = 600;
  press("KEY_PLAY");
  run(2);
  press("KEY_MENU");
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

struct StepCase {
  const char *button;
  int from;
  int to;
};
// Every table row gets its own fixture, hence a new daemon and listener, and no press carries over
// between rows.
class RemoteSteps : public RemoteTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(RemoteSteps, StayWithinZeroAndTwelveHours) {
  const StepCase c = GetParam();
  w->mDelai = c.from;
  press(c.button);
  EXPECT_EQ(w->mDelai, c.to);
}

// The two ends differ. Upwards, a step that would pass 43200 is refused whole: 43171 + 30 = 43201,
// so 43171 stays. Downwards, the result is cut to zero: 29 - 30 gives 0. The volume buttons step
// by 30 s, next and previous by 120 s.
INSTANTIATE_TEST_SUITE_P(Table, RemoteSteps,
                         ::testing::Values(StepCase{"KEY_VOLUMEUP", 43170, 43200},
                                           StepCase{"KEY_VOLUMEUP", 43171, 43171}, StepCase{"KEY_NEXT", 43080, 43200},
                                           StepCase{"KEY_NEXT", 43081, 43081}, StepCase{"KEY_VOLUMEDOWN", 29, 0},
                                           StepCase{"KEY_PREVIOUS", 119, 0}, StepCase{"KEY_PREVIOUS", 600, 480}));

TEST_F(RemoteTest, WithAnotherProgramInFrontOnlyExclusiveModeActs) {
  services.front.ownInFront = false;
  w->mDelai = 300;
  press("KEY_VOLUMEUP");
  EXPECT_EQ(w->mDelai, 300);
  Globals.RemoteExclusiveMode = true;
  press("KEY_VOLUMEUP");
  EXPECT_EQ(w->mDelai, 330);
}

TEST_F(RemoteTest, UnknownButtonsAndOverlongOrBrokenLinesAreIgnored) {
  w->mDelai = 300;
  send("000000037ff07bef 00 KEY_POWER appleremote\n");
  send(QByteArray(5000, '0') + " 00 KEY_VOLUMEUP appleremote\n"); // a hex code, but far too long
  send("garbage KEY_VOLUMEUP\n");
  send("BEGIN\nSIGHUP\nEND\n");
  // Waits out the release time, so that a press wrongly accepted from these lines would have acted
  // before the check.
  time.scheduler.advance(vxAppleRemote::kReleaseMs + 10);
  EXPECT_EQ(w->mDelai, 300);
  // The listener still reads what follows.
  press("KEY_VOLUMEUP");
  EXPECT_EQ(w->mDelai, 330);
}

TEST_F(RemoteTest, ThePreferencesLabelShowsTheButtonForTwoSecondsAndMayGoAway) {
  Globals.PrefsOpen = true;
  auto *label = new QLabel;
  vxAppleRemote::setButtonLabel(label);
  press("KEY_PREVIOUS");
  EXPECT_EQ(label->text(), QStringLiteral("Left"));
  time.scheduler.advance(2100);
  EXPECT_EQ(label->text(), QString());
  press("KEY_NEXT");
  EXPECT_EQ(label->text(), QStringLiteral("Right"));
  // The clearing of the text is still scheduled here; the advance runs it with the label gone, and
  // the next press has no label to write to.
  delete label; // the window closes before the two seconds are up
  time.scheduler.advance(2100);
  press("KEY_NEXT");
  Globals.PrefsOpen = false;
}

TEST_F(RemoteTest, ADaemonThatRestartsIsConnectedToAgainAndTheRemoteTabSaysSoMeanwhile) {
  auto *label = new QLabel;
  vxAppleRemote::setButtonLabel(label);
  QCoreApplication::processEvents();
  // lircd stops: its socket closes and goes.
  client->close();
  daemon.close();
  // Removes a socket file that may be left behind, which would otherwise block the later listen on
  // the same path.
  QLocalServer::removeServer(dir.filePath("lircd"));
  ASSERT_TRUE(eventually([] { return Localizations::AR->isReconnecting(); }));
  EXPECT_EQ(label->text(), Localizations::Txt_RemoteReconnecting());
  EXPECT_TRUE(Globals.RemoteListening) << "the tab's button still offers to stop listening";
  // Tries after 1 s and 2 s more find nothing; lircd comes back; the try 4 s later connects.
  time.scheduler.advance(vxAppleRemote::kFirstRetryMs + 10);
  time.scheduler.advance(2 * vxAppleRemote::kFirstRetryMs + 10);
  ASSERT_TRUE(daemon.listen(dir.filePath("lircd")));
  // Half of the third wait, which is four times kFirstRetryMs; the next advance covers the other
  // half with 10 ms to spare.
  time.scheduler.advance(2 * vxAppleRemote::kFirstRetryMs);
  EXPECT_FALSE(daemon.hasPendingConnections()) << "the back-off grows";
  time.scheduler.advance(2 * vxAppleRemote::kFirstRetryMs + 10);
  ASSERT_TRUE(eventually([&] { return daemon.hasPendingConnections(); }));
  client = daemon.nextPendingConnection();
  EXPECT_TRUE(Localizations::AR->isListening());
  EXPECT_EQ(label->text(), QString());
  press("KEY_PLAY");
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  delete label;
}

TEST_F(RemoteTest, StoppingTheListenerEndsTheTries) {
  // Only the connection is closed. The server keeps listening, so a further try would succeed and
  // show up as a pending connection.
  client->close();
  ASSERT_TRUE(eventually([] { return Localizations::AR->isReconnecting(); }));
  Localizations::AR->stopListening();
  EXPECT_FALSE(Localizations::AR->isReconnecting());
  time.scheduler.advance(10 * vxAppleRemote::kFirstRetryMs);
  eventually([] { return false; }, 100);
  EXPECT_FALSE(daemon.hasPendingConnections());
}

TEST(RemoteWithoutDaemon, ListenReportsTheMissingDriverAndKeepsTheButton) {
  QTemporaryDir dir;
  // The directory exists but nothing listens at this name, so connecting fails.
  qputenv("LIRC_SOCKET_PATH", dir.filePath("none").toUtf8());
  testing_support::ScriptedDialogs dialogs;
  QPushButton listen(Localizations::Txt_RemoteListen());
  vxAppleRemote::PushButtonRemoteListen_Action(&listen);
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_RemoteDriverNotFound());
  EXPECT_EQ(listen.text(), Localizations::Txt_RemoteListen());
  EXPECT_FALSE(Globals.RemoteListening);
  // A failed attempt leaves the listener object in place, so it is released by hand before the
  // variable is unset.
  EXPECT_TRUE(Localizations::AR != nullptr);
  Localizations::AR.reset();
  qunsetenv("LIRC_SOCKET_PATH");
}

TEST(RemoteListenButton, ListenStopListenMakesASecondListener) {
  QTemporaryDir dir;
  qputenv("LIRC_SOCKET_PATH", dir.filePath("lircd").toUtf8());
  QLocalServer daemon;
  ASSERT_TRUE(daemon.listen(dir.filePath("lircd")));
  QPushButton listen(Localizations::Txt_RemoteListen());
  vxAppleRemote::PushButtonRemoteListen_Action(&listen);
  EXPECT_EQ(listen.text(), Localizations::Txt_Stop());
  EXPECT_TRUE(Globals.RemoteListening);
  // A weak pointer watches the first listener without keeping it alive. Stopping leaves the object
  // in place, no longer listening; it is the next listen that replaces it and lets it expire.
  std::weak_ptr<vxAppleRemote> first = Localizations::AR;
  vxAppleRemote::PushButtonRemoteListen_Action(&listen);
  EXPECT_EQ(listen.text(), Localizations::Txt_RemoteListen());
  EXPECT_FALSE(first.expired());
  EXPECT_FALSE(Localizations::AR->isListening());
  vxAppleRemote::PushButtonRemoteListen_Action(&listen);
  EXPECT_TRUE(first.expired());
  EXPECT_TRUE(Localizations::AR->isListening());
  Localizations::AR.reset();
  // No fixture restores this flag, and left true it would carry over into later tests.
  Globals.RemoteListening = false;
  qunsetenv("LIRC_SOCKET_PATH");
}

} // namespace
