#pragma once

#include <QObject>

// The sleep, wake and user-session notices, from the login manager (platform::Logind).
// - Sleep: a stopwatch that runs is paused while the machine sleeps and resumes at the wake-up, so
//   the sleep does not count; a countdown runs on (the clock counts the sleep), and at the wake-up
//   its tick comes at once, ringing the alarm when its time ran out meanwhile.
// - Session: leaving the screen to another user pauses a running count; coming back resumes it.
// Only what these notices paused is resumed by them: a run the user paused stays paused.
// - While CallEvents is on (a count runs with Globals.NoSleep on) the machine does not idle into
//   sleep. The main window's count events (CountViews::events()) switch it, and the sleep delay of a
//   running stopwatch.
class Sleeping : public QObject {
  Q_OBJECT
public:
  Sleeping();
  ~Sleeping() override;

  bool CallEvents() const { return callEvents_; }
  void setCallEvents(bool on);
  // While a stopwatch runs, a sleep waits until the stopwatch has been paused.
  void setStopwatchRunning(bool running);

  // A count starts (a stopwatch or not) or stops.
  void CountStarts(bool stopwatch);
  void CountStops();

  // The notices.
  void SleepDemand();
  void WakeUp();
  void UserSessionDeactivated();
  void UserSessionActivated();

private:
  bool callEvents_ = false;
  bool pausedBySleep_ = false;
  bool pausedBySession_ = false;
};
