// The keyboard commands of the main window: the table of keys in its order, the step keys, and the
// key texts the window gives them.
#include "mainwindow/InputFixture.h"

#include "displays/WindowFullScreen.h"

using testing_support::InputFixture;

namespace {

// One row of the table: a key event as Qt delivers it, and the text that the commands should
// receive for it.
struct KeyTextCase {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  QString typed; // the text the key event carries
  QString expected;
};

} // namespace

TEST(KeyText, KeysBecomeTheTextsTheCommandsRead) {
  // Keys without usable text get a control character of their own: 28 to 31 for the arrows, 16 for
  // F5. Return and Enter both arrive as "\r", so only the key code can tell 13 from 3. With Ctrl
  // held, T arrives as character 20, and the letter has to come from the key code, in lower case
  // even with Shift. A modifier pressed alone gives an empty text.
  const KeyTextCase table[] = {
      {Qt::Key_Return, {}, QStringLiteral("\r"), QString(QChar(13))},
      {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), QString(QChar(3))},
      {Qt::Key_Escape, {}, QString(QChar(27)), QString(QChar(27))},
      {Qt::Key_Left, {}, {}, QString(QChar(28))},
      {Qt::Key_Right, {}, {}, QString(QChar(29))},
      {Qt::Key_Up, {}, {}, QString(QChar(30))},
      {Qt::Key_Down, {}, {}, QString(QChar(31))},
      {Qt::Key_Space, {}, QStringLiteral(" "), QStringLiteral(" ")},
      {Qt::Key_7, {}, QStringLiteral("7"), QStringLiteral("7")},
      {Qt::Key_7, Qt::AltModifier, QStringLiteral("7"), QStringLiteral("7")},
      {Qt::Key_T, Qt::ControlModifier, QString(QChar(20)), QStringLiteral("t")},
      {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(20)), QStringLiteral("t")},
      {Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"), QStringLiteral("+")},
      {Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"), QStringLiteral("-")},
      {Qt::Key_F5, {}, {}, QString(QChar(16))},
      {Qt::Key_Alt, Qt::AltModifier, {}, {}},
      {Qt::Key_Shift, Qt::ShiftModifier, {}, {}},
      {Qt::Key_Control, Qt::ControlModifier, {}, {}},
  };
  for (const KeyTextCase &c : table) {
    // KeyText is static and takes a bare event, so this test needs no window.
    QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.typed);
    EXPECT_EQ(Tocsinet::KeyText(event), c.expected) << "key " << std::hex << c.key;
  }
}

class Keys : public InputFixture {};

TEST_F(Keys, StepKeysChangeARunningCountdown) {
  startCountdown(100);
  // The odd fractions keep each check between two whole seconds, so no result depends on whether a
  // tick falls just before or just after it.
  run(60.5); // 40 s left
  type(QStringLiteral("-"));
  // A step is taken from the time left, not from the original length: 40 - 15 = 25 becomes the new
  // length, and counting starts again from it.
  EXPECT_EQ(w->Delai, 25);
  EXPECT_TRUE(w->AdjustDelai);
  run(5.25);
  EXPECT_EQ(w->Reste, 20);
  // The arrows step as well, Alt by a minute.
  key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(w->Delai, 80);
  // Right and Up add, Left and Down take away. After the minute, 20 + 60 = 80, the steps give 95,
  // 80 and 65 with no time passing in between.
  key(Qt::Key_Right);
  EXPECT_EQ(w->Delai, 95);
  key(Qt::Key_Down);
  key(Qt::Key_Left);
  EXPECT_EQ(w->Delai, 65);
  run(0.75);
  EXPECT_FALSE(w->AdjustDelai) << "the time-out ends the adjustment";
  run(10);
  EXPECT_EQ(w->Reste, 55);
}

TEST_F(Keys, AStepDownToNothingStopsTheCountdownWithoutItsAlarm) {
  startCountdown(100);
  run(60.5);
  // With 40 s left, a minute less goes below zero. The countdown ends as a stop and not as an
  // expiry; the 5 s run afterwards would reveal an alarm that came late.
  type(QStringLiteral("-"), Qt::AltModifier);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(w->Reste, 0);
  run(5);
  EXPECT_EQ(services.sounds.count("play", QStringLiteral("Sonnerie.wav")), 0);
}

TEST_F(Keys, StepKeysMoveAStopwatch) {
  startStopwatch();
  run(300.5);
  type(QStringLiteral("-"));
  // On a stopwatch the step moves the elapsed time itself: 300 - 15 = 285, then 10 s later 295,
  // plus 15 and 5 more make 315.
  EXPECT_EQ(w->Reste, 285);
  run(10.25);
  EXPECT_EQ(w->Reste, 295);
  type(QStringLiteral("+"));
  run(5.25);
  EXPECT_EQ(w->Reste, 315);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
}

TEST_F(Keys, AStepAfterAPauseCountsFromTheNewLengthExactly) {
  startCountdown(600);
  run(100.5);
  w->mPause(true);
  run(50);
  type(QStringLiteral("+"));
  // 500 s are left at the pause, so the step gives 515. The 50 s before the step and the 20 s
  // after it must not count, because the clock stands still until the second mPause; then 10 s
  // leave 505.
  EXPECT_EQ(w->Delai, 515);
  run(20); // still paused
  w->mPause(true);
  run(10.25);
  EXPECT_EQ(w->Reste, 505);
}

TEST_F(Keys, StepsUpStopAtTwelveHoursWithABeep) {
  // 43190 + 15 = 43205 is above 43200, so the length is held there and the beep tells it. In the
  // second part 43139 + 60 = 43199 still fits, so the count of beeps stays at 1.
  startCountdown(43190); // 11:59:50
  run(0.5);
  type(QStringLiteral("+"));
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(w->Delai, 43200);
  w->mStop(QString());
  startCountdown(43139); // 11:58:59
  run(0.5);
  type(QStringLiteral("+"), Qt::AltModifier);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(w->Delai, 43199);
}

TEST_F(Keys, PlusWhileIdleStartsAShortCountdownAndMinusDoesNothing) {
  w->mDelai = 600;
  type(QStringLiteral("-"));
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(beeps.count, 0);
  // When idle, the step counts from zero and not from the chosen length, giving 15 or, with Alt,
  // 60. The chosen 600 must survive, since it is the user's setting for the next normal start.
  type(QStringLiteral("+"));
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 15);
  EXPECT_EQ(w->mDelai, 600);
  w->mStop(QString());
  type(QStringLiteral("+"), Qt::AltModifier);
  EXPECT_EQ(w->Delai, 60);
  EXPECT_EQ(w->mDelai, 600);
}

TEST_F(Keys, ReturnAndAltReturnStartAndStop) {
  w->mDelai = 120;
  key(Qt::Key_Return);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 120);
  // The same command both starts and stops, depending on the state, and Enter on the keypad has to
  // work like Return although its key text differs.
  key(Qt::Key_Enter, Qt::KeypadModifier); // a countdown under way stops
  EXPECT_EQ(w->Etat, Tocsinet::Idle);

  key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  run(3.5);
  key(Qt::Key_Return);
  EXPECT_TRUE(Globals.Paused) << "Return pauses a stopwatch";
  key(Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(w->Etat, Tocsinet::Idle) << "Alt-Return stops it";
  // Stopping the stopwatch, even from a pause, must record its run as exactly one line in the
  // list.
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
}

TEST_F(Keys, ReturnWithTheVisualAlarmOnStopsInsteadOfStarting) {
  w->Reste = 5;
  // The visual alarm's timer is switched on by hand, without a countdown that ran out. Return has
  // to be taken as the answer to the alarm; otherwise it would start a countdown from the idle
  // state.
  w->TimerAlarme().setMode(2);
  key(Qt::Key_Return);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(w->TimerAlarme().running());
  EXPECT_FALSE(w->TimerBarre().running());
}

TEST_F(Keys, SpaceSilencesTheRingingThenStops) {
  startCountdown(5);
  run(5.5);
  // Without this check the test could pass with no sound playing at all. The repetition timer is
  // then switched on by hand, because silencing must also prevent the next ringing.
  ASSERT_TRUE(Globals.SoundAlarm->IsPlaying());
  w->TimerRepetition().setMode(2);
  key(Qt::Key_Space);
  EXPECT_FALSE(Globals.SoundAlarm->IsPlaying());
  EXPECT_FALSE(w->TimerRepetition().running());
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeCounter) << "every key shows the counter";
  key(Qt::Key_Space);
  EXPECT_EQ(w->DisplayMode, Tocsinet::DisplayModeChosenLength) << "the stop";
}

TEST_F(Keys, SpacePausesAndInAStepWithPauseComesBeforeTheRinging) {
  startCountdown(60);
  run(2.5);
  key(Qt::Key_Space);
  EXPECT_TRUE(Globals.Paused);
  key(Qt::Key_Space);
  EXPECT_FALSE(Globals.Paused);

  // The countdown still runs here. With both flags on, Space pauses and leaves the looping sound
  // alone, the reverse of the order in the test above, so Esc is the key left for silencing.
  Globals.ModeSequence = true;
  Globals.SequenceStepWithPause = true;
  Globals.SoundAlarm->PlayLooping();
  key(Qt::Key_Space);
  EXPECT_TRUE(Globals.Paused);
  EXPECT_TRUE(Globals.SoundAlarm->IsPlaying());
  key(Qt::Key_Escape);
  EXPECT_FALSE(Globals.SoundAlarm->IsPlaying()) << "Esc still silences the ringing";
}

TEST_F(Keys, EscClosesTheFullScreenWindowFirst) {
  startCountdown(60);
  w->FullScreen = true;
  WindowFullScreen::instance().show();
  // Each Esc does one thing: the first closes the full screen and leaves the countdown running,
  // and the second stops it.
  key(Qt::Key_Escape);
  EXPECT_FALSE(w->FullScreen);
  // Closing may destroy the window or just hide it, so a missing instance is accepted as well.
  EXPECT_TRUE(!WindowFullScreen::existing() || !WindowFullScreen::existing()->isVisible());
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  key(Qt::Key_Escape);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(Keys, CtrlTSwitchesTheTickTockAndAPlainTBeeps) {
  setItem("Options_TickTock", false);
  type(QStringLiteral("t"));
  EXPECT_EQ(beeps.count, 1);
  EXPECT_FALSE(Menu::instance().item(QStringLiteral("Options_TickTock"))->isChecked());
  // The capital letter alone must not count as the shortcut: the command looks at whether Ctrl is
  // really held, so this call beeps like the plain t before it.
  w->mKeyDown(QStringLiteral("T")); // as typed with Ctrl and Shift, under Ctrl
  EXPECT_EQ(beeps.count, 2) << "without Ctrl held";
  QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(Menu::instance().item(QStringLiteral("Options_TickTock"))->isChecked());
  EXPECT_EQ(beeps.count, 2);
}
