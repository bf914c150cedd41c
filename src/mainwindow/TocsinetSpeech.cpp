// Spoken time, the sequences sheet opener and the full-screen toggle.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::SpeakTime(const QString &, double, const QString &) {}
void Tocsinet::OpenWindowSequences() {}
void Tocsinet::ToggleFullScreen() {}
