#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// The preferences store: an in-memory table of named values, filled from the preferences file and
// written back to it whole. Names are matched without regard to letter case (the first match in
// store order wins) and are not trimmed. The store knows no particular key.
namespace vxPrefs {

// A stored value: a boolean, a 32-bit integer, a double or a text. Values read from the file are
// texts; a value set by vxSetPref keeps its type. Readers convert to the type they need.
class Value {
public:
  enum Type { Boolean, Integer, Double, Text };

  Value() : v_(QString()) {}
  Value(bool b) : v_(b) {}
  Value(qint32 i) : v_(i) {}
  Value(double d) : v_(d) {}
  Value(const QString &s) : v_(s) {}
  Value(const char *s) : v_(QString::fromUtf8(s)) {}

  Type type() const { return Type(v_.index()); }

  // The text form written to the file: True or False; a decimal integer; the shortest decimal that
  // reads back to the same double (C locale, no exponent); a text unchanged.
  QString toText() const;
  // Conversions of stored texts: "True"/"False" in any letter case, else the number at the start of
  // the text (non-zero is true); integers take the whole part of that number, clamped to 32 bits;
  // a text without a number gives 0 (False).
  bool toBool() const;
  qint32 toInt() const;
  double toDouble() const;

  bool operator==(const Value &other) const { return v_ == other.v_; }

private:
  std::variant<bool, qint32, double, QString> v_;
};

// The three lists of the store, indexed together: the entry's line as read (or built when it was
// added), its name and its value.
extern QStringList Pref;
extern QStringList PrefName;
extern QList<Value> PrefValue;

enum class LoadResult { Loaded, Missing, Unreadable };

// Adds one entry per line of the file after the entries already in the store. A line holding " = "
// gives the text before its first occurrence as the name and the rest as a text value; a line
// without it gives the whole line as the name and an empty value. A missing or unreadable file
// changes nothing (the caller tells the two apart by the result, and keeps an unreadable file).
LoadResult vxLoadPrefs(const QString &file);

// The value of the first entry whose name matches, or the default unchanged. Never adds an entry.
Value vxGetPref(const QString &name, const Value &defaultValue);

// Replaces the value of the first matching entry, or appends a new entry.
void vxSetPref(const QString &name, const Value &value);

// Writes one "name = value" line per entry, in store order, replacing the file atomically. CR and LF
// inside a name or value are written as blanks. A file that this run did not read is never written
// over (DataFiles.h): a file that could not be read, or one that another program put in place of the
// one read. Returns false, with the reason in error, when the file was not written; the previous
// file is then left whole. The store is not changed.
bool vxSavePrefs(const QString &file, QString *error = nullptr);

// Empties the store. The file is not deleted: the next vxSavePrefs replaces it atomically, so a save
// that fails, or a file that could not be read, never leaves the user without preferences.
void vxInitPrefs(const QString &file = QString());

} // namespace vxPrefs
