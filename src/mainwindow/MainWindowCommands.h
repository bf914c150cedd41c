#pragma once

#include <QtContainerFwd>
#include <QtGlobal>

class QFont;
class QKeyEvent;
class QString;
class QWidget;

namespace platform {
class Canvas;
}

// What the other windows and the desktop services ask of the main window: its commands and a
// read-only view of its count. They go through these and never touch the main window's timers or
// drawing members; with no main window the state reads idle and the commands do nothing.
namespace MainWindowCommands {

// The longest length a count may have, in seconds (12 hours).
inline constexpr int kMaxSeconds = 43200;

// ---- Read-only state
// The run state (`Etat`: Tocsinet::Idle, StopwatchRunning, CountdownRunning).
int RunState();
// The remaining time of a countdown, or the elapsed time of a stopwatch (`Reste`), in seconds.
qint32 Remaining();
// The chosen length (`mDelai`), in seconds.
qint32 ChosenLength();
// The length of the count under way (`Delai`), in seconds.
qint32 CountLength();
// The one-second tick of the count runs (a count is under way).
bool Counting();
// The alarm rings or its overtime is counted.
bool Ringing();
// Where a time sits on the ruler's scale (`RulerPosition`), in pixels from zero.
double RulerPosition(double seconds);
// The counter counts a stopwatch up (`Chrono`).
bool CountsUp();
// The full-screen counter is open (`FullScreen`).
bool FullScreenOpen();
// Counts the starts and stops of a count (`RunGeneration`): a step waiting on a count compares it.
quint64 RunGeneration();
// The music player runs and its volume was turned down for the alarm.
bool MusicVolumeReduced();
// The music player runs.
bool MusicPlayerRuns();
// The list names of the stopwatch lists' submenu items, in order.
QStringList StopwatchesMenuNames();
// The alarm sounds of the Sound submenu (`NbSonneries`): its rows before the sounds folder's.
int AlarmSoundCount();
// The alarm holds the music player's volume lowered (`iTunesVolumeReduced`), whether the player
// runs or not.
bool MusicVolumeHeldLowered();

// ---- Commands
// The main window, made (placed and shown) first when there is none yet, as the program's first use
// of it makes it; the commands below do nothing without one.
QWidget *MakeMainWindow();
void Start(bool stopwatch);
void Pause(bool value);
void Stop(const QString &comment);
// A running count ticks at the next turn of the event loop: it redraws under new settings, and a
// countdown whose time ran out meanwhile rings. Does nothing while no count runs.
void TickAtOnce();
// The alarm's repeat ends: this alarm asks for its cover once.
void StopAlarmRepeat();
// A countdown of that length starts with a comment, which the strip and the full-screen info line
// show. Refused (false) while a stopwatch runs, and with no main window.
bool StartCountdown(int seconds, const QString &comment);
// A countdown of these digits starts as typed digits start one (a snooze): a half-typed length and
// the clock-time mode end first; the chosen length stays what it was.
void StartTypedCountdown(const QString &digits);
// A preset's description is spoken, when lengths are spoken.
void SpeakPresetDescription(const QString &description);
// The chosen length becomes `seconds` (0 to kMaxSeconds), and the counter shows it, as does the
// full-screen counter's length when it is open.
void SetChosenLength(int seconds);
// The full-screen counter opens, or closes when it is open.
void ToggleFullScreen();
// The tick-tock is switched on or off, as its menu item does.
void ToggleTickTock();
// The remaining-time bar is drawn again from the count.
void DrawRemainingTimeBar();
// The run state becomes the count's, then the count starts, as the start buttons start one (the
// menus enabled during the start see the new state).
void BeginCount(bool stopwatch);
// The chosen length becomes `seconds` (0 to kMaxSeconds), then a countdown of it starts as
// BeginCount(false) starts one.
void BeginCountdownOf(int seconds);
// A countdown of the digits typed so far (`Globals.DelaiClavier`) starts, as the typed Return does.
void StartTypedDigits();
// The comment a countdown shows in the strip and the full-screen info line is dropped.
void ClearCountdownComment();
// The strip under the counter shows `text` in the skin's colour (a running countdown's comment
// still shows instead, outside a sequence).
void ShowInStrip(const QString &text);
// The main window is raised and given the keyboard; shown first when `makeVisible` and hidden.
void BringToFront(bool makeVisible);
// The taskbar tile is drawn again from the count.
void DrawTaskbarIcon();
// The counter and its mirrors (the tray's image among them) are drawn again under new settings.
void Repaint();
// The counter is drawn again: the remaining or elapsed time while a count runs, else the chosen
// length.
void RedrawCounter();
// A key typed in a window that stands for the main window (the full-screen counter).
void KeyDown(const QString &key);
// The full-screen counter has closed: the main window stops drawing into it and unchecks its item.
void FullScreenClosed();
// The music player's volume comes back to what it was before the alarm turned it down.
void RestoreMusicVolume();
// A time, spoken: the prefix, the time in words, the suffix.
void SpeakTime(const QString &prefix, double seconds, const QString &suffix);
// The current stopwatch list is saved, then the named one read; false (nothing switched) when the
// current one could not be saved.
bool SwitchStopwatchesList(const QString &name);
// The stopwatch lists were edited: the help tags and the submenu of lists are made again.
void StopwatchListsEdited();
// The stopwatch the stopwatch window chose to continue starts again from its line.
void ContinueStopwatch();
// The check for a newer version; its result shown when `showResult`.
void CheckForUpdate(bool showResult);
// The taskbar tile goes back to the program's own icon.
void ResetTaskbarIcon();
// The warning shown when no alarm choice is left that a user would notice.
void WarnWhenNoNotification();
// The sequences window opens over the main window.
void OpenSequences();
// The music player's volume is lowered to the floor as the alarm lowers it (nothing when it is
// already there), and the alarm holds it lowered.
void LowerMusicVolume();
// The alarm lets the music go: a player still at the floor comes back to exactly the volume the
// lowering found, and the volume is no longer held lowered.
void ReleaseMusicVolume();
// The stopwatch lines are written to the list file `file`; false when they could not be.
bool SaveStopwatchesLines(const QString &file);
// The stopwatch lists are read from the folder `Globals.StopwatchesDataLocation` names now.
void FollowStopwatchesFolder();
// The stopwatch list in `file` becomes the list in memory (`Globals.StopwatchesLine` and its totals).
void LoadStopwatchesLines(const QString &file);
// The program's folders (preferences, sequences, the default stopwatch lists) are made when missing.
void VerifyDefaultFolders();
// The stopwatch lists' folder is gone: the user is told and asked for another.
void LocateStopwatchesList();
// The line of the current stopwatch list that the main window's stopwatch goes with
// (`LastStopwatchesListIndex`); -1 for none.
void SetStopwatchLine(int row);
// The stopwatch of line `row` (its description `comment`) is the one the main window continues
// when the stopwatch window closes with Continue: the counter counts up and the run state is a
// running stopwatch's.
void PrepareStopwatchContinue(int row, const QString &comment);
// The alarm sounds are read again from the user's sounds folder: one added meanwhile is in the
// Sound submenu.
void ReloadAlarmSounds();
// The preferences are written to their file.
void SavePrefs();
// The presets (`Globals.Preset`) are written to the presets file `file`, its folder made again when
// it has gone; false when they could not be written (or there is no main window).
bool SaveUserPresets(const QString &file);
// The presets are read again from `file` (a missing one gets the default presets) and the Preset
// Time submenu is made again from them.
void LoadUserPresets(const QString &file);
// A choice of the alarm's submenus: the sound, the visual alarm, what follows the alarm.
void ChooseAlarmSound(int index);
void ChooseVisualAlarm(int index);
void ChooseAfterAlarm(int index);
// The chosen length dragged on another canvas as on the ruler: the press (false: not taken), the
// drag, the release.
bool RulerPress(platform::Canvas &c, int x, int y);
void RulerDrag(int x);
void RulerRelease(platform::Canvas &c, int x, int y);

// ---- What the preferences window changes while it is up (its OK stores it)
// A setting the preferences window has just changed in Globals.
enum class Setting {
  Skin,                // Globals.Skin: the face's pictures are made again in it
  LoudspeakerIcon,     // Globals.ShowLoudspeakerIcon: the tick-tock switch shows and takes clicks, or not
  SequencesIcon,       // Globals.ShowSequencesIcon
  StopwatchesListCost, // Globals.ShowStopwatchesListCost: the strip shows the cost or not
  DateTime,            // Globals.ShowDateTime: the title shows the date and time, or the program's name
};
// The main window follows the new value of `which` at once.
void SettingChanged(Setting which);
// The strip under the counter (the list name) shows or hides, the face growing or shrinking with it.
void ShowStrip(bool on);
// The tray item is made (it waits when the desktop has no tray yet) and shows the counter.
void ShowTrayItem();
// The preferences window has closed: the tick-tock switch's help tag follows whether it takes
// clicks, and a running count redraws at once under the new settings.
void PreferencesClosed();

// ---- The main window's look, sounds and keys, shared with the windows that stand for it
QFont DrawingFont(int pixelSize);
// A big round button of the full-screen set (`Globals.BigBtn`), its column in its row's picture.
void DrawBigButton(platform::Canvas *c, int column, int row);
// The text of a key press as the main window reads it (empty for a lone modifier).
QString KeyText(const QKeyEvent &event);
void ClickSound();
void RefusalBeep();
void SetHandCursor(platform::Canvas &c, bool closed);

} // namespace MainWindowCommands
