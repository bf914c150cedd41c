#include "foundations/ListNames.h"

bool isValidListName(const QString &name) {
  if (name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.toUtf8().size() > 255)
    return false;
  for (const QChar c : name) {
    if (c == QLatin1Char('/') || c.category() == QChar::Other_Control)
      return false;
  }
  return true;
}
