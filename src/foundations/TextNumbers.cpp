/*
 * Reads numbers out of text that may carry other characters after them, and writes numbers back.
 * val copies the numeric start of a text into plain ASCII and converts that copy; clamped and
 * clampedInt bound its result, while amount first strips grouping and settles the decimal sign,
 * then hands the rest to val. The user's locale is consulted only for a lone comma in amount.
 */
#include "foundations/TextNumbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <QtGlobal>
#include <string>

namespace TextNumbers {

double val(QStringView text, bool *ok) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && (text[i] == u' ' || text[i] == u'\t'))
    ++i;
  std::string ascii;
  if (i < n && (text[i] == u'-' || text[i] == u'+'))
    ascii += char(text[i++].unicode());
  auto digits = [&] {
    qsizetype count = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
      ascii += char(text[i++].unicode());
      ++count;
    }
    return count;
  };
  qsizetype mantissa = digits();
  if (i < n && text[i] == u'.') {
    ascii += '.';
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) {
    if (ok)
      *ok = false;
    return 0;
  }
  // An exponent counts only when digits follow it ("2e" is the number 2 followed by a letter).
  if (i + 1 < n && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (text[j] == u'-' || text[j] == u'+')
      exponent += char(text[j++].unicode());
    if (j < n && text[j] >= u'0' && text[j] <= u'9') {
      i = j;
      ascii += exponent;
      digits();
    }
  }
  double value = 0;
  // from_chars ignores the locale but rejects a leading plus, so that sign is stepped over. On a
  // range error it leaves value untouched, hence the branch below.
  const auto [end, ec] = std::from_chars(ascii.data() + (ascii[0] == '+' ? 1 : 0), ascii.data() + ascii.size(), value);
  Q_UNUSED(end);
  if (ec == std::errc::result_out_of_range) {
    // Beyond what a double holds: too large gives the infinity of its sign (callers clamp it), too
    // small gives 0. Which one: the position of the first significant digit against the exponent.
    const qsizetype at = ascii.find_first_of("123456789");
    const qsizetype point = qsizetype(ascii.find('.'));
    const qsizetype e = qsizetype(ascii.find('e'));
    const qsizetype mantissaEnd = e < 0 ? qsizetype(ascii.size()) : e;
    const qsizetype pointAt = point < 0 ? mantissaEnd : point;
    const long long exponent = e < 0 ? 0 : std::strtoll(ascii.c_str() + e + 1, nullptr, 10);
    // The power of ten just above the number: 1e400 gives 1 - 0 + 400 = 401, so infinity;
    // 0.001e-400 gives 1 - 4 + 1 - 400 = -402, so 0. A sign shifts both positions alike and
    // cancels out.
    const long long magnitude = (at < pointAt ? pointAt - at : pointAt - at + 1) + exponent;
    value = magnitude > 0 ? (ascii[0] == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
  }
  if (ok)
    *ok = true;
  return value;
}

double clamped(QStringView text, double lo, double hi, double none) {
  bool ok = false;
  const double v = val(text, &ok);
  if (!ok || std::isnan(v))
    return none;
  return std::clamp(v, lo, hi);
}

int clampedInt(QStringView text, int lo, int hi, int none) {
  bool ok = false;
  const double v = val(text, &ok);
  if (!ok || std::isnan(v))
    return none;
  // Clamping comes first because casting a double outside the int range is undefined. 2.9 gives 2,
  // -2.9 gives -2.
  return int(std::trunc(std::clamp(v, double(lo), double(hi))));
}

double amount(QStringView text) {
  QString digits;
  for (const QChar c : text) {
    if (c.isSpace() || c == u'\'' || c == QChar(0x2019))
      continue;
    digits.append(c);
  }
  const qsizetype comma = digits.lastIndexOf(u',');
  const qsizetype point = digits.lastIndexOf(u'.');
  QChar decimal = u'.';
  if (comma >= 0 && point >= 0) {
    decimal = comma > point ? u',' : u'.';
  } else if (comma >= 0) {
    const bool once = digits.count(u',') == 1;
    qsizetype after = 0;
    while (comma + 1 + after < digits.size() && digits[comma + 1 + after].isDigit())
      ++after;
    // "1,250" gives 1.25 where the locale's decimal point is a comma, otherwise 1250; "1,25" gives
    // 1.25 in both.
    const bool grouping = !once || (after == 3 && QLocale().decimalPoint() != QStringLiteral(","));
    decimal = grouping ? u'.' : u',';
  } else if (digits.count(u'.') > 1) {
    decimal = u',';
  }
  // Grouping must go before the decimal sign is replaced: "1.250,00" becomes "1250,00", then
  // "1250.00".
  const QChar group = decimal == u'.' ? u',' : u'.';
  digits.remove(group);
  digits.replace(decimal, u'.');
  return val(digits);
}

QString formatDouble(double value) {
  if (!std::isfinite(value))
    return QStringLiteral("0");
  if (value == 0)
    return QStringLiteral("0"); // also for -0.0
  // Fixed notation of the smallest doubles needs over 320 characters, so the buffer leaves room
  // for them.
  char buffer[400];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString twoDigits(qint64 value) {
  // The sign is added after padding, so -5 gives "-05".
  QString text = QString::number(value < 0 ? -value : value).rightJustified(2, u'0');
  return value < 0 ? u'-' + text : text;
}

} // namespace TextNumbers
