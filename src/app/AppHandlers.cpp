// The application object's menu-command handlers. Each answers false so that the default handling
// goes on.
#include "app/App.h"

#include "app/Menu.h"
#include "app/WindowAbout.h"
#include "desktop/MenuCommands.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/PresetLines.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/WindowSetTime.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "platform/WindowGroup.h"
#include "preferences/WindowPrefs.h"
#include "presets/WindowPresets.h"
#include "stopwatches/WindowStopwatches.h"

#include <QAction>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Inverts an item's check mark and answers the new state.
bool toggle(QAction *item) {
  if (!item)
    return false;
  item->setChecked(!item->isChecked());
  return item->isChecked();
}

// Puts the main window into the floating or the normal window group.
void putMainWindowInto(bool floating) {
  QWidget *w = MainWindowCommands::MakeMainWindow();
  const auto &group = floating ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal;
  if (group)
    group->add(w);
  else
    platform::WindowGroup(floating ? platform::WindowGroup::Floating : platform::WindowGroup::Normal).add(w);
}

// Makes the main window visible, restored when it was minimized, and brings it forward: the sheets
// of the commands open over it.
QWidget *showMainWindow() {
  QWidget *main = MainWindowCommands::MakeMainWindow();
  MainWindowCommands::BringToFront(true);
  return main;
}

} // namespace

bool App::Event_Open() {
  // The desktop has no help-book registry to offer the manual: the program's own Help menu is
  // always there.
  Menu::instance().appendHelpMenu();
  return false;
}

bool App::_Window_Tocsinet_Action() {
  showMainWindow();
  if (QAction *item = Menu::Window_Tocsinet())
    item->setChecked(true);
  return false;
}

bool App::_App_Prefs_Action() {
  WindowPrefs::Open();
  return false;
}

bool App::_App_About_Action() {
  WindowAbout::instance().ShowModal();
  return false;
}

bool App::_App_CheckUpdate_Action() {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::CheckForUpdate(true);
  return false;
}

bool App::_App_Quit_Action() {
  Globals.WantQuit = true;
  if (QWidget *w = UpperLayers::mainWindow())
    w->close();
  else
    quit();
  return false;
}

bool App::_Edit_PresetsItem_Action(int index) {
  const QAction *item = Menu::Edit_PresetsItem(index);
  if (!item)
    return false;
  if (Menu::info(item).role != MenuItemInfo::EditItem) {
    // The first item starts the current length; a preset is found by its place, never by its caption.
    if (index == 0) {
      MainWindowCommands::MakeMainWindow();
      MenuCommands::StartCountdown(MainWindowCommands::ChosenLength(), QString());
    } else {
      const int preset = PresetLines::presetOfMenuItem(index);
      MenuCommands::StartPreset(preset, Globals.Preset.value(preset));
    }
    return false;
  }
  QWidget *main = showMainWindow();
  Globals.SheetWindowOpen = true;
  WindowPresets::instance().ShowModalWithin(main);
  Globals.SheetWindowOpen = false;
  return false;
}

bool App::_Edit_StopwatchesItem_Action(int index) {
  showMainWindow();
  if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning) {
    platform::Beep();
    return false;
  }
  MainWindowCommands::ClickSound();
  const QAction *item = Menu::Edit_StopwatchesItem(index);
  if (!item)
    return false;
  if (Menu::info(item).role != MenuItemInfo::EditItem) {
    // A list of the submenu, found by its place (never by its caption): it becomes the current list,
    // the list left saved first.
    const QStringList names = MainWindowCommands::StopwatchesMenuNames();
    if (index < 0 || index >= names.size())
      platform::Beep();
    else
      MainWindowCommands::SwitchStopwatchesList(names[index]);
    return false;
  }
  Globals.SheetWindowOpen = true;
  WindowStopwatches::instance().ShowModal();
  Globals.SheetWindowOpen = false;
  MainWindowCommands::StopwatchListsEdited();
  if (Globals.Button == QLatin1String("Continue")) {
    MainWindowCommands::TickAtOnce();
    MainWindowCommands::ContinueStopwatch();
  }
  return false;
}

bool App::_Edit_SetTime_Action() {
  QWidget *main = showMainWindow();
  Globals.SheetWindowOpen = true;
  WindowSetTime::instance().ShowModalWithin(main);
  Globals.SheetWindowOpen = false;
  return false;
}

QString App::FeedbackAddress() { return QStringLiteral(TOCSINET_FEEDBACK_ADDRESS); }

QUrl App::FeedbackUrl() {
  // The address and the subject are percent-encoded: blanks and any delimiter stay what they are.
  QUrl url;
  url.setScheme(QStringLiteral("mailto"));
  url.setPath(FeedbackAddress());
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("Subject"), QStringLiteral("A propos de Tocsinet ") + shortVersion());
  url.setQuery(query);
  return url;
}

bool App::_App_Feedback_Action() {
  QDesktopServices::openUrl(FeedbackUrl());
  return false;
}

bool App::_Options_Beeps_Action() {
  toggle(Menu::Options_Beeps());
  return false;
}

bool App::_Options_DynamicDockIcon_Action() {
  // Unchecked, the taskbar gets the program's own icon back.
  const bool dynamic = toggle(Menu::Options_DynamicDockIcon());
  MainWindowCommands::MakeMainWindow();
  if (dynamic)
    MainWindowCommands::DrawTaskbarIcon();
  else
    MainWindowCommands::ResetTaskbarIcon();
  return false;
}

bool App::_Options_GrowlNotifications_Action() {
  Globals.GrowlNotifications = toggle(Menu::Options_GrowlNotifications());
  // Without notifications there may be no alarm left at all: the warning of the alarm choices.
  MainWindowCommands::WarnWhenNoNotification();
  return false;
}

bool App::_Options_Loop_Action() {
  // Loop and Repeat exclude each other; unchecking one leaves the other alone.
  if (toggle(Menu::Options_Loop()))
    if (QAction *repeat = Menu::Options_Repeat())
      repeat->setChecked(false);
  return false;
}

bool App::_Options_Repeat_Action() {
  if (toggle(Menu::Options_Repeat()))
    if (QAction *loop = Menu::Options_Loop())
      loop->setChecked(false);
  return false;
}

bool App::_Edit_Sequences_Action() {
  showMainWindow();
  MainWindowCommands::OpenSequences();
  return false;
}

bool App::_Options_SoundAlarmItem_Action(int index) {
  QAction *item = Menu::instance().item(QStringLiteral("Options_SoundAlarmItem"), index);
  if (Menu::info(item).role == MenuItemInfo::FolderItem) {
    // The last item opens the user's sounds folder in the file manager.
    Globals.kUserDomain = -32763;
    QDesktopServices::openUrl(QUrl::fromLocalFile(platform::Folders::userSounds()));
    return false; // showing the folder chooses nothing: no warning
  }
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ChooseAlarmSound(index);
  MainWindowCommands::WarnWhenNoNotification();
  return false;
}

bool App::_Options_TickTock_Action() {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ToggleTickTock();
  return false;
}

bool App::_Options_VisualAlarmItem_Action(int index) {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ChooseVisualAlarm(index);
  MainWindowCommands::WarnWhenNoNotification();
  return false;
}

bool App::_Window_FullScreen_Action() {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ToggleFullScreen();
  return false;
}

bool App::_Window_Float_Action() {
  Globals.TocsinetFloat = !Globals.TocsinetFloat;
  if (QAction *item = Menu::Window_Float())
    item->setChecked(Globals.TocsinetFloat);
  putMainWindowInto(Globals.TocsinetFloat);
  return false;
}

bool App::_Edit_Pause_Action() {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::Pause(true);
  return false;
}

bool App::_File_CloseWindow_Action() {
  // The main window's close handling decides between hiding it and quitting.
  if (QWidget *w = UpperLayers::mainWindow())
    w->close();
  return false;
}

QString App::ManualFile() {
  const QString language = Localizations::Language();
  const QString code =
      language == QLatin1String("Fr") || language == QLatin1String("De") ? language : QStringLiteral("En");
  return platform::Folders::bundleHelp() + QStringLiteral("Tocsinet_doc_%1.pdf").arg(code);
}

bool App::_Help_TocsinetHelp_Action() {
  // The viewer comes in front of a floating main window.
  if (Globals.TocsinetFloat)
    putMainWindowInto(false);
  // The manual of the interface language, and no other: a link counts when it leads to the file.
  const QString file = ManualFile();
  if (QFileInfo(file).isFile())
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  else
    vxMethodes::vxDialogBox(Localizations::Txt_HelpNotFound(), QString(), Localizations::Txt_Ok(), QString(), QString(),
                            vxMethodes::IconCaution);
  return false;
}

bool App::_Options_ShowRemainingTimeBar_Action() {
  Globals.ShowRemainingTimeBar = toggle(Menu::Options_ShowRemainingTimeBar());
  // During a countdown the bar shows or goes at once.
  MainWindowCommands::MakeMainWindow();
  if (MainWindowCommands::RunState() == UpperLayers::CountdownRunning)
    vxMethodes::vxWindowAppear(&WindowRemainingTimeBar::instance(), Globals.ShowRemainingTimeBar, false);
  return false;
}

bool App::_Options_AfterAlarmItem_Action(int index) {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ChooseAfterAlarm(index);
  return false;
}
