#pragma once

#include "foundations/TextFile.h"

#include <QString>
#include <QStringList>

// The user's data files (stopwatch lists, the presets file, sequences) read and written so that
// nothing the user keeps there is lost:
// - a file that exists but cannot be read is told to the user once and is never written over for
//   the rest of the run (unless a later read of it succeeds): the program works on without it;
// - a failed write is told to the user once per file, with the file and the reason, until a write
//   of that file succeeds again; the previous file stays whole (TextFile writes atomically).
// Every path is taken as given; callers pass the file of a valid name (ListFolder.h).
namespace DataFiles {

// Reads the file's lines (TextFile::readLines). Unreadable marks the file as one never to write
// over and tells the user once.
TextFile::ReadStatus read(const QString &path, QStringList &lines);

// Writes the lines in place of the file. Answers false, writing nothing, for a file that could not
// be read this run (already told) and for an empty path; answers false when the write failed, and
// tells the user once. Answers true when the file now holds the lines.
bool write(const QString &path, const QStringList &lines);

// Whether the file could not be read this run and is therefore left alone.
bool isUnreadable(const QString &path);

// Tells the user, once, that the file could not be saved, and why.
void reportNotSaved(const QString &path, const QString &reason);

// Tells the user of a failure about a file, once per file until forget() (a debug-log line every
// time): message, then the reason below it.
void report(const QString &path, const QString &message, const QString &reason);
// Allows the next failure of that file to be told again.
void forget(const QString &path);

} // namespace DataFiles
