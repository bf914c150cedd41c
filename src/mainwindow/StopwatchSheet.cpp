#include "mainwindow/StopwatchSheet.h"

#include "foundations/Globals.h"

namespace {

StopwatchSheet *installed = nullptr;

} // namespace

StopwatchSheet &StopwatchSheet::current() {
  return installed ? *installed : real();
}

void StopwatchSheet::setCurrent(StopwatchSheet *sheet) { installed = sheet; }
