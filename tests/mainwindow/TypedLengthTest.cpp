// Lengths typed as digits: the readings hhmmss and hhmm, the limits, the clock-time form with Alt,
// and the 750 ms time-out.
#include "mainwindow/InputFixture.h"

#include <QTimeZone>

using testing_support::InputFixture;

namespace {

// One entry typed on the keyboard. The same digits can stand for two lengths, as neverEnterSeconds
// chooses between hhmmss and hhmm.
struct TypedCase {
  const char *digits;
  bool neverEnterSeconds;
  int seconds; // the countdown started; 0 for none
};

class TypedLength : public InputFixture, public ::testing::WithParamInterface<TypedCase> {};

} // namespace

TEST_P(TypedLength, DigitsStartACountdownWhenTheTimeOutComes) {
  const TypedCase c = GetParam();
  Globals.NeverEnterSeconds = c.neverEnterSeconds;
  // A length that no case produces, so it shows whether the entry changed the chosen length.
  w->mDelai = 77;
  type(QString::fromLatin1(c.digits));
  EXPECT_EQ(w->Etat, Tocsinet::Idle) << "nothing starts before the time-out";
  run(0.75);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
  // An entry beyond the limit is dropped in silence; beeps are for refused keys and impossible
  // clock times.
  EXPECT_EQ(beeps.count, 0);
  if (c.seconds > 0) {
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
    EXPECT_EQ(w->Delai, c.seconds);
    EXPECT_EQ(w->Reste, c.seconds);
    EXPECT_EQ(w->mDelai, c.seconds) << "the typed length becomes the chosen length";
    EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeCounter);
  } else {
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_EQ(w->mDelai, 77);
    EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  }
}

// "130" is 1 min 30 s, or 1 h 30 min when seconds are never typed. "9999" is 99 * 60 + 99 = 6039
// s. The limit works in two ways: 120001 and 999999 start nothing, while 115999, worth 43239 s,
// and 1199 as hhmm, worth 45540 s, start at the 43200 s cap. Cases are named by index because the
// digits "130" occur twice.
INSTANTIATE_TEST_SUITE_P(Readings, TypedLength,
                         ::testing::Values(TypedCase{"130", false, 90}, TypedCase{"130", true, 5400},
                                           TypedCase{"120000", false, 43200}, TypedCase{"120001", false, 0},
                                           TypedCase{"999999", false, 0}, TypedCase{"9999", false, 6039},
                                           TypedCase{"1200", true, 43200},
                                           // Minutes and seconds above 59 count in full, up to 12 hours.
                                           TypedCase{"115999", false, 43200}, TypedCase{"1199", true, 43200},
                                           TypedCase{"115959", false, 43199}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(InputFixture, AnEntryOutOfRangeLeavesARunningCountAlone) {
  startCountdown(600);
  run(10.5);
  type(QStringLiteral("120001"));
  run(0.75);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 600);
  EXPECT_EQ(w->mDelai, 600);
  EXPECT_EQ(beeps.count, 0);
  // 10.5 + 0.75 + 10 seconds make 21 whole seconds since the start, hence 579: the refused entry
  // neither stopped nor restarted the count.
  run(10);
  EXPECT_EQ(w->Reste, 579);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
}

TEST_F(InputFixture, TypedDigitsReplaceARunningCountdown) {
  startCountdown(600);
  run(10.5);
  type(QStringLiteral("45"));
  run(0.75);
  EXPECT_EQ(w->Delai, 45);
  // The new count begins at the time-out, not at the first digit, so 5.5 seconds later five whole
  // seconds are gone from 45.
  run(5.5);
  EXPECT_EQ(w->Reste, 40);
}

TEST_F(InputFixture, EachDigitRestartsTheTimeOut) {
  type(QStringLiteral("1"));
  run(0.5);
  type(QStringLiteral("2"));
  // One second after the "1", its own time-out would have passed at 0.75. The "2" typed at 0.5
  // moved it to 1.25, which the last quarter of a second reaches.
  run(0.5);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("12"));
  run(0.25);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 12);
}

TEST_F(InputFixture, DigitsTheKeyboardRefuses) {
  // A first "0" is refused; "1" then "0" collects 10.
  type(QStringLiteral("0"));
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
  type(QStringLiteral("10"));
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("10"));
  // A seventh digit is refused (a fifth when seconds are never typed).
  type(QStringLiteral("1111"));
  // The entry already holds six digits. The refused key beeps and leaves them as they were.
  type(QStringLiteral("2"));
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("101111"));
  // Lets the time-out come and empty the entry, so that the next digits begin a new one under the
  // other setting.
  run(1);
  Globals.NeverEnterSeconds = true;
  type(QStringLiteral("12345"));
  EXPECT_EQ(beeps.count, 3);
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("1234"));
  run(1);
  // During a stopwatch no digit is taken.
  startStopwatch();
  type(QStringLiteral("5"));
  EXPECT_EQ(beeps.count, 4);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
  // Without interface sounds a refused key is silent.
  Globals.GUISoundEffects = false;
  type(QStringLiteral("5"));
  EXPECT_EQ(beeps.count, 4);
}

TEST_F(InputFixture, TheSetTimeDialogsDigitsAreAlwaysHoursMinutesSeconds) {
  Globals.NeverEnterSeconds = true;
  // Fills the entry directly, as the keyboard would refuse the leading zero, and then arms the
  // time-out by hand. 01:30:00 gives 5400 s although the setting asks for hhmm.
  Globals.DelaiClavier = QStringLiteral("013000");
  Globals.SetTime = true;
  w->TimerClavier().setMode(1);
  run(0.75);
  EXPECT_EQ(w->Delai, 5400);
  // The flag holds for one entry only; left on, it would make later typed digits hhmmss too.
  EXPECT_FALSE(Globals.SetTime);
}

namespace {

// The fake clock set to a local time of day on an ordinary day.
void setTimeOfDay(testing_support::FakeTime &time, int hour, int minute) {
  // Built in the system's own time zone, so the local time of day is the given one wherever the
  // test runs.
  const QDateTime at(QDate(2027, 3, 10), QTime(hour, minute), QTimeZone::systemTimeZone());
  time.clock.set(double(at.toSecsSinceEpoch()));
}

// A clock time typed with Alt at a given time of day. Either a countdown to it starts without a
// beep, or nothing starts and one beep tells so.
struct ClockCase {
  const char *what;
  int hour, minute; // time of day now
  const char *digits;
  int seconds; // countdown started; 0 for none
  int beeps;
};

class ClockTime : public InputFixture, public ::testing::WithParamInterface<ClockCase> {};

} // namespace

TEST_P(ClockTime, AltDigitsAreTheTimeTheCountdownEnds) {
  const ClockCase c = GetParam();
  setTimeOfDay(time, c.hour, c.minute);
  w->mDelai = 300;
  type(QString::fromLatin1(c.digits), Qt::AltModifier);
  // The first key sets the flag and the time-out clears it, so a later entry without Alt is a
  // length again.
  EXPECT_TRUE(Globals.OptionKeyPressed);
  run(0.75);
  EXPECT_EQ(beeps.count, c.beeps) << c.what;
  EXPECT_FALSE(Globals.OptionKeyPressed);
  EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
  // Unlike a typed length, a clock time does not become the chosen length.
  EXPECT_EQ(w->mDelai, 300) << "the chosen length stays";
  if (c.seconds > 0) {
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning) << c.what;
    EXPECT_EQ(w->Delai, c.seconds) << c.what;
    EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeNextRinging);
  } else {
    EXPECT_EQ(w->Etat, Tocsinet::Idle) << c.what;
  }
}

// The countdown runs to the next time the clock shows the digits, if that is at most 12 hours
// away. From 20:00 to 07:30 is 4 h + 7.5 h = 41400 s; from 08:00 it is 23.5 h and refused.
INSTANTIATE_TEST_SUITE_P(Times, ClockTime,
                         ::testing::Values(ClockCase{"07:30 at 06:00", 6, 0, "730", 5400, 0},
                                           ClockCase{"07:30 at 08:00 is tomorrow, too far", 8, 0, "730", 0, 1},
                                           ClockCase{"07:30 at 20:00 is tomorrow, 11.5 h", 20, 0, "730", 41400, 0},
                                           ClockCase{"an hour of 24 or more", 6, 0, "2530", 0, 1},
                                           ClockCase{"minutes of 60 or more", 6, 0, "775", 0, 1},
                                           ClockCase{"five digits are no clock time", 6, 0, "10730", 0, 1},
                                           ClockCase{"40:01 read as 2401 s", 6, 0, "4001", 0, 1}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(InputFixture, AClockTimeFollowsTheWallClockAfterTheUserSetIt) {
  // 06:00 on the wall clock in both cases; the program's own clock ran on from before the change.
  const struct {
    const char *what;
    double offset;
  } changes[] = {{"set forward an hour", 3600}, {"set back an hour", -3600}};
  for (const auto &change : changes) {
    SCOPED_TRACE(change.what);
    setTimeOfDay(time, 6, 0);
    // The offset is taken off the program's clock and added to the wall clock, so the wall shows
    // 06:00 both times. After the change forward the program's clock stands at 05:00, and counting
    // from it would give 5400 s instead of 1800.
    time.clock.set(time.clock.now() - change.offset);
    time.clock.setWallOffset(change.offset);
    type(QStringLiteral("630"), Qt::AltModifier);
    run(0.75);
    EXPECT_EQ(beeps.count, 0);
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
    EXPECT_EQ(w->Delai, 1800);
    // Back to idle, so that the next change cannot pass on the countdown of this one.
    w->mStop(QString());
  }
  time.clock.setWallOffset(0);
}

TEST_F(InputFixture, AltIsKeptForTheWholeEntry) {
  setTimeOfDay(time, 6, 0);
  type(QStringLiteral("7"), Qt::AltModifier);
  // Alt is no longer held for these digits. Read as a length, 730 would be 7 min 30 s, so 5400
  // shows that the first key decided.
  type(QStringLiteral("30"));
  run(0.75);
  EXPECT_EQ(w->Delai, 5400);
}

TEST_F(InputFixture, MidnightFromAScriptStartsOnlyWithinTwelveHours) {
  setTimeOfDay(time, 13, 0);
  Globals.DelaiClavier = QStringLiteral("0000");
  Globals.OptionKeyPressed = true;
  // Called directly with entry and flag already set, since the keyboard refuses a first "0". From
  // 13:00 midnight is 11 hours away; from 11:00 it is 13 hours, which beeps and starts nothing.
  w->mStartCountdown();
  EXPECT_EQ(w->Delai, 11 * 3600);
  EXPECT_EQ(beeps.count, 0);
  w->mStop(QString());
  setTimeOfDay(time, 11, 0);
  Globals.DelaiClavier = QStringLiteral("0000");
  Globals.OptionKeyPressed = true;
  w->mStartCountdown();
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(beeps.count, 1);
}
