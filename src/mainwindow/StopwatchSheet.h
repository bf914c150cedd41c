#pragma once

// stopwatchListFile(), the file of the current list, is in ListFolder.h.
#include "foundations/ListFolder.h"

#include <QString>

class QWidget;

// Opens the stopwatch window (WindowStopwatches) as a sheet of the main window, for the stop of a
// running stopwatch and for a click on the list-name strip. Tests install a scripted one.
class StopwatchSheet {
public:
  virtual ~StopwatchSheet() = default;
  // Shows the list (with `row` selected and, with editDescription, its description open for typing)
  // and returns when the sheet closes. How it closed is left in Globals.Button ("Ok", "Cancel" or
  // "Continue"), with the run state of the line to resume for Cancel and Continue.
  virtual void showModalWithin(QWidget &main, int row, bool editDescription) = 0;

  // The installed sheet, else the real one.
  static StopwatchSheet &current();
  static void setCurrent(StopwatchSheet *sheet); // nullptr restores the real one
  // The real one, the stopwatch window's opener, is linked by the application object. With none
  // linked the sheet closes at once with "Ok", as when the list is not shown: the stop is final.
  static void setReal(StopwatchSheet *sheet);
};
