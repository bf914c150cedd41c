// Counting engine: start, tick, pause, stop, alarm and after-alarm.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::TimerBarre_Action(platform::Timer &) {}
void Tocsinet::TimerPause_Action(platform::Timer &) {}
void Tocsinet::TimerDepassement_Action(platform::Timer &) {}
void Tocsinet::TimerAlarme_Action(platform::Timer &) {}
void Tocsinet::TimerRepetition_Action(platform::Timer &) {}
void Tocsinet::mStart(bool) {}
void Tocsinet::mPause(bool) {}
void Tocsinet::mStop(const QString &) {}
void Tocsinet::mAlarme() {}
void Tocsinet::mAfterAlarm(int) {}
void Tocsinet::RestoreItunesVolume() {}
