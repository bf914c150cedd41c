#pragma once

#include "foundations/ListWindow.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The values a stopwatch line carries besides its stored fields: the cost, the rate's name and price,
// and the start key by which the Date and Time columns sort. Pure functions over the line's texts and
// the hourly-rate table (Globals.HourlyRatesDescriptions and Globals.HourlyRatesPrices), so that the
// stopwatch window and its tests share one reading of them.
namespace StopwatchRows {

// The columns of a row of the stopwatch window's list, then the values a row keeps besides its
// cells. Those are no columns (a screen reader would meet them): the window keeps each as item data
// of one of the row's cells, so that it moves with its row when the list is sorted.
enum Column : int {
  Date = 0,
  Time = 1,
  Duration = 2,
  Cost = 3,
  Rate = 4,
  Description = 5,
  ColumnCount = 6,
  Seconds = 6,    // the duration in seconds, plain decimal
  RateNumber = 7, // the 1-based rate number
  StartKey = 8,   // the start instant, for sorting by date and time
  // The stored column widths keep an entry for each of the values too (0), as they always did.
  StoredWidthCount = 9
};

// The number of rates in the table (at least one: the table always holds its first rate).
int rateCount();
// The name and the price per hour of a 1-based rate number; an empty name and 0 outside the table.
QString rateName(int rate);
double ratePrice(int rate);
// A stored rate number as a row shows it: 0, a number past the table or text give rate 1. A
// negative number is treated like 0.
int correctedRate(const QString &stored);
// The 1-based number of the first rate of that name, 0 when none bears it.
int rateNumberOfName(const QString &name);

// A sum of money with two decimals and grouped thousands in the user's number format ("#,0.00").
QString formatMoney(double value);
// A sum of money typed or shown in the user's number format; grouped amounts are understood, and
// a text that is not a number reads as 0.
double readMoney(const QString &text);
// The value of a sum of money as formatMoney shows it, as readMoney reads it, without reading it
// through the locale: its digits are whole cents.
double shownMoney(const QString &shown);

// The cost of a run: seconds at a price per hour. Never negative, never infinite.
double costOf(double seconds, double pricePerHour);
// The cost of a stopwatch line as its row shows it: its seconds (field 5) at the price of its own
// rate (field 6, as correctedRate reads it), in whole cents.
double lineCost(const QString &line);
// The total cost of a list as the stopwatch window's total shows it: the sum of its lines' costs.
double totalCost(const QStringList &lines);
// The seconds a cost buys at a price per hour; false when the price is 0 or less (no usable
// number), and the seconds are then left alone. A negative cost counts as 0.
bool secondsOfCost(double cost, double pricePerHour, double &seconds);

// A date of a list line. Lists written by earlier versions and other locales hold dates with
// two-digit years: those fall in 1950-2049. An invalid date when the text does not parse.
QDate parseDate(const QString &text);
// The start key of a line: whole seconds from 1 January 1904 to its start, ten digits for the dates
// of this era, so that text order is time order. Empty when the date does not parse.
QString startKey(const QString &date, const QString &time);
// The same for a date already read (parseDate).
QString startKey(const QDate &day, QStringView time);

// The stopwatch window's column widths from their stored text ("56,52,52,72,72,,0,0,0"): nine
// entries (the six columns, then 0 for each kept value), the empty one meaning the rest of the width. A text that does not hold nine entries of
// sane widths gives the default.
QList<int> columnWidths(const QString &stored); // -1 for "the rest"
QString columnWidthsText(const QList<int> &widths);
extern const QString kDefaultColumnWidths;

// A field as it may go into a list file: Tab, CR and LF become a blank.
using ListWindow::fieldText;

} // namespace StopwatchRows
