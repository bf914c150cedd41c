#include "desktop/Sleeping.h"

#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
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
  logind.start();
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

void Sleeping::SleepDemand() {
  Tocsinet *main = Tocsinet::existing();
  if (main && main->Etat == Tocsinet::StopwatchRunning && !Globals.Paused) {
    main->mPause(true);
    pausedBySleep_ = true;
  }
  platform::Logind::instance().sleepPrepared();
}

void Sleeping::WakeUp() {
  Tocsinet *main = Tocsinet::existing();
  const bool resume = std::exchange(pausedBySleep_, false);
  if (!main)
    return;
  if (main->Etat == Tocsinet::StopwatchRunning) {
    if (resume && Globals.Paused)
      main->mPause(true);
  } else if (main->Etat == Tocsinet::CountdownRunning && !Globals.Paused && main->TimerBarre().running()) {
    // The count went on during the sleep: its next tick now, which rings a countdown whose time is up.
    main->TimerBarre().setPeriod(1);
  }
}

void Sleeping::UserSessionDeactivated() {
  Tocsinet *main = Tocsinet::existing();
  if (main && main->Etat > Tocsinet::Idle && !Globals.Paused) {
    main->mPause(true);
    pausedBySession_ = true;
  }
}

void Sleeping::UserSessionActivated() {
  Tocsinet *main = Tocsinet::existing();
  if (std::exchange(pausedBySession_, false) && main && main->Etat > Tocsinet::Idle && Globals.Paused)
    main->mPause(true);
}
