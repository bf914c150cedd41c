#include "mainwindow/StopwatchSheet.h"

#include "foundations/Globals.h"

namespace {

// Without the stopwatch window linked, nothing is shown and the stop is final.
class NoStopwatchSheet final : public StopwatchSheet {
public:
  void showModalWithin(QWidget &, int, bool) override { Globals.Button = QStringLiteral("Ok"); }
};

StopwatchSheet *installed = nullptr;
StopwatchSheet *linked = nullptr;

} // namespace

StopwatchSheet &StopwatchSheet::current() {
  static NoStopwatchSheet none;
  if (installed)
    return *installed;
  return linked ? *linked : none;
}

void StopwatchSheet::setCurrent(StopwatchSheet *sheet) { installed = sheet; }

void StopwatchSheet::setReal(StopwatchSheet *sheet) { linked = sheet; }
