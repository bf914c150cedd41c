// Time entry and the window's controls: ruler, buttons, canvases, keys.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

void Tocsinet::Regle_MouseEnter(platform::Canvas &) {}
void Tocsinet::Regle_MouseMove(platform::Canvas &, int, int) {}
void Tocsinet::Regle_MouseUp(platform::Canvas &c, int x, int y) { RegleMouseUp(c, x, y); }
void Tocsinet::Regle_MouseDrag(platform::Canvas &, int x, int) { RegleMouseDrag(x); }
bool Tocsinet::Regle_MouseDown(platform::Canvas &c, int x, int y) { return RegleMouseDown(c, x, y); }
void Tocsinet::TimerClavier_Action(platform::Timer &) {}
void Tocsinet::Start1_MouseExit(platform::Canvas &) {}
void Tocsinet::Start1_MouseMove(platform::Canvas &, int, int) {}
bool Tocsinet::Start1_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::Start1_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::Start1_MouseDrag(platform::Canvas &, int, int) {}
void Tocsinet::Start1_MouseEnter(platform::Canvas &) {}
void Tocsinet::Start2_MouseExit(platform::Canvas &) {}
void Tocsinet::Start2_MouseMove(platform::Canvas &, int, int) {}
void Tocsinet::Start2_MouseUp(platform::Canvas &, int, int) {}
bool Tocsinet::Start2_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::Start2_MouseDrag(platform::Canvas &, int, int) {}
void Tocsinet::Start2_MouseEnter(platform::Canvas &) {}
void Tocsinet::Stop_MouseExit(platform::Canvas &) {}
void Tocsinet::Stop_MouseMove(platform::Canvas &, int, int) {}
void Tocsinet::Stop_MouseUp(platform::Canvas &, int, int) {}
bool Tocsinet::Stop_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::Stop_MouseDrag(platform::Canvas &, int, int) {}
void Tocsinet::Stop_MouseEnter(platform::Canvas &) {}
void Tocsinet::Pause_MouseExit(platform::Canvas &) {}
void Tocsinet::Pause_MouseMove(platform::Canvas &, int, int) {}
bool Tocsinet::Pause_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::Pause_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::Pause_MouseDrag(platform::Canvas &, int, int) {}
void Tocsinet::Pause_MouseEnter(platform::Canvas &) {}
bool Tocsinet::CanvasDelai_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::CanvasDelai_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::CanvasDelai_MouseEnter(platform::Canvas &) {}
void Tocsinet::CanvasDelai_MouseExit(platform::Canvas &) {}
bool Tocsinet::CanvasHP_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::CanvasHP_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::CanvasHP_MouseExit(platform::Canvas &) {}
bool Tocsinet::CanvasLeds_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::CanvasLeds_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::CanvasSequences_MouseUp(platform::Canvas &, int, int) {}
bool Tocsinet::CanvasSequences_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::CanvasSequences_MouseDrag(platform::Canvas &, int, int) {}
void Tocsinet::CanvasSequences_MouseExit(platform::Canvas &) {}
void Tocsinet::CanvasSequences_MouseEnter(platform::Canvas &) {}
bool Tocsinet::CanvasStopwatches_MouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::CanvasStopwatches_Open(platform::Canvas &) {}
void Tocsinet::CanvasStopwatches_MouseUp(platform::Canvas &, int, int) {}
void Tocsinet::CanvasStopwatches_MouseEnter(platform::Canvas &) {}
void Tocsinet::CanvasStopwatches_MouseExit(platform::Canvas &) {}
void Tocsinet::mSfx() {}
void Tocsinet::mKeyDown(const QString &) {}
void Tocsinet::mStartCountdown() {}
void Tocsinet::RegleMouseDrag(int) {}
bool Tocsinet::RegleMouseDown(platform::Canvas &, int, int) { return false; }
void Tocsinet::RegleMouseUp(platform::Canvas &, int, int) {}
void Tocsinet::ChangeDisplayMode() {}
