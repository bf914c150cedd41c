#pragma once

#include <QtGlobal>

class QString;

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
// The one-second tick of the count runs (a count is under way).
bool Counting();
// The alarm rings or its overtime is counted.
bool Ringing();
// Where a time sits on the ruler's scale (`RulerPosition`), in pixels from zero.
double RulerPosition(double seconds);

// ---- Commands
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

} // namespace MainWindowCommands
