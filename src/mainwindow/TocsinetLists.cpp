// Stopwatch-list and preset files of the main window, and the status item.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::LoadUserPresets(const QString &) {}
void Tocsinet::InitPresetsList() {}
void Tocsinet::SaveUserPresets(const QString &) {}
void Tocsinet::LoadStopwatchesNames() {}
void Tocsinet::LoadStopwatchesLines(const QString &) {}
void Tocsinet::SaveStopwatchesLines(const QString &) {}
void Tocsinet::VerifyDefaultFolders() {}
void Tocsinet::LocateStopwatchesList() {}
void Tocsinet::InitStatusItem() {}
