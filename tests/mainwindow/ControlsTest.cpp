// The circular buttons, the counter, the light, the loudspeaker, the sequences icon and the strip
// driven by the mouse; the display-mode cycles of each run state.
#include "mainwindow/DrawingFixture.h"
#include "mainwindow/InputFixture.h"
#include "support/FakeMusicPlayer.h"

using testing_support::InputFixture;

namespace {

const QPoint kFace(10, 10); // the middle of a button
const QPoint kCorner(1, 1); // inside the square, off the round face
const QPoint kEdge(0, 10);  // column 0 counts as outside
const QPoint kAway(40, 40); // off the control

// What a canvas shows: the background under it with a picture over it.
QImage buttonPicture(const platform::Canvas *c, const QImage &picture) {
  return drawing_test::withPicture(drawing_test::background(c), picture);
}

} // namespace

// Adds nothing to InputFixture; it gives the button tests a group of their own.
class Buttons : public InputFixture {};

TEST_F(Buttons, Start2OnItsFaceStartsTheCountdownWithAClick) {
  // The length and the comment are set first so that both effects can be seen: the start copies 90
  // into Delai and clears the comment.
  w->mDelai = 90;
  w->CountDownComment = QStringLiteral("tea");
  click(w->Start2(), kFace);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 90);
  EXPECT_TRUE(w->CountDownComment.isEmpty());
  // clicks() reports the sound of an accepted action and beeps.count that of a refusal; together
  // they tell the outcomes apart.
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(Buttons, Start1OnItsFaceStartsAFreshStopwatch) {
  // Set beforehand, so that false after the click shows that Start1 resets it and begins from
  // zero.
  Globals.StopwatchContinue = true;
  click(w->Start1(), kFace);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_FALSE(Globals.StopwatchContinue);
  EXPECT_EQ(w->Reste, 0);
}

TEST_F(Buttons, ReleasesOffTheFaceOrOutside) {
  struct Case {
    const char *what;
    platform::Canvas *button;
    QPoint at;
    int beeps;
  };
  const Case table[] = {
      {"Start1 corner beeps", w->Start1(), kCorner, 1},    {"Start2 corner beeps", w->Start2(), kCorner, 1},
      {"Stop corner is silent", w->Stop(), kCorner, 0},    {"column 0 is outside", w->Start2(), kEdge, 0},
      {"row 0 is outside", w->Start1(), QPoint(10, 0), 0},
  };
  for (const Case &c : table) {
    // Reset for each row, because the fixture lives through the whole table. The click count is
    // not reset and must stay 0 throughout.
    beeps.count = 0;
    click(c.button, c.at);
    EXPECT_EQ(w->Etat, Tocsinet::Idle) << c.what;
    EXPECT_EQ(beeps.count, c.beeps) << c.what;
    EXPECT_EQ(clicks(), 0) << c.what;
  }
  // Pressed on the face, dragged away and released there: nothing.
  press(w->Start2(), kFace);
  // The drag and the release still go to Start2 although the point lies off it; the place of the
  // release decides, not that of the press.
  drag(w->Start2(), kAway);
  release(w->Start2(), kAway);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(Buttons, StartsAreRefusedWhileACountRuns) {
  startCountdown(60);
  click(w->Start1(), kFace);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  w->mStop(QString());
  startStopwatch();
  click(w->Start2(), kFace);
  // The beeps add up over the test: one refusal during the countdown, one during the stopwatch.
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
}

TEST_F(Buttons, PauseHasNoShapeTestAndResumes) {
  startCountdown(60);
  run(5.5);
  click(w->Pause(), kCorner);
  EXPECT_TRUE(Globals.Paused);
  run(30);
  click(w->Pause(), kFace);
  EXPECT_FALSE(Globals.Paused);
  run(5);
  // 60 - 5.5 - 5 leaves 49.5 seconds, held as 50. Had the 30 paused seconds counted, the value
  // would be near 20.
  EXPECT_EQ(w->Reste, 50);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(Buttons, PauseWhileIdleBeeps) {
  click(w->Pause(), kFace);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_FALSE(Globals.Paused);
}

TEST_F(Buttons, StopOnItsFaceStopsWhateverRuns) {
  startCountdown(60);
  click(w->Stop(), kFace);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(clicks(), 1);
  // Idle, it still stops (after its click).
  click(w->Stop(), kFace);
  EXPECT_EQ(clicks(), 2);
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(Buttons, StopInOvertimeWithNothingLeftToStopBeeps) {
  // A negative Reste puts the window in overtime without a real countdown, so Etat remains idle
  // and the overtime timer is not running.
  w->Reste = -20;
  click(w->Stop(), kFace);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(clicks(), 0);
  // With the overtime timer in mode 2 there is something to stop, so the same click is now
  // accepted and ends the timer.
  w->TimerDepassement().setMode(2);
  click(w->Stop(), kFace);
  EXPECT_EQ(clicks(), 1);
  EXPECT_FALSE(w->TimerDepassement().running());
}

TEST_F(Buttons, StopInOvertimeAfterTheAlarmGivesTheMusicItsVolumeBack) {
  testing_support::FakeMusicPlayer music(35);
  Globals.iTunesVolumeControl = true;
  w->iTunesVolume = 50;
  // The lowered volume alone counts as something to stop: the overtime timer is not started here,
  // yet the click is accepted without a beep.
  w->iTunesVolumeReduced = true;
  w->Reste = -20;
  click(w->Stop(), kFace);
  EXPECT_EQ(clicks(), 1);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_FALSE(w->iTunesVolumeReduced);
  ASSERT_FALSE(music.sets.isEmpty());
  // The volume may end slightly short of the remembered 50, so anything above 45 and up to 50
  // passes.
  EXPECT_LE(music.volume, 50);
  EXPECT_GT(music.volume, 45);
}

TEST_F(Buttons, WithoutInterfaceSoundsEveryActionStillHappens) {
  Globals.GUISoundEffects = false;
  // With interface sounds on, this click would beep and the next would make the click sound; both
  // must stay silent while the start still works.
  click(w->Start2(), kCorner);
  click(w->Start2(), kFace);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(Buttons, HoverAndPressedPictures) {
  // The first index picks the button, 1 for Stop and 3 for Start2. The second picks the picture, 0
  // for normal and 1 for lit.
  const auto &btn = w->Btn;
  // Idle: Start2 lights under the pointer on its face only; Stop lights anywhere on its face.
  QTest::mouseMove(w->Start2(), kFace);
  EXPECT_EQ(w->Start2()->image(), buttonPicture(w->Start2(), btn[3][1]));
  QTest::mouseMove(w->Start2(), kCorner);
  EXPECT_EQ(w->Start2()->image(), buttonPicture(w->Start2(), btn[3][0]));
  // Held on the face and dragged out: the normal picture.
  press(w->Start2(), kFace);
  // The press alone leaves the normal picture; it takes a move on the face with the button held to
  // light it.
  EXPECT_EQ(w->Start2()->image(), buttonPicture(w->Start2(), btn[3][0]));
  drag(w->Start2(), kFace);
  EXPECT_EQ(w->Start2()->image(), buttonPicture(w->Start2(), btn[3][1]));
  drag(w->Start2(), kAway);
  EXPECT_EQ(w->Start2()->image(), buttonPicture(w->Start2(), btn[3][0]));
  release(w->Start2(), kAway);
  // The exit shows the picture of the run state again.
  Globals.MouseInBtn = true;
  // The handler is called directly, with MouseInBtn set by hand to stand for a pointer that has
  // entered. The point is off the face, yet Stop is lit because it rests lit while idle.
  w->Stop_MouseMove(*w->Stop(), kCorner.x(), kCorner.y());
  EXPECT_EQ(w->Stop()->image(), buttonPicture(w->Stop(), btn[1][1])) << "idle: Stop rests lit";
  w->Stop_MouseExit(*w->Stop());
  EXPECT_FALSE(Globals.MouseInBtn);
}

TEST_F(Buttons, EnterAndExitFrameThePointersVisit) {
  for (platform::Canvas *b : {w->Start1(), w->Start2(), w->Stop(), w->Pause()}) {
    // The handlers run through the canvas and not by their own names, so the test also covers how
    // each button is connected to them.
    b->MouseEnter(*b);
    EXPECT_TRUE(Globals.MouseInBtn) << b->objectName().toStdString();
    b->MouseExit(*b);
    EXPECT_FALSE(Globals.MouseInBtn) << b->objectName().toStdString();
  }
}

// ---- Display modes

namespace {

// One row of the table below. The length of modes also sets how many clicks the test makes.
struct CycleCase {
  const char *what;
  int etat;         // run state to set up
  int overtimeMode; // Mode of TimerDepassement
  int first;        // DisplayMode before the clicks
  QList<int> modes; // after each click on the light
  int clicks;       // Tick3 sounds
};

class DisplayModes : public InputFixture, public ::testing::WithParamInterface<CycleCase> {};

} // namespace

TEST_P(DisplayModes, ClicksOnTheLightCycleTheModesOfTheRunState) {
  const CycleCase c = GetParam();
  if (c.etat == Tocsinet::StopwatchRunning)
    startStopwatch();
  else if (c.etat == Tocsinet::CountdownRunning)
    startCountdown(600);
  // Both values are set after the start, so that the row's values hold at the first click whatever
  // the start did to them.
  w->TimerDepassement().setMode(c.overtimeMode);
  w->DisplayMode = c.first;
  QList<int> seen;
  for (int i = 0; i < c.modes.size(); ++i) {
    click(w->CanvasLeds(), {5, 5});
    seen.append(w->DisplayMode);
  }
  EXPECT_EQ(seen, c.modes) << c.what;
  EXPECT_EQ(clicks(), c.clicks) << c.what;
  // A row with 0 clicks stands for refusals, each of which beeps: "idle" lists {2, 2}, so it
  // expects two beeps and an unchanged mode. The other rows expect no beep.
  EXPECT_EQ(beeps.count, c.clicks == 0 ? int(c.modes.size()) : 0) << c.what;
}

// Some rows start from a mode outside the normal cycle to fix where it is entered: a stopwatch
// goes from 3 to 0, a countdown from 4 to 2. The last row shows that an overtime timer in mode 1
// does not open the cycle that mode 2 does.
INSTANTIATE_TEST_SUITE_P(States, DisplayModes,
                         ::testing::Values(CycleCase{"stopwatch", Tocsinet::StopwatchRunning, 0, 0, {5, 0, 5}, 3},
                                           CycleCase{"stopwatch from 3", Tocsinet::StopwatchRunning, 0, 3, {0}, 1},
                                           CycleCase{"countdown", Tocsinet::CountdownRunning, 0, 0, {1, 2, 0}, 3},
                                           CycleCase{"countdown from 4", Tocsinet::CountdownRunning, 0, 4, {2}, 1},
                                           CycleCase{"after an alarm", Tocsinet::Idle, 2, 4, {2, 3, 4}, 3},
                                           CycleCase{"after an alarm from 0", Tocsinet::Idle, 2, 0, {1}, 1},
                                           CycleCase{"idle", Tocsinet::Idle, 0, 2, {2, 2}, 0},
                                           CycleCase{"idle, overtime timer single-shot", Tocsinet::Idle, 1, 2, {2}, 0}),
                         [](const auto &info) { return std::to_string(info.index); });

TEST_F(InputFixture, ADisplayModeClickRedrawsAtOnce) {
  startCountdown(600);
  run(3.5);
  // Counted after the run, so that only a tick caused by the click can add to it.
  const int before = int(ticks.size());
  click(w->CanvasLeds(), {5, 5});
  // Runs what is already due without moving the clock on, so a tick scheduled for later would not
  // be counted.
  time.scheduler.runDue();
  EXPECT_EQ(int(ticks.size()), before + 1) << "the tick runs at once";
}

TEST_F(InputFixture, TheCounterPopsUpThePresetsWhileIdleAndChangesModesOtherwise) {
  w->DisplayMode = Tocsinet::DisplayModeChosenLength;
  click(w->CanvasDelai(), {20, 10});
  EXPECT_NE(presetsPopup(), nullptr);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  EXPECT_EQ(clicks(), 1);
  // Closed before the next step, so that the null checks below cannot find this popup.
  closePopups();

  startCountdown(600);
  click(w->CanvasDelai(), {20, 10});
  EXPECT_EQ(presetsPopup(), nullptr);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeNextRinging);
  // A contextual click during a countdown pops up the presets, during a sequence it changes modes.
  press(w->CanvasDelai(), {20, 10}, {}, Qt::RightButton);
  EXPECT_NE(presetsPopup(), nullptr);
  closePopups();
  Globals.ModeSequence = true;
  press(w->CanvasDelai(), {20, 10}, {}, Qt::RightButton);
  // The mode is checked only after the release, whereas the presets above appeared on the press
  // alone.
  release(w->CanvasDelai(), {20, 10});
  EXPECT_EQ(presetsPopup(), nullptr);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
  // A release on row 0 does nothing.
  click(w->CanvasDelai(), {20, 0});
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
}

TEST_F(InputFixture, AfterAnAlarmTheCounterChangesModesInsteadOfPresets) {
  // Etat stays idle here; it is the timer's mode 2 that makes the click change modes where it
  // would otherwise open the presets.
  w->TimerDepassement().setMode(2);
  w->DisplayMode = Tocsinet::DisplayModeOvertime;
  click(w->CanvasDelai(), {20, 10});
  EXPECT_EQ(presetsPopup(), nullptr);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength);
}

TEST_F(InputFixture, TheCountersTriangleComesAndGoesWithThePointer) {
  platform::Canvas *c = w->CanvasDelai();
  // A copy, which keeps the old pixels when the canvas is redrawn.
  const QImage before = c->image();
  c->MouseEnter(*c);
  EXPECT_TRUE(w->MouseInCanvasDelai);
  // Small digits: the triangle at (2, 20).
  EXPECT_NE(c->image().pixel(4, 20), before.pixel(4, 20));
  c->MouseExit(*c);
  EXPECT_FALSE(w->MouseInCanvasDelai);
  // Fond is addressed in the window's coordinates, so the canvas position is added to reach the
  // same spot. Equality means that the triangle is gone and the background is back.
  EXPECT_EQ(c->image().pixelColor(4, 20), Globals.Fond.pixelColor(c->x() + 4, c->y() + 20));
}

// ---- Loudspeaker, sequences icon and strip

TEST_F(InputFixture, TheLoudspeakerSwitchesTheTickTock) {
  Globals.ShowLoudspeakerIcon = true;
  Globals.VolumeTicTac = 30;
  // Switched off before the countdown starts, so that the first click has to turn the tick-tock on
  // while the count runs.
  setItem("Options_TickTock", false);
  startCountdown(600);
  click(w->CanvasHP(), {9, 9});
  QAction *item = Menu::instance().item(QStringLiteral("Options_TickTock"));
  EXPECT_TRUE(item->isChecked());
  EXPECT_EQ(services.sounds.count("loop", QStringLiteral("TicTac.wav")), 1);
  // BtnHP[0] is the picture for a tick-tock that is on, BtnHP[1] for one that is off.
  EXPECT_EQ(w->CanvasHP()->image(), buttonPicture(w->CanvasHP(), w->BtnHP[0]));
  click(w->CanvasHP(), {9, 9});
  EXPECT_FALSE(item->isChecked());
  EXPECT_EQ(w->CanvasHP()->image(), buttonPicture(w->CanvasHP(), w->BtnHP[1]));
  EXPECT_EQ(clicks(), 2);
  const auto &events = services.sounds.events();
  ASSERT_FALSE(events.isEmpty());
  // The stop must be the last event, so the second click's own sound is recorded before it.
  EXPECT_EQ(events.last().name, QStringLiteral("TicTac.wav"));
  EXPECT_EQ(events.last().what, QStringLiteral("stop"));
}

TEST_F(InputFixture, TickTockSwitchedOnDuringAPausePlaysNothingUntilTheCountResumes) {
  setItem("Options_TickTock", false);
  startCountdown(600);
  w->mPause(true);
  // Forgets the earlier sounds, so that only a loop started during or after the pause is counted.
  services.sounds.clear();
  w->mSfx();
  EXPECT_EQ(services.sounds.count("loop", QStringLiteral("TicTac.wav")), 0);
  // The same call with the same argument resumes the count: it switches between pausing and
  // resuming, and true is not the wanted state.
  w->mPause(true);
  EXPECT_EQ(services.sounds.count("loop", QStringLiteral("TicTac.wav")), 1);
}

TEST_F(InputFixture, TheSequencesIconOpensOnlyWhileIdle) {
  Globals.ShowSequencesIcon = true;
  Globals.GUISoundEffects = false;
  startCountdown(60);
  // A press without a release is enough for the refusal.
  press(w->CanvasSequences(), {9, 9});
  EXPECT_EQ(beeps.count, 1) << "refused with a beep whatever the interface sounds";
  w->mStop(QString());
  press(w->CanvasSequences(), {9, 9});
  drag(w->CanvasSequences(), {18, 18});
  EXPECT_EQ(w->CanvasSequences()->image(), buttonPicture(w->CanvasSequences(), w->BtnSL[1])) << "edges included";
  // One pixel past the last included column, 18, the normal picture returns; the release there
  // adds no beep.
  drag(w->CanvasSequences(), {19, 9});
  EXPECT_EQ(w->CanvasSequences()->image(), buttonPicture(w->CanvasSequences(), w->BtnSL[0]));
  release(w->CanvasSequences(), {19, 9});
  EXPECT_EQ(beeps.count, 1);
}

TEST_F(InputFixture, TheStripOpensTheListAndContinueResumesALine) {
  Globals.ShowStopwatchesListName = true;
  Globals.StopwatchesLine = {QStringLiteral("1/1/27\t09:00:00\t00:10:00\tcall\t600\t1")};
  w->LastStopwatchesListIndex = 0;
  sheet.answer = QStringLiteral("Continue");
  sheet.continueRow = 0;
  click(w->CanvasStopwatches(), {100, 8});
  ASSERT_EQ(sheet.openedOn.size(), 1);
  EXPECT_EQ(sheet.openedOn.first(), 0);
  EXPECT_FALSE(Globals.SheetWindowOpen);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  run(5.5);
  // The line's 600 seconds plus 5.5 give 605: the stopwatch drops the fraction, while the
  // countdown in the pause test holds 49.5 as 50.
  EXPECT_EQ(w->Reste, 605);
  // While a count runs the strip refuses with a beep, interface sounds or not.
  Globals.GUISoundEffects = false;
  click(w->CanvasStopwatches(), {100, 8});
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(sheet.openedOn.size(), 1);
}

TEST_F(InputFixture, TheStripTakesNoClickWhenHidden) {
  Globals.ShowStopwatchesListName = false;
  // The same point opens the list when the strip is shown; hidden, it gives neither a list nor a
  // beep.
  click(w->CanvasStopwatches(), {100, 8});
  EXPECT_TRUE(sheet.openedOn.isEmpty());
  EXPECT_EQ(beeps.count, 0);
}
