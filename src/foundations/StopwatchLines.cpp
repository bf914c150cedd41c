/*
 * Converts between stopwatch lines, their fields and the contents of a list file. Parsing first
 * decides whether the opening line is a rate, then passes the remaining lines through the range
 * check; composing puts the rate back in front. The totals read each line's seconds on their own,
 * while prices come from the shared table in Globals, split again at every call.
 */
#include "foundations/StopwatchLines.h"

#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/TextNumbers.h"

#include <cmath>
#include <limits>

namespace StopwatchLines {

namespace {

// Whether a first line is the default-rate line rather than a stopwatch line: no Tab, and digits
// only (blanks around them allowed) or at most 8 characters.
bool isRateLine(const QString &text) {
  if (text.contains(u'\t'))
    return false;
  // An empty or short first line counts as a rate line even without digits; rateNumber then makes
  // it 1, and the text does not enter the list.
  const QString trimmed = text.trimmed();
  if (trimmed.size() <= 8)
    return true;
  for (const QChar c : trimmed)
    if (c < u'0' || c > u'9')
      return false;
  return true;
}

QString withoutLineBreaks(QString text) {
  for (QChar &c : text)
    if (c == u'\r' || c == u'\n')
      c = u' ';
  return text;
}

} // namespace

QStringList fields(const QString &line) {
  QStringList out = line.split(u'\t');
  out.resize(FieldCount);
  return out;
}

QString line(const QStringList &fields) {
  QStringList out;
  for (int i = 0; i < FieldCount; ++i)
    out.append(asField(fields.value(i)));
  return out.join(u'\t');
}

QString wholeSeconds(double seconds) {
  // Halves round up, so 89.5 gives "90"; NaN, infinite and negative times give "0".
  return QString::number(std::isfinite(seconds) && seconds > 0 ? std::llround(seconds) : 0LL);
}

double seconds(const QString &line) {
  QString field = line.section(u'\t', Seconds, Seconds).trimmed();
  // Older files may carry the decimal comma of the user's number format.
  if (!field.contains(u'.'))
    field.replace(u',', u'.');
  return TextNumbers::clamped(field, 0, TextNumbers::kMaxLineSeconds);
}

int rateNumber(const QString &text, int rateCount) {
  const int rate = TextNumbers::clampedInt(text, 0, std::numeric_limits<int>::max());
  // A number past the table falls back to the first rate, not to the last: with 3 rates, "5" gives
  // 1.
  return rate >= 1 && rate <= rateCount ? rate : 1;
}

int rate(const QString &line, int rateCount) { return rateNumber(line.section(u'\t', Rate, Rate), rateCount); }

QString clampedLine(const QString &line) {
  const QString field = line.section(u'\t', Seconds, Seconds);
  bool ok = false;
  const double value = TextNumbers::val(field, &ok);
  // Returning the original text avoids reformatting a valid number; a field without a number also
  // stays as it is.
  if (!ok || (value >= 0 && value <= TextNumbers::kMaxLineSeconds))
    return line;
  // Splitting and joining on Tabs leaves the other fields alone, including any past the sixth.
  QStringList all = line.split(u'\t');
  all[Seconds] = TextNumbers::formatDouble(TextNumbers::clamped(field, 0, TextNumbers::kMaxLineSeconds));
  return all.join(u'\t');
}

double total(const QStringList &lines) {
  double sum = 0;
  for (const QString &l : lines)
    sum += seconds(l);
  return sum;
}

double price(int rate) {
  const QStringList prices = Globals.HourlyRatesPrices.split(u'\t');
  const int index = rate >= 1 && rate <= prices.size() ? rate - 1 : 0;
  return TextNumbers::amount(prices.value(index));
}

ListFile parse(const QStringList &fileLines, int rateCount) {
  ListFile file;
  if (fileLines.isEmpty())
    return file;
  qsizetype first = 1;
  if (isRateLine(fileLines.first()))
    file.defaultRate = rateNumber(fileLines.first(), rateCount);
  else
    first = 0; // a file without its rate line: the line is the list's first
  for (qsizetype i = first; i < fileLines.size(); ++i)
    file.lines.append(clampedLine(fileLines[i]));
  return file;
}

QStringList compose(int defaultRate, const QStringList &lines) {
  QStringList out{QString::number(defaultRate)};
  // Only line breaks are replaced here, since asField would also blank the Tabs between the
  // fields.
  for (const QString &l : lines)
    out.append(withoutLineBreaks(l));
  return out;
}

} // namespace StopwatchLines
