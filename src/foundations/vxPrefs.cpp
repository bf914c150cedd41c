/*
 * Holds the preferences in three lists that share one index and converts between text lines and
 * typed values. vxLoadPrefs cuts lines into entries, vxGetPref and vxSetPref find them through
 * indexOf, and vxSavePrefs joins each name and value into a line again. Every path that adds or
 * clears entries touches all three lists, because saving counts by one and reads the other two.
 * Value does the conversions, so a number read as text is parsed when it is asked for.
 */
#include "foundations/vxPrefs.h"

#include "foundations/DataFiles.h"
#include "foundations/TextNumbers.h"

#include <cmath>
#include <limits>

namespace vxPrefs {

QStringList Pref;
QStringList PrefName;
QList<Value> PrefValue;

namespace {

const QString kSeparator = QStringLiteral(" = ");

// Walks from the front, so with duplicate names the earliest entry answers. Returns -1 when none
// matches.
qsizetype indexOf(const QString &name) {
  for (qsizetype i = 0; i < PrefName.size(); ++i) {
    if (PrefName[i].compare(name, Qt::CaseInsensitive) == 0)
      return i;
  }
  return -1;
}

// A line break left inside a name or value would be read back as two entries at the next load.
QString oneLine(QString text) {
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

// NaN is tested first, since it fails every comparison and would reach the cast. 3e9 gives
// 2147483647, and -2.7 gives -2.
qint32 clampToInt(double d) {
  if (std::isnan(d))
    return 0;
  d = std::trunc(d);
  if (d >= double(std::numeric_limits<qint32>::max()))
    return std::numeric_limits<qint32>::max();
  if (d <= double(std::numeric_limits<qint32>::min()))
    return std::numeric_limits<qint32>::min();
  return qint32(d);
}

} // namespace

// The enum follows the order of the variant's alternatives, which type() relies on; change both
// together.
QString Value::toText() const {
  switch (type()) {
  case Boolean:
    return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
  case Integer:
    return QString::number(std::get<qint32>(v_));
  case Double:
    return TextNumbers::formatDouble(std::get<double>(v_));
  case Text:
    break;
  }
  return std::get<QString>(v_);
}

bool Value::toBool() const {
  switch (type()) {
  case Boolean:
    return std::get<bool>(v_);
  case Integer:
    return std::get<qint32>(v_) != 0;
  case Double:
    return std::get<double>(v_) != 0;
  case Text:
    break;
  }
  const QString text = std::get<QString>(v_).trimmed();
  if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
    return false;
  // "0.5" is true here, though toInt gives 0 for it.
  return TextNumbers::val(text) != 0;
}

double Value::toDouble() const {
  switch (type()) {
  case Boolean:
    return std::get<bool>(v_) ? 1 : 0;
  case Integer:
    return std::get<qint32>(v_);
  case Double:
    return std::get<double>(v_);
  case Text:
    break;
  }
  const QString &text = std::get<QString>(v_);
  if (text.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    return 1;
  return TextNumbers::val(text);
}

qint32 Value::toInt() const { return type() == Integer ? std::get<qint32>(v_) : clampToInt(toDouble()); }

LoadResult vxLoadPrefs(const QString &file) {
  QStringList lines;
  switch (DataFiles::readLines(file, lines)) {
  case TextFile::ReadStatus::Missing:
    return LoadResult::Missing;
  case TextFile::ReadStatus::Unreadable:
    return LoadResult::Unreadable;
  case TextFile::ReadStatus::Ok:
    break;
  }
  for (const QString &line : lines) {
    const qsizetype at = line.indexOf(kSeparator);
    Pref.append(line);
    PrefName.append(at < 0 ? line : line.left(at));
    // "a = b = c" gives the name "a" and the value "b = c".
    PrefValue.append(Value(at < 0 ? QString() : line.mid(at + kSeparator.size())));
  }
  return LoadResult::Loaded;
}

Value vxGetPref(const QString &name, const Value &defaultValue) {
  const qsizetype i = indexOf(name);
  return i < 0 ? defaultValue : PrefValue[i];
}

void vxSetPref(const QString &name, const Value &value) {
  const qsizetype i = indexOf(name);
  if (i >= 0) {
    // The line in Pref stays as it was; saving builds its lines from the name and value lists.
    PrefValue[i] = value;
    return;
  }
  Pref.append(name + kSeparator + value.toText());
  PrefName.append(name);
  PrefValue.append(value);
}

bool vxSavePrefs(const QString &file, QString *error) {
  QStringList lines;
  lines.reserve(Pref.size());
  for (qsizetype i = 0; i < Pref.size(); ++i)
    lines.append(oneLine(PrefName[i]) + kSeparator + oneLine(PrefValue[i].toText()));
  return DataFiles::writeLines(file, lines, error) == DataFiles::WriteCheck::Allowed;
}

void vxInitPrefs(const QString &) {
  Pref.clear();
  PrefName.clear();
  PrefValue.clear();
}

} // namespace vxPrefs
