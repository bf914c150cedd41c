/*
 * Plain text helpers without state: two judge and compare the names that become files, the third
 * keeps a text inside one tab-separated field.
 */
#include "foundations/ListNames.h"

bool isValidListName(const QString &name) {
  // The limit counts UTF-8 bytes, not characters: 128 two-byte letters make 256 and are refused.
  if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > 255)
    return false;
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
      return false;
  }
  return true;
}

bool sameListName(const QString &a, const QString &b) {
  return a.normalized(QString::NormalizationForm_C)
             .compare(b.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive) == 0;
}

QString asField(QString text) {
  for (QChar &c : text)
    if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      c = QLatin1Char(' ');
  return text;
}
