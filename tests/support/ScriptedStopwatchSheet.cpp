/*
 * Plays the closing of the stopwatch list by writing to Globals and the main window what the
 * chosen answer leaves behind. Rows are tab-separated strings, read by field index after
 * whileShown has run, so changes it makes to the list count.
 */
#include "support/ScriptedStopwatchSheet.h"

#include "foundations/Globals.h"
#include "foundations/TextNumbers.h"
#include "mainwindow/Tocsinet.h"

namespace testing_support {

namespace {
// A row outside the list gives one empty field, and value() on a missing field gives an empty
// string.
QStringList fieldsOf(int row) { return Globals.StopwatchesLine.value(row).split(QLatin1Char('\t')); }
} // namespace

void ScriptedStopwatchSheet::showModalWithin(QWidget &window, int row, bool) {
  Tocsinet &main = static_cast<Tocsinet &>(window);
  openedOn.append(row);
  listsShown.append(Globals.StopwatchesLine);
  if (whileShown)
    whileShown(main);
  Globals.Button = answer;
  if (answer == QLatin1String("Ok")) {
    Globals.StopwatchContinue = false;
    Globals.StopwatchStart = 0;
    main.LastStopwatchesListIndex = row;
    Globals.StopwatchesListIndex = row;
  } else if (answer == QLatin1String("Cancel")) {
    Globals.StopwatchContinue = true;
    Globals.StopwatchStart = TextNumbers::val(fieldsOf(row).value(4));
    Globals.StopwatchesListIndex = row;
  } else if (answer == QLatin1String("Continue")) {
    const QStringList f = fieldsOf(continueRow);
    Globals.StopwatchContinue = true;
    main.Chrono = true;
    main.Etat = Tocsinet::StopwatchRunning;
    Globals.StopwatchStart = TextNumbers::val(f.value(4));
    main.StopwatchComment = f.value(3);
    const int rate = int(TextNumbers::val(f.value(5)));
    // Rates count from 1: rate 2 takes the price at index 1. Rate 0 asks for index -1, for which
    // value() gives an empty string.
    Globals.HRP = TextNumbers::val(Globals.HourlyRatesPrices.split(QLatin1Char('\t')).value(rate - 1));
    Globals.StopwatchesListIndex = continueRow;
    main.LastStopwatchesListIndex = continueRow;
  }
}

} // namespace testing_support
