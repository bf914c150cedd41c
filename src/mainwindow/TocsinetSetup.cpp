// Set-up at opening, window events, the title clock and the copied date and time.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"

#include <QCoreApplication>
#include <QPainter>

void Tocsinet::Initialisation() {
  MakeSkinColours();
  MakeLogo();
  MakeSkinPictures();
  ShowSkinPictures();
  Init = true;
}
bool Tocsinet::Event_CancelClose(bool) { return false; }
void Tocsinet::Event_Close() { QCoreApplication::quit(); }
void Tocsinet::Event_Open() { Initialisation(); }
void Tocsinet::Event_Activate() {}
void Tocsinet::Event_Moved() {}
bool Tocsinet::Event_KeyDown(const QString &) { return false; }
void Tocsinet::Event_Deactivate() {}
void Tocsinet::Event_Paint(QPainter &) {}
void Tocsinet::Event_Minimize() {}
bool Tocsinet::_Edit_Copy_Action() { return false; }
void Tocsinet::TimerDateTime_Action(platform::Timer &t) { t.setPeriod(1000); }
