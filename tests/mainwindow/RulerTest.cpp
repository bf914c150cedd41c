// The time ruler driven by the mouse: coarse and fine drags, Shift snapping, the release that
// starts or continues a count, the release at zero, the contextual click.
#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "mainwindow/InputFixture.h"

using testing_support::InputFixture;

namespace {

// These two are separate so that a test can count the snap's tick and the alarm's ring apart: a
// ring is looked for only under the second name.
const QString kTick = QStringLiteral("Tick.wav");
const QString kRing = QStringLiteral("Sonnerie.wav");

// The expected lengths follow a scale in three parts: 1 s a pixel up to 300 px, 5 s a pixel up to
// 1680 px, 30 s a pixel up to 2880 px. So -301 gives 300 + 5 = 305 s, and -1681 gives 300 + 1380 ×
// 5 + 30 = 7230 s. Offsets are zero or negative; a longer time lies further to the left.
struct DragCase {
  int distance; // pixels the pointer moves (negative: to the left)
  double ox;    // the ruler offset it gives
  int seconds;  // the length shown
};

class RulerDrag : public InputFixture, public ::testing::WithParamInterface<DragCase> {};

} // namespace

// The length must be right twice: while the button is still down and after the release. A release
// at zero takes the other branch, where nothing starts and the display goes back to the chosen
// length.
TEST_P(RulerDrag, CoarseDragShowsTheScaleLengthAndReleaseStartsIt) {
  const DragCase c = GetParam();
  // The last argument keeps the button down, so the checks that follow see a ruler still held; the
  // release comes by hand below, where the drag ended.
  dragRuler(c.distance, {}, false);
  EXPECT_DOUBLE_EQ(w->ox, c.ox);
  EXPECT_EQ(w->Delai, c.seconds);
  EXPECT_EQ(w->Reste, c.seconds);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeCounter);
  EXPECT_FALSE(w->TimerBarre().running()) << "the count waits while the ruler is held";

  release(w->Regle(), {200 + c.distance, 16});
  EXPECT_EQ(w->Delai, c.seconds);
  // After the release dx holds the offset with its sign turned, in whole pixels: 300 for an ox of
  // -300.
  EXPECT_EQ(w->dx, int(-c.ox));
  if (c.seconds > 0) {
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
    EXPECT_TRUE(w->TimerBarre().running());
    // The count is timed from the release, not from the grab, so the time spent holding the ruler
    // costs nothing.
    EXPECT_DOUBLE_EQ(w->StartTime, platform::Clock::Now());
  } else {
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  }
}

// The cases stand in pairs on each side of a change of scale: 300 and 301 px, 1680 and 1681 px. A
// change to the scale's limits has to show in both members of a pair.
INSTANTIATE_TEST_SUITE_P(Scale, RulerDrag,
                         ::testing::Values(DragCase{-300, -300, 300}, DragCase{-301, -301, 305},
                                           DragCase{-1680, -1680, 7200}, DragCase{-1681, -1681, 7230},
                                           DragCase{-2880, -2880, 43200},
                                           // Beyond the ends the ruler stops at 12 hours and at zero.
                                           DragCase{-3500, -2880, 43200}, DragCase{60, 0, 0}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(InputFixture, ARulerReleaseStartsACountdownThatRingsAtItsEnd) {
  dragRuler(-300);
  // Set after the release, so that the ring's expected time below counts from the start of the
  // countdown and not from the start of the test.
  origin = platform::Clock::Now();
  run(100.5);
  EXPECT_EQ(w->Reste, 200);
  // The ruler moves by whole seconds: 100.5 s into the count it stands at -200, not at -199.5.
  EXPECT_DOUBLE_EQ(w->ox, -200.0);
  run(200);
  EXPECT_EQ(services.sounds.count("play", kRing), 1);
  // The alarm rings 50 ticks after the count has reached zero.
  EXPECT_NEAR(soundTimes("play", kRing).value(0), 300.0 + 50.0 / 60.0, 0.05);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

namespace {

// The steps are distances from the point of the press, not from the step before: {-28, -58} ends
// 58 px left of the press and snaps onto -60.
struct SnapCase {
  const char *what;
  QList<int> steps; // pointer distances of successive drag steps, Shift held
  double ox;        // where the ruler ends
  int ticks;        // Tick sounds heard
};

class RulerSnap : public InputFixture, public ::testing::WithParamInterface<SnapCase> {};

} // namespace

// Shift pulls the ruler onto a mark at most 2 px away. The tick belongs to the arrival on a new
// mark, so further steps that snap onto the same one stay silent.
TEST_P(RulerSnap, ShiftSnapsOntoNearMarksWithOneTick) {
  const SnapCase c = GetParam();
  press(w->Regle(), {200, 16}, Qt::ShiftModifier);
  for (int d : c.steps)
    drag(w->Regle(), {200 + d, 16}, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(w->ox, c.ox) << c.what;
  EXPECT_EQ(services.sounds.count("play", kTick), c.ticks) << c.what;
  release(w->Regle(), {200 + c.steps.last(), 16}, Qt::ShiftModifier);
}

// Marks are 30 px apart up to 300 px, 12 px apart up to 1680 px, then 30 px again. The cases that
// do not snap are chosen to tell the grids apart: -290 is 2 px from 288 and -1690 is 2 px from
// 1692, so either would snap if the 12-px grid reached beyond its own part.
INSTANTIATE_TEST_SUITE_P(Marks, RulerSnap,
                         ::testing::Values(SnapCase{"2 px from a 30-s mark", {-28}, -30, 1},
                                           SnapCase{"staying on the mark ticks once", {-28, -29, -31, -30}, -30, 1},
                                           SnapCase{"3 px away does not snap", {-27}, -27, 0},
                                           SnapCase{"the zero mark is silent", {-2}, 0, 0},
                                           SnapCase{"below 300 px the 30-px marks", {-290}, -290, 0},
                                           SnapCase{"at 299 px onto 300", {-299}, -300, 1},
                                           SnapCase{"from 300 px the 12-px marks", {-310}, -312, 1},
                                           SnapCase{"from 1680 px the 30-px marks again", {-1690}, -1690, 0},
                                           SnapCase{"1682 px onto 1680", {-1682}, -1680, 1},
                                           SnapCase{"two marks, two ticks", {-28, -58}, -60, 2}),
                         [](const auto &info) { return std::to_string(info.index); });

// The distance is the one that snaps onto -30 in the Shift cases, so only the missing modifier
// explains the difference.
TEST_F(InputFixture, WithoutShiftTheRulerNeverSnaps) {
  dragRuler(-28, {}, false);
  EXPECT_DOUBLE_EQ(w->ox, -28.0);
  EXPECT_EQ(services.sounds.count("play", kTick), 0);
}

// Each move adds a twenty-fifth of the pointer's distance from the press point, even when the
// pointer has not moved since the last event. From 100, a move to 125 adds 1 px, the same place
// again adds 1 more, 150 adds 2, and 90 takes away 0.4: -300 ends at -296.4, shown as 296 s.
TEST_F(InputFixture, FineModeWithAltOrCtrlMovesByATwentyFifth) {
  for (Qt::KeyboardModifier fine : {Qt::AltModifier, Qt::ControlModifier}) {
    SCOPED_TRACE(fine == Qt::AltModifier ? "Alt" : "Ctrl");
    startCountdown(300);
    ASSERT_DOUBLE_EQ(w->ox, -300.0);
    press(w->Regle(), {100, 16}, fine);
    EXPECT_EQ(w->dx, 100);
    drag(w->Regle(), {125, 16}, fine);
    EXPECT_DOUBLE_EQ(w->ox, -299.0);
    // At -298 the ruler is 2 px from the mark at -300, near enough for a coarse drag to snap.
    drag(w->Regle(), {125, 16}, fine | Qt::ShiftModifier); // never snaps
    EXPECT_DOUBLE_EQ(w->ox, -298.0);
    drag(w->Regle(), {150, 16}, fine);
    EXPECT_DOUBLE_EQ(w->ox, -296.0);
    drag(w->Regle(), {90, 16}, fine);
    EXPECT_DOUBLE_EQ(w->ox, -296.4);
    EXPECT_EQ(w->Delai, 296);
    release(w->Regle(), {90, 16}, fine);
    EXPECT_EQ(w->Delai, 296);
    EXPECT_EQ(services.sounds.count("play", kTick), 0);
    // Back to idle, so that the other modifier's round starts its own countdown from -300.
    w->mStop(QString());
  }
}

// The starting offset has a fraction: 300 px for the first 300 s, then 3301 / 5 = 660.2 px. A
// click without movement drops the 0.2 px and with it the odd second.
TEST_F(InputFixture, APlainClickDuringACountdownRestartsItFromTheRulersResolution) {
  startCountdown(3601);
  ASSERT_DOUBLE_EQ(w->ox, -960.2);
  click(w->Regle(), {50, 16});
  // 960 whole pixels are 3600 s on the 5-second scale.
  EXPECT_EQ(w->Delai, 3600);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_DOUBLE_EQ(w->StartTime, platform::Clock::Now());
  origin = platform::Clock::Now();
  run(10.5);
  EXPECT_EQ(w->Reste, 3590);
}

// The 100 s of the pause must not be taken from the count: the ruler is grabbed at the 590 s left
// when the pause began.
TEST_F(InputFixture, TheGrabEndsAPauseAndTheReleaseCountsWithoutIt) {
  startCountdown(600);
  run(10.5);
  w->mPause(true);
  run(100);
  ASSERT_TRUE(Globals.Paused);
  dragRuler(-300);
  EXPECT_FALSE(Globals.Paused);
  EXPECT_EQ(w->TimePause, 0.0);
  EXPECT_FALSE(w->TimerPause().running());
  // From 590 s (358 px) the ruler is pulled 300 px further: 658 px, 2090 s.
  ASSERT_EQ(w->Delai, 2090);
  run(60.5);
  EXPECT_EQ(w->Reste, 2030);
}

// Pulling the ruler past its zero end is clamped to zero, which ends the sequence as well as the
// count. The bar is not closed on the spot: its close timer is set instead.
TEST_F(InputFixture, AReleaseAtZeroGoesIdleAndClosesTheBar) {
  Globals.ModeSequence = true;
  startCountdown(120);
  run(3.5);
  dragRuler(+300);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(w->Reste, 0);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  EXPECT_FALSE(Globals.ModeSequence);
  platform::Timer &close = WindowRemainingTimeBar::instance().TimerClose();
  EXPECT_EQ(close.Mode(), 1);
  EXPECT_EQ(close.Period(), 500);
  // Longer than the 50 ticks between a count's end and its ring, so an alarm wrongly set off by
  // the release would have been heard.
  run(5);
  EXPECT_EQ(services.sounds.count("play", kRing), 0);
}

// Unlike a countdown, a stopwatch released at zero does not go idle. Delai becomes its new base,
// so Reste is 0 plus the 30 s run since.
TEST_F(InputFixture, AStopwatchDraggedToZeroStartsAgainFromZeroAndKeepsRunning) {
  startStopwatch();
  run(200.5);
  ASSERT_EQ(w->Reste, 200);
  dragRuler(+400);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_EQ(w->Delai, 0);
  EXPECT_TRUE(w->TimerBarre().running());
  run(30.5);
  EXPECT_EQ(w->Reste, 30);
}

TEST_F(InputFixture, AStopwatchDraggedOutGoesOnFromTheDraggedTime) {
  startStopwatch();
  run(5.5);
  // 605 px are 300 s plus 305 × 5 s. The release makes these 1825 s the base to which the running
  // time is added.
  dragRuler(-600); // from 5 s: ox -605, 1825 s
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_EQ(w->Delai, 1825);
  run(10.5);
  EXPECT_EQ(w->Reste, 1835);
}

TEST_F(InputFixture, AContextualClickPopsUpThePresetsAndSilencesTheAlarm) {
  // A ringing alarm is put together by hand, with its sound and both of its timers, so that the
  // click has each of them to stop.
  Globals.SoundAlarm->PlayLooping();
  w->TimerAlarme().setMode(2);
  w->TimerRepetition().setMode(2);
  press(w->Regle(), {100, 16}, {}, Qt::RightButton);
  EXPECT_NE(presetsPopup(), nullptr);
  EXPECT_FALSE(Globals.SoundAlarm->IsPlaying());
  EXPECT_FALSE(w->TimerAlarme().running());
  EXPECT_FALSE(w->TimerRepetition().running());
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(beeps.count, 0);
}

// Here the popup is refused, yet the click still stops the ringing and leaves the count running.
TEST_F(InputFixture, AContextualClickDuringASequenceOrAStopwatchBeeps) {
  for (bool sequence : {true, false}) {
    SCOPED_TRACE(sequence ? "sequence" : "stopwatch");
    // The counter adds up over both rounds, so it starts again for the second.
    beeps.count = 0;
    Globals.ModeSequence = sequence;
    if (sequence)
      startCountdown(60);
    else
      startStopwatch();
    Globals.SoundAlarm->PlayLooping();
    press(w->Regle(), {100, 16}, {}, Qt::RightButton);
    EXPECT_EQ(presetsPopup(), nullptr);
    EXPECT_EQ(beeps.count, 1);
    EXPECT_FALSE(Globals.SoundAlarm->IsPlaying()) << "the ringing stops all the same";
    EXPECT_TRUE(w->TimerBarre().running()) << "nothing else changes";
    Globals.ModeSequence = false;
    w->mStop(QString());
  }
}

TEST_F(InputFixture, TheRulerShowsAnOpenHandAndAClosedOneWhileHeld) {
  w->Regle_MouseEnter(*w->Regle());
  EXPECT_EQ(w->Regle()->cursor().shape(), Qt::OpenHandCursor);
  press(w->Regle(), {100, 16});
  EXPECT_EQ(w->Regle()->cursor().shape(), Qt::ClosedHandCursor);
  release(w->Regle(), {100, 16});
  EXPECT_EQ(w->Regle()->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(InputFixture, AutoHideHidesTheWindowHalfASecondAfterAPositiveRelease) {
  Globals.AutoHide = true;
  dragRuler(-120);
  EXPECT_TRUE(w->isVisible());
  run(0.49);
  EXPECT_TRUE(w->isVisible());
  run(0.02);
  EXPECT_FALSE(w->isVisible());
  w->show();
  Globals.TocsinetFloat = true;
  dragRuler(-120);
  run(1);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(InputFixture, AReleaseOpensTheFullScreenWindowWhenAskedAndThenStaysShown) {
  Globals.AutoFullScreen = true;
  Globals.AutoHide = true;
  dragRuler(-60);
  EXPECT_TRUE(w->FullScreen);
  EXPECT_TRUE(Menu::instance().item(QStringLiteral("Window_FullScreen"))->isChecked());
  ASSERT_NE(WindowFullScreen::existing(), nullptr);
  EXPECT_TRUE(WindowFullScreen::existing()->isVisible());
  EXPECT_TRUE(w->isVisible()) << "no hiding while the full-screen window is shown";
  // Closes the full-screen window again, so that it does not outlive the test.
  w->ToggleFullScreen();
}
