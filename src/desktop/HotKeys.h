#pragma once

#include <QString>

// The six global hot keys (numbers 0 to Globals.NbHK): show or hide the program, set the time, start
// a countdown or stop, start a stopwatch or stop, stop, pause. Their keys live in Globals.HotKeyCode
// and Globals.HotKeyModifiers (Mac key codes and Carbon masks, as stored), their registrations in
// Globals.HK.
namespace HotKeys {

enum : int { BringForward = 0, SetTime = 1, StartCountdown = 2, StartStopwatch = 3, Stop = 4, Pause = 5 };

// Gives Globals.HK fresh registrations for hot keys 0 to Globals.NbHK (the old ones released first)
// and registers every one that has a key. A refused key stays unregistered without a word.
void RegisterAll();
// Withdraws every registration; the objects and the stored keys stay.
void RemoveAll();
// The text of a hot key's shortcut: its modifier words and key label, or "Not assigned".
QString ShortcutText(int hotKey);

// A press of hot key `id`. While the hot-key sheet is open the press is the sheet's new key instead.
void HotKeyPressed(int id);
// A key typed in the program. While the hot-key sheet is open it becomes the edited hot key's key
// and label and the answer is true (the key goes no further); otherwise false and nothing changes.
bool KeyboardRawKeyDown(int macCode, int macModifiers);

// Shows the program again when it has been hidden, unless it is quitting.
void ApplicationShown();
// Shows the windows that hot key 0 hid, and the main window.
void ShowProgram();

} // namespace HotKeys
