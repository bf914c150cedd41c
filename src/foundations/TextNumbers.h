#pragma once

#include <QString>
#include <QStringView>

// Numbers in the program's text files and typed fields. Files always use the C locale: a "." for
// the decimal point and no grouping.
namespace TextNumbers {

// The number at the start of a text, the way the original framework read typed and stored numbers:
// leading blanks are skipped, then an optional sign, digits, an optional fraction and an optional
// exponent are read up to the first character that does not fit. A text that does not start with
// a number gives 0. When ok is given it tells whether any digit was read.
double val(QStringView text, bool *ok = nullptr);

// The number at the start of a text (as val reads it) brought into lo..hi: a number outside goes to
// the nearer bound, and a text without a number, or a NaN, gives `none`. Every number a reader
// takes from a file passes here on its way to a count, a sum or an index.
double clamped(QStringView text, double lo, double hi, double none = 0);
// The same, truncated toward zero to a whole number (never beyond the int range).
int clampedInt(QStringView text, int lo, int hi, int none = 0);

// Seconds a stopwatch line may hold: 0 to 999999:59:59. Runs continued again and again pass 99:59:59,
// the longest duration that can be typed; what lies beyond this is damage.
constexpr double kMaxLineSeconds = 3599999999;

// An amount (a price per hour) as stored now ("1250.00", C locale) or by earlier versions in the
// user's number format ("1250,00", "1 250,00", "1.250,00", "1,250.00"): blanks and apostrophes are
// grouping; of "." and ",", the last one is the decimal point when both occur, and one that occurs
// several times is grouping. A lone "," followed by exactly three digits is read as the user's
// locale reads it. A text that does not start with a number gives 0.
double amount(QStringView text);

// A double as the shortest decimal text that reads back to the same number, in the C locale and
// never with an exponent ("3", "0.1", "-12.5").
QString formatDouble(double value);

// A whole number written with at least the given digits ("00" patterns): 5 -> "05", 123 -> "123".
QString twoDigits(qint64 value);

} // namespace TextNumbers
