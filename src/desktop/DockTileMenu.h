#pragma once

#include "platform/DBusMenuExporter.h"

#include <memory>
#include <QStringList>

// The program's part of the taskbar entry's menu (its quicklist): set time, the presets, start a
// stopwatch, stop, pause. Exported on the session bus and announced to the dock with the taskbar
// entry; built anew each time the dock asks for it, so its enabling, check mark and presets are those
// of the moment it opens.
class DockTileMenu {
public:
  // Item ids. The presets follow from kFirstPreset on, one per element of Globals.Preset, so no
  // preset id can meet another item's.
  enum Id : int {
    SetTime = 1,
    PresetTime = 2,
    StartStopwatch = 3,
    Stop = 4,
    Separator = 5,
    Pause = 6,
    CurrentLength = 10,
    PresetSeparator1 = 11,
    PresetSeparator2 = 12,
    EditPresets = 13,
    kFirstPreset = 100,
  };

  static QString objectPath();

  // The menu of the run: made by the main window's set-up, which also announces it to the dock.
  static DockTileMenu &instance();
  static DockTileMenu *existing();
  static void destroyInstance();

  // The menu as the dock gets it (the dock's request for the menu).
  QList<platform::DBusMenuItem> ApplicationGetDockTileMenu();
  // Carries out the command of item `id` of the menu last built; nothing before a menu was built.
  void ProcessCommand(int id);

  platform::DBusMenuExporter &exporter() { return *exporter_; }

private:
  DockTileMenu();
  std::unique_ptr<platform::DBusMenuExporter> exporter_;
  // What the last menu showed: the current length and the preset lines.
  bool built_ = false;
  int shownLength_ = 0;
  QStringList shownPresets_;
};
