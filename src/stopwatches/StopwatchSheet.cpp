/*
 * Keeps a replaceable, non-owning pointer to the current sheet and builds the stopwatch list's
 * file path from the folder and name in Globals.
 */
#include "stopwatches/StopwatchSheet.h"

#include "foundations/Globals.h"

#include <QDir>

namespace {

StopwatchSheet *installed = nullptr;

} // namespace

StopwatchSheet &StopwatchSheet::current() {
  return installed ? *installed : real();
}

void StopwatchSheet::setCurrent(StopwatchSheet *sheet) { installed = sheet; }

QString stopwatchListFile() { return QDir(Globals.StopwatchesDataLocation).filePath(Globals.StopwatchesListName); }
