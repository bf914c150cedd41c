/*
 * Checks which menu items vxMethodes::MenuBarEnabler turns on or off for a given enable flag, run
 * state and Globals.GrowlExists. Every case builds a fresh menu bar, puts it into the opposite
 * state with a first call, makes the call under test and then looks items up by object name. Those
 * names are the link between the menus and the function, so they must match exactly. Globals is
 * shared by the process and is reset before each case and once at the end.
 */
#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"

#include <gtest/gtest.h>
#include <QMenu>
#include <QMenuBar>

namespace {

// A menu bar with the program's item names, in the menus where the Linux menu bar puts them.
struct NamedMenuBar {
  NamedMenuBar() {
    QMenu *file = bar.addMenu("File");
    QMenu *edit = bar.addMenu("Edit");
    QMenu *options = bar.addMenu("Options");
    QMenu *window = bar.addMenu("Window");
    QMenu *help = bar.addMenu("Help");
    item(file, "File_CloseWindow");
    item(file, "App_Quit");
    item(edit, "Edit_Copy");
    item(edit, "Edit_Pause");
    item(edit, "Edit_SetTime");
    submenu(edit, "Edit_Presets");
    item(edit, "Edit_Sequences");
    submenu(edit, "Edit_Stopwatches");
    item(edit, "App_Prefs");
    for (const char *name : {"Options_Loop", "Options_Repeat", "Options_Beeps", "Options_TickTock",
                             "Options_DynamicDockIcon", "Options_GrowlNotifications"})
      item(options, name);
    submenu(options, "Options_SoundAlarm");
    submenu(options, "Options_VisualAlarm");
    submenu(options, "Options_AfterAlarm");
    for (const char *name : {"Window_Tocsinet", "Window_Float", "Window_FullScreen"})
      item(window, name);
    for (const char *name : {"App_About", "App_CheckUpdate", "App_Feedback"})
      item(help, name);
  }
  void item(QMenu *menu, const char *name) { menu->addAction(name)->setObjectName(name); }
  void submenu(QMenu *menu, const char *name) {
    QMenu *sub = menu->addMenu(name);
    // The name goes on the submenu's own action, because that is the entry which is enabled or
    // greyed in the parent menu. The item inside gets a name of its own, such as
    // "Edit_Presets_Item", so both can be checked apart.
    sub->menuAction()->setObjectName(name);
    sub->addAction("inside")->setObjectName(QStringLiteral("%1_Item").arg(name));
  }
  bool enabled(const char *name) const {
    // The search goes through all levels, so items in menus and submenus are found from the bar.
    for (QAction *a : bar.findChildren<QAction *>()) {
      if (a->objectName() == QLatin1String(name))
        return a->isEnabled();
    }
    // Returning false alone would let a misspelt name pass wherever a disabled item is expected;
    // the recorded failure prevents that.
    ADD_FAILURE() << "no item " << name;
    return false;
  }
  QMenuBar bar;
};

// These follow the enable flag alone, whatever the run state. They are not on in all cases: with
// the flag false they go off too.
const char *const kAlwaysItems[] = {"App_About",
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

} // namespace

TEST(MenuBarEnabler, FollowsTheFrontWindowAndTheRunState) {
  // With the flag true, an idle program allows all four editing entries, a running stopwatch none
  // of them, and a running countdown only the set time and presets entries. With the flag false
  // the run state no longer matters.
  const struct {
    bool enable;
    int etat;
    bool always, setTime, presets, sequences, stopwatches;
  } cases[] = {
      {true, UpperLayers::Idle, true, true, true, true, true},
      {true, UpperLayers::StopwatchRunning, true, false, false, false, false},
      {true, UpperLayers::CountdownRunning, true, true, true, false, false},
      {false, UpperLayers::Idle, false, false, false, false, false},
      {false, UpperLayers::CountdownRunning, false, false, false, false, false},
  };
  for (bool growl : {false, true}) {
    for (const auto &c : cases) {
      resetGlobals();
      Globals.GrowlExists = growl;
      // A new bar has every item enabled, which by itself could hide an item the function forgets
      // to turn on.
      NamedMenuBar menus;
      // Start from the opposite state, so that every item must be set.
      vxMethodes::MenuBarEnabler(menus.bar, !c.enable, c.etat == 1 ? 0 : 1);
      vxMethodes::MenuBarEnabler(menus.bar, c.enable, c.etat);
      // c refers to an element of the array, so the pointer difference is its index, used to name
      // the failing case.
      const auto at = &c - cases;
      for (const char *name : kAlwaysItems)
        EXPECT_EQ(menus.enabled(name), c.always) << name << " case " << at;
      EXPECT_EQ(menus.enabled("Edit_SetTime"), c.setTime) << at;
      EXPECT_EQ(menus.enabled("Edit_Presets"), c.presets) << at;
      EXPECT_EQ(menus.enabled("Edit_Sequences"), c.sequences) << at;
      EXPECT_EQ(menus.enabled("Edit_Stopwatches"), c.stopwatches) << at;
      // This item depends on GrowlExists only, and stays on even in the cases where the flag turns
      // the others off.
      EXPECT_EQ(menus.enabled("Options_GrowlNotifications"), growl) << at;
      // Items it does not name keep their state.
      EXPECT_TRUE(menus.enabled("Edit_Copy"));
      EXPECT_TRUE(menus.enabled("Options_AfterAlarm"));
      EXPECT_TRUE(menus.enabled("Edit_Presets_Item"));
    }
  }
  // GrowlExists was true in the last round and would otherwise reach later tests.
  resetGlobals();
}
