#pragma once

#include <QString>
#include <QStringList>

// Stopwatch lines and the stopwatch-list file: the formats every part of the program shares.
//
// A stopwatch line is one text line of six Tab-separated fields: start date (the system's short
// date), start time (hh:mm:ss), duration (hh:mm:ss, hours of two or more digits), description,
// seconds (plain decimal, "." as the decimal point, may be empty) and the 1-based number of its
// hourly rate. The cost of a line is its seconds × the price of its rate ÷ 3600; it is not stored.
//
// A stopwatch-list file holds the list's default rate number as its first line, then one stopwatch
// line per line, in list order. Readers accept CR, LF and CRLF; writers write UTF-8 with LF.
namespace StopwatchLines {

enum Field : int { Date = 0, Time = 1, Duration = 2, Description = 3, Seconds = 4, Rate = 5, FieldCount = 6 };

// The six fields of a line: missing fields are empty, fields past the sixth are dropped.
QStringList fields(const QString &line);
// A line made of fields: each field with its Tabs, CRs and LFs turned into blanks (asField), six
// fields joined by Tabs (missing ones empty, further ones dropped).
QString line(const QStringList &fields);

// Seconds measured on the clock as field 5 of a recorded run: whole seconds, the nearest.
QString wholeSeconds(double seconds);
// The seconds of a line: the number at the start of field 5, "." or (from older files) "," as the
// decimal point, within 0 to TextNumbers::kMaxLineSeconds; 0 when the field is empty or holds no
// number.
double seconds(const QString &line);
// The rate number a text names, 1 to rateCount; 0, a non-number or a number past the table give 1.
int rateNumber(const QString &text, int rateCount);
// The rate number of a line (field 6), as rateNumber reads it.
int rate(const QString &line, int rateCount);
// A line as read. Only seconds that no run can have (negative, or beyond kMaxLineSeconds: a damaged
// file) are brought into that range, so that totals and their texts never overflow; every valid
// value, a run of 120 hours included, stays exactly as stored.
QString clampedLine(const QString &line);
// The total seconds of lines, the list's total time (Globals.TotalRezudev).
double total(const QStringList &lines);

// The price per hour of a rate number (1-based) of the hourly-rate table Globals.HourlyRatesPrices;
// a number outside the table gives the first rate's price.
double price(int rate);

// What a list file holds.
struct ListFile {
  int defaultRate = 1;
  QStringList lines;
};

// A list file's lines as read (TextFile::readLines), with rateCount hourly rates in the table.
// The first line is the default-rate line unless it holds a Tab, or holds more than 8 characters
// that are not all digits: then it is a stopwatch line of a file without a rate line (older files),
// kept as the list's first line, and the default rate is 1. The rate line's number (rateNumber) is
// the default rate. Every further line is a list line as read (clampedLine), empty lines included.
ListFile parse(const QStringList &fileLines, int rateCount);
// The lines of a list file: the default rate, then the lines, each with CRs and LFs turned into
// blanks. parse(compose(r, lines)) gives r and lines back when r names a rate.
QStringList compose(int defaultRate, const QStringList &lines);

} // namespace StopwatchLines
