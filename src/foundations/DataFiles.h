#pragma once

#include "foundations/TextFile.h"

#include <QString>
#include <QStringList>

// The user's data files (stopwatch lists, the presets file, sequences, the preferences) read and
// written so that nothing the user keeps there is lost. Every write of them goes through here and
// keeps two rules:
// - a file that was not read in this run is never written over: a file may be replaced only when
//   this run read it (or wrote it) and the file found at its path is still that file; a path where
//   nothing is may take a new file. A file that could not be read, that was never read (the start
//   did not get that far), or that another program put in its place since, stays as it is. A
//   rename made by the program carries the file's right along (renamed()).
// - rows go back only where they came from: lines read from one file are written into that file or
//   into a new one, never over another existing file (writeRows()).
// A failed write is told to the user once per file, with the file and the reason, until a write of
// that file succeeds again; the previous file stays whole (TextFile writes atomically).
namespace DataFiles {

// Why a file may or may not be written.
enum class WriteCheck {
  Allowed,  // read or written this run and unchanged since, or nothing at the path
  NotRead,  // a file this run did not read (unreadable, not reached, never named before)
  Replaced, // read this run, but another file stands at the path now
  Failed,   // allowed, but the write itself failed
};

// The reading and the guarded writing, without telling the user anything: the preferences store
// tells its own messages.
TextFile::ReadStatus readLines(const QString &path, QStringList &lines, QString *error = nullptr);
WriteCheck writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// Which file or folder stands at the path (a link is followed), told without reading it: its
// device and inode, then its size and modification time to the nanosecond. A file saved anew is a
// new inode; a folder whose entries change gets a new modification time. Empty when nothing is
// there; "?" when that cannot be told.
QString stamp(const QString &path);

// Whether the file at the path may be written now.
WriteCheck check(const QString &path);

// Reads the file's lines. A file that cannot be read is told to the user once and is never
// written over (unless a later read of it succeeds).
TextFile::ReadStatus read(const QString &path, QStringList &lines);

// Writes the lines in place of the file. Answers false, writing nothing, for an empty path and for
// a file this run may not write (check()); a file that was replaced since it was read is told to
// the user, a file that was not read is only logged (its read failure was told already). Answers
// false when the write failed, and tells the user once. Answers true when the file now holds the
// lines.
bool write(const QString &path, const QStringList &lines);
// As write(), for lines read from the file `from` (empty: from no file): they go into that file or
// into a new one, never over another existing file.
bool writeRows(const QString &path, const QStringList &lines, const QString &from);

// The program renamed or removed a file: the right to write it follows it.
void renamed(const QString &from, const QString &to);
void removed(const QString &path);
// The file at the path is not to be written over for the rest of the run (until it is read again).
void leaveAlone(const QString &path);

// Whether two paths name the same file path (cleaned, absolute).
bool samePath(const QString &a, const QString &b);

// Tells the user, once, that the file could not be saved, and why.
void reportNotSaved(const QString &path, const QString &reason);

// Tells the user of a failure about a file, once per file until forget() (a debug-log line every
// time): message, then the reason below it.
void report(const QString &path, const QString &message, const QString &reason);
// Allows the next failure of that file to be told again.
void forget(const QString &path);

} // namespace DataFiles
