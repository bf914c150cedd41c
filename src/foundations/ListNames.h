#pragma once

#include <QString>

// The one check of a stopwatch-list or sequence name (typed, read from the preferences or received
// from a script) before it names a file: not empty, not "." or "..", no leading ".", no "/", NUL or
// other control character, at most 255 bytes in UTF-8.
bool isValidListName(const QString &name);
