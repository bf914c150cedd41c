#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the program's own text files (preferences, presets, sequences, stopwatch
// lists). Readers accept CR, LF and CRLF line ends and a UTF-8 byte-order mark, and read bytes that
// are not UTF-8 as Mac Roman (files written by older versions). Writers write UTF-8 with LF line
// ends and replace the file atomically, so that a failed save leaves the previous file whole.
namespace TextFile {

enum class ReadStatus { Ok, Missing, Unreadable };

// The file's lines without their terminators. A terminator at the very end adds no empty line; an
// empty file gives no line. On Missing or Unreadable the lines are left empty and error (when
// given) says why.
ReadStatus readLines(const QString &path, QStringList &lines, QString *error = nullptr);

// Decodes a file's bytes: UTF-8 (a leading byte-order mark dropped) when they are valid UTF-8,
// otherwise Mac Roman.
QString decode(const QByteArray &bytes);

// Splits a text at CR, LF or CRLF; a terminator at the end adds no empty line.
QStringList splitLines(const QString &text);

// Writes the lines, each followed by LF, in UTF-8, replacing the file atomically (temporary file,
// then rename). The folder must exist. Returns false, with the reason in error, when the file could
// not be written; the previous file is then untouched.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

} // namespace TextFile
