#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

class QAction;
class QMenu;

// The status item: the program's icon in the desktop's tray (a StatusNotifierItem where a watcher
// runs, the X11 tray otherwise), its live image and its menu of commands, presets and display
// choices. One item at a time; InitStatusItem replaces an earlier one.
namespace vxStatusItem {

// What a menu item does, carried in its QAction::data(). Handlers decide from it alone, never from
// a caption; presets carry their index in Globals.Preset and the line they were built from.
struct StatusMenuTag {
  enum Command : int {
    None = -1,
    ShowProgram = 0,
    Preferences = 1,
    SetTime = 2,
    StartStopwatch = 3,
    Stop = 4,
    Pause = 5,
    Quit = 6,
    Icon1 = 8,
    Icon2 = 9,
    DisplayMode = 10,    // index: the display mode 0 to 6
    CurrentLength = 100, // index: the length shown, in seconds
    Preset = 101,        // index: the preset's place in Globals.Preset; line: its text
    EditPresets = 1000,
  };
  Command command = None;
  int index = 0;
  QString line;
};

// ---- The item and its menu
// Makes a new item (releasing an earlier one) and answers whether the platform offers tray icons.
bool InitStatusItem();
// Shows the item in the tray with its first image; without a tray host the program runs on (the
// debug log says so once) and the item appears when a host does.
void CreateMenu();
// Builds the menu (thirteen items, their two submenus still empty) and attaches it to the item.
void AddMenu();
// The Preset Time submenu shows Globals.Preset anew, the current length first: the length, a
// separator, the presets, a separator, Edit…. Its items are made when it opens (however long the
// list, nothing is made before).
void AddSubMenuPresets();
// The first item of the presets submenu follows the chosen length; the presets stay as they are.
void ShowPresetsLength();
// Fills the Display submenu, its check marks from the display settings.
void AddSubMenuDisplay();
// Takes the item out of the tray; the object stays.
void CloseMenu();
// The item's title, shown as its tool tip (the program's name while it has none).
void SetMenuTitle(const QString &title);
QString Title();

// Whether the item has been made (the engine and drawing code touch it only then).
bool Exists();
// Whether a tray host shows it. Without one, hiding the window would leave no way back.
bool Available();
// Called with false while a sheet or the preferences window is up, and with true once it closed:
// meanwhile the commands refused then (MenuCommands::CommandsRefused) show disabled and beep.
void SetEnabled(bool enabled);
bool Enabled();

// Enables or disables item `index` of the menu (5 set time, 6 preset time, 7 start stopwatch).
void SetItemEnabled(int index, bool enabled);
// Checks (1) or unchecks (0) item `index` of the menu (10, pause).
void SetItemState(int index, int state);

// The menu and its submenus, for the commands and for tests; nullptr before AddMenu. PresetMenu
// makes the submenu's items first when they are out of date.
QMenu *Menu();
QMenu *DisplayMenu();
QMenu *PresetMenu();
// Item `index` of the menu, nullptr when it has none.
QAction *Item(int index);
StatusMenuTag TagOf(const QAction *item);

// ---- The image: the icon of state `state` (0 and 4 the pause blink, 1 idle, 2 stopwatch,
// 3 countdown), alone or with a box showing the counter, a bar or the small ruler.
void DisplayIcon(int state);
void DisplayCounter(const QString &text, int state, bool onlyIfRunning);
void DisplayBar(int state, bool onlyIfRunning);
void DisplayRegle(int state, bool onlyIfRunning);
// The image the item shows now (null before the first).
QImage Image();

// ---- Commands
// Carries out the command of a menu item (as a choice of the item does, after the menu has closed).
void Event_Action(const StatusMenuTag &tag);

// Removes the item (end of the program, and between tests).
void Release();

} // namespace vxStatusItem

Q_DECLARE_METATYPE(vxStatusItem::StatusMenuTag)
