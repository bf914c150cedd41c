#include "app/App.h"
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "platform/WindowGroup.h"
#include "support/Fakes.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>

namespace {

class AppCommands : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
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
  testing_support::BeepCounter beeps;
};

bool checked(const char *name) { return Menu::instance().item(QLatin1String(name))->isChecked(); }
void choose(const char *name) { Menu::instance().item(QLatin1String(name))->trigger(); }

} // namespace

TEST_F(AppCommands, TheTwentyFiveCommandNamesAreBound) {
  const char *bound[] = {"Window_Tocsinet",
                         "App_Prefs",
                         "App_About",
                         "App_CheckUpdate",
                         "App_Quit",
                         "Edit_PresetsItem",
                         "Edit_StopwatchesItem",
                         "Edit_SetTime",
                         "App_Feedback",
                         "Options_Beeps",
                         "Options_DynamicDockIcon",
                         "Options_GrowlNotifications",
                         "Options_Loop",
                         "Options_Repeat",
                         "Edit_Sequences",
                         "Options_SoundAlarmItem",
                         "Options_TickTock",
                         "Options_VisualAlarmItem",
                         "Window_FullScreen",
                         "Window_Float",
                         "Edit_Pause",
                         "File_CloseWindow",
                         "Help_TocsinetHelp",
                         "Options_ShowRemainingTimeBar",
                         "Options_AfterAlarmItem"};
  for (const char *name : bound) {
    EXPECT_TRUE(Menu::instance().isBound(QLatin1String(name))) << name;
    EXPECT_NE(Menu::instance().item(QLatin1String(name)), nullptr) << name;
  }
  for (const char *name : {"Edit_Cut", "Edit_Copy", "Edit_Paste", "Edit", "Edit_Presets", "Separateur"})
    EXPECT_FALSE(Menu::instance().isBound(QLatin1String(name))) << name;
}

TEST_F(AppCommands, LoopAndRepeatExcludeEachOther) {
  struct Step {
    const char *choose;
    bool loop, repeat;
  };
  const Step steps[] = {{"Options_Loop", true, false},   {"Options_Repeat", false, true},
                        {"Options_Loop", true, false},   {"Options_Loop", false, false},
                        {"Options_Repeat", false, true}, {"Options_Repeat", false, false}};
  for (const Step &s : steps) {
    choose(s.choose);
    EXPECT_EQ(checked("Options_Loop"), s.loop) << s.choose;
    EXPECT_EQ(checked("Options_Repeat"), s.repeat) << s.choose;
  }
}

TEST_F(AppCommands, CheckMarkSwitchesAndTheSettingsTheyMirror) {
  choose("Options_Beeps");
  EXPECT_TRUE(checked("Options_Beeps"));
  choose("Options_Beeps");
  EXPECT_FALSE(checked("Options_Beeps"));

  // The taskbar tile shows the counter while checked and the program's icon again once unchecked.
  Tocsinet &window = Tocsinet::instance();
  choose("Options_DynamicDockIcon");
  EXPECT_TRUE(checked("Options_DynamicDockIcon"));
  EXPECT_FALSE(window.DockTile.isNull());
  choose("Options_DynamicDockIcon");
  EXPECT_FALSE(checked("Options_DynamicDockIcon"));
  EXPECT_TRUE(window.DockTile.isNull());

  choose("Options_GrowlNotifications");
  EXPECT_TRUE(checked("Options_GrowlNotifications"));
  EXPECT_TRUE(Globals.GrowlNotifications);
  choose("Options_GrowlNotifications");
  EXPECT_FALSE(Globals.GrowlNotifications);

  choose("Options_ShowRemainingTimeBar");
  EXPECT_TRUE(checked("Options_ShowRemainingTimeBar"));
  EXPECT_TRUE(Globals.ShowRemainingTimeBar);

  Tocsinet &w = Tocsinet::instance();
  choose("Window_Float");
  EXPECT_TRUE(Globals.TocsinetFloat);
  EXPECT_TRUE(checked("Window_Float"));
  EXPECT_TRUE(platform::WindowGroup::isFloating(&w));
  choose("Window_Float");
  EXPECT_FALSE(Globals.TocsinetFloat);
  EXPECT_FALSE(checked("Window_Float"));
  EXPECT_FALSE(platform::WindowGroup::isFloating(&w));
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(AppCommands, WindowTocsinetShowsTheHiddenWindowAndChecksItself) {
  Tocsinet &w = Tocsinet::instance();
  w.hide();
  choose("Window_Tocsinet");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(checked("Window_Tocsinet"));
}

TEST_F(AppCommands, CommandsWhoseWindowsDoNotExistYetBeep) {
  Tocsinet::instance();
  int expected = 0;
  for (const char *name : {"Edit_SetTime", "App_Feedback", "Help_TocsinetHelp"}) {
    choose(name);
    EXPECT_EQ(beeps.count, ++expected) << name;
  }
  // A list item of a submenu never built names no list.
  Menu::instance().item("Edit_StopwatchesItem", 0)->trigger();
  EXPECT_EQ(beeps.count, expected + 1);
}

TEST_F(AppCommands, QuitRecordsTheRequestAndClosesTheMainWindow) {
  Tocsinet &w = Tocsinet::instance();
  choose("App_Quit");
  EXPECT_TRUE(Globals.WantQuit);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(AppCommands, AnAlarmChoiceThatLeavesNothingToTellOfTheAlarmIsWarnedAbout) {
  testing_support::ScriptedDialogs dialogs;
  // The Alarm Sound submenu as it is without a sounds folder: None, a separator and the ringing.
  Tocsinet::instance().LoadAlarmSounds(QStringLiteral("/nonexistent/"));
  Globals.SoundAlarmID = 2;
  Globals.VisualAlarmID = 0;
  struct Case {
    const char *item;
    int index;
    bool notifications;
    bool warned;
  };
  const Case cases[] = {
      {"Options_SoundAlarmItem", 0, false, true},  // no sound, and no visual alarm either
      {"Options_VisualAlarmItem", 0, false, true}, // no visual alarm, and no sound either
      {"Options_SoundAlarmItem", 2, false, false}, // the ringing
      {"Options_SoundAlarmItem", 0, true, false},  // a desktop notification tells of the alarm
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.index));
    Globals.GrowlNotifications = c.notifications;
    dialogs.shown.clear();
    QAction *item = Menu::instance().item(QLatin1String(c.item), c.index);
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(dialogs.shown.size(), c.warned ? 1 : 0);
    if (c.warned)
      EXPECT_EQ(dialogs.shown.first().message + "/%" + dialogs.shown.first().explanation,
                Localizations::Txt_ChooseNotification());
  }
}
