// The scripting interface's commands: what each does in each run state, what it refuses and with
// which error; then the interface itself on the session bus.
#include "app/App.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "platform/Folders.h"
#include "platform/ScriptingBus.h"
#include "support/EngineFixture.h"
#include "support/ScriptedDialogs.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

using testing_support::EngineFixture;

namespace {

// The situations a command can arrive in. SheetUp has no count running, while PrefsUp has a
// countdown running behind the preferences; that is why refused commands leave Etat at 0 in the
// first and at 2 in the second.
enum class State { Idle, Countdown, Stopwatch, SheetUp, PrefsUp };

const char *stateName(State s) {
  switch (s) {
  case State::Idle:
    return "idle";
  case State::Countdown:
    return "countdown";
  case State::Stopwatch:
    return "stopwatch";
  case State::SheetUp:
    return "sheet up";
  case State::PrefsUp:
    return "preferences up";
  }
  return "?";
}

// Sends commands straight to the application's handler, without the bus, and looks at the engine
// afterwards. SetUp leaves an empty folder for the stopwatch lists and two sequences on disk.
class ScriptEvents : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The trailing slash is needed, since listFile appends the name directly.
    Globals.StopwatchesDataLocation = platform::Folders::preferences() + QStringLiteral("Stopwatches/");
    QDir(Globals.StopwatchesDataLocation).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Globals.StopwatchesDataLocation));
    const QString sequences = platform::Folders::preferences() + QStringLiteral("Sequences/");
    QDir(sequences).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(sequences));
    // After a line of flags, each line is one step with its fields separated by tabs. The first
    // step of Morning lasts 00:01:30, which is the 90 expected for mSEQ in the table. Empty has
    // the flags but no step, so it is found and still refused.
    ASSERT_TRUE(TextFile::writeLines(
        sequences + "Morning",
        {"True\tFalse\tFalse\tTrue\tFalse", "00:01:30\tStretch\tBell\t90\tFalse", "00:00:45\tRest\tBell\t45\tFalse"}));
    ASSERT_TRUE(TextFile::writeLines(sequences + "Empty", {"True\tFalse\tFalse\tTrue\tFalse"}));
    // The length that mSCD counts down when it comes without a parameter.
    w->mDelai = 300;
  }
  void TearDown() override {
    Globals.SheetWindowOpen = false;
    Globals.PrefsOpen = false;
    EngineFixture::TearDown();
  }
  // Brings a new engine into the state. The flags are set last, after the count has started and
  // 2.5 seconds have passed, and they stand for the open window: no sheet or preferences window is
  // shown.
  void enter(State s) {
    if (s == State::Countdown || s == State::PrefsUp)
      startCountdown(60);
    if (s == State::Stopwatch)
      startStopwatch();
    run(2.5);
    Globals.SheetWindowOpen = s == State::SheetUp;
    Globals.PrefsOpen = s == State::PrefsUp;
  }
  // Static, so that a callback running inside a dialog can send commands without holding the
  // fixture.
  static platform::ScriptingBus::Reply send(const char *event, const QString &parameter = QString()) {
    return App::Event_HandleAppleEvent(QLatin1String(event), parameter);
  }
  QString listFile(const QString &name) const { return Globals.StopwatchesDataLocation + name; }
};

// One command in one state: the error it answers (empty when done), whether it beeps, the run state
// after it and the length counted down.
struct Case {
  const char *event;
  State state;
  const char *parameter;
  // Compared with the reply's error as it is, so a command that is carried out has an empty text
  // here, not null.
  const char *error;
  bool beep;
  int etat;
  int delai; // -1: not looked at
};

// The digits of mSCD are read from the right as seconds, minutes and hours: 130 is 1 minute 30,
// thus 90 seconds, and 120000 is 12 hours, thus 43200, the longest length accepted here. Seven
// digits, a zero length, a sign or a space are refused. With a wrong length there is no beep, with
// a wrong name there is one. While a sheet is up, mPSD still answers NothingRunning where the
// commands that start something answer Busy.
const Case kCases[] = {
    {"mPSD", State::Idle, "", "NothingRunning", true, 0, -1},
    {"mPSD", State::Countdown, "", "", false, 2, -1},
    {"mPSD", State::Stopwatch, "", "", false, 1, -1},
    {"mPSD", State::SheetUp, "", "NothingRunning", true, 0, -1},
    {"mSCD", State::Idle, "130", "", false, 2, 90},
    {"mSCD", State::Idle, "", "", false, 2, 300},
    {"mSCD", State::Idle, "120000", "", false, 2, 43200},
    {"mSCD", State::Countdown, "5", "", false, 2, 5},
    {"mSCD", State::Stopwatch, "130", "StopwatchRunning", true, 1, -1},
    {"mSCD", State::Idle, "1e5", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "12ab", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "1234567", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, " 130", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "-130", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "000000", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "130000", "InvalidLength", false, 0, -1},
    {"mSCD", State::Idle, "\xd9\xa1\xd9\xa3\xd9\xa0", "InvalidLength", false, 0, -1}, // Arabic-Indic digits
    {"mSCD", State::Countdown, "abc", "InvalidLength", false, 2, 60},
    {"mSCD", State::SheetUp, "130", "Busy", false, 0, -1},
    {"mSCD", State::PrefsUp, "130", "Busy", false, 2, 60},
    {"mSTP", State::Idle, "", "NothingRunning", true, 0, -1},
    {"mSTP", State::Countdown, "", "", false, 0, -1},
    {"mSTP", State::Stopwatch, "Call", "", false, 0, -1},
    {"mSTP", State::PrefsUp, "", "Busy", false, 2, -1},
    {"mSSW", State::Idle, "", "", false, 1, -1},
    {"mSSW", State::Countdown, "", "CounterRunning", true, 2, -1},
    {"mSSW", State::Stopwatch, "", "CounterRunning", true, 1, -1},
    {"mSSW", State::SheetUp, "", "Busy", false, 0, -1},
    {"mSWL", State::Idle, "Client B", "", false, 0, -1},
    {"mSWL", State::Stopwatch, "Client B", "", false, 1, -1},
    {"mSWL", State::Idle, "", "InvalidName", true, 0, -1},
    {"mSWL", State::Idle, "../x", "InvalidName", true, 0, -1},
    {"mSWL", State::Idle, ".hidden", "InvalidName", true, 0, -1},
    {"mSWL", State::Idle, "a\nb", "InvalidName", true, 0, -1},
    {"mSWL", State::SheetUp, "Client B", "Busy", false, 0, -1},
    {"mGET", State::SheetUp, "", "", false, 0, -1},
    {"mGTS", State::PrefsUp, "", "", false, 2, -1},
    {"mSPK", State::Idle, "", "", false, 0, -1},
    {"mSPK", State::SheetUp, "", "", false, 0, -1},
    {"mTFS", State::Countdown, "", "", false, 2, -1},
    {"mSEQ", State::Idle, "Morning", "", false, 2, 90},
    {"mSEQ", State::Countdown, "morning", "", false, 2, 90},
    {"mSEQ", State::Stopwatch, "Morning", "StopwatchRunning", true, 1, -1},
    {"mSEQ", State::Idle, "Missing", "NoSuchSequence", false, 0, -1},
    {"mSEQ", State::Idle, "Empty", "EmptySequence", false, 0, -1},
    {"mSEQ", State::Idle, "../Sequences/Morning", "InvalidName", true, 0, -1},
    {"mSEQ", State::Idle, "", "InvalidName", true, 0, -1},
    {"mSEQ", State::SheetUp, "Morning", "Busy", false, 0, -1},
};

} // namespace

TEST_F(ScriptEvents, EachCommandInEachRunState) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(QStringLiteral("%1 while %2 with \"%3\"")
                     .arg(QLatin1String(c.event), QLatin1String(stateName(c.state)), QString::fromUtf8(c.parameter))
                     .toStdString());
    // Each row needs an engine untouched by the row before. Googletest has already called SetUp
    // once and calls TearDown once more at the end, so the pair runs in this order to stay
    // balanced.
    TearDown();
    SetUp();
    enter(c.state);
    // Taken after enter, which starts counts of its own.
    const quint64 generation = w->RunGeneration;
    const int beepsBefore = beeps.count;
    const platform::ScriptingBus::Reply reply = send(c.event, QString::fromUtf8(c.parameter));
    EXPECT_EQ(reply.error, QLatin1String(c.error));
    // Holds in both directions: a refusal has a message, and a command that was carried out has
    // none.
    EXPECT_EQ(reply.message.isEmpty(), reply.error.isEmpty()) << "every refusal explains itself";
    EXPECT_EQ(beeps.count - beepsBefore, c.beep ? 1 : 0);
    EXPECT_EQ(w->Etat, c.etat);
    // The length is compared only in rows that give one; -1 skips it.
    if (c.delai >= 0) {
      EXPECT_EQ(w->Delai, c.delai);
    }
    if (!reply.error.isEmpty()) {
      // Etat alone could not show this: after mSCD with "abc" during a countdown it is 2 whether
      // the count went on or was restarted.
      EXPECT_EQ(w->RunGeneration, generation) << "a refused command starts and stops nothing";
    }
  }
}

TEST_F(ScriptEvents, PauseTogglesTheRunningCount) {
  startCountdown(60);
  send("mPSD");
  EXPECT_TRUE(Globals.Paused);
  // Ten seconds pass while paused, and the remaining time has to stay at 60.
  run(10);
  EXPECT_EQ(w->Reste, 60);
  send("mPSD");
  EXPECT_FALSE(Globals.Paused);
  // Five whole seconds are counted off, and the extra half keeps the clock clear of the next tick.
  // The ten paused seconds must not be subtracted on resuming.
  run(5.5);
  EXPECT_EQ(w->Reste, 55);
}

TEST_F(ScriptEvents, TheLengthFollowsThePreferenceToNeverEnterSeconds) {
  Globals.NeverEnterSeconds = true;
  EXPECT_TRUE(send("mSCD", "130").error.isEmpty());
  // The last two digits are now minutes: 130 is 1 hour 30 minutes, thus 5400 seconds.
  EXPECT_EQ(w->Delai, 5400);
  // Read the same way, 1201 goes one minute past the limit of 12 hours.
  EXPECT_EQ(send("mSCD", "1201").error, QLatin1String("InvalidLength")) << "12 hours 1 minute";
}

TEST_F(ScriptEvents, TheDigitsAreALengthEvenWhileAltIsHeld) {
  Globals.OptionKeyPressed = true;
  send("mSCD", "1030");
  // 1030 is 10 minutes 30 seconds, thus 630, as it would be without the key held.
  EXPECT_EQ(w->Delai, 630);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
}

TEST_F(ScriptEvents, StopRecordsTheStopwatchWithACleanCommentAndShowsNoWindow) {
  struct Comment {
    QString sent, recorded;
  };
  // The recorded line separates its fields with tabs, so a tab or line break in the comment would
  // break the record. Each such character becomes one space, which is why a carriage return and
  // line feed leave two. A text of 400 characters is cut to kMaxScriptComment.
  const Comment comments[] = {
      {"Call\tACME", "Call ACME"},
      {"Line one\r\nline two", "Line one  line two"},
      {QString(400, u'x'), QString(App::kMaxScriptComment, u'x')},
  };
  for (const Comment &c : comments) {
    // Emptied in each round, because exactly one recorded line is expected below.
    Globals.StopwatchesLine.clear();
    // With the preference off, a stop would normally show the stopwatch window. The command has to
    // keep it away for this one stop only, so the preference must read false again afterwards.
    Globals.DoNotShowStopwatchesListName = false;
    startStopwatch();
    run(65.5);
    ASSERT_TRUE(send("mSTP", c.sent).error.isEmpty());
    EXPECT_TRUE(sheet.openedOn.isEmpty()) << "no stopwatch window";
    EXPECT_FALSE(Globals.DoNotShowStopwatchesListName) << "the preference is given back";
    ASSERT_EQ(Globals.StopwatchesLine.size(), 1);
    const QStringList fields = Globals.StopwatchesLine.first().split(u'\t');
    // Still six fields for the comment sent with a tab in it; a seventh would mean the tab got
    // through.
    ASSERT_EQ(fields.size(), 6) << Globals.StopwatchesLine.first().toStdString();
    EXPECT_EQ(fields[3], c.recorded);
    // The elapsed time is recorded in whole seconds: 65.5 gives 65.
    EXPECT_EQ(fields[4], QStringLiteral("65"));
  }
}

// Unlike the stop with a comment, this one leaves the stopwatch in its running state, only paused,
// and records nothing.
TEST_F(ScriptEvents, StopWithAnEmptyCommentOnlyPausesARunningStopwatch) {
  startStopwatch();
  run(3.5);
  send("mSTP");
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(Globals.Paused);
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
}

TEST_F(ScriptEvents, CommandsThatChangeTheListWaitWhileTheStopwatchWindowIsUp) {
  QList<platform::ScriptingBus::Reply> replies;
  // Runs while mStop is waiting on its window, so the commands arrive in the middle of a stop that
  // has not finished recording.
  sheet.whileShown = [&replies](Tocsinet &) {
    replies << send("mSTP", "again") << send("mSWL", "Other") << send("mSSW") << send("mGET");
  };
  Globals.DoNotShowStopwatchesListName = false;
  startStopwatch();
  run(3.5);
  w->mStop(QString());
  // Proves that the window was really shown and its callback ran, before the replies are used by
  // index.
  ASSERT_EQ(replies.size(), 4);
  EXPECT_EQ(replies[0].error, QLatin1String("Busy"));
  EXPECT_EQ(replies[1].error, QLatin1String("Busy"));
  EXPECT_EQ(replies[2].error, QLatin1String("Busy"));
  // Reading the counter changes nothing, so it is answered even now.
  EXPECT_TRUE(replies[3].error.isEmpty());
  EXPECT_EQ(Globals.StopwatchesListName, QStringLiteral("Work"));
  // The one line comes from mStop itself; the refused mSTP has added no second one.
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(listFile("Other")));
}

TEST_F(ScriptEvents, SwitchingSavesTheCurrentListFirstAndMakesANewOneCurrent) {
  // This line exists only in memory, so finding it in the file below shows that the switch saved
  // the old list before leaving it.
  Globals.StopwatchesLine = {QStringLiteral("2026/12/17\t10:00:00\t00:10:00\tMeeting\t600\t1")};
  ASSERT_TRUE(send("mSWL", "Client B").error.isEmpty());
  QStringList saved;
  ASSERT_EQ(TextFile::readLines(listFile("Work"), saved), TextFile::ReadStatus::Ok);
  EXPECT_TRUE(saved.contains(QStringLiteral("2026/12/17\t10:00:00\t00:10:00\tMeeting\t600\t1")));
  EXPECT_EQ(Globals.StopwatchesListName, QStringLiteral("Client B"));
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
  EXPECT_TRUE(QFileInfo(listFile("Client B")).isFile());
  bool checkedOne = false;
  // The loop ends at the first index without an item, where item() returns null.
  for (int i = 0; QAction *item = Menu::instance().item(QStringLiteral("Edit_StopwatchesItem"), i); ++i)
    if (item->text() == QLatin1String("Client B"))
      checkedOne = item->isChecked();
  EXPECT_TRUE(checkedOne) << "the submenu lists the new list, checked";
}

TEST_F(ScriptEvents, AListThatCannotBeSavedStaysCurrent) {
  testing_support::ScriptedDialogs dialogs;     // the failed save is told
  // A folder of that name makes the write fail whatever rights the tests run with, which a
  // read-only file would not do for an administrator.
  ASSERT_TRUE(QDir().mkpath(listFile("Work"))); // a folder where the list's file should be
  Globals.StopwatchesLine = {QStringLiteral("2026/12/17\t10:00:00\t00:10:00\tMeeting\t600\t1")};
  EXPECT_EQ(send("mSWL", "Client B").error, QLatin1String("SaveFailed"));
  EXPECT_EQ(Globals.StopwatchesListName, QStringLiteral("Work"));
  // The unsaved line is still in memory and the new list has not been created, so the refused
  // switch has lost nothing.
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_FALSE(QFileInfo::exists(listFile("Client B")));
}

TEST_F(ScriptEvents, ARefusedListNameCreatesNothing) {
  // One level above the lists, where a name such as "../x" would end up if it were used as a path.
  // The folder listing is taken before and compared after the refusals.
  const QString parent = QDir(Globals.StopwatchesDataLocation + "..").canonicalPath();
  const QStringList before = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  for (const char *name : {"../x", "..", "x/y", "\t", ".x"}) {
    EXPECT_EQ(send("mSWL", QString::fromUtf8(name)).error, QLatin1String("InvalidName")) << name;
    EXPECT_EQ(Globals.StopwatchesListName, QStringLiteral("Work"));
  }
  EXPECT_EQ(QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  EXPECT_TRUE(QDir(Globals.StopwatchesDataLocation).entryList(QDir::Files).isEmpty());
}

TEST_F(ScriptEvents, TheCounterShowsTenthsOnlyForAStopwatch) {
  startStopwatch();
  run(12 * 60 + 5);
  // Moves the clock on without a tick. The expected 5.7 therefore has to come from the clock,
  // since a value kept from the last tick would still show 5.0.
  time.clock.set(w->StartTime + 12 * 60 + 5.7); // before the next tick
  EXPECT_EQ(send("mGET").text, QStringLiteral("00:12:05.7"));
  // The comment is needed to end the stopwatch; an empty one would only pause it, and the
  // countdown could not start.
  send("mSTP", "done");
  startCountdown(120);
  run(30.2);
  // 30 of the 120 seconds are counted off, which leaves 1 minute 30, shown without tenths.
  EXPECT_EQ(send("mGET").text, QStringLiteral("00:01:30"));
}

TEST_F(ScriptEvents, TheDateAndTimeNameTheDayInTheInterfaceLanguage) {
  const QDateTime sunday(QDate(2011, 5, 1), QTime(14, 3, 9));
  // The wall clock is the test clock plus an offset, so the offset is the wanted time in seconds
  // less the present reading.
  time.clock.setWallOffset(double(sunday.toMSecsSinceEpoch()) / 1000.0 - time.clock.now());
  struct Language {
    const char *code, *day;
  };
  for (const Language &l : {Language{"En", "sun"}, Language{"Fr", "dim"}, Language{"De", "So"}}) {
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(l.code)));
    // The list of day names starts with Sunday, so the first one belongs to the date chosen above.
    // The digits of the date and time are the same in each language.
    const QString day = Localizations::Txt_AbbDays().split(u';').first();
    EXPECT_EQ(send("mGTS").text, day + QStringLiteral(" 2011-05-01 14:03:09")) << l.code;
  }
  Localizations::loadLanguage(QStringLiteral("En"));
  EXPECT_EQ(send("mGTS").text, QStringLiteral("sun 2011-05-01 14:03:09"));
}

TEST_F(ScriptEvents, SpeakSaysTheRemainingOrElapsedTimeAsThePreferencesAsk) {
  Globals.SpeakRemainingTime = true;
  send("mSPK");
  EXPECT_TRUE(services.speech.spoken.isEmpty()) << "idle: nothing to say";
  startCountdown(120);
  run(30.2);
  send("mSPK");
  ASSERT_EQ(services.speech.spoken.size(), 1);
  EXPECT_TRUE(services.speech.spoken.last().text.startsWith(QStringLiteral("Remaining time:,,,")));
  // 30 of the 120 seconds are gone, so the text has to be the one for 90 seconds.
  EXPECT_EQ(services.speech.spoken.last().text, Tocsinet::SpokenTime(QStringLiteral("Remaining time:,,,"), 90, "."));
  send("mSTP");
  startStopwatch();
  run(5.5);
  send("mSPK");
  // Only the remaining time was asked for, and a stopwatch has none, so the count stays at the one
  // text spoken earlier.
  EXPECT_EQ(services.speech.spoken.size(), 1) << "elapsed time is not asked for";
}

TEST_F(ScriptEvents, FullScreenTogglesWithoutTest) {
  send("mTFS");
  EXPECT_TRUE(w->FullScreen);
  send("mTFS");
  EXPECT_FALSE(w->FullScreen);
}

TEST_F(ScriptEvents, ASequenceAnswersAtOnceAndSpeaksItsFirstMessageASecondLater) {
  ASSERT_TRUE(send("mSEQ", "Morning").error.isEmpty());
  EXPECT_TRUE(Globals.ModeSequence);
  EXPECT_TRUE(services.speech.spoken.isEmpty());
  // Just past the second that the message waits, so the reply to the command did not have to wait
  // for the speech.
  run(1.1);
  ASSERT_EQ(services.speech.spoken.size(), 1);
  EXPECT_EQ(services.speech.spoken.first().text, QStringLiteral("Stretch"));

  send("mSEQ", "Morning");
  send("mSTP");
  // Long enough for the message to come if stopping had not cancelled it.
  run(1.5);
  EXPECT_EQ(services.speech.spoken.size(), 1) << "stopped before the second: nothing said";
}

// ---- The interface on the session bus

namespace {

// Publishes the interface on the session bus with the application's handler behind it, and calls
// it as a separate client would.
class ScriptingBusTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "tests run on a session bus of their own";
    ASSERT_TRUE(platform::ScriptingBus::start(&App::Event_HandleAppleEvent));
  }
  void TearDown() override {
    // Leaves the bus before the engine is torn down, so that no call can reach it halfway.
    platform::ScriptingBus::stop();
    EngineFixture::TearDown();
  }
  // Calls a method from a second connection, as another program would, and waits for the answer
  // while the program's event loop runs.
  static QDBusMessage call(const QString &method, const QVariantList &args = {}) {
    // Static, so the connection is opened once under its name and used again by later calls.
    static QDBusConnection client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "script-client");
    QDBusMessage m = QDBusMessage::createMethodCall(platform::ScriptingBus::kService, platform::ScriptingBus::kPath,
                                                    platform::ScriptingBus::kInterface, method);
    m.setArguments(args);
    // The answer comes from this same thread, so a blocking call would wait for itself. The call
    // is sent asynchronously and the event loop runs until it finishes. Its limit of 5 seconds is
    // shorter than the 6 of the wait, so a silent service comes back as an error reply.
    QDBusPendingCall pending = client.asyncCall(m, 5000);
    QDBusPendingCallWatcher watcher(pending);
    EXPECT_TRUE(QTest::qWaitFor([&watcher] { return watcher.isFinished(); }, 6000)) << method.toStdString();
    return pending.reply();
  }
};

} // namespace

TEST_F(ScriptingBusTest, MethodsReachTheCommandsAndRefusalsComeBackAsNamedErrors) {
  QDBusMessage reply = call("StartCountdown", {QStringLiteral("130")});
  EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  reply = call("GetCounter");
  ASSERT_EQ(reply.arguments().size(), 1);
  EXPECT_EQ(reply.arguments().first().toString(), QStringLiteral("00:01:30"));

  reply = call("StartStopwatch");
  EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
  // The command's own error, CounterRunning, follows a fixed prefix; a client sees this full name.
  EXPECT_EQ(reply.errorName(), QStringLiteral("org.tocsinet.Tocsinet.Error.CounterRunning"));
  EXPECT_FALSE(reply.errorMessage().isEmpty());

  reply = call("StartCountdown", {QStringLiteral("1e5")});
  EXPECT_EQ(reply.errorName(), QStringLiteral("org.tocsinet.Tocsinet.Error.InvalidLength"));
  reply = call("StartCountdown", {42});
  EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << "an argument of another type is refused by the bus";
  // Still the 90 seconds of the first call: neither the wrong text nor the wrong type has changed
  // the length.
  EXPECT_EQ(w->Delai, 90);
}

TEST_F(ScriptingBusTest, TheShippedDescriptionMatchesThePublishedInterface) {
  QFile file(QStringLiteral(TOCSINET_SOURCE_DIR "/resources/dbus/org.tocsinet.Tocsinet.Control1.xml"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QDBusMessage reply = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall(platform::ScriptingBus::kService, platform::ScriptingBus::kPath,
                                     "org.freedesktop.DBus.Introspectable", "Introspect"));
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);

  // Each method of the interface as "name(in arguments)->(out arguments)", each argument named and
  // typed, as a tool that generates a proxy from either description would see it.
  auto methods = [](const QByteArray &xml) {
    QStringList out;
    QXmlStreamReader r(xml);
    bool inInterface = false;
    QString method, in, outTypes;
    while (!r.atEnd()) {
      r.readNext();
      // The bus also describes its standard interfaces in the same answer, so only methods inside
      // the program's own interface are collected.
      if (r.isStartElement() && r.name() == u"interface")
        inInterface = r.attributes().value("name") == QLatin1String(platform::ScriptingBus::kInterface);
      else if (inInterface && r.isStartElement() && r.name() == u"method") {
        // Begins a new method and forgets the arguments of the last one. Those that follow count
        // as incoming unless marked "out", which is also the default of the introspection format
        // for methods.
        method = r.attributes().value("name").toString();
        in.clear();
        outTypes.clear();
      } else if (inInterface && r.isStartElement() && r.name() == u"arg")
        (r.attributes().value("direction") == u"out" ? outTypes : in) +=
            r.attributes().value("name").toString() + QLatin1Char(':') + r.attributes().value("type").toString() + QLatin1Char(' ');
      else if (inInterface && r.isEndElement() && r.name() == u"method")
        out << QStringLiteral("%1(%2)->(%3)").arg(method, in, outTypes);
      else if (r.isEndElement() && r.name() == u"interface")
        inInterface = false;
    }
    // The order of the methods in either description does not matter, but the order of arguments
    // inside a method does.
    out.sort();
    return out;
  };
  const QStringList shipped = methods(file.readAll());
  // Fixes the number of methods, so two descriptions that both yielded an empty list could not
  // pass as equal. A new method means changing this number and the shipped file.
  EXPECT_EQ(shipped.size(), 10);
  EXPECT_EQ(methods(reply.arguments().first().toString().toUtf8()).join(u'\n').toStdString(),
            shipped.join(u'\n').toStdString());
}

TEST(ScriptingBusName, AProgramOfOtherFoldersRunsWithoutTheInterfaceAndSaysSoOnce) {
  // Another program, run for other folders, holds the name.
  QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "name-holder");
  // A name on the bus has one owner at a time, so while this connection holds it the program
  // cannot register its own.
  ASSERT_TRUE(other.registerService(platform::ScriptingBus::kService));
  testing_support::LogCapture log;
  EXPECT_FALSE(
      platform::ScriptingBus::start([](const QString &, const QString &) { return platform::ScriptingBus::Reply{}; }));
  EXPECT_FALSE(platform::ScriptingBus::running());
  // A second attempt fails like the first, but must not add another line to the log; the count
  // below covers both.
  EXPECT_FALSE(
      platform::ScriptingBus::start([](const QString &, const QString &) { return platform::ScriptingBus::Reply{}; }));
  EXPECT_EQ(log.debug.filter("scripting interface").size(), 1);
  // Gives the name back so that later tests can start the interface under it.
  other.unregisterService(platform::ScriptingBus::kService);
  QDBusConnection::disconnectFromBus("name-holder");
}
