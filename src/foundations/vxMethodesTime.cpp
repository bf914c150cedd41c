#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <QLocale>
#include <QStringList>

using TextNumbers::twoDigits;

namespace vxMethodes {

namespace {

// Hours, minutes and seconds of a number of seconds, fractions dropped.
struct Hms {
  qint64 h, m, s;
};

Hms split(double seconds) {
  // Beyond any count the program makes, and never past what a whole number holds.
  seconds = std::isfinite(seconds) ? std::clamp(seconds, -1e15, 1e15) : 0.0;
  const auto whole = qint64(seconds);
  return {qint64(std::floor(seconds / 3600)), qint64(std::floor(seconds / 60)) % 60, whole % 60};
}

// The whole value of a typed field, without its sign; large enough values to be refused by any limit
// stay large.
qint64 fieldValue(const QString &field, bool round) {
  double v = std::abs(TextNumbers::val(field));
  v = round ? std::round(v) : std::trunc(v);
  return qint64(std::min(v, 1e15));
}

} // namespace

QString FormatTotalSeconds(double seconds) {
  const Hms t = split(seconds);
  return twoDigits(t.h) + u':' + twoDigits(t.m) + u':' + twoDigits(t.s);
}

QString FormatReste(double seconds) {
  const Hms t = split(seconds);
  return twoDigits(t.h) + twoDigits(t.m) + twoDigits(t.s);
}

QString FormatTime(const QDateTime &date) { return date.time().toString(QStringLiteral("HH:mm:ss")); }

QString FormatDate(const QDateTime &date) { return FormatDate(date.date()); }

QString FormatDate(const QDate &date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QString CheckTime(bool &ok, const QString &text, int maxH, int maxM, int maxS) {
  const QStringList fields = text.split(u':');
  qint64 h = 0, m = 0, s = 0;
  if (fields.size() == 1) {
    // Typed digits, right-aligned as hhmmss.
    const qint64 n = fieldValue(text, true);
    h = n / 10000;
    m = n / 100 % 100;
    s = n % 100;
  } else {
    // Every field is read whole: a longer number of hours is refused by the limits, never cut to its
    // last digits.
    h = fieldValue(fields[0], false);
    m = fieldValue(fields[1], false);
    s = fields.size() > 2 ? fieldValue(fields[2], false) : 0;
  }
  const bool refused = h > maxH || m > 59 || s > 59 || (h == maxH && (m > maxM || (m == maxM && s > maxS)));
  ok = !refused;
  if (refused)
    return QString();
  return twoDigits(h) + u':' + twoDigits(m) + u':' + twoDigits(s);
}

QDate ParseDate(const QString &text) {
  const QString typed = text.trimmed();
  if (typed.isEmpty())
    return {};
  // The user's own forms first, then those of the program's languages and of the C locale (a list
  // written in another session still reads), then ISO.
  static const QList<QLocale> others{QLocale(QLocale::English, QLocale::UnitedStates),
                                     QLocale(QLocale::French, QLocale::France),
                                     QLocale(QLocale::German, QLocale::Germany), QLocale::c()};
  QList<QLocale> locales{QLocale::system()};
  locales += others;
  // Dates before this are taken for two-digit years of the next century.
  constexpr int kTwoDigitYearsFrom = 1950;
  for (const QLocale &locale : std::as_const(locales)) {
    const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    QStringList forms{shortForm};
    // The year with four digits where the short form has two, and the other way round.
    if (shortForm.contains(QLatin1String("yyyy")))
      forms << QString(shortForm).replace(QLatin1String("yyyy"), QLatin1String("yy"));
    else if (shortForm.contains(QLatin1String("yy")))
      forms << QString(shortForm).replace(QLatin1String("yy"), QLatin1String("yyyy"));
    forms << locale.dateFormat(QLocale::LongFormat);
    for (const QString &form : std::as_const(forms)) {
      QDate date = locale.toDate(typed, form);
      if (!date.isValid())
        continue;
      // A year written with two digits: Qt reads it in the 1900s, and a four-digit form reads "10"
      // as the year 10.
      if (date.year() < 100)
        date = date.addYears(date.year() < kTwoDigitYearsFrom % 100 ? 2000 : 1900);
      else if (form.contains(QLatin1String("yy")) && !form.contains(QLatin1String("yyyy")) &&
               date.year() < kTwoDigitYearsFrom)
        date = date.addYears(100);
      return date;
    }
  }
  return QDate::fromString(typed, Qt::ISODate);
}

QString CheckDate(bool &ok, const QString &text) {
  const QDate date = ParseDate(text);
  ok = date.isValid();
  if (ok)
    return FormatDate(date);
  platform::Beep();
  return QString();
}

} // namespace vxMethodes
