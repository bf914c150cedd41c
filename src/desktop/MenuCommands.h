#pragma once

#include <QString>

// What the tray menu and the taskbar menu share: their preset items, and the checks made before a
// command that opens a window or starts a count.
namespace MenuCommands {

// A preset line of Globals.Preset: "hh:mm:ss", a tab, a description.
// Its length in seconds (hours from characters 1-2, minutes 4-5, seconds 7-8), within 0 to 12 hours.
int PresetSeconds(const QString &line);
// Its description: the text after the tab ("" without one).
QString PresetComment(const QString &line);
// Its menu caption: the duration, two blanks, the description.
QString PresetCaption(const QString &line);

// Starts a countdown of `seconds` with `comment` shown in the list-name strip. Beeps instead, and
// answers false, while a stopwatch runs.
bool StartCountdown(int seconds, const QString &comment);
// Starts preset `index` of Globals.Preset, provided it still reads `line` (a menu built before the
// presets changed is refused with the beep).
bool StartPreset(int index, const QString &line);

// The one rule of every route that acts on the program from outside its windows (the tray, the
// taskbar menu, the hot keys, the remote, the scripting interface): whether commands are refused
// now because a modal window of the program is up (a sheet, the stopwatch window after a stop, a
// message, the preferences window). A refused command would change what that window edits, open a
// second one over it, or make a run that the open stopwatch window never records. Starting,
// stopping, setting the time, the presets and opening a window are refused; pausing, showing the
// program and reading the counter are not. The tray and the taskbar menu show refused items
// disabled.
bool CommandsRefused();

// Opens the presets editor as the Edit menu's "Edit…" item of the presets does.
void OpenPresetsEditor();
// Shows the set-time dialog as a sheet of the main window and waits until it closes.
void OpenSetTime();

} // namespace MenuCommands
