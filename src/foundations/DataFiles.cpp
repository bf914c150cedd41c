#include "foundations/DataFiles.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <QDir>

namespace DataFiles {

namespace {

// One spelling per file, so that "a/./b" and "a/b" are the same file.
QString key(const QString &path) { return QDir::cleanPath(QDir(path).absolutePath()); }

} // namespace

TextFile::ReadStatus read(const QString &path, QStringList &lines) {
  QString error;
  const TextFile::ReadStatus status = TextFile::readLines(path, lines, &error);
  const QString file = key(path);
  if (status == TextFile::ReadStatus::Unreadable) {
    if (!Globals.UnreadableFiles.contains(file))
      Globals.UnreadableFiles.append(file);
    report(path, Localizations::Txt_FileNotRead(),
           error);
  } else {
    // Readable again (or gone): it may be written, and a new failure is told again.
    Globals.UnreadableFiles.removeAll(file);
    forget(path);
  }
  return status;
}

bool write(const QString &path, const QStringList &lines) {
  if (path.isEmpty())
    return false;
  if (isUnreadable(path)) {
    platform::DebugLog(QStringLiteral("Not saved, the file could not be read: %1").arg(path));
    return false;
  }
  QString error;
  if (!TextFile::writeLines(path, lines, &error)) {
    reportNotSaved(path, error);
    return false;
  }
  forget(path);
  return true;
}

bool isUnreadable(const QString &path) { return !path.isEmpty() && Globals.UnreadableFiles.contains(key(path)); }

void reportNotSaved(const QString &path, const QString &reason) {
  TextFile::reportOnce(path, QStringLiteral("Not saved: %1").arg(reason));
  report(path, Localizations::Txt_FileNotSaved(),
         reason);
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
