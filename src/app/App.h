#pragma once

#include "platform/ScriptingBus.h"

#include <QApplication>
#include <QUrl>

class QMenuBar;

// The application object: one for the whole run. Its handlers answer the menu commands.
class App : public QApplication {
  Q_OBJECT
public:
  App(int &argc, char **argv);
  ~App() override;

  // The application object of the run.
  static App *instance();

  // Makes this start the one program for the user's folders, before any of them is read. Answers
  // true when this start runs; false when another copy runs for the same folders (asked to bring its
  // window forward) and this start is to end with `status`.
  static bool claimFolders(int &status);
  // Another start for the same folders: the program comes forward, as a desktop reopens a program
  // that runs: the windows hot key 0 hid and the main window are shown, un-minimized, raised and
  // activated, and a dialog waiting for an answer above them. During the set-up only the set-up's
  // dialog comes forward; the main window shows when the set-up ends.
  static void reopen();

  // The start-up road after the application object exists: build the shared menu bar, bind the
  // menu commands, append the Help menu and open the main window (its set-up runs before this
  // returns).
  void startUp();

  // The short version text, "5.0.0".
  static QString shortVersion();
  // The build number within the version, and the release stage of the build: 0 development,
  // 1 alpha, 2 beta, 3 final release. Both are fixed when the program is built.
  static int NonReleaseVersion();
  static int StageCode();

  // Ends the event loop, and every loop of a dialog inside it, with a status. A quit asked for
  // before the event loop runs (during a dialog of the start-up) still quits: run() then answers at
  // once.
  static void exitLoop(int status);
  // Runs the event loop, unless a quit came first; answers the exit status.
  static int run();
  // Whether a quit has been asked for that run() has not yet answered.
  static bool quitting();
  // The end of the session (logout, shutdown, a termination signal): the main window quits as Quit
  // does, without asking, closing any dialog that is up; without a window the loop just ends.
  static void endSession();

  // The address of the feedback mail, set when the program is built, and the mail it opens.
  static QString FeedbackAddress();
  static QUrl FeedbackUrl();
  // The user manual of the interface language in the installed data ("Tocsinet_doc_Fr.pdf"...).
  static QString ManualFile();

  // The scripting interface's one dispatcher: runs the command of a four-letter event code ("mPSD"
  // pause, "mSCD" start a countdown, "mSTP" stop, "mSSW" start a stopwatch, "mSWL" switch the
  // stopwatch list, "mGET" read the counter, "mGTS" read the date and time, "mSPK" speak, "mTFS"
  // full screen, "mSEQ" start a sequence) with its text argument, and answers the reading or the
  // refusal. A refusal the menus would answer with the beep beeps too.
  static platform::ScriptingBus::Reply Event_HandleAppleEvent(const QString &eventID, const QString &parameter);
  // Longest comment a script may give a stopwatch line.
  static constexpr int kMaxScriptComment = 255;

  // Menu-command handlers; each answers False so that the default handling goes on.
  bool Event_Open();
  bool _Window_Tocsinet_Action();
  bool _App_Prefs_Action();
  bool _App_About_Action();
  bool _App_CheckUpdate_Action();
  bool _App_Quit_Action();
  bool _Edit_PresetsItem_Action(int index);
  bool _Edit_StopwatchesItem_Action(int index);
  bool _Edit_SetTime_Action();
  bool _App_Feedback_Action();
  bool _Options_Beeps_Action();
  bool _Options_DynamicDockIcon_Action();
  bool _Options_GrowlNotifications_Action();
  bool _Options_Loop_Action();
  bool _Options_Repeat_Action();
  bool _Edit_Sequences_Action();
  bool _Options_SoundAlarmItem_Action(int index);
  bool _Options_TickTock_Action();
  bool _Options_VisualAlarmItem_Action(int index);
  bool _Window_FullScreen_Action();
  bool _Window_Float_Action();
  bool _Edit_Pause_Action();
  bool _File_CloseWindow_Action();
  bool _Help_TocsinetHelp_Action();
  bool _Options_ShowRemainingTimeBar_Action();
  bool _Options_AfterAlarmItem_Action(int index);
};

// Binds the 25 command names of the menu bar to the application object's handlers.
void _ApplicationAddMenuHandlers();
