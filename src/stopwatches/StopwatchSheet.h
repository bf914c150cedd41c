#pragma once

#include <QString>

class Tocsinet;

// The stopwatch-list window shown as a sheet of the main window when a stopwatch stops. Tests
// install a scripted one. (For now the window itself is not there: the sheet closes at once as if
// the user had pressed OK, and the list is saved.)
class StopwatchSheet {
public:
  virtual ~StopwatchSheet() = default;
  // Shows the list with `row` selected and its description open for editing, and returns when the
  // sheet closes. How it closed is left in Globals.Button ("Ok", "Cancel" or "Continue"), with the
  // run state of the line to resume for Cancel and Continue.
  virtual void showModalWithin(Tocsinet &main, int row) = 0;

  static StopwatchSheet &current();
  static void setCurrent(StopwatchSheet *sheet); // nullptr restores the real one
};

// The file of the current stopwatch list.
QString stopwatchListFile();
