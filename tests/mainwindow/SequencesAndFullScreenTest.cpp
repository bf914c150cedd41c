// The sequences sheet opened from the main window and the start of a sequence from it; the
// full-screen toggle.
#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "support/EngineFixture.h"
#include "support/ScriptedSequencesSheet.h"

#include <QGuiApplication>
#include <QScreen>

using testing_support::ScriptedSequencesSheet;

namespace {

// Keeps a picture of the unlit icon for comparison and samples the program's state from inside the
// sheet, since the opener puts that state back before it returns.
class SequencesOpener : public testing_support::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.ShowSequencesIcon = true;
    w->DrawSequencesIcon(0);
    // Taken after the icon is drawn in state 0; the tests compare against this picture to tell a
    // lit icon from a normal one.
    normalIcon = w->CanvasSequences()->image();
  }
  // What the sheet saw while it was up.
  struct WhileUp {
    bool sheetWindowOpen = false;
    bool barVisible = false;
    QImage icon;
  };
  // Must be called before the window is opened: the hook runs while the sheet is up and copies
  // what it finds into `up`.
  void watchSheet() {
    sheet.whileShown = [this](Tocsinet &main) {
      up.sheetWindowOpen = Globals.SheetWindowOpen;
      up.barVisible = WindowRemainingTimeBar::instance().isVisible();
      up.icon = main.CanvasSequences()->image();
    };
  }
  // Counts from the start of the test, so a test with several openings has to compare with the
  // count before each one.
  int clicks() const { return services.sounds.count(QStringLiteral("play"), QStringLiteral("Tick3.wav")); }

  // Hides the member of the same name in EngineFixture, which answers for the stopwatch window; in
  // this class `sheet` means the sequences sheet.
  ScriptedSequencesSheet sheet;
  WhileUp up;
  QImage normalIcon;
};

} // namespace

// The refusal comes before the click sound: interface sounds are on, and still none is counted.
TEST_F(SequencesOpener, IsRefusedWithABeepWhileACountRuns) {
  Globals.GUISoundEffects = true;
  startStopwatch();
  EXPECT_EQ(beeps.count, 0);
  w->OpenWindowSequences();
  EXPECT_EQ(beeps.count, 1);
  w->mStop(QString());
  startCountdown(120);
  w->OpenWindowSequences();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(sheet.openings, 0);
  EXPECT_EQ(clicks(), 0);
}

TEST_F(SequencesOpener, ClosedWithOkOrCancelLeavesTheProgramIdle) {
  Globals.GUISoundEffects = true;
  WindowRemainingTimeBar::instance().setWindowOpacity(1.0); // showing
  WindowRemainingTimeBar::instance().show();
  for (const char *answer : {"Ok", "Cancel"}) {
    SCOPED_TRACE(answer);
    sheet.answer = QString::fromLatin1(answer);
    // Set beforehand, so that finding it false afterwards proves that closing the sheet clears it.
    Globals.ModeSequence = true;
    watchSheet();
    const int clicksBefore = clicks();
    w->OpenWindowSequences();
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_TRUE(up.sheetWindowOpen);
    EXPECT_FALSE(up.barVisible);
    EXPECT_NE(up.icon, normalIcon) << "the icon is lit while the sheet is up";
    EXPECT_FALSE(Globals.SheetWindowOpen);
    EXPECT_TRUE(WindowRemainingTimeBar::instance().isVisible());
    EXPECT_EQ(w->CanvasSequences()->image(), normalIcon);
    EXPECT_FALSE(Globals.ModeSequence);
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_FALSE(w->TimerBarre().running());
  }
  EXPECT_EQ(beeps.count, 0);
}

// ShowSequencesIcon is turned off only after SetUp has taken its picture, so the last check also
// shows that the icon returns to the same normal drawing with the preference off.
TEST_F(SequencesOpener, WithoutInterfaceSoundsNoClickButTheIconStillLights) {
  Globals.GUISoundEffects = false;
  Globals.ShowSequencesIcon = false;
  watchSheet();
  w->OpenWindowSequences();
  EXPECT_EQ(clicks(), 0);
  EXPECT_NE(up.icon, normalIcon);
  EXPECT_EQ(w->CanvasSequences()->image(), normalIcon);
}

TEST_F(SequencesOpener, AHiddenBarStaysHidden) {
  WindowRemainingTimeBar::instance().hide();
  w->OpenWindowSequences();
  EXPECT_FALSE(WindowRemainingTimeBar::instance().isVisible());
}

// The step's length comes from its fourth column, in seconds, and the spoken text from its second.
// The silent round must come first: it measures how long the start takes, and the speaking round
// adds that to the one second of waiting.
TEST_F(SequencesOpener, StartCountsDownTheFirstStepAndSpeaksItsMessageASecondLater) {
  sheet.answer = QStringLiteral("Start");
  sheet.steps = {{"00:05:00", "Stretch", "Mechanical ringing", "300", "False"},
                 {"00:01:00", "Rest", "Mechanical ringing", "60", "False"}};
  double startTakes = -1; // how long the start itself takes (the ruler's sweep)
  for (bool speak : {false, true}) {
    SCOPED_TRACE(speak);
    sheet.speakMessage = speak;
    services.speech.spoken.clear();
    // Reset in each round, because both elapsed() and the time of the speech are measured from it.
    origin = platform::Clock::Now();
    w->OpenWindowSequences();
    const double took = elapsed();
    EXPECT_EQ(Globals.Button, Localizations::Txt_Start());
    EXPECT_TRUE(Globals.ModeSequence);
    EXPECT_EQ(Globals.IndexSequence, 0);
    EXPECT_EQ(w->mDelai, 300);
    EXPECT_EQ(w->Delai, 300);
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
    EXPECT_EQ(w->CanvasSequences()->image(), normalIcon);
    EXPECT_TRUE(services.speech.spoken.isEmpty()) << "nothing is said before its second";
    settleStart();
    EXPECT_TRUE(w->TimerBarre().running());
    if (speak) {
      run(1.0);
      ASSERT_EQ(services.speech.spoken.size(), 1);
      EXPECT_EQ(services.speech.spoken.first().text, QStringLiteral("Stretch"));
      // The message is due one second after the start has finished, not after the opening, with
      // one tick of 1/60 s allowed.
      EXPECT_NEAR(services.speech.spoken.first().at - origin, startTakes + 1.0, 1.0 / 60);
      // The count went on during the wait.
      EXPECT_EQ(w->Reste, 299);
    } else {
      EXPECT_TRUE(services.speech.spoken.isEmpty());
      startTakes = took;
      EXPECT_LT(startTakes, 0.5);
    }
    // The next round needs an idle program, since the sheet is refused while a count runs.
    w->mStop(QString());
  }
}

TEST_F(SequencesOpener, AStopDuringTheWaitSilencesTheMessage) {
  sheet.answer = QStringLiteral("Start");
  sheet.speakMessage = true;
  sheet.steps = {{"00:05:00", "Stretch", "Mechanical ringing", "300", "False"}};
  // Made before the opening, with half the message's one-second wait as its period, so the stop
  // falls before the message is due. The run of 2 s then goes well past the moment it would have
  // been spoken.
  platform::Timer stop(QStringLiteral("stop"), 1, 500, [this](platform::Timer &) { w->mStop(QString()); });
  w->OpenWindowSequences();
  run(2);
  EXPECT_TRUE(services.speech.spoken.isEmpty());
  EXPECT_FALSE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

namespace {

class FullScreenToggle : public testing_support::EngineFixture {
protected:
  QAction *checkMark() const { return w->Window_FullScreen(); }
  QRect mainScreen() const { return QGuiApplication::primaryScreen()->geometry(); }
};

} // namespace

// The second round proves that a new window can be opened after the first has been destroyed, not
// merely hidden. The flag, the check mark and the window have to agree after each toggle.
TEST_F(FullScreenToggle, TogglingOpensAndClosesTheWindowWithTheCheckMarkInStep) {
  ASSERT_NE(checkMark(), nullptr);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    w->ToggleFullScreen();
    EXPECT_TRUE(w->FullScreen);
    EXPECT_TRUE(checkMark()->isChecked());
    WindowFullScreen *fs = WindowFullScreen::existing();
    ASSERT_NE(fs, nullptr);
    EXPECT_TRUE(fs->isVisible());
    EXPECT_EQ(fs->geometry(), mainScreen());

    w->ToggleFullScreen();
    EXPECT_FALSE(w->FullScreen);
    EXPECT_FALSE(checkMark()->isChecked());
    EXPECT_EQ(WindowFullScreen::existing(), nullptr) << "the second toggle destroys the window";
  }
}

// A destination past the last screen is also corrected in the setting itself, to 0, and not only
// for this opening.
TEST_F(FullScreenToggle, AScreenNoLongerAttachedFallsBackToTheMainScreen) {
  Globals.FullScreenDestination = int(QGuiApplication::screens().size()) + 2;
  w->ToggleFullScreen();
  ASSERT_NE(WindowFullScreen::existing(), nullptr);
  EXPECT_EQ(WindowFullScreen::existing()->geometry(), mainScreen());
  EXPECT_EQ(Globals.FullScreenDestination, 0);
}

TEST_F(FullScreenToggle, AWindowClosedByOtherMeansOpensAgainOnTheNextToggle) {
  w->ToggleFullScreen();
  WindowFullScreen::existing()->close();
  // The closed window is deleted through a deferred event, and no event loop runs here to deliver
  // it. Sent by hand, it lets the next toggle start without the old window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(w->FullScreen);
  EXPECT_FALSE(checkMark()->isChecked());
  w->ToggleFullScreen();
  EXPECT_TRUE(w->FullScreen);
  EXPECT_TRUE(checkMark()->isChecked());
  ASSERT_NE(WindowFullScreen::existing(), nullptr);
  EXPECT_TRUE(WindowFullScreen::existing()->isVisible());
}

// Remaining times are compared with the value read just before the first toggle, so both the
// opening and the closing are shown to cost the count no second.
TEST_F(FullScreenToggle, TheCountGoesOnUntouched) {
  startCountdown(300);
  run(10);
  const int reste = w->Reste;
  w->ToggleFullScreen();
  EXPECT_EQ(w->Reste, reste);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  run(5);
  EXPECT_EQ(w->Reste, reste - 5);
  w->ToggleFullScreen();
  run(5);
  EXPECT_EQ(w->Reste, reste - 10);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
}

// The first column is left empty, so the length can come only from the seconds column. Fractions
// are cut off (90.7 gives 90), spaces around the number are ignored, a number too large for 32
// bits stops at 43200 s, and a negative number or a word gives 0.
TEST_F(SequencesOpener, TheStepsLengthIsReadAsWholeSecondsWithinTwelveHours) {
  sheet.answer = QStringLiteral("Start");
  const struct {
    const char *column;
    int seconds;
  } cases[] = {{"90.7", 90}, {" 600 ", 600}, {"99999999999", 43200}, {"-20", 0}, {"soon", 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.column);
    sheet.steps = {{"", "Step", "Mechanical ringing", QString::fromLatin1(c.column), "False"}};
    w->OpenWindowSequences();
    EXPECT_EQ(w->mDelai, c.seconds);
    w->mStop(QString());
  }
}
