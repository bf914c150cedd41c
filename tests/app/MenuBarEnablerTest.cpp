// vxMethodes::MenuBarEnabler on the program's own menu bar, reading the main window's run state
// through the links the menu bar and the main window register.
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"

#include <gtest/gtest.h>
#include <QAction>

TEST(MenuBarEnabler, ActsOnTheProgramsMenus) {
  resetGlobals();
  Tocsinet &window = Tocsinet::instance();
  window.Etat = Tocsinet::CountdownRunning;
  vxMethodes::MenuBarEnabler(true);
  EXPECT_FALSE(Menu::Edit_Stopwatches()->isEnabled());
  EXPECT_FALSE(Menu::Edit_Sequences()->isEnabled());
  EXPECT_TRUE(Menu::Edit_SetTime()->isEnabled());
  EXPECT_TRUE(Menu::Edit_Pause()->isEnabled());
  EXPECT_FALSE(Menu::Options_GrowlNotifications()->isEnabled());
  window.Etat = Tocsinet::Idle;
  vxMethodes::MenuBarEnabler(false);
  EXPECT_FALSE(Menu::App_Quit()->isEnabled());
  EXPECT_FALSE(Menu::Edit_Pause()->isEnabled());
  vxMethodes::MenuBarEnabler(true);
  EXPECT_TRUE(Menu::Edit_Stopwatches()->isEnabled());
  EXPECT_TRUE(Menu::App_Quit()->isEnabled());
  Tocsinet::destroyInstance();
  resetGlobals();
}
