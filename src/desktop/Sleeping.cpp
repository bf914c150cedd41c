/*
 * Pauses and resumes counts on the login manager's sleep and session notices, and holds its idle
 * and sleep inhibitions while counts run. Each kind of notice has its own flag, set only when it
 * did the pausing. MainWindowCommands::Pause(true) serves both to pause and to resume, so
 * Globals.Paused is checked before each call.
 */
#include "desktop/Sleeping.h"

#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Logind.h"

Sleeping::Sleeping() {
  platform::Logind &logind = platform::Logind::instance();
  connect(&logind, &platform::Logind::prepareForSleep, this, [this](bool sleeping) {
    if (sleeping)
      SleepDemand();
    else
      WakeUp();
  });
  connect(&logind, &platform::Logind::sessionActiveChanged, this, [this](bool active) {
    if (active)
      UserSessionActivated();
    else
      UserSessionDeactivated();
  });
  // Started after its signals are connected, so that no early notice is lost.
  logind.start();
  CountViews::Events &events = CountViews::events();
  connect(&events, &CountViews::Events::countStarting, this, &Sleeping::CountStarts);
  connect(&events, &CountViews::Events::countStopping, this, &Sleeping::CountStops);
}

Sleeping::~Sleeping() {
  platform::Logind::instance().setIdleInhibited(false);
  platform::Logind::instance().setSleepDelayed(false);
}

void Sleeping::setCallEvents(bool on) {
  callEvents_ = on;
  platform::Logind::instance().setIdleInhibited(on);
}

void Sleeping::setStopwatchRunning(bool running) { platform::Logind::instance().setSleepDelayed(running); }

void Sleeping::CountStarts(bool stopwatch) {
  if (Globals.NoSleep)
    setCallEvents(true);
  setStopwatchRunning(stopwatch);
}

void Sleeping::CountStops() {
  // Also when "prevent sleeping" was unticked during the count: what the start took is given back.
  if (Globals.NoSleep || callEvents_)
    setCallEvents(false);
  setStopwatchRunning(false);
}

void Sleeping::SleepDemand() {
  if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning && !Globals.Paused) {
    MainWindowCommands::Pause(true);
    pausedBySleep_ = true;
  }
  // Reported even when nothing was paused, and after the pause when there was one, because the
  // delayed sleep waits for it.
  platform::Logind::instance().sleepPrepared();
}

void Sleeping::WakeUp() {
  // Cleared whatever the state, so that an old flag cannot resume a later run. A stopwatch already
  // paused by the session notice never sets it, and stays paused until the session returns.
  const bool resume = std::exchange(pausedBySleep_, false);
  const int etat = MainWindowCommands::RunState();
  if (etat == UpperLayers::StopwatchRunning) {
    if (resume && Globals.Paused)
      MainWindowCommands::Pause(true);
  } else if (etat == UpperLayers::CountdownRunning && !Globals.Paused) {
    // The count went on during the sleep: its next tick now, which rings a countdown whose time is up.
    MainWindowCommands::TickAtOnce();
  }
}

void Sleeping::UserSessionDeactivated() {
  // Unlike sleep, this pauses countdowns too.
  if (MainWindowCommands::RunState() > UpperLayers::Idle && !Globals.Paused) {
    MainWindowCommands::Pause(true);
    pausedBySession_ = true;
  }
}

void Sleeping::UserSessionActivated() {
  // The exchange stands first so that the flag is cleared even if the count ended meanwhile.
  if (std::exchange(pausedBySession_, false) && MainWindowCommands::RunState() > UpperLayers::Idle && Globals.Paused)
    MainWindowCommands::Pause(true);
}
