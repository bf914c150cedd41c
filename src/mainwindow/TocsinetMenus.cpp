// The main window's menu items: accessors by name, its own menu handler and its enabling event.
#include "mainwindow/Tocsinet.h"

#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"

#include <QAction>

namespace {
// Looks the item up in the shared menu bar on each call and caches nothing, so an accessor follows
// a submenu that has been rebuilt. The result can be null, and callers test it before use.
QAction *named(const char *name) { return UpperLayers::menus().find(QLatin1String(name)); }
// For items that share one name and differ only by their index.
QAction *named(const char *name, int index) { return UpperLayers::menus().find(QLatin1String(name), index); }
} // namespace

QAction *Tocsinet::Window() { return named("Window"); }
QAction *Tocsinet::Window_Float() { return named("Window_Float"); }
QAction *Tocsinet::Window_FullScreen() { return named("Window_FullScreen"); }
QAction *Tocsinet::Separateur(int index) { return named("Separateur", index); }
QAction *Tocsinet::Window_Tocsinet() { return named("Window_Tocsinet"); }
QAction *Tocsinet::App_Quit() { return named("App_Quit"); }
QAction *Tocsinet::App_Prefs() { return named("App_Prefs"); }
QAction *Tocsinet::App_Feedback() { return named("App_Feedback"); }
QAction *Tocsinet::App_CheckUpdate() { return named("App_CheckUpdate"); }
QAction *Tocsinet::App_About() { return named("App_About"); }
// No item of the menu bar bears this name; the accessor answers nothing.
QAction *Tocsinet::UntitledMenu4() { return named("UntitledMenu4"); }
QAction *Tocsinet::Options() { return named("Options"); }
// The check mark is itself the stored setting, as for Repeat, Loop, Beeps and TickTock: prefRows
// reads and sets it through this accessor. If the item is not found, loading drops the stored
// value and the next save writes false.
QAction *Tocsinet::Options_DynamicDockIcon() { return named("Options_DynamicDockIcon"); }
QAction *Tocsinet::UntitledSeparator() { return named("UntitledSeparator"); }
QAction *Tocsinet::Options_ShowRemainingTimeBar() { return named("Options_ShowRemainingTimeBar"); }
QAction *Tocsinet::UntitledSeparator0() { return named("UntitledSeparator0"); }
QAction *Tocsinet::Options_AfterAlarm() { return named("Options_AfterAlarm"); }
QAction *Tocsinet::Options_AfterAlarmItem(int index) { return named("Options_AfterAlarmItem", index); }
QAction *Tocsinet::Options_Repeat() { return named("Options_Repeat"); }
QAction *Tocsinet::Options_Loop() { return named("Options_Loop"); }
QAction *Tocsinet::Options_VisualAlarm() { return named("Options_VisualAlarm"); }
// The index is also the value kept in Globals.VisualAlarmID. Loading accepts 0, 2, 3 and 4, so a
// stored 1 becomes 0.
QAction *Tocsinet::Options_VisualAlarmItem(int index) { return named("Options_VisualAlarmItem", index); }
QAction *Tocsinet::Options_SoundAlarm() { return named("Options_SoundAlarm"); }
// Indexes run in step with SoundFiles: 0 is None, 1 a separator, 2 the built-in ringing, and sound
// files start at 3. With two files, NbSonneries is 4, the files are items 3 and 4, and a separator
// and the folder item follow at 5 and 6, which makes NbSonneries + 3 items.
QAction *Tocsinet::Options_SoundAlarmItem(int index) { return named("Options_SoundAlarmItem", index); }
QAction *Tocsinet::Options_GrowlNotifications() { return named("Options_GrowlNotifications"); }
QAction *Tocsinet::Options_Beeps() { return named("Options_Beeps"); }
QAction *Tocsinet::Options_TickTock() { return named("Options_TickTock"); }
QAction *Tocsinet::Edit() { return named("Edit"); }
QAction *Tocsinet::Edit_Pause() { return named("Edit_Pause"); }
QAction *Tocsinet::Edit_Stopwatches() { return named("Edit_Stopwatches"); }
QAction *Tocsinet::Edit_StopwatchesItem(int index) { return named("Edit_StopwatchesItem", index); }
QAction *Tocsinet::Edit_Sequences() { return named("Edit_Sequences"); }
QAction *Tocsinet::Edit_Presets() { return named("Edit_Presets"); }
QAction *Tocsinet::Edit_PresetsItem(int index) { return named("Edit_PresetsItem", index); }
QAction *Tocsinet::Edit_SetTime() { return named("Edit_SetTime"); }
QAction *Tocsinet::Edit_Paste() { return named("Edit_Paste"); }
QAction *Tocsinet::Edit_Copy() { return named("Edit_Copy"); }
QAction *Tocsinet::Edit_Cut() { return named("Edit_Cut"); }
QAction *Tocsinet::File() { return named("File"); }
QAction *Tocsinet::File_CloseWindow() { return named("File_CloseWindow"); }

void Tocsinet::AddMenuHandlers() {
  UpperLayers::MenuBar &menu = UpperLayers::menus();
  // The name must match the one Edit_Copy looks up. Both callbacks here capture this, so neither
  // may run once the window is destroyed.
  menu.bind(this, QStringLiteral("Edit_Copy"), [this](int) { return _Edit_Copy_Action(); });
  menu.setEnablingEvent(this, [this] { Event_EnableMenuItems(); });
}

void Tocsinet::Event_EnableMenuItems() {
  // The general pass comes first so that the two settings below have the last word.
  vxMethodes::MenuBarEnabler(true);
  // Cut and Paste belong to the list windows.
  if (QAction *cut = Edit_Cut())
    cut->setEnabled(false);
  // Tested apart from Cut, so a missing Cut item does not leave Paste untouched.
  if (QAction *paste = Edit_Paste())
    paste->setEnabled(false);
}
