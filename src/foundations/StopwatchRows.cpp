/*
 * Works out the values behind stopwatch rows: rates, money texts, costs, start keys and column
 * widths. Rate numbers are 1-based positions in two parallel Tab-separated tables in Globals,
 * split afresh at each call. A line's cost goes from its corrected rate to a price, then through
 * costOf to rounded cents, which the total adds up.
 */
#include "foundations/StopwatchRows.h"

#include "foundations/Globals.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"

#include <cmath>
#include <QLocale>

namespace StopwatchRows {

const QString kDefaultColumnWidths = QStringLiteral("56,52,52,72,72,,0,0,0");

namespace {

QStringList rateNames() { return Globals.HourlyRatesDescriptions.split(QLatin1Char('\t')); }

} // namespace

int rateCount() { return qMax(1, int(rateNames().size())); }

QString rateName(int rate) { return rate >= 1 ? rateNames().value(rate - 1) : QString(); }

double ratePrice(int rate) {
  if (rate < 1)
    return 0;
  const double price = TextNumbers::val(Globals.HourlyRatesPrices.split(QLatin1Char('\t')).value(rate - 1));
  return std::isfinite(price) ? price : 0;
}

int correctedRate(const QString &stored) {
  const double value = TextNumbers::val(stored);
  // The negated test also catches NaN, and the range is checked before the conversion to int. With
  // 3 rates, 2.7 gives 2, but 3.5 gives 1.
  if (!(value >= 1) || value > rateCount())
    return 1;
  return int(value);
}

// An unknown name gives 0, since indexOf answers -1; of two equal names the first wins.
int rateNumberOfName(const QString &name) { return int(rateNames().indexOf(name)) + 1; }

QString formatMoney(double value) {
  QLocale locale;
  // Clearing this option makes thousands separators appear even when the default locale omits
  // them.
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale.toString(std::isfinite(value) ? value : 0.0, 'f', 2);
}

double readMoney(const QString &text) {
  const QString typed = text.trimmed();
  bool ok = false;
  // The user's number format is tried before the C format: in a French locale "12,50" is read here
  // and "12.50" by the next attempt.
  double value = QLocale().toDouble(typed, &ok);
  if (!ok)
    value = QLocale::c().toDouble(typed, &ok);
  if (!ok)
    value = TextNumbers::val(typed);
  return std::isfinite(value) ? value : 0;
}

// Expects two decimals, as formatMoney writes them: separators are skipped, so "1,234.50" becomes
// 123450 cents and then 1234.5. Fewer than three digits cannot hold such an amount and go to
// readMoney.
double shownMoney(const QString &shown) {
  // Up to 15 digits the cents are a whole number that a double holds exactly, and their division by
  // 100 is the double nearest to the shown amount: what reading its text gives.
  qint64 cents = 0;
  int digits = 0;
  for (const QChar c : shown) {
    const int digit = c.digitValue();
    if (digit < 0)
      continue;
    if (++digits > 15)
      return readMoney(shown);
    cents = cents * 10 + digit;
  }
  return digits >= 3 ? double(cents) / 100.0 : readMoney(shown);
}

double costOf(double seconds, double pricePerHour) {
  const double cost = seconds * pricePerHour / 3600.0;
  return std::isfinite(cost) && cost > 0 ? cost : 0;
}

double lineCost(const QString &line) {
  const QStringList fields = line.split(QLatin1Char('\t'));
  const double cost = costOf(TextNumbers::val(fields.value(4)), ratePrice(correctedRate(fields.value(5))));
  // Rounded as the row's text rounds it ("#,0.00"), so that the sum is the sum of what is shown.
  return QLocale::c().toString(cost, 'f', 2).toDouble();
}

// Adds rounded costs: two lines of 0.333 give 0.66, not 0.67.
double totalCost(const QStringList &lines) {
  double sum = 0;
  for (const QString &line : lines)
    sum += lineCost(line);
  return sum;
}

// The inverse of costOf: 30 at 60 per hour gives 1800 seconds. The output is written only on
// success, so a zero price leaves the caller's value untouched.
bool secondsOfCost(double cost, double pricePerHour, double &seconds) {
  if (!(pricePerHour > 0) || !std::isfinite(pricePerHour))
    return false;
  const double value = qMax(0.0, cost) / pricePerHour * 3600.0;
  if (!std::isfinite(value))
    return false;
  seconds = value;
  return true;
}

QDate parseDate(const QString &text) { return vxMethodes::ParseDate(text); }

QString startKey(const QString &date, const QString &time) { return startKey(parseDate(date), time); }

QString startKey(const QDate &day, QStringView time) {
  if (!day.isValid())
    return {};
  // Counts seconds from the start of 1904: 2 January 1904 at 01:02:03 gives 86400 + 3723 = 90123.
  // The key has no leading zeros, so comparing keys as text orders them only when their lengths
  // match.
  const qint64 days = QDate(1904, 1, 1).daysTo(day);
  const qint64 seconds = days * 86400 + qint64(TextNumbers::val(time.mid(0, 2))) * 3600 +
                         qint64(TextNumbers::val(time.mid(3, 2))) * 60 + qint64(TextNumbers::val(time.right(2)));
  return QString::number(seconds);
}

QList<int> columnWidths(const QString &stored) {
  auto parse = [](const QString &text, QList<int> &widths) {
    const QStringList entries = text.split(QLatin1Char(','));
    // One bad entry rejects the whole text, and the defaults then replace every width. The default
    // text must therefore hold StoredWidthCount entries itself.
    if (entries.size() != StoredWidthCount)
      return false;
    widths.clear();
    for (const QString &entry : entries) {
      if (entry.trimmed().isEmpty()) {
        // An empty entry is kept as -1, which columnWidthsText writes back as empty, so it stays
        // distinct from a width of 0.
        widths << -1;
        continue;
      }
      bool ok = false;
      const int width = entry.trimmed().toInt(&ok);
      if (!ok || width < 0 || width > 4000)
        return false;
      widths << width;
    }
    return true;
  };
  QList<int> widths;
  if (parse(stored, widths))
    return widths;
  parse(kDefaultColumnWidths, widths);
  return widths;
}

QString columnWidthsText(const QList<int> &widths) {
  QStringList entries;
  for (int width : widths)
    entries << (width < 0 ? QString() : QString::number(width));
  return entries.join(QLatin1Char(','));
}

} // namespace StopwatchRows
