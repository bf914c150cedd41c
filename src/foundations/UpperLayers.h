#pragma once

class QAction;
class QString;
class QWidget;

// What the shared functions of this layer need from the windows above it, declared here and
// implemented up there: the main window (Tocsinet) gives itself and its state, the menu bar (Menu)
// its items. Each registers its link when it is first built. With nothing registered (a test of the
// lower layers alone) there is no main window and no menu bar.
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
  // The program's menu item of that object name, or null (no such item, or no menu bar).
  virtual QAction *item(const QString &name) const = 0;

protected:
  ~MenuBar() = default;
};

void setMainWindow(const MainWindow *link);
void setMenuBar(const MenuBar *link);
const MenuBar *menuBar();

// The main window (null when there is none), its run state (Idle when none), whether the session ends.
QWidget *mainWindow();
int runState();
bool sessionEnding();

} // namespace UpperLayers
