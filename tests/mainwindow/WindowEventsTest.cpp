// The main window's events after its opening: the close request and its quit confirmation, the
// close, activation, moves, minimising, the title clock and the copied date and time.
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Clock.h"
#include "platform/WindowGroup.h"
#include "support/Fakes.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

using testing_support::ScriptedDialogs;

namespace {

// The fakes are members, so they exist before SetUp makes the window and outlive TearDown, which
// destroys it. The window therefore never runs without the fake time, services and dialogs. Tests
// call its event methods directly instead of waiting for the window system to send events.
class WindowEvents : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    w = &Tocsinet::instance();
    // The two groups are set after resetGlobals, so the reset cannot undo them, and before a test
    // sends an event that may move the window between them.
    Globals.WindowTocsinetNormal = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Normal);
    Globals.WindowTocsinetFloat = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Floating);
  }
  void TearDown() override {
    // The window goes first, while the globals it works with still hold the test's values; the
    // reset then leaves nothing for the next test.
    Tocsinet::destroyInstance();
    resetGlobals();
  }
  testing_support::FakeTime time;
  testing_support::FakeServices services;
  testing_support::BeepCounter beeps;
  ScriptedDialogs dialogs;
  Tocsinet *w = nullptr;
};

} // namespace

// Event_CancelClose returns true when the window must stay open. A quit is requested by WantQuit
// or by QuitAppWhenClose; with neither, the close box just hides the window. One window serves the
// whole table, so each pass sets every input again.
TEST_F(WindowEvents, CloseRequestAsksOnlyWhenAQuitWouldStopACount) {
  struct Case {
    const char *what;
    // Goes into Etat: 2 gets the countdown text in the confirmation, 1 the stopwatch text, and 0
    // is idle and gets no question.
    int etat;
    bool wantQuit;
    bool quitAppWhenClose;
    bool doNotConfirm;
    bool sessionEnding;
    QString answer;
    bool asked;
    bool keptOpen;
    // A request that keeps the window open also withdraws WantQuit. When the quit comes from
    // QuitAppWhenClose, WantQuit stays false even though the window closes.
    bool wantQuitAfter;
  };
  const QList<Case> cases = {
      {"close box while counting: hides", 2, false, false, false, false, "", false, true, false},
      {"quit while idle", 0, true, false, false, false, "", false, false, true},
      {"quit while counting, Quit", 2, true, false, false, false, "ActionButton", true, false, true},
      {"quit while counting, Cancel", 2, true, false, false, false, "CancelButton", true, true, false},
      {"confirmation closed by the window manager", 1, true, false, false, false, "", true, true, false},
      {"quit while counting, Hide", 2, true, false, false, false, "AlternateButton", true, true, false},
      {"close box quits by setting, counting", 2, false, true, false, false, "ActionButton", true, false, false},
      {"no confirmation by setting", 2, true, false, true, false, "", false, false, true},
      {"session end", 2, true, false, false, true, "", false, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    w->show();
    // A count ten minutes long, whose ticks go on while the confirmation waits.
    w->Etat = c.etat;
    // Chrono has to agree with Etat, since a count is described by both.
    w->Chrono = c.etat == Tocsinet::StopwatchRunning;
    w->Delai = 600;
    w->StartTime = platform::Clock::Now();
    // The timer is started here so that finding it at mode 0 after a confirmed quit proves that
    // the quit stopped it.
    w->TimerBarre().setMode(2);
    w->SessionEnding = c.sessionEnding;
    Globals.WantQuit = c.wantQuit;
    Globals.QuitAppWhenClose = c.quitAppWhenClose;
    Globals.DoNotConfirmOnQuit = c.doNotConfirm;
    // Cleared for each case, so that the size checked below counts this case's dialogs and not
    // those of earlier ones.
    dialogs.shown.clear();
    // Assigning replaces the whole list, so an answer that a case without a question left over
    // cannot reach the next case.
    dialogs.answers = {c.answer};
    EXPECT_EQ(w->Event_CancelClose(false), c.keptOpen);
    // The state is recorded in every case, whether or not a question was asked and whichever way
    // it was answered.
    EXPECT_EQ(Globals.LastEtat, c.etat);
    // Stops the test on a mismatch, because the code below takes the first dialog from the list.
    ASSERT_EQ(dialogs.shown.size(), c.asked ? 1 : 0);
    EXPECT_EQ(Globals.WantQuit, c.wantQuitAfter);
    if (c.asked) {
      const auto &d = dialogs.shown.first();
      // One localized text holds both parts of the dialog, split at "/%". Joining message and
      // explanation with that mark again must give the whole text, so nothing was lost in the
      // split.
      const QString text =
          c.etat == 2 ? Localizations::Txt_CountdownIsRunning() : Localizations::Txt_StopwatchIsRunning();
      // The dialog shows the text's line break as a new line.
      EXPECT_EQ(d.message + "/%" + d.explanation, QString(text).replace('\r', '\n'));
      EXPECT_EQ(d.captions.value("ActionButton"), Localizations::Txt_Quit());
      EXPECT_EQ(d.captions.value("AlternateButton"), Localizations::Txt_Hide());
    }
    if (c.answer == "ActionButton" && c.asked) {
      EXPECT_EQ(w->TimerBarre().Mode(), 0) << "the count stops with the quit";
    }
    // Some cases hide the window; this brings it back before the next one.
    w->showNormal();
  }
}

// The reset globals request no quit, so the first close only hides the program. The second one
// wants a quit and finds the window hidden already.
TEST_F(WindowEvents, HidingKeepsTheCountAndUnchecksTheWindowItem) {
  w->Etat = Tocsinet::CountdownRunning;
  // Checked beforehand, so that the unchecked item below can only come from the hiding.
  Menu::instance().item("Window_Tocsinet")->setChecked(true);
  EXPECT_TRUE(w->Event_CancelClose(false));
  EXPECT_TRUE(w->ProgramHidden());
  EXPECT_FALSE(Menu::instance().item("Window_Tocsinet")->isChecked());
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  // Quitting the hidden program asks without the Hide button.
  Globals.WantQuit = true;
  dialogs.answers = {"CancelButton"};
  EXPECT_TRUE(w->Event_CancelClose(false));
  // The list was not cleared between the two closes, so a size of 1 also shows that hiding asked
  // nothing.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_FALSE(dialogs.shown.first().visible.contains("AlternateButton"));
}

// The expected values are the window's own x and y, not 123 and 77, because the window system may
// place it elsewhere. A missing entry would read back as the default 0, which a window moved away
// from the corner does not match.
TEST_F(WindowEvents, MovesGoIntoThePreferencesAtOnce) {
  w->move(123, 77);
  w->Event_Moved();
  EXPECT_EQ(vxPrefs::vxGetPref("Tocsinet.Left", vxPrefs::Value(qint32(0))).toInt(), w->x());
  EXPECT_EQ(vxPrefs::vxGetPref("Tocsinet.Top", vxPrefs::Value(qint32(0))).toInt(), w->y());
}

// Mode 2 is the running clock and mode 0 the stopped one. Minimising also puts the plain program
// name back, so no old time stays in the title.
TEST_F(WindowEvents, MinimisingStopsTheTitleClockUntilTheNextActivation) {
  Globals.ShowDateTime = true;
  w->TimerDateTime().setMode(2);
  w->Event_Minimize();
  EXPECT_EQ(w->TimerDateTime().Mode(), 0);
  EXPECT_EQ(w->windowTitle(), "Tocsinet");
  w->Event_Activate();
  EXPECT_EQ(w->TimerDateTime().Mode(), 2);
  // Runs the timers that are due on the fake scheduler, so that the clock's action can write the
  // title before it is compared.
  time.scheduler.runDue();
  EXPECT_NE(w->windowTitle(), "Tocsinet");
}

// Activation looks at the notification service and the window group afresh each time. That is why
// the test changes one condition, sends the event again and then looks at the result.
TEST_F(WindowEvents, ActivationFollowsTheNotificationServiceAndTheFloatSetting) {
  Globals.TocsinetFloat = true;
  Globals.FloatOnlyIfRunning = true;
  Globals.GrowlNotifications = true;
  services.notifications.present = false;
  w->Event_Activate();
  EXPECT_FALSE(Globals.GrowlExists);
  EXPECT_FALSE(Globals.GrowlNotifications) << "switched off while the service is absent";
  EXPECT_FALSE(platform::WindowGroup::isFloating(w)) << "idle, floating only while counting";
  // Changing Etat alone does not move the window; the group is checked after the next activation.
  w->Etat = Tocsinet::StopwatchRunning;
  w->Event_Activate();
  EXPECT_TRUE(platform::WindowGroup::isFloating(w));
  // Another program in front while idle: the normal group.
  w->Etat = Tocsinet::Idle;
  // Must be set before the event, which needs to find another program in front.
  services.front.ownInFront = false;
  w->Event_Deactivate();
  EXPECT_FALSE(platform::WindowGroup::isFloating(w));
}

// True means the key was handled. A digit, a letter and an empty key text all count as handled.
TEST_F(WindowEvents, EveryKeyIsUsedUp) {
  for (const QString &key : {QString("5"), QString("x"), QString()})
    EXPECT_TRUE(w->Event_KeyDown(key));
}

// Seconds are cut off, not rounded: 09:05:59 gives 09:05. The seventh of March is 03/07 in English
// and 07/03 in French and German, with two spaces before the time.
TEST(TitleClock, ShowsDateAndTimeWithoutSecondsInTheLanguagesOrder) {
  const QDateTime morning(QDate(2027, 3, 7), QTime(9, 5, 59));
  EXPECT_EQ(Tocsinet::TitleClockText(morning, "En"), "03/07  09:05");
  EXPECT_EQ(Tocsinet::TitleClockText(morning, "Fr"), "07/03  09:05");
  EXPECT_EQ(Tocsinet::TitleClockText(morning, "De"), "07/03  09:05");
  EXPECT_EQ(Tocsinet::TitleClockText(QDateTime(QDate(2026, 12, 16), QTime(0, 0)), "En"), "12/16  00:00");
}

// Unlike the title, the stamp keeps the seconds and takes no language: 18:43:05 on 16 December
// 2026 gives "wed 2026-12-16 18:43:05".
TEST(TitleClock, CopiedStampNamesTheDayAndAlwaysReadsYearMonthDay) {
  EXPECT_EQ(Tocsinet::DateTimeStamp(QDateTime(QDate(2026, 12, 16), QTime(18, 43, 5))), "wed 2026-12-16 18:43:05");
  EXPECT_EQ(Tocsinet::DateTimeStamp(QDateTime(QDate(2026, 12, 19), QTime(0, 0, 0))), "sam 2026-12-19 00:00:00");
  EXPECT_EQ(Tocsinet::DateTimeStamp(QDateTime(QDate(2026, 12, 20), QTime(23, 59, 59))), "sun 2026-12-20 23:59:59");
}

TEST_F(WindowEvents, CopyPutsTheStampOnTheClipboardWithOrWithoutTheClock) {
  for (bool clock : {false, true}) {
    Globals.ShowDateTime = clock;
    // Emptied in each pass, or the stamp from the first pass could satisfy the second.
    QGuiApplication::clipboard()->clear();
    // The copy reads the clock a moment after this line, and the second may change in between. The
    // stamp of this second and that of the next are therefore both accepted.
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_TRUE(w->_Edit_Copy_Action());
    const QString text = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(text == Tocsinet::DateTimeStamp(before) || text == Tocsinet::DateTimeStamp(before.addSecs(1)))
        << text.toStdString();
  }
}
