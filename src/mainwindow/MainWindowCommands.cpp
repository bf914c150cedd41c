#include "mainwindow/MainWindowCommands.h"

#include "mainwindow/Tocsinet.h"

namespace MainWindowCommands {

int RunState() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->Etat : Tocsinet::Idle;
}

qint32 Remaining() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->Reste : 0;
}

qint32 ChosenLength() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->mDelai : 0;
}

bool Counting() {
  Tocsinet *main = Tocsinet::existing();
  return main && main->TimerBarre().running();
}

bool Ringing() {
  Tocsinet *main = Tocsinet::existing();
  return main && (main->TimerDepassement().running() || main->TimerAlarme().running());
}

double RulerPosition(double seconds) { return Tocsinet::RulerPosition(seconds); }

void Start(bool stopwatch) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mStart(stopwatch);
}

void Pause(bool value) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mPause(value);
}

void Stop(const QString &comment) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mStop(comment);
}

void TickAtOnce() {
  // A timer that is off keeps off: a period of 0 makes a running one fire at the next turn.
  if (Tocsinet *main = Tocsinet::existing(); main && main->TimerBarre().running())
    main->TimerBarre().setPeriod(0);
}

void StopAlarmRepeat() {
  if (Tocsinet *main = Tocsinet::existing())
    main->TimerAlarme().setMode(0);
}

} // namespace MainWindowCommands
