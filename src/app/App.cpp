#include "app/App.h"

#include "app/MainWindowLinks.h"
#include "app/Menu.h"
#include "desktop/HotKeys.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"

#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Folders.h"
#include "platform/ScriptingBus.h"
#include "platform/SingleProgram.h"
#include "platform/Termination.h"
#include "platform/UserRequest.h"

#include <QImageReader>
#include <future>

App::App(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tocsinet"));
  setApplicationVersion(shortVersion());
  setDesktopFileName(QStringLiteral("tocsinet"));
  // The icon is set before the first window is made (startUp): its files are read meanwhile.
  Catalogue::startReadingProgramIcon();
  // So are the image-format plug-ins loaded (SVG, JPEG...): the menu bar's constructor reads the
  // style's extension arrow, a PNG, with format detection, which loads every one of them first.
  static const std::future<void> imagePlugins =
      std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
  // Closing the main window hides it unless the program quits; the window decides.
  setQuitOnLastWindowClosed(false);
  MainWindowLinks::install();
}

App::~App() = default;

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

QString App::shortVersion() { return vxMethodes::ShortVersion(); }

int App::NonReleaseVersion() { return TOCSINET_NON_RELEASE_VERSION; }

int App::StageCode() { return TOCSINET_STAGE_CODE; }

namespace {
bool exitRequested = false;
int exitStatus = 0;
} // namespace

void App::exitLoop(int status) {
  exitRequested = true;
  exitStatus = status;
  QCoreApplication::exit(status);
}

int App::run() {
  const int status = exitRequested ? exitStatus : exec();
  exitRequested = false;
  return status;
}

bool App::quitting() { return exitRequested; }

void App::endSession() {
  if (Tocsinet *w = Tocsinet::existing())
    w->QuitForSessionEnd();
  else
    exitLoop(0);
}

bool App::claimFolders(int &status) {
  using platform::SingleProgram::Claim;
  switch (platform::SingleProgram::claim(platform::Folders::preferences(), &App::reopen)) {
  case Claim::First:
  case Claim::Unguarded:
    return true;
  case Claim::AnotherCameForward:
  case Claim::AnotherRuns:
    status = 0;
    return false;
  case Claim::AnotherDoesNotAnswer:
    break;
  }
  status = 1;
  return false;
}

void App::reopen() {
  if (Globals.WantQuit)
    return;
  platform::asRequestOfNow([] {
    Tocsinet *main = Tocsinet::existing();
    if (main && main->Init && !Globals.WantQuit) {
      HotKeys::ShowProgram();
      main->BringToFront(true);
    }
    QWidget *dialog = QApplication::activeModalWidget();
    if (dialog && dialog != main) {
      dialog->raise();
      dialog->activateWindow();
    }
  });
}

void App::startUp() {
  setWindowIcon(Catalogue::programIconForFrames());
  // A session that ends or a terminal's Ctrl+C quits as the Quit command does, without asking:
  // nobody may be there to answer. It is heard from the first dialog of the start-up on.
  platform::onTerminationRequest([] { endSession(); });
  Menu::instance();
  _ApplicationAddMenuHandlers();
  Event_Open();
  // Scripts reach the program on the session bus once the main window is opened: set up, on screen,
  // and the offer to resume answered.
  Tocsinet::AfterOpening = [] { platform::ScriptingBus::start(&App::Event_HandleAppleEvent); };
  Tocsinet::instance();
}

void _ApplicationAddMenuHandlers() {
  using Command = bool (App::*)();
  using IndexedCommand = bool (App::*)(int);
  Menu &menu = Menu::instance();
  auto bind = [&menu](const char *name, Command command) {
    menu.bind(QLatin1String(name), [command](int) {
      App *app = App::instance();
      return app && (app->*command)();
    });
  };
  auto bindIndexed = [&menu](const char *name, IndexedCommand command) {
    menu.bind(QLatin1String(name), [command](int index) {
      App *app = App::instance();
      return app && (app->*command)(index);
    });
  };
  bind("Window_Tocsinet", &App::_Window_Tocsinet_Action);
  bind("App_Prefs", &App::_App_Prefs_Action);
  bind("App_About", &App::_App_About_Action);
  bind("App_CheckUpdate", &App::_App_CheckUpdate_Action);
  bind("App_Quit", &App::_App_Quit_Action);
  bindIndexed("Edit_PresetsItem", &App::_Edit_PresetsItem_Action);
  bindIndexed("Edit_StopwatchesItem", &App::_Edit_StopwatchesItem_Action);
  bind("Edit_SetTime", &App::_Edit_SetTime_Action);
  bind("App_Feedback", &App::_App_Feedback_Action);
  bind("Options_Beeps", &App::_Options_Beeps_Action);
  bind("Options_DynamicDockIcon", &App::_Options_DynamicDockIcon_Action);
  bind("Options_GrowlNotifications", &App::_Options_GrowlNotifications_Action);
  bind("Options_Loop", &App::_Options_Loop_Action);
  bind("Options_Repeat", &App::_Options_Repeat_Action);
  bind("Edit_Sequences", &App::_Edit_Sequences_Action);
  bindIndexed("Options_SoundAlarmItem", &App::_Options_SoundAlarmItem_Action);
  bind("Options_TickTock", &App::_Options_TickTock_Action);
  bindIndexed("Options_VisualAlarmItem", &App::_Options_VisualAlarmItem_Action);
  bind("Window_FullScreen", &App::_Window_FullScreen_Action);
  bind("Window_Float", &App::_Window_Float_Action);
  bind("Edit_Pause", &App::_Edit_Pause_Action);
  bind("File_CloseWindow", &App::_File_CloseWindow_Action);
  bind("Help_TocsinetHelp", &App::_Help_TocsinetHelp_Action);
  bind("Options_ShowRemainingTimeBar", &App::_Options_ShowRemainingTimeBar_Action);
  bindIndexed("Options_AfterAlarmItem", &App::_Options_AfterAlarmItem_Action);
}
