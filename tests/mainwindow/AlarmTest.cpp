// The alarm at the end of a countdown on the fake clock: the after-alarm choices, the repeated and
// looping sound, commands given while the alarm waits, the visual alarms and the attention request.
#include "displays/WindowBlackScreen.h"
#include "displays/WindowFullScreen.h"
#include "foundations/Localizations.h"
#include "mainwindow/CarbonDeclares.h"
#include "support/AlarmFixture.h"

#include <QPointer>
#include <QTest>

using testing_support::AlarmFixture;

namespace {

const QString kRing = QStringLiteral("Sonnerie.wav");
// The fake alarm sound lasts two seconds.
constexpr double kSoundSeconds = 2.0;

} // namespace

class Alarm : public AlarmFixture {
protected:
  void TearDown() override {
    WindowBlackScreen::destroyInstance();
    if (WindowFullScreen *fs = WindowFullScreen::existing())
      fs->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    AlarmFixture::TearDown();
  }
  // Runs the clock until `seconds` after the start of the count.
  void runUntil(double seconds) { run(seconds - elapsed()); }
};

// ---- The after-alarm choices

struct AfterAlarmCase {
  int mode;             // Globals.EndDisplayMode
  int displayMode;      // DisplayMode once the overtime display has fired (-1: a count runs again)
  const char *first;    // the counter after the first firing of the overtime display
  const char *later;    // the counter ten and a half seconds after the alarm
  QString (*helpTag)(); // the counter's help tag then (nullptr: not the overtime display's)
  double restartAfter;  // seconds after the alarm at which a new count begins; < 0: none
  int recorded;         // seconds that a stop then records; < 0: no line
};

class AfterAlarm : public Alarm, public ::testing::WithParamInterface<AfterAlarmCase> {};

TEST_P(AfterAlarm, ShowsRestartsAndRecordsAsChosen) {
  const AfterAlarmCase c = GetParam();
  Globals.EndDisplayMode = c.mode;
  const double alarm = runToAlarm(600);
  EXPECT_NEAR(soundTimes("play", kRing).value(0), alarm + kAlarmWait, 0.02);

  // The overtime display first fires three seconds after the sound has started.
  runUntil(alarm + kAlarmWait + 3.1);
  if (c.displayMode >= 0) {
    EXPECT_EQ(w->DisplayMode, c.displayMode);
  }
  EXPECT_EQ(counter(), QLatin1String(c.first));
  if (c.helpTag) {
    EXPECT_EQ(w->CanvasDelai()->HelpTag(), c.helpTag());
  }
  EXPECT_EQ(w->TimerDepassement().running(), c.mode >= 3 && c.mode <= 5);

  if (c.restartAfter >= 0) {
    EXPECT_EQ(w->Etat, c.mode == 7 ? Tocsinet::StopwatchRunning : Tocsinet::CountdownRunning);
    EXPECT_NEAR(w->StartTime - origin, alarm + c.restartAfter, 0.02);
  } else {
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
  }

  runUntil(alarm + 10.5);
  EXPECT_EQ(counter(), QLatin1String(c.later));

  w->mStop(QString());
  if (c.recorded < 0) {
    EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
  } else {
    ASSERT_EQ(Globals.StopwatchesLine.size(), 1);
    const QStringList fields = Globals.StopwatchesLine.first().split(QLatin1Char('\t'));
    EXPECT_EQ(fields.value(2), vxMethodes::FormatTotalSeconds(c.recorded));
    EXPECT_EQ(fields.value(4), QString::number(c.recorded));
  }
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(w->TimerDepassement().running());
}

// The sound starts 50 ticks after the alarm and lasts two seconds; a restart follows it.
constexpr double kRestart = 50.0 / 60.0 + kSoundSeconds;

INSTANTIATE_TEST_SUITE_P(Alarm, AfterAlarm,
                         ::testing::Values(AfterAlarmCase{1, Tocsinet::DisplayModeCounter, "00:00:00", "00:00:00",
                                                          &Localizations::Txt_Presets, -1, -1},
                                           AfterAlarmCase{3, Tocsinet::DisplayModeChosenLength, "00:10:00", "00:10:00",
                                                          &Localizations::Txt_Presets, -1, -1},
                                           AfterAlarmCase{4, Tocsinet::DisplayModeTotalElapsed, "00:10:03", "00:10:09",
                                                          &Localizations::Txt_TotalElapsedTime, -1, -1},
                                           AfterAlarmCase{5, Tocsinet::DisplayModeOvertime, "00:00:03", "00:00:09",
                                                          &Localizations::Txt_Passed, -1, -1},
                                           AfterAlarmCase{6, -1, "00:09:59", "00:09:53", nullptr, kRestart, -1},
                                           AfterAlarmCase{7, -1, "00:00:01", "00:00:07", nullptr, kRestart, 607}),
                         [](const auto &info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(Alarm, TimeSinceTheStartCountsThePause) {
  Globals.EndDisplayMode = 4;
  startCountdown(600);
  run(100.5);
  w->mPause(false);
  run(30);
  w->mPause(false);
  run(600 - 100 + 0.05);
  const double alarm = elapsed();
  run(kAlarmWait + 3.1 - (elapsed() - alarm));
  EXPECT_EQ(counter(), QStringLiteral("00:10:33"));
}

TEST_F(Alarm, ADisplayModeChosenBeforeTheFirstFiringStays) {
  Globals.EndDisplayMode = 5;
  runToAlarm(60);
  // A click on the counter: another mode, and the overtime display fires at once.
  w->DisplayMode = Tocsinet::DisplayModeTotalElapsed;
  w->TimerDepassement().setPeriod(1);
  run(0.01);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeTotalElapsed);
  EXPECT_EQ(w->CanvasDelai()->HelpTag(), Localizations::Txt_TotalElapsedTime());
  run(5);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeTotalElapsed);
  EXPECT_EQ(w->TimerDepassement().Period(), 1000);
}

// ---- Repeated and looping sound

TEST_F(Alarm, RepeatPlaysTheSoundAtEachIntervalUntilStopped) {
  setItem("Options_Repeat", true);
  Globals.RepeatDelay = 15;
  Globals.EndDisplayMode = 3;
  const double alarm = runToAlarm(60);
  run(40);
  const double first = alarm + kAlarmWait;
  const QList<double> plays = soundTimes("play", kRing);
  ASSERT_EQ(plays.size(), 3);
  EXPECT_NEAR(plays[0], first, 0.02);
  EXPECT_NEAR(plays[1], first + 15, 0.02);
  EXPECT_NEAR(plays[2], first + 30, 0.02);
  EXPECT_EQ(w->TimerRepetition().Period(), 15000);

  w->mStop(QString());
  run(60);
  EXPECT_EQ(soundTimes("play", kRing).size(), 3);
  EXPECT_FALSE(w->TimerRepetition().running());
}

TEST_F(Alarm, RepeatIntervalInMinutes) {
  setItem("Options_Repeat", true);
  Globals.RepeatDelay = 15;
  Globals.RepeatUnit = 1;
  runToAlarm(5);
  EXPECT_EQ(w->TimerRepetition().Period(), 900000);
  EXPECT_EQ(w->TimerRepetition().Mode(), 2);
}

TEST_F(Alarm, LoopRingsUntilStop) {
  setItem("Options_Loop", true);
  setItem("Options_Repeat", true); // Loop wins when both are checked
  Globals.EndDisplayMode = 3;
  runToAlarm(30);
  run(120);
  EXPECT_EQ(services.sounds.count("loop", kRing), 1);
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
  EXPECT_FALSE(w->TimerRepetition().running());
  EXPECT_TRUE(Globals.SoundAlarm->IsPlaying());

  w->mStop(QString());
  EXPECT_FALSE(Globals.SoundAlarm->IsPlaying());
}

// A count that follows the alarm begins once its sound is over: a looping sound plays through once
// before it, and is heard.
TEST_F(Alarm, ALoopingSoundPlaysThroughOnceBeforeARestartOrAStopwatch) {
  for (int mode : {6, 7}) {
    SCOPED_TRACE(mode);
    TearDown();
    SetUp();
    services.sounds.clear();
    setItem("Options_Loop", true);
    Globals.EndDisplayMode = mode;
    const double alarm = runToAlarm(30);
    // Played once from 50 ticks after the alarm, never stopped before its end; the count follows it.
    EXPECT_EQ(soundTimes("loop", kRing), QList<double>{});
    ASSERT_EQ(soundTimes("play", kRing).size(), 1);
    EXPECT_NEAR(soundTimes("play", kRing).first(), alarm + kAlarmWait, 0.02);
    for (double stop : soundTimes("stop", kRing))
      if (stop > alarm)
        EXPECT_GE(stop, alarm + kAlarmWait + kSoundSeconds - 0.02) << "the sound was cut short";
    EXPECT_EQ(w->Etat, mode == 6 ? Tocsinet::CountdownRunning : Tocsinet::StopwatchRunning);
    EXPECT_NEAR(w->StartTime - origin, alarm + kAlarmWait + kSoundSeconds, 0.02);
  }
}

TEST_F(Alarm, NoAlarmSoundRingsNothingButTheRestGoesOn) {
  Globals.SoundAlarmID = 0;
  Globals.EndDisplayMode = 5;
  const double alarm = runToAlarm(30);
  run(5);
  EXPECT_EQ(services.sounds.count("play") + services.sounds.count("loop"), 0);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeOvertime);
  EXPECT_EQ(counter(), vxMethodes::FormatTotalSeconds(w->Depassement));
  EXPECT_GE(elapsed() - alarm, 5.0);
}

// ---- Commands while the alarm waits

TEST_F(Alarm, AStopDuringTheAlarmsWaitDropsItsRemainingSteps) {
  Globals.EndDisplayMode = 6;
  startCountdown(10);
  at(10.3, [this] { w->mStop(QString()); });
  run(30);
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(w->TimerDepassement().running());
  EXPECT_FALSE(w->TimerBarre().running());
}

TEST_F(Alarm, AStartDuringTheAlarmsWaitKeepsTheNewCount) {
  Globals.EndDisplayMode = 5;
  startCountdown(10);
  at(10.3, [this] {
    w->mDelai = 20;
    w->Etat = Tocsinet::CountdownRunning;
    w->mStart(false);
  });
  run(20);
  // The new count runs untouched: no ring, no overtime display, no idle state.
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_FALSE(w->TimerDepassement().running());
  EXPECT_EQ(w->Reste, 10);
  run(15);
  ASSERT_EQ(soundTimes("play", kRing).size(), 1);
  EXPECT_NEAR(soundTimes("play", kRing).first(), 10.3 + 20 + kTickLate + kAlarmWait, 0.02);
}

TEST_F(Alarm, AStopWhileWaitingForTheSoundCancelsTheContinuation) {
  Globals.EndDisplayMode = 7;
  startCountdown(10);
  // The sound plays for two seconds from 50 ticks after the alarm; the stop comes within them.
  at(10 + kTickLate + kAlarmWait + 1.0, [this] { w->mStop(QString()); });
  run(20);
  EXPECT_EQ(services.sounds.count("play", kRing), 1);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(w->Chrono);
  EXPECT_FALSE(w->TimerDepassement().running());
  w->mStop(QString());
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
}

// ---- Visual alarms and attention

TEST_F(Alarm, FlashingRulerBlinksTwiceEveryPointFiveSeconds) {
  Globals.VisualAlarmID = 2;
  QList<int> phases;
  const QImage flash = Catalogue::RegleAlarme1().convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(flash.isNull());
  auto previous = time.scheduler.onFired;
  time.scheduler.onFired = [&, previous](platform::Timer &t) {
    previous(t);
    if (&t == &w->TimerAlarme()) {
      const QImage shown = w->Regle()->image().copy(0, 0, flash.width(), flash.height());
      phases.append(shown.convertToFormat(QImage::Format_ARGB32) == flash ? 1 : 0);
    }
  };
  runToAlarm(5);
  run(3);
  const QList<int> cycle = {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_GE(phases.size(), 24);
  EXPECT_EQ(phases.mid(0, 12), cycle);
  EXPECT_EQ(phases.mid(12, 12), cycle);
  w->mStop(QString());
  EXPECT_FALSE(w->TimerAlarme().running());
}

TEST_F(Alarm, ScreenCoverComesUpOnceAndEscStopsTheAlarm) {
  Globals.VisualAlarmID = 4;
  Globals.EndDisplayMode = 5;
  runToAlarm(5);
  WindowBlackScreen *cover = WindowBlackScreen::existing();
  ASSERT_NE(cover, nullptr);
  EXPECT_TRUE(cover->isVisible());
  EXPECT_EQ(cover->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_FALSE(w->TimerAlarme().running());

  run(5);
  ASSERT_TRUE(w->TimerDepassement().running());
  QPointer<WindowBlackScreen> shown = cover;
  QTest::keyClick(cover, Qt::Key_Escape);
  EXPECT_FALSE(w->TimerDepassement().running());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  // The cover slides back up and is gone.
  run(3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shown.isNull());
}

TEST_F(Alarm, AFullScreenCounterGetsTheVisualAlarmTimerAndClosesAfterFiveSeconds) {
  Globals.AutoFullScreen = true;
  Globals.AutoQuitFullScreen = true;
  Globals.ShowRemainingTimeBar = true;
  runToAlarm(5);
  ASSERT_NE(WindowFullScreen::existing(), nullptr);
  EXPECT_TRUE(w->TimerAlarme().running());
  WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
  EXPECT_EQ(bar.TimerClose().Mode(), 1);
  EXPECT_EQ(bar.TimerClose().Period(), 5000);
  run(5.1);
  EXPECT_FALSE(w->FullScreen);
}

struct AttentionCase {
  bool ownInFront;
  bool floating;
  bool bounce;
  bool requested;
};

class AlarmAttention : public Alarm, public ::testing::WithParamInterface<AttentionCase> {};

TEST_P(AlarmAttention, IsRequestedOnlyFromBehindAnotherProgram) {
  const AttentionCase c = GetParam();
  services.front.ownInFront = c.ownInFront;
  Globals.TocsinetFloat = c.floating;
  Globals.BounceIcon = c.bounce;
  runToAlarm(5);
  EXPECT_EQ(CarbonDeclares::AttentionPending(), c.requested);
  w->mStop(QString());
  EXPECT_FALSE(CarbonDeclares::AttentionPending());
}

INSTANTIATE_TEST_SUITE_P(Alarm, AlarmAttention,
                         ::testing::Values(AttentionCase{false, false, true, true},
                                           AttentionCase{true, false, true, false},
                                           AttentionCase{false, true, true, false},
                                           AttentionCase{false, false, false, false}));

// ---- The after-alarm choice

TEST_F(Alarm, AfterAlarmChoiceChecksOneItemAndSetsTheMode) {
  w->mAfterAlarm(0);
  w->mAfterAlarm(5);
  for (int i : {0, 2, 3, 4, 6})
    EXPECT_FALSE(w->Options_AfterAlarmItem(i)->isChecked()) << i;
  EXPECT_TRUE(w->Options_AfterAlarmItem(5)->isChecked());
  EXPECT_EQ(Globals.EndDisplayMode, 6);

  w->mAfterAlarm(42); // no such item: nothing changes
  EXPECT_TRUE(w->Options_AfterAlarmItem(5)->isChecked());
  EXPECT_EQ(Globals.EndDisplayMode, 6);
}
