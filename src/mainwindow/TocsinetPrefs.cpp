// Preferences, alarm sounds and the update check.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::SavePrefs() {}
void Tocsinet::LoadPrefs() {}
void Tocsinet::VerifierMaj(bool) {}
int Tocsinet::LoadAlarmSounds(const QString &) { return NbSonneries; }
void Tocsinet::InstallAlarmSounds() {}
void Tocsinet::mAlarmeSonore(int) {}
void Tocsinet::mAlarmeVisuelle(int) {}
