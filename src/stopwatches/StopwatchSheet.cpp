#include "stopwatches/StopwatchSheet.h"

#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"

#include <QDir>

namespace {

// Closes as the window's OK does: the run is over, the row stays selected, the list is written.
class ClosingAtOnce : public StopwatchSheet {
public:
  void showModalWithin(Tocsinet &main, int row) override {
    Globals.StopwatchesListIndex = row;
    main.SaveStopwatchesLines(stopwatchListFile());
    Globals.Button = QStringLiteral("Ok");
    Globals.StopwatchContinue = false;
    Globals.StopwatchStart = 0;
    main.LastStopwatchesListIndex = row;
  }
};

StopwatchSheet *installed = nullptr;

} // namespace

StopwatchSheet &StopwatchSheet::current() {
  static ClosingAtOnce real;
  return installed ? *installed : real;
}

void StopwatchSheet::setCurrent(StopwatchSheet *sheet) { installed = sheet; }

QString stopwatchListFile() { return QDir(Globals.StopwatchesDataLocation).filePath(Globals.StopwatchesListName); }
