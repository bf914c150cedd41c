#pragma once

// stopwatchListFile(), the file of the current list, is in ListFolder.h.
#include "foundations/ListFolder.h"

#include <QString>

class Tocsinet;

// Opens the stopwatch window (WindowStopwatches) as a sheet of the main window, for the stop of a
// running stopwatch and for a click on the list-name strip. Tests install a scripted one.
class StopwatchSheet {
public:
  virtual ~StopwatchSheet() = default;
  // Shows the list (with `row` selected and, with editDescription, its description open for typing)
  // and returns when the sheet closes. How it closed is left in Globals.Button ("Ok", "Cancel" or
  // "Continue"), with the run state of the line to resume for Cancel and Continue.
  virtual void showModalWithin(Tocsinet &main, int row, bool editDescription) = 0;

  static StopwatchSheet &current();
  static void setCurrent(StopwatchSheet *sheet); // nullptr restores the real one
  // The stopwatch window itself.
  static StopwatchSheet &real();
};
