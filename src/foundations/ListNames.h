#pragma once

#include <QString>

// Names of stopwatch lists and sequences, and the fields of the program's tab-separated lines.

// The one check of a stopwatch-list or sequence name (typed, read from the preferences or received
// from a script) before it names a file: not empty, not "." or "..", no leading ".", no "/", NUL or
// other control character, at most 255 bytes in UTF-8.
bool isValidListName(const QString &name);

// Whether two names name the same list for the user: letter case is ignored, and so is the form
// (composed or decomposed) of accented letters, so "Café" finds a file written "Cafe\u0301".
bool sameListName(const QString &a, const QString &b);

// A text as one field of a tab-separated line (stopwatch line, preset, sequence step): Tab, CR and
// LF become blanks, so that the field can never shift or split the line.
QString asField(QString text);
