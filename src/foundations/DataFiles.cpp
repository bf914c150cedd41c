#include "foundations/DataFiles.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace DataFiles {

namespace {

// One spelling per file, so that "a/./b" and "a/b" are the same file.
QString key(const QString &path) { return QDir::cleanPath(QDir(path).absolutePath()); }

} // namespace

QString stamp(const QString &path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? QString() : QStringLiteral("?");
  return QStringLiteral("%1:%2|%3:%4.%5")
      .arg(quint64(st.st_dev))
      .arg(quint64(st.st_ino))
      .arg(qint64(st.st_size))
      .arg(qint64(st.st_mtim.tv_sec))
      .arg(qint64(st.st_mtim.tv_nsec));
}

namespace {

// Whether the file found is the one recorded: the same inode, or, on a file system whose inode
// numbers do not stay (some network and user-space file systems), the same size and time of its
// last change.
bool sameFile(const QString &found, const QString &recorded) {
  const QStringList a = found.split(QLatin1Char('|'));
  const QStringList b = recorded.split(QLatin1Char('|'));
  return a.size() == 2 && b.size() == 2 && (a[0] == b[0] || a[1] == b[1]);
}

void remember(const QString &path) {
  const QString id = stamp(path);
  if (id.isEmpty() || id == QLatin1String("?"))
    Globals.FilesRead.remove(key(path));
  else
    Globals.FilesRead.insert(key(path), id);
}

QString refusal(const QString &path, WriteCheck why) {
  // Only a replaced file is told to the user; a file not read is logged.
  return why == WriteCheck::Replaced ? Localizations::Txt_FileReason().arg(path, Localizations::Txt_ReasonReplaced())
                                     : QStringLiteral("%1: not read in this run, left as it is").arg(path);
}

} // namespace

WriteCheck check(const QString &path) {
  if (path.isEmpty())
    return WriteCheck::NotRead;
  const QString id = stamp(path);
  if (id.isEmpty())
    return WriteCheck::Allowed; // a new file
  const auto known = Globals.FilesRead.constFind(key(path));
  if (known == Globals.FilesRead.constEnd() || id == QLatin1String("?"))
    return WriteCheck::NotRead;
  return sameFile(id, *known) ? WriteCheck::Allowed : WriteCheck::Replaced;
}

TextFile::ReadStatus readLines(const QString &path, QStringList &lines, QString *error) {
  const TextFile::ReadStatus status = TextFile::readLines(path, lines, error);
  if (status == TextFile::ReadStatus::Ok)
    remember(path);
  else
    Globals.FilesRead.remove(key(path));
  return status;
}

WriteCheck writeLines(const QString &path, const QStringList &lines, QString *error) {
  const WriteCheck allowed = check(path);
  if (allowed != WriteCheck::Allowed) {
    if (error)
      *error = refusal(path, allowed);
    return allowed;
  }
  if (!TextFile::writeLines(path, lines, error))
    return WriteCheck::Failed;
  remember(path);
  return WriteCheck::Allowed;
}

TextFile::ReadStatus read(const QString &path, QStringList &lines) {
  QString error;
  const TextFile::ReadStatus status = readLines(path, lines, &error);
  if (status == TextFile::ReadStatus::Unreadable)
    report(path, Localizations::Txt_FileNotRead(), error);
  else
    forget(path); // readable again (or gone): a new failure is told again
  return status;
}

bool write(const QString &path, const QStringList &lines) { return writeRows(path, lines, path); }

bool writeRows(const QString &path, const QStringList &lines, const QString &from) {
  if (path.isEmpty())
    return false;
  // Lines of one file never go over another: only into their own file or a new one.
  if ((from.isEmpty() || !samePath(path, from)) && !stamp(path).isEmpty()) {
    platform::DebugLog(QStringLiteral("Not saved, the lines of %1 are not written over %2")
                           .arg(from.isEmpty() ? QStringLiteral("no file") : from, path));
    return false;
  }
  QString error;
  switch (writeLines(path, lines, &error)) {
  case WriteCheck::Allowed:
    forget(path);
    return true;
  case WriteCheck::NotRead:
    platform::DebugLog(QStringLiteral("Not saved: %1").arg(error));
    return false;
  case WriteCheck::Replaced:
  case WriteCheck::Failed:
    reportNotSaved(path, error);
    return false;
  }
  return false;
}

void renamed(const QString &from, const QString &to) {
  if (const auto id = Globals.FilesRead.take(key(from)); !id.isEmpty())
    Globals.FilesRead.insert(key(to), id);
  if (Globals.FilesReported.removeAll(key(from)) > 0)
    Globals.FilesReported.append(key(to));
}

void removed(const QString &path) {
  Globals.FilesRead.remove(key(path));
  forget(path);
}

void leaveAlone(const QString &path) { Globals.FilesRead.remove(key(path)); }

bool samePath(const QString &a, const QString &b) { return !a.isEmpty() && !b.isEmpty() && key(a) == key(b); }

void reportNotSaved(const QString &path, const QString &reason) {
  TextFile::reportOnce(path, QStringLiteral("Not saved: %1").arg(reason));
  report(path, Localizations::Txt_FileNotSaved(), reason);
}

void report(const QString &path, const QString &message, const QString &reason) {
  platform::DebugLog(message + QLatin1Char(' ') + reason);
  const QString file = key(path);
  if (Globals.FilesReported.contains(file))
    return;
  Globals.FilesReported.append(file);
  vxMethodes::vxDialogBox(message, reason, Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
}

void forget(const QString &path) { Globals.FilesReported.removeAll(key(path)); }

} // namespace DataFiles
