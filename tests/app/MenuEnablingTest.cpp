/*
 * Checks which menu items are enabled for a given front window, run state and answer of the
 * notification service. Each test starts from a newly built menu and main window with the
 * application's handlers installed. The parameterised test puts the main window or a dialog in
 * front, runs one enabling pass and reads the items back. The other test presses keys instead, so
 * the pass has to happen by itself before the shortcut is matched.
 */
#include "app/App.h"
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QTest>

#include "foundations/vxMethodes.h"

namespace {

// The commands whose enabled state the front window decides.
const char *const kCommands[] = {"App_About",
                                 "App_CheckUpdate",
                                 "App_Feedback",
                                 "App_Prefs",
                                 "App_Quit",
                                 "File_CloseWindow",
                                 "Edit_Pause",
                                 "Options_Beeps",
                                 "Options_DynamicDockIcon",
                                 "Options_Loop",
                                 "Options_Repeat",
                                 "Options_SoundAlarm",
                                 "Options_TickTock",
                                 "Options_VisualAlarm",
                                 "Window_Tocsinet",
                                 "Window_Float",
                                 "Window_FullScreen"};

struct Situation {
  bool mainInFront;
  int etat;
  bool growl;
};

// Googletest wants a unique suffix of letters, digits and underscores for each case:
// Situation{true, 2, false} gives MainEtat2NoGrowl.
std::string describe(const ::testing::TestParamInfo<Situation> &info) {
  const Situation &s = info.param;
  return std::string(s.mainInFront ? "Main" : "Other") + "Etat" + std::to_string(s.etat) +
         (s.growl ? "Growl" : "NoGrowl");
}

class MenuEnablingFixture : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    // Both singletons are dropped so that the handlers below are installed on a new pair; state
    // left in an item by an earlier test could otherwise decide the result.
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    _ApplicationAddMenuHandlers();
    App::instance()->Event_Open();
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    resetGlobals();
  }
  testing_support::FakeTime time;
};

class MenuEnabling : public MenuEnablingFixture, public ::testing::WithParamInterface<Situation> {};

// The name has to exist in the menu, as the item is dereferenced at once.
bool enabled(const char *name) { return Menu::instance().item(QLatin1String(name))->isEnabled(); }

} // namespace

TEST_P(MenuEnabling, FollowsTheFrontWindowTheRunStateAndTheNotificationService) {
  const Situation s = GetParam();
  Tocsinet &w = Tocsinet::instance();
  // One of the program's dialogs (about box, preferences, set time, the list windows) in front.
  QWidget dialog;
  // The callback is registered for this dialog, so it answers in the cases where the dialog is the
  // active window.
  Menu::instance().setEnablingEvent(&dialog, [] { vxMethodes::MenuBarEnabler(false); });
  w.Etat = s.etat;
  // Activating the main window asks the notification service whether it runs.
  testing_support::FakeNotifications notifications;
  notifications.present = s.growl;
  Globals.GrowlExists = s.growl;
  // Start from the opposite of what is expected, so that every state is really set by the pass.
  for (QAction *a : Menu::instance().allItems())
    a->setEnabled(!s.mainInFront);
  QWidget *front = s.mainInFront ? static_cast<QWidget *>(&w) : &dialog;
  front->show();
  QApplication::setActiveWindow(front);
  ASSERT_EQ(QApplication::activeWindow(), front);
  Menu::instance().updateEnabling();

  // These follow the front window alone: even App_Quit goes off behind a dialog, and no run state
  // changes them.
  for (const char *name : kCommands)
    EXPECT_EQ(enabled(name), s.mainInFront) << name;
  // With the main window in front, Etat 1 (a stopwatch) turns off the four items tested here, Etat
  // 2 (a countdown) only the last two, and Etat 0 none.
  EXPECT_EQ(enabled("Edit_SetTime"), s.mainInFront && s.etat != Tocsinet::StopwatchRunning);
  EXPECT_EQ(enabled("Edit_Presets"), s.mainInFront && s.etat != Tocsinet::StopwatchRunning);
  EXPECT_EQ(enabled("Edit_Sequences"), s.mainInFront && s.etat == Tocsinet::Idle);
  EXPECT_EQ(enabled("Edit_Stopwatches"), s.mainInFront && s.etat == Tocsinet::Idle);
  // Depends on the service alone, so Situation{false, 1, true} expects it enabled behind a dialog.
  EXPECT_EQ(enabled("Options_GrowlNotifications"), s.growl);
  // The main window copies a date and time; cut and paste are the list windows'.
  if (s.mainInFront) {
    EXPECT_FALSE(enabled("Edit_Cut"));
    EXPECT_FALSE(enabled("Edit_Paste"));
    EXPECT_TRUE(enabled("Edit_Copy"));
  }
  // Items the enabling leaves alone follow automatic enabling.
  EXPECT_TRUE(enabled("Options_AfterAlarm"));
  EXPECT_TRUE(enabled("Options_ShowRemainingTimeBar"));
  EXPECT_TRUE(enabled("Help_TocsinetHelp"));
}

INSTANTIATE_TEST_SUITE_P(Matrix, MenuEnabling,
                         ::testing::Values(Situation{true, 0, false}, Situation{true, 1, false},
                                           Situation{true, 2, false}, Situation{true, 0, true},
                                           Situation{true, 1, true}, Situation{true, 2, true},
                                           Situation{false, 0, false}, Situation{false, 1, true},
                                           Situation{false, 2, true}),
                         describe);

TEST_F(MenuEnablingFixture, AStopwatchRunningMakesSetTimeShortcutsSilent) {
  int setTime = 0, pause = 0;
  Menu::instance().bind("Edit_SetTime", [&setTime](int) {
    ++setTime;
    return false;
  });
  Menu::instance().bind("Edit_Pause", [&pause](int) {
    ++pause;
    return false;
  });
  Tocsinet &w = Tocsinet::instance();
  QApplication::setActiveWindow(&w);
  // The key presses below go through Qt's shortcut matching, which looks at the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // A stopwatch starts while every item still shows as enabled.
  w.Etat = Tocsinet::StopwatchRunning;
  QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(setTime, 0);
  EXPECT_EQ(pause, 1);
  // The item was turned off by the earlier key presses, so this also shows that a pass can turn it
  // on again.
  w.Etat = Tocsinet::CountdownRunning;
  QTest::keyClick(&w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(setTime, 1);
}
