/*
 * Builds the menu that the dock fetches over D-Bus and carries out the item chosen from it. The
 * exporter's two callbacks drive it: one calls ApplicationGetDockTileMenu, which records the
 * length and preset lines it shows; the other queues ProcessCommand, which acts on that record. A
 * choice therefore refers to what the user saw, even when the settings have changed since. The
 * single object is made on first use and deleted when the application is about to quit.
 */
#include "desktop/DockTileMenu.h"

#include "desktop/MenuCommands.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "platform/Timer.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/LauncherEntry.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

// Returned by reference so that instance() can fill the pointer and destroyInstance() can null it;
// existing() reads it without creating a menu.
DockTileMenu *&one() {
  static DockTileMenu *menu = nullptr;
  return menu;
}

platform::DBusMenuItem command(int id, const QString &label, bool enabled = true) {
  platform::DBusMenuItem item;
  item.id = id;
  item.label = label;
  item.enabled = enabled;
  return item;
}

platform::DBusMenuItem separator(int id) {
  platform::DBusMenuItem item;
  item.id = id;
  item.separator = true;
  return item;
}

} // namespace

QString DockTileMenu::objectPath() { return QStringLiteral("/org/tocsinet/Tocsinet/DockMenu"); }

DockTileMenu &DockTileMenu::instance() {
  if (!one()) {
    one() = new DockTileMenu();
    // The static holds a bare pointer, which deletes nothing by itself; aboutToQuit comes while
    // the application object still exists.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { destroyInstance(); });
    // The path is announced only after a successful export, or the dock would be sent to an object
    // that is not there.
    if (one()->exporter_->isExported())
      platform::LauncherEntry::instance().setQuicklist(objectPath());
  }
  return *one();
}

DockTileMenu *DockTileMenu::existing() { return one(); }

void DockTileMenu::destroyInstance() {
  delete one();
  one() = nullptr;
}

DockTileMenu::DockTileMenu() {
  exporter_ = std::make_unique<platform::DBusMenuExporter>(
      objectPath(), [this] { return ApplicationGetDockTileMenu(); },
      // Queued, so that the dock's call is answered before a window opens.
      [this](int id) { QTimer::singleShot(0, qApp, [this, id] { ProcessCommand(id); }); });
}

QList<platform::DBusMenuItem> DockTileMenu::ApplicationGetDockTileMenu() {
  const int etat = MainWindowCommands::RunState();
  // Bounded once here, so that the duration in the caption and the countdown started from it are
  // the same number.
  shownLength_ = qBound(0, int(MainWindowCommands::ChosenLength()), MainWindowCommands::kMaxSeconds);
  shownPresets_ = Globals.Preset;
  built_ = true;
  // While a modal window is up the commands that start, stop or open a window are shown disabled.
  const bool refused = MenuCommands::CommandsRefused();

  platform::DBusMenuItem presets = command(PresetTime, Localizations::MenuEdit_PresetTime(), etat != 1 && !refused);
  presets.children.append(command(CurrentLength, vxMethodes::FormatTotalSeconds(shownLength_), !refused));
  presets.children.append(separator(PresetSeparator1));
  for (int i = 0; i < shownPresets_.size(); ++i)
    presets.children.append(
        command(kFirstPreset + i, MenuCommands::PresetCaption(shownPresets_.at(i)), !refused));
  presets.children.append(separator(PresetSeparator2));
  presets.children.append(command(EditPresets, Localizations::Txt_Edit(), !refused));

  // Left enabled whatever the state, even while the other commands are refused, to match the
  // exception for Pause in ProcessCommand.
  platform::DBusMenuItem pause = command(Pause, Localizations::Txt_Pause());
  pause.checkable = true;
  pause.checked = Globals.Paused;

  return {command(SetTime, Localizations::MenuEdit_SetTime(), etat != 1 && !refused),
          presets,
          command(StartStopwatch, Localizations::Txt_StartStopwatch(), etat == 0 && !refused),
          command(Stop, Localizations::Txt_Stop(), !refused),
          separator(Separator),
          pause};
}

void DockTileMenu::ProcessCommand(int id) {
  if (!built_ || !UpperLayers::mainWindow())
    return;
  // Every command checks the state again: the menu may have been opened before it changed. While a
  // modal window is up only Pause acts; the others beep.
  if (id != Pause && MenuCommands::CommandsRefused()) {
    platform::Beep();
    // No item has id 0: the switch then does nothing, but the icon is still redrawn below.
    id = 0;
  }
  switch (id) {
  case 0:
    break;
  case SetTime:
    if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning) {
      platform::Beep();
      break;
    }
    MainWindowCommands::BringToFront(true);
    MenuCommands::OpenSetTime();
    break;
  case StartStopwatch:
    if (MainWindowCommands::RunState() != UpperLayers::Idle) {
      platform::Beep();
      break;
    }
    MainWindowCommands::BeginCount(true);
    break;
  case Stop:
    MainWindowCommands::Stop(QString());
    break;
  case Pause:
    MainWindowCommands::Pause(true);
    break;
  case CurrentLength:
    MenuCommands::StartCountdown(shownLength_, QString());
    break;
  case EditPresets:
    MainWindowCommands::BringToFront(true);
    MenuCommands::OpenPresetsEditor();
    break;
  default:
    // With three presets shown, id 101 gives index 1 and id 103 does nothing. The shown line goes
    // along with the index so that StartPreset can tell whether the list has changed since.
    if (id >= kFirstPreset && id - kFirstPreset < shownPresets_.size())
      MenuCommands::StartPreset(id - kFirstPreset, shownPresets_.at(id - kFirstPreset));
    break;
  }
  // The taskbar icon is drawn again a sixth of a second later, once the command has settled.
  if (QWidget *after = UpperLayers::mainWindow())
    platform::after(10, after, [] { MainWindowCommands::DrawTaskbarIcon(); });
}
