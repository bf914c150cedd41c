// Drawing of the counter, the strip, the gauge and the taskbar icon.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::DrawCounter(const QString &) {}
void Tocsinet::DrawIcone() {}
void Tocsinet::DrawListName(const QString &, const QColor &) {}
void Tocsinet::Repaint() {}
QString Tocsinet::FormatCounter(const QString &text) { return text; }
void Tocsinet::UpdateHelpTags() {}
void Tocsinet::DrawJauge() {}
