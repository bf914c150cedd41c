#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the program's own text files (preferences, presets, sequences, stopwatch
// lists). Readers accept CR, LF and CRLF line ends and a UTF-8 byte-order mark, and read bytes that
// are not UTF-8 as Mac Roman (files written by older versions). Writers write UTF-8 with LF line
// ends and replace the file atomically, so that a failed save leaves the previous file whole.
//
// Only regular files (or links to them) of at most kMaxBytes are read or replaced: a FIFO, a device,
// a folder or an oversized file in place of one of ours is unreadable, said once in the system log,
// and never written over.
namespace TextFile {

enum class ReadStatus { Ok, Missing, Unreadable };

// Far above any file the program writes (a preset or stopwatch line is a few dozen bytes).
constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

// The file's bytes. Missing when nothing is at the path; Unreadable (with the reason in error) when
// it is not a regular file, is larger than kMaxBytes or cannot be read. Never blocks on a FIFO.
ReadStatus readBytes(const QString &path, QByteArray &bytes, QString *error = nullptr);

// The file's lines without their terminators. A terminator at the very end adds no empty line; an
// empty file gives no line. On Missing or Unreadable the lines are left empty and error (when
// given) says why; Unreadable is also said once per file in the system log.
ReadStatus readLines(const QString &path, QStringList &lines, QString *error = nullptr);

// Decodes a file's bytes: UTF-8 (a leading byte-order mark dropped) when they are valid UTF-8,
// otherwise Mac Roman.
QString decode(const QByteArray &bytes);

// Splits a text at CR, LF or CRLF; a terminator at the end adds no empty line.
QStringList splitLines(const QString &text);

// Writes the lines, each followed by LF, in UTF-8, replacing the file atomically (temporary file,
// then rename). The folder must exist. Returns false, with the reason in error, when the file could
// not be written whole (a full disk, a file-size limit, a folder that refuses it, a non-regular or
// oversized file at the path); the previous file is then untouched and no temporary file is left.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// Says a problem with a file once per run in the system log: the first call for a path logs the
// message and answers true, later ones for the same path answer false. forgetReports() starts over.
bool reportOnce(const QString &path, const QString &message);
void forgetReports();

// Whether a file name is a temporary file of one of our saves, left when it was interrupted before
// its rename: our own hidden ".name.save-XXXXXX" files. No name a user can give a list or a
// sequence has this form.
bool isSaveLeftover(const QString &name);
// Removes the leftovers of interrupted saves from a folder (regular files only); answers how many.
int removeSaveLeftovers(const QString &folder);

// The names of the regular files of a folder that a list of the user's files may show: every file
// that is not hidden, sorted without regard to case.
QStringList userFileNames(const QString &folder);

} // namespace TextFile
