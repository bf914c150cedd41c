/*
 * Builds a throwaway directory tree for tests and points the process environment at it. The
 * constructor saves the old environment values before it overwrites them, and the destructor
 * writes them back. The path getters all derive from the temporary folder, so they are valid only
 * while the object lives. The static helpers create, read and lock files at whatever path they are
 * given.
 */
#include "support/DataFolders.h"

#include "foundations/Globals.h"

#include <QDir>
#include <QFile>

namespace testing_support {

namespace {

const char *const kVariables[3] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"};

// Mode 0777: read, write and enter for owner, group and others.
constexpr QFileDevice::Permissions kOpen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                           QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                           QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// The permissions are set after creation because mkpath is subject to the process umask. Only the
// last folder of the path is opened, so a parent must be passed through here before its child.
void makeOpen(const QString &folder) {
  QDir().mkpath(folder);
  QFile::setPermissions(folder, kOpen);
}

} // namespace

FreshGlobals::FreshGlobals() { resetGlobals(); }
FreshGlobals::~FreshGlobals() { resetGlobals(); }

DataFolders::DataFolders() {
  // QTemporaryDir makes its folder for the owner alone; without this another user could not reach
  // anything below it.
  QFile::setPermissions(dir_.path(), kOpen);
  for (int i = 0; i < 3; ++i)
    saved_[i] = qgetenv(kVariables[i]);
  makeOpen(home());
  makeOpen(dir_.path() + QStringLiteral("/config"));
  makeOpen(dir_.path() + QStringLiteral("/data"));
  qputenv("HOME", QFile::encodeName(home()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + QStringLiteral("/data")));
  makeOpen(program());
  makeOpen(lists());
  makeOpen(sequences());
  // This shared value is not put back by the destructor; resetting Globals is the job of
  // FreshGlobals.
  Globals.StopwatchesDataLocation = lists();
}

DataFolders::~DataFolders() {
  for (int i = 0; i < 3; ++i)
    qputenv(kVariables[i], saved_[i]);
}

QString DataFolders::program() const { return dir_.path() + QStringLiteral("/config/Tocsinet/"); }
QString DataFolders::lists() const { return program() + QStringLiteral("Stopwatches/"); }
QString DataFolders::sequences() const { return program() + QStringLiteral("Sequences/"); }
QString DataFolders::trash() const { return dir_.path() + QStringLiteral("/data/Trash/"); }

void DataFolders::write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(bytes);
  file.close();
  // Takes the execute bits out of 0777, which leaves 0666. An existing file gets this mode too, so
  // a rewrite also undoes an earlier restriction.
  QFile::setPermissions(path, kOpen & ~(QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
}

QByteArray DataFolders::read(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

void DataFolders::setReadOnly(const QString &folder, bool readOnly) {
  // Read-only means 0555: the execute bits stay so that the folder can still be entered, while
  // entries can't be added, renamed or removed.
  QFile::setPermissions(folder, readOnly ? QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther
                                         : kOpen);
}

} // namespace testing_support
