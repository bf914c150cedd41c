#pragma once

#include <functional>
#include <QString>

class QAction;
class QKeySequence;
class QMenuBar;
class QWidget;

// What the shared functions of this layer and the main window need from the windows above them,
// declared here and implemented up there: the main window (Tocsinet) gives itself and its state, the
// menu bar (Menu) its items and what the main window does with them. The main window registers its
// link when it is first built, the application object the menu bar's when it is built. With nothing
// registered (a test of the lower layers alone) there is no main window and no menu bar.
namespace UpperLayers {

// The run states of the main window (its `Etat`).
enum RunState : int { Idle = 0, StopwatchRunning = 1, CountdownRunning = 2 };

class MainWindow {
public:
  // The main window, or null while there is none.
  virtual QWidget *window() const = 0;
  virtual int runState() const = 0;
  // The session is ending: the program is quitting and nobody is there to answer a question.
  virtual bool sessionEnding() const = 0;

protected:
  ~MainWindow() = default;
};

class MenuBar {
public:
  // The program's menu item of that object name, or null (no such item, or no menu bar yet).
  virtual QAction *item(const QString &name) const = 0;

  // ---- What the main window does with the menu bar; each of these builds the bar first when
  // there is none yet.
  // A new menu bar showing the shared menus, for a window (which owns it).
  virtual QMenuBar *newMenuBar(QWidget *window) = 0;
  // An item by name, or by name and index among the items that share the name (null: none).
  virtual QAction *find(const QString &name) = 0;
  virtual QAction *find(const QString &name, int index) = 0;
  // The growing submenus of the item arrays (the presets, the stopwatch lists, the alarm sounds):
  // their count of items, the items from `from` on taken away, an item appended at the end (a text
  // shown as it is, "-" a separator; or a caption of the catalogue, with its mnemonic, in a role),
  // and items made only once the submenu is needed.
  enum Role : int { Command, EditItem, FolderItem };
  virtual int count(const QString &arrayName) = 0;
  virtual void clearFrom(const QString &arrayName, int from) = 0;
  virtual QAction *append(const QString &arrayName, const QString &text) = 0;
  virtual QAction *append(const QString &arrayName, QString (*caption)(), Role role) = 0;
  // An item to come: a text shown as it is ("-" a separator), or a caption of the catalogue in a
  // role. The array's items from `from` on become the `count` entries `entryAt` gives, made in
  // short steps on the event loop, or at once when the submenu opens or is looked into first.
  struct Entry {
    QString text;
    QString (*caption)() = nullptr;
    Role role = Command;
  };
  virtual void fillLater(const QString &arrayName, int from, int count, std::function<Entry(int)> entryAt) = 0;
  // The key sequence of a stored shortcut text; giving it to an item (refused, answering false,
  // when another item has it).
  virtual QKeySequence translateShortcut(const QString &stored) const = 0;
  virtual bool setShortcut(QAction *action, const QKeySequence &keys) = 0;
  // A window's handler of an item, and its enabling event: they serve while it is in front.
  virtual void bind(QWidget *window, const QString &name, std::function<bool(int index)> handler) = 0;
  virtual void setEnablingEvent(QWidget *window, std::function<void()> event) = 0;

protected:
  ~MenuBar() = default;
};

void setMainWindow(const MainWindow *link);
void setMenuBar(MenuBar *link);
// The menu bar's link, or null when none is set.
MenuBar *menuBar();
// The menu bar's link; with none set, a bar that has no items and takes none.
MenuBar &menus();

// The main window (null when there is none), its run state (Idle when none), whether the session ends.
QWidget *mainWindow();
int runState();
bool sessionEnding();

} // namespace UpperLayers
