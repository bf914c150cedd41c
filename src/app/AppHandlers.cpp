// The application object's menu-command handlers.
#include "app/App.h"

#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"

bool App::Event_Open() { return false; }
bool App::_Window_Tocsinet_Action() {
  Tocsinet &w = Tocsinet::instance();
  w.show();
  w.raise();
  w.activateWindow();
  return false;
}
bool App::_App_Prefs_Action() { return false; }
bool App::_App_About_Action() { return false; }
bool App::_App_CheckUpdate_Action() { return false; }
bool App::_App_Quit_Action() {
  Globals.WantQuit = true;
  if (Tocsinet *w = Tocsinet::existing())
    w->close();
  else
    quit();
  return false;
}
bool App::_Edit_PresetsItem_Action(int) { return false; }
bool App::_Edit_StopwatchesItem_Action(int) { return false; }
bool App::_Edit_SetTime_Action() { return false; }
bool App::_App_Feedback_Action() { return false; }
bool App::_Options_Beeps_Action() { return false; }
bool App::_Options_DynamicDockIcon_Action() { return false; }
bool App::_Options_GrowlNotifications_Action() { return false; }
bool App::_Options_Loop_Action() { return false; }
bool App::_Options_Repeat_Action() { return false; }
bool App::_Edit_Sequences_Action() { return false; }
bool App::_Options_SoundAlarmItem_Action(int) { return false; }
bool App::_Options_TickTock_Action() { return false; }
bool App::_Options_VisualAlarmItem_Action(int) { return false; }
bool App::_Window_FullScreen_Action() { return false; }
bool App::_Window_Float_Action() { return false; }
bool App::_Edit_Pause_Action() { return false; }
bool App::_File_CloseWindow_Action() { return false; }
bool App::_Help_TocsinetHelp_Action() { return false; }
bool App::_Options_ShowRemainingTimeBar_Action() { return false; }
bool App::_Options_AfterAlarmItem_Action(int) { return false; }
