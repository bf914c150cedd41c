#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

class QDialog;
class QMenuBar;
class EditableList;
class QWidget;

// The program's shared functions: the alert dialog and waits, time and date texts, key labels,
// list-editing helpers and menu-bar enabling. Stateless; main thread only.

namespace vxMethodes {

// ---- Alert dialog, waits and small shared functions (vxMethodesDialog.cpp, vxMethodesShared.cpp)

// Shows a window of the program modally and returns when it has closed: as a sheet of `parent`
// (modal to that window only) with Qt::WindowModal, or on its own over `parent` with
// Qt::ApplicationModal. A window that deletes itself on closing is gone when this returns.
void showModal(QDialog &window, QWidget *parent, Qt::WindowModality modality);

// Icon kinds of vxDialogBox.
enum : int { IconNote = 0, IconCaution = 1, IconStop = 2, IconQuestion = 3 };

// A modal alert with a message, an explanation (both shown as plain text), up to three buttons and an
// icon. An empty action caption hides the action button (it then carries the localized "OK"); an
// empty cancel or alternate caption leaves that button out. While it is up Globals.DialogBoxOpen is
// set and the main window leaves its floating group; afterwards the window goes back to the group its
// settings ask for. Answers "ActionButton", "CancelButton", "AlternateButton", or "" when the dialog
// was closed otherwise.
QString vxDialogBox(const QString &message, const QString &explanation, const QString &actionCaption,
                    const QString &cancelCaption, const QString &alternateCaption, int icon);

// Waits in place for the given ticks (sixtieths of a second); with handleEvents, pending events and
// timers are handled meanwhile. Zero or fewer ticks return at once.
void Pause(int ticks, bool handleEvents);

// Fades a window in (show true, only from opacity 0) or out (show false, only from opacity 1), in
// one-tick steps on a timer when animate is set, at once otherwise; the call returns at once and
// nothing waits for the fade. A fade in progress counts as where it is heading: asking again in the
// same direction does nothing, asking the other way turns it round from the opacity it has reached.
// A window faded out is also hidden, so that it takes no clicks and stays invisible where the
// desktop does not draw window opacity; fading in shows it again. A fade stops when its window is
// closed and goes with the window.
void vxWindowAppear(QWidget *window, bool show, bool animate);

// The program's version, "5.1.2" (the version of the build).
QString ShortVersion();

// Whether a process of that name runs for any user (letter case ignored). The name is matched against
// the kernel's process name and against the file name of the program each process runs.
bool vxProcessExists(const QString &name);

// Whether the item exists. With checkAlias, a symbolic link counts only when it leads to an existing
// item. An empty path is no item.
bool vxExists(const QString &item, bool checkAlias);

// "." and the text after the last "." of the item's name, letter case kept; empty when the name holds
// no ".".
QString vxGetFileExtension(const QString &item);

// Whether the first colour is darker than the second: the sum of its red, green and blue is smaller.
bool vxColorCompare(const QColor &first, const QColor &second);

// Adds change to red, green and blue; a component whose sum falls outside 0..255 keeps its value.
QColor ChangeColorLuminance(const QColor &color, int change);

// ---- Time and date texts (vxMethodesTime.cpp)

// Seconds as hh:mm:ss; hours take three or more digits from 100 hours on.
QString FormatTotalSeconds(double seconds);
// Seconds as hhmmss.
QString FormatReste(double seconds);
// The clock time of a date as hh:mm:ss on the 24-hour clock.
QString FormatTime(const QDateTime &date);
// The date in the system's short date form.
QString FormatDate(const QDateTime &date);
QString FormatDate(const QDate &date);

// Checks a typed duration or time of day. Digits without ":" are read right-aligned as hhmmss; with
// one ":" as hours and minutes, with two as hours, minutes and seconds. Minutes or seconds above 59,
// hours above maxH, or a time past maxH:maxM:maxS are refused: ok becomes false and the result is
// empty. Otherwise ok becomes true and the result is the normalised hh:mm:ss.
QString CheckTime(bool &ok, const QString &text, int maxH, int maxM, int maxS);
// A date written in the user's short or long form, or in one of the program's languages' forms
// (English, French, German, and the C locale's "18 Dec 2026"), or ISO; two-digit years fall in
// 1950-2049. An invalid date when the text reads in none of them.
QDate ParseDate(const QString &text);
// Checks a typed date: the system's short date of what was read, or, with the system beep, ok false
// and an empty result.
QString CheckDate(bool &ok, const QString &text);

// ---- Key labels (vxMethodesKeys.cpp)

// Carbon event modifier bits as stored with the hot keys.
enum : int {
  cmdKey = 0x0100,
  shiftKey = 0x0200,
  alphaLock = 0x0400,
  optionKey = 0x0800,
  controlKey = 0x1000,
  rightShiftKey = 0x2000,
  rightOptionKey = 0x4000,
  rightControlKey = 0x8000
};

// The modifier keys of a mask under the desktop's names in the interface's language, each followed by
// "+" as in a key sequence ("Ctrl+Alt+", "Strg+Alt+").
QString ModifierKeysText(int mask);
// The label of a stored (Mac virtual) key code: keys that type no character carry the desktop's name
// ("Esc", "F5", "Num+0"); the others show the character that the current keyboard layout gives
// them, in capitals.
QString KeyCodeText(int code);

// ---- List-editing helpers (vxMethodesLists.cpp); see EditableList.h for the protocol

// Opens the in-place editor on a cell, its whole text selected; with keep, the cell's text is kept in
// Globals.mCellText for Esc. Sets Globals.EditCell and switches drag reordering of rows off.
void vxEditCell(EditableList &list, int row, int column, bool keep);
// Moves row and column one cell on (one back with Shift held) over the first columns tabbed columns,
// wrapping at the row ends and at the list's ends and stepping over cells that are neither editable
// nor check boxes; with open, opens the editor there.
void vxNextCell(EditableList &list, int &row, int &column, int columns, bool open, bool keep);
// The same in a given direction, whatever the keyboard's Shift key.
void vxNextCell(EditableList &list, int &row, int &column, int columns, bool open, bool keep, bool backwards);
// Removes the selected rows. With one row selected, the row that takes its place (or the row before,
// when it was the last) is selected and returned; with several, or none, the result is -1.
int vxSupprRow(EditableList &list, int row);
// Sorts the list by its sort column, then selects every row.
void vxSelectAllRow(EditableList &list);
// Exchanges the row with the one above (direction -1) or below (1), texts and check marks together,
// and selects it where it went; beeps when the list has fewer than two rows, not exactly one selected
// row, or the row cannot move that way.
void vxUpDown(EditableList &list, int row, int direction);
// The number of selected rows.
int vxRowSelectedCount(EditableList &list);

// ---- Menu-bar enabling (vxMethodesMenus.cpp)

// Enables the main window's commands when enable is true (subject to the run state) and disables them
// otherwise; Growl Notifications follows Globals.GrowlExists. Acts on the program's shared menus.
void MenuBarEnabler(bool enable);
// The same on the items of a given menu bar (by object name), with the given run state.
void MenuBarEnabler(QMenuBar &menuBar, bool enable, int etat);

} // namespace vxMethodes
