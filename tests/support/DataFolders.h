#pragma once

#include "support/Fakes.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

// Puts the shared state back to its start values when made and when destroyed; as a test
// fixture's first member, before the members that set some of it.
struct FreshGlobals {
  FreshGlobals();
  ~FreshGlobals();
};

// Private folders for the tests of the program's data files: HOME, XDG_CONFIG_HOME and
// XDG_DATA_HOME inside a temporary folder, the program folder with its "Stopwatches" and
// "Sequences" folders made, and Globals.StopwatchesDataLocation naming the stopwatch-list folder.
// Every folder is open to every user, so that a test can act as an ordinary user (AsOrdinaryUser)
// on an unreadable file or a read-only folder. The environment is put back at the end.
class DataFolders {
public:
  DataFolders();
  ~DataFolders();
  DataFolders(const DataFolders &) = delete;
  DataFolders &operator=(const DataFolders &) = delete;

  QString home() const { return dir_.path() + QStringLiteral("/home/"); }
  QString program() const;   // $XDG_CONFIG_HOME/Tocsinet/
  QString lists() const;     // the program folder's Stopwatches/
  QString sequences() const; // the program folder's Sequences/
  QString trash() const;     // $XDG_DATA_HOME/Trash/

  static void write(const QString &path, const QByteArray &bytes);
  // The file's bytes; a null array when it cannot be read.
  static QByteArray read(const QString &path);
  // Makes a folder readable and listable, but not writable, by anyone but root (or back).
  static void setReadOnly(const QString &folder, bool readOnly);

private:
  QTemporaryDir dir_;
  QByteArray saved_[3];
};

} // namespace testing_support
