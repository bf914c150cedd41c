/*
 * Switches menu commands on or off by object name, through one shared routine that doesn't care
 * where the actions come from. Both public overloads hand it a lookup function, an enable flag and
 * a run state. One looks names up in the program's shared menus; the other first indexes the
 * actions of a given menu bar. The routine sets a common value first and then overrides single
 * items, so the order of its steps matters.
 */
#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"

#include <functional>
#include <QAction>
#include <QHash>
#include <QMenu>
#include <QMenuBar>

namespace vxMethodes {

namespace {

using Lookup = std::function<QAction *(const QString &name)>;

// Every action of a menu tree, by object name (the first of a name wins).
void collect(const QList<QAction *> &actions, QHash<QString, QAction *> &byName) {
  for (QAction *action : actions) {
    // An action is entered before its submenu is walked, so a parent wins over a namesake below
    // it. Unnamed actions are left out, but their submenus are still searched.
    if (!action->objectName().isEmpty() && !byName.contains(action->objectName()))
      byName.insert(action->objectName(), action);
    if (QMenu *menu = action->menu())
      collect(menu->actions(), byName);
  }
}

void enableItems(const Lookup &lookup, bool enable, int etat) {
  auto set = [&lookup](const char *name, bool enabled) {
    // A name the lookup answers with null is skipped, so a menu bar may lack some of these items.
    if (QAction *item = lookup(QLatin1String(name)))
      item->setEnabled(enabled);
  };
  for (const char *name : {"App_About",
                           "App_CheckUpdate",
                           "App_Feedback",
                           "App_Prefs",
                           "App_Quit",
                           "File_CloseWindow",
                           "Edit_Pause",
                           "Edit_Presets",
                           "Edit_Sequences",
                           "Edit_SetTime",
                           "Edit_Stopwatches",
                           "Options_Beeps",
                           "Options_DynamicDockIcon",
                           "Options_GrowlNotifications",
                           "Options_Loop",
                           "Options_Repeat",
                           "Options_SoundAlarm",
                           "Options_TickTock",
                           "Options_VisualAlarm",
                           "Window_Tocsinet",
                           "Window_Float",
                           "Window_FullScreen"})
    set(name, enable);
  set("Options_GrowlNotifications", Globals.GrowlExists);
  // Narrows what the loop has just enabled: while a stopwatch runs, Edit_SetTime and Edit_Presets
  // go off again; Edit_Sequences and Edit_Stopwatches stay on only when idle. With enable false,
  // the four stay disabled whatever the state.
  if (enable) {
    set("Edit_SetTime", etat != UpperLayers::StopwatchRunning);
    set("Edit_Presets", etat != UpperLayers::StopwatchRunning);
    set("Edit_Sequences", etat == UpperLayers::Idle);
    set("Edit_Stopwatches", etat == UpperLayers::Idle);
  }
}

} // namespace

void MenuBarEnabler(bool enable) {
  const UpperLayers::MenuBar *menu = UpperLayers::menuBar();
  if (!menu)
    return;
  // The run state is read once, at the call; a later change shows only after another call.
  enableItems([menu](const QString &name) { return menu->item(name); }, enable, UpperLayers::runState());
}

void MenuBarEnabler(QMenuBar &menuBar, bool enable, int etat) {
  QHash<QString, QAction *> items;
  collect(menuBar.actions(), items);
  // A missing name yields a null pointer from the hash, which the routine skips.
  enableItems([&items](const QString &name) { return items.value(name); }, enable, etat);
}

} // namespace vxMethodes
