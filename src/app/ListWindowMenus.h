#pragma once

class EditableList;
class QAbstractItemView;
class QWidget;

// What the three list windows (stopwatches, presets, sequences) ask of the menu bar and the tray
// while they are up.
namespace ListWindow {

// While a list window is up the tray item (when shown) takes no clicks.
void setStatusItemEnabled(bool enabled);

// Binds Edit > Cut, Copy and Paste of the window to the list's cell editor and installs the
// enabling event below for the window.
void bindEditMenu(QWidget *window, EditableList &list);
// Cut and Copy follow the editor's selection, Paste the clipboard; every other command of the
// program is off (MenuBarEnabler(false)).
void enableEditMenu(QAbstractItemView &list);

} // namespace ListWindow
