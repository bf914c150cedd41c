// The full-screen counter window: its layout on common screens, its opening and closing, the quit
// hint's fade, keys typed into it, and the mouse rules of its buttons, counter, exit button and
// sequence label.
#include "DisplaysFixture.h"

#include "displays/WindowFullScreen.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using displays_test::Displays;

namespace {

struct LayoutCase {
  QSize screen;
  int textSize;
  QRect counter, pause, start1, start2, stop, infos, quit;
  QPoint icon;
};

// Counter text a sixth of the width; the counter 40 pixels higher than its text, its top at half the
// height less 0.6 of its own height; the buttons 8 pixels below it, Pause centred and the three
// others 71 pixels to its right; the info line 1.25 button heights below the buttons' top; the
// quit hint 74 pixels above the bottom; the icon 140 pixels above the counter. Real positions are
// brought down to whole pixels.
const LayoutCase kLayouts[] = {
    {{1280, 1024},
     213,
     {20, 360, 1240, 253},
     {589, 621, 101, 101},
     {761, 621, 101, 101},
     {862, 621, 101, 101},
     {963, 621, 101, 101},
     {148, 747, 984, 89},
     {350, 950, 580, 20},
     {576, 220}},
    {{1920, 1080},
     320,
     {20, 324, 1880, 360},
     {909, 692, 101, 101},
     {1081, 692, 101, 101},
     {1182, 692, 101, 101},
     {1283, 692, 101, 101},
     {468, 818, 984, 89},
     {670, 1006, 580, 20},
     {896, 184}},
    {{1920, 1200},
     320,
     {20, 384, 1880, 360},
     {909, 752, 101, 101},
     {1081, 752, 101, 101},
     {1182, 752, 101, 101},
     {1283, 752, 101, 101},
     {468, 878, 984, 89},
     {670, 1126, 580, 20},
     {896, 244}},
};

class FullScreen : public Displays {
protected:
  // Opens the window as the menu's Full Screen does.
  WindowFullScreen &open() {
    w->ToggleFullScreen();
    WindowFullScreen *fs = WindowFullScreen::existing();
    EXPECT_NE(fs, nullptr);
    return *fs;
  }
  static void click(QWidget *c, QPoint at) { QTest::mouseClick(c, Qt::LeftButton, {}, at); }
  // Whether the canvas shows the button of that column lit (row 1) or normal (row 0).
  static bool shows(platform::Canvas *c, int column, int row) {
    return c->image().convertToFormat(QImage::Format_ARGB32) ==
           Globals.BigBtn[size_t(column)][size_t(row)].convertToFormat(QImage::Format_ARGB32);
  }
  int clicks() const { return services.sounds.count(QStringLiteral("play"), QStringLiteral("Tick3.wav")); }
  // A sequence file of two steps (or none) under the flag line.
  static void writeSequence(const QString &name, const QString &flags, bool steps = true) {
    const QString folder = platform::Folders::preferences() + QStringLiteral("Sequences");
    ASSERT_TRUE(QDir().mkpath(folder));
    QStringList lines{flags};
    if (steps)
      lines << QStringLiteral("00:01:30\tStretch\tBell\t90\tFalse")
            << QStringLiteral("00:00:45\tRest\tBell\t45\tFalse");
    ASSERT_TRUE(TextFile::writeLines(folder + u'/' + name, lines));
  }
};

} // namespace

TEST(FullScreenLayout, PlacesOnCommonScreens) {
  for (const LayoutCase &c : kLayouts) {
    SCOPED_TRACE(QStringLiteral("%1x%2").arg(c.screen.width()).arg(c.screen.height()).toStdString());
    const WindowFullScreen::Geometry g = WindowFullScreen::GeometryFor(QRect(QPoint(0, 0), c.screen));
    EXPECT_EQ(g.counterTextSize, c.textSize);
    EXPECT_EQ(g.counter, c.counter);
    EXPECT_EQ(g.pause, c.pause);
    EXPECT_EQ(g.start1, c.start1);
    EXPECT_EQ(g.start2, c.start2);
    EXPECT_EQ(g.stop, c.stop);
    EXPECT_EQ(g.infos, c.infos);
    EXPECT_EQ(g.quit, c.quit);
    EXPECT_EQ(g.icon, c.icon);
  }
}

TEST_F(FullScreen, TheControlsTakeTheLayoutOfTheScreenTheyCover) {
  WindowFullScreen &fs = open();
  Globals.SequenceListName = QStringLiteral("Morning");
  for (const LayoutCase &c : kLayouts) {
    SCOPED_TRACE(c.screen.width());
    fs.LayOut(QRect(QPoint(0, 0), c.screen));
    EXPECT_EQ(fs.size(), c.screen);
    EXPECT_EQ(fs.CanvasTextTimer()->geometry(), c.counter);
    EXPECT_EQ(fs.CanvasTextTimer()->font().pixelSize(), c.textSize);
    EXPECT_TRUE(fs.CanvasTextTimer()->font().bold());
    EXPECT_EQ(fs.Pause()->geometry(), c.pause);
    EXPECT_EQ(fs.Start1()->geometry(), c.start1);
    EXPECT_EQ(fs.Start2()->geometry(), c.start2);
    EXPECT_EQ(fs.Stop()->geometry(), c.stop);
    EXPECT_EQ(fs.CanvasTextInfos()->geometry(), c.infos);
    EXPECT_EQ(fs.CanvasTextQuit()->geometry(), c.quit);
    EXPECT_EQ(fs.CanvasExit()->geometry(), QRect(16, 16, 48, 48));
    EXPECT_EQ(fs.LabelDelai()->geometry().topLeft(), QPoint(68, 16));
    EXPECT_GE(fs.LabelDelai()->width(), 167);
    EXPECT_GE(fs.LabelDelai()->width(), fs.LabelDelai()->sizeHint().width()) << "the whole length shows";
    // The sequence's name ends 20 pixels from the right edge.
    EXPECT_EQ(fs.LabelStartSequence()->geometry().right() + 1, c.screen.width() - 20);
    EXPECT_EQ(fs.LabelStartSequence()->text(), QStringLiteral("Morning"));
    EXPECT_TRUE(fs.LabelStartSequence()->isEnabled());
  }
}

TEST_F(FullScreen, OpensOverTheMainScreenWithTheLengthTheHintAndTheMenuCheck) {
  Globals.FullScreenDestination = 3; // no such screen here
  w->mDelai = 1500;
  WindowFullScreen &fs = open();
  EXPECT_EQ(Globals.FullScreenDestination, 0);
  EXPECT_EQ(fs.geometry(), QGuiApplication::primaryScreen()->geometry());
  EXPECT_TRUE(fs.isVisible());
  EXPECT_TRUE(w->FullScreen);
  EXPECT_TRUE(w->Window_FullScreen()->isChecked());
  EXPECT_EQ(fs.LabelDelai()->text(), QStringLiteral("00:25:00"));
  EXPECT_EQ(fs.LabelDelai()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(fs.LabelStartSequence()->isEnabled()) << "no sequence chosen";
  EXPECT_TRUE(fs.CanvasTextQuit()->isVisible());
  EXPECT_EQ(fs.QuitHintGrey(), 204);
  EXPECT_TRUE(shows(fs.Stop(), 1, 1)) << "idle: Stop lit";
  EXPECT_TRUE(shows(fs.Start2(), 3, 0));
}

TEST_F(FullScreen, OpenedDuringACountdownShowsEveryButtonInItsState) {
  startCountdown(60);
  WindowFullScreen &fs = open();
  // Drawn as the window opens, before it is first shown.
  EXPECT_TRUE(shows(fs.Pause(), 4, 0));
  EXPECT_TRUE(shows(fs.Start1(), 2, 0));
  EXPECT_TRUE(shows(fs.Start2(), 3, 1));
  EXPECT_TRUE(shows(fs.Stop(), 1, 0));
  EXPECT_EQ(fs.CanvasExit()->image().convertToFormat(QImage::Format_ARGB32),
            Catalogue::BtnExit().convertToFormat(QImage::Format_ARGB32));
}

TEST_F(FullScreen, TheQuitHintFadesAfterFiveSecondsAndIsGone) {
  WindowFullScreen &fs = open();
  run(4.9);
  EXPECT_EQ(fs.QuitHintGrey(), 204);
  const QImage before = fs.CanvasTextQuit()->image();
  run(0.6); // the fade is under way
  EXPECT_LT(fs.QuitHintGrey(), 204);
  EXPECT_GT(fs.QuitHintGrey(), 0);
  EXPECT_NE(fs.CanvasTextQuit()->image(), before);
  run(1.5); // 69 frames of a sixtieth of a second
  EXPECT_FALSE(fs.CanvasTextQuit()->isVisible());
  EXPECT_LT(fs.QuitHintGrey(), 0);
  fs.Event_Paint();
  EXPECT_FALSE(fs.CanvasTextQuit()->isVisible()) << "repaints no longer show the hint";
}

TEST_F(FullScreen, ClosedDuringTheFadeItIsNotTouchedAgainAndANewOpeningShowsTheHint) {
  WindowFullScreen &fs = open();
  run(5.3);
  QPointer<WindowFullScreen> first(&fs);
  w->ToggleFullScreen();
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
  EXPECT_FALSE(w->FullScreen);
  EXPECT_FALSE(w->Window_FullScreen()->isChecked());
  run(2); // the fade's timer does not come back
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  WindowFullScreen &again = open();
  EXPECT_EQ(again.QuitHintGrey(), 204);
  EXPECT_TRUE(again.CanvasTextQuit()->isVisible());
}

TEST_F(FullScreen, KeysGoToTheMainWindowAndEscClosesItSafely) {
  WindowFullScreen &fs = open();
  QPointer<WindowFullScreen> window(&fs);
  QTest::keyClick(&fs, Qt::Key_4);
  QTest::keyClick(&fs, Qt::Key_5);
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("45")) << "digits type a length here too";
  EXPECT_EQ(fs.Event_KeyDown(QStringLiteral("x")), false) << "a key is reported as not handled";
  // Esc closes the window from inside its own key handler: it is deleted only afterwards.
  QTest::keyClick(&fs, Qt::Key_Escape);
  EXPECT_FALSE(w->FullScreen);
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
  EXPECT_FALSE(window.isNull()) << "not deleted under its handler";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(FullScreen, TheMenuShortcutClosesItAndAKeyCancelsTheAutomaticClose) {
  Globals.AutoQuitFullScreen = true;
  WindowFullScreen &fs = open();
  fs.TimerQuit().setMode(1);
  QTest::keyClick(&fs, Qt::Key_Shift);
  QTest::keyClick(&fs, Qt::Key_A);
  EXPECT_EQ(fs.TimerQuit().Mode(), 0);
  run(6);
  ASSERT_EQ(WindowFullScreen::existing(), &fs) << "the cancelled close does not come";
  fs.TimerQuit().setMode(1);
  run(5.1);
  EXPECT_EQ(WindowFullScreen::existing(), nullptr) << "TimerQuit closes it";
  EXPECT_FALSE(w->Window_FullScreen()->isChecked());

  WindowFullScreen &again = open();
  QTest::keyClick(&again, Qt::Key_F11);
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
  EXPECT_FALSE(w->FullScreen);
}

TEST_F(FullScreen, ButtonReleasesFollowTheShapeAndTheRunState) {
  Globals.GUISoundEffects = true;
  w->mDelai = 300;
  WindowFullScreen &fs = open();
  const QPoint centre(50, 50), corner(3, 3), edge(0, 50), past(101, 50);

  // On the edge or past it: outside, nothing and no sound.
  for (QPoint p : {edge, past})
    for (platform::Canvas *c : {fs.Start1(), fs.Start2(), fs.Stop(), fs.Pause()})
      click(c, p);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(clicks(), 0);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);

  // A transparent corner of a start button is no part of it.
  click(fs.Start2(), corner);
  click(fs.Start1(), corner);
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  // Stop with nothing to stop, Pause with nothing to pause.
  click(fs.Stop(), centre);
  click(fs.Pause(), corner);
  EXPECT_EQ(beeps.count, 4);
  EXPECT_FALSE(Globals.Paused);

  click(fs.Start2(), centre);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Reste, 300);
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(shows(fs.Start2(), 3, 1));
  click(fs.Start1(), centre); // a count runs: refused
  EXPECT_EQ(beeps.count, 5);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);

  click(fs.Pause(), corner); // anywhere inside its square
  EXPECT_TRUE(Globals.Paused);
  fs.Event_Paint();
  EXPECT_TRUE(shows(fs.Pause(), 4, 1)) << "a paused count shows Pause lit";
  click(fs.Pause(), centre);
  EXPECT_FALSE(Globals.Paused);

  click(fs.Stop(), corner);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  click(fs.Stop(), centre);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(clicks(), 4);

  click(fs.Start1(), centre);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(shows(fs.Start1(), 2, 1));
  // Within its first second a stopwatch stops as from the main window.
  click(fs.Stop(), centre);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(FullScreen, StopEndsTheOvertimeAfterAnAlarm) {
  w->mDelai = 2;
  WindowFullScreen &fs = open();
  Globals.EndDisplayMode = 5; // time since the alarm
  click(fs.Start2(), {50, 50});
  run(4);
  ASSERT_TRUE(w->TimerDepassement().running());
  click(fs.Stop(), {50, 50});
  EXPECT_FALSE(w->TimerDepassement().running());
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(FullScreen, HoverLightsAndTheHoverFlagFramesThePointersVisit) {
  WindowFullScreen &fs = open();
  fs.Start2_MouseEnter(*fs.Start2());
  EXPECT_TRUE(Globals.MouseInBtn);
  fs.Start2_MouseMove(*fs.Start2(), 50, 50);
  EXPECT_TRUE(shows(fs.Start2(), 3, 1)) << "idle, on the shape: lit";
  fs.Start2_MouseMove(*fs.Start2(), 3, 3);
  EXPECT_TRUE(shows(fs.Start2(), 3, 0));
  fs.Start2_MouseExit(*fs.Start2());
  EXPECT_FALSE(Globals.MouseInBtn);

  startCountdown(60);
  fs.Pause_MouseMove(*fs.Pause(), 3, 3);
  EXPECT_TRUE(shows(fs.Pause(), 4, 1)) << "while counting, lit anywhere in its square";
  fs.Start1_MouseDrag(*fs.Start1(), 50, 50);
  EXPECT_TRUE(shows(fs.Start1(), 2, 0)) << "a countdown runs: the stopwatch button stays normal";

  // The window closed while the pointer rests on a button leaves no stale hover flag.
  fs.Stop_MouseEnter(*fs.Stop());
  w->ToggleFullScreen();
  EXPECT_FALSE(Globals.MouseInBtn);
}

TEST_F(FullScreen, TheExitButtonClosesOnlyOnAReleaseInsideIt) {
  WindowFullScreen &fs = open();
  platform::Canvas *exit = fs.CanvasExit();
  QTest::mousePress(exit, Qt::LeftButton, {}, {20, 20});
  fs.CanvasExit_MouseDrag(*exit, 70, 20);
  QTest::mouseRelease(exit, Qt::LeftButton, {}, {70, 20});
  EXPECT_EQ(WindowFullScreen::existing(), &fs);
  click(exit, {20, 20});
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
  EXPECT_FALSE(w->FullScreen);
  EXPECT_FALSE(w->Window_FullScreen()->isChecked());
}

TEST_F(FullScreen, DraggingTheCounterSetsALengthAndStartsIt) {
  WindowFullScreen &fs = open();
  platform::Canvas *counter = fs.CanvasTextTimer();
  const QPoint from(counter->width() / 2, 100);
  QTest::mousePress(counter, Qt::LeftButton, {}, from);
  fs.CanvasTextTimer_MouseDrag(*counter, from.x() - 120, 100); // moving left lengthens
  QTest::mouseRelease(counter, Qt::LeftButton, {}, from - QPoint(120, 0));
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Reste, 120);
  EXPECT_EQ(counter->cursor().shape(), Qt::OpenHandCursor);
}

TEST_F(FullScreen, TheSequenceLabelStartsTheNamedSequence) {
  writeSequence(QStringLiteral("Morning"), QStringLiteral("False\tFalse\tTrue\tTrue\tFalse"));
  Globals.SequenceListName = QStringLiteral("morning"); // matched without regard to case
  WindowFullScreen &fs = open();
  QLabel *label = fs.LabelStartSequence();
  ASSERT_TRUE(label->isEnabled());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
  QTest::mouseRelease(label, Qt::LeftButton, {}, {label->width() + 5, 5});
  EXPECT_EQ(w->Etat, Tocsinet::Idle) << "released outside: nothing";

  QTest::mouseClick(label, Qt::LeftButton, {}, {5, 5});
  EXPECT_TRUE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->mDelai, 90);
  EXPECT_EQ(Globals.SequenceLine.size(), 2);
  EXPECT_TRUE(Globals.SequenceLoop);
  EXPECT_FALSE(Globals.SequenceSpeakMessage);
  run(2);
  EXPECT_TRUE(services.speech.spoken.isEmpty());

  // A name whose file has gone, or a file without a step, starts nothing.
  w->mStop(QString());
  writeSequence(QStringLiteral("Empty"), QStringLiteral("True\tFalse\tFalse\tTrue\tFalse"), false);
  for (const char *name : {"Gone", "Empty", "../Morning"}) {
    SCOPED_TRACE(name);
    Globals.SequenceListName = QString::fromLatin1(name);
    WindowFullScreen &again = WindowFullScreen::existing() ? *WindowFullScreen::existing() : open();
    again.LabelStartSequence_MouseUp(5, 5);
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_FALSE(Globals.ModeSequence);
  }
}

TEST_F(FullScreen, TheSequenceLabelLeavesARunningStopwatchAlone) {
  writeSequence(QStringLiteral("Morning"), QStringLiteral("False\tFalse\tFalse\tTrue\tFalse"));
  Globals.SequenceListName = QStringLiteral("Morning");
  Globals.GUISoundEffects = true; // a refused click beeps
  WindowFullScreen &fs = open();
  startStopwatch();
  run(5.5);
  const int before = beeps.count;
  fs.LabelStartSequence_MouseUp(5, 5);
  EXPECT_EQ(beeps.count - before, 1);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_FALSE(Globals.ModeSequence);
  run(2);
  EXPECT_EQ(w->Reste, 7) << "the stopwatch counts on";
}

// A screen reader finds the sequence's name as a button it can press, which starts the sequence as
// a click does; without a sequence it offers no press. The exit button says what it does.
TEST_F(FullScreen, AScreenReaderPressesTheSequenceLabelAndNamesTheExit) {
  writeSequence(QStringLiteral("Morning"), QStringLiteral("False\tFalse\tTrue\tTrue\tFalse"));
  Globals.SequenceListName = QStringLiteral("Morning");
  WindowFullScreen &fs = open();
  QAccessibleInterface *exit = QAccessible::queryAccessibleInterface(fs.findChild<QWidget *>("CanvasExit"));
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->text(QAccessible::Name), Localizations::Txt_ExitFullScreen());
  EXPECT_EQ(exit->text(QAccessible::Description), Localizations::Txt_QuitFullScreen_3());
  QAccessibleInterface *label = QAccessible::queryAccessibleInterface(fs.LabelStartSequence());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->role(), QAccessible::Button);
  EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("Morning"));
  ASSERT_NE(label->actionInterface(), nullptr);
  ASSERT_EQ(label->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(w->Etat, Tocsinet::Idle) << "the press comes once the caller has its answer";
  QCoreApplication::processEvents();
  EXPECT_TRUE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);

  w->mStop(QString());
  Globals.SequenceListName.clear();
  fs.close();
  WindowFullScreen &again = open();
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(again.LabelStartSequence())->actionInterface()->actionNames().isEmpty());
}

TEST_F(FullScreen, AStartedSequenceSpeaksItsFirstMessageASecondLaterUnlessACountIntervenes) {
  writeSequence(QStringLiteral("Morning"), QStringLiteral("True\tFalse\tFalse\tTrue\tFalse"));
  Globals.SequenceListName = QStringLiteral("Morning");
  WindowFullScreen &fs = open();
  fs.LabelStartSequence_MouseUp(5, 5);
  run(0.9);
  EXPECT_TRUE(services.speech.spoken.isEmpty()) << "the call returned at once; nothing spoken yet";
  run(0.2);
  ASSERT_EQ(services.speech.spoken.size(), 1);
  EXPECT_EQ(services.speech.spoken.first().text, QStringLiteral("Stretch"));

  // Stopped within the second: the message is not spoken.
  w->mStop(QString());
  services.speech.spoken.clear();
  WindowFullScreen &again = WindowFullScreen::existing() ? *WindowFullScreen::existing() : open();
  again.LabelStartSequence_MouseUp(5, 5);
  run(0.5);
  w->mStop(QString());
  run(1);
  EXPECT_TRUE(services.speech.spoken.isEmpty());
}
