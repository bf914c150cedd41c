#include "foundations/ListFolder.h"

#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/vxMethodes.h"
#include "platform/Folders.h"
#include "platform/System.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ListFolder::ListFolder(const QString &path) : path_(path) {
  if (!path_.isEmpty() && !path_.endsWith(u'/'))
    path_ += u'/';
}

ListFolder ListFolder::stopwatches() { return ListFolder(Globals.StopwatchesDataLocation); }

ListFolder ListFolder::sequences() {
  return ListFolder(platform::Folders::preferences() + QStringLiteral("Sequences/"));
}

ListFolder ListFolder::ofWindow() {
  return Globals.cWindow.compare(QLatin1String("Stopwatches"), Qt::CaseInsensitive) == 0 ? stopwatches() : sequences();
}

bool ListFolder::exists() const { return !path_.isEmpty() && QFileInfo(path_).isDir(); }

QStringList ListFolder::names() const {
  if (!exists())
    return {};
  QStringList out;
  // Temporary copies left by an interrupted save are no lists.
  const QStringList entries = TextFile::userFileNames(path_);
  for (const QString &entry : entries)
    if (isValidListName(entry))
      out.append(entry);
  return out;
}

QString ListFolder::existingName(const QString &name) const {
  if (!isValidListName(name) || !exists())
    return {};
  // The exact spelling first: two files that differ only in letter case are two lists.
  if (QFileInfo(path_ + name).isFile())
    return name;
  for (const QString &entry : names())
    if (sameListName(entry, name))
      return entry;
  return {};
}

QString ListFolder::spelling(const QString &name) const {
  const QString existing = existingName(name);
  return existing.isEmpty() ? name : existing;
}

QString ListFolder::fileOf(const QString &name) const {
  if (path_.isEmpty() || !isValidListName(name))
    return {};
  return path_ + spelling(name);
}

ListFolder::NameCheck ListFolder::check(const QString &name, const QString &renaming) const {
  if (!isValidListName(name))
    return NameCheck::Invalid;
  const QString existing = existingName(name);
  if (existing.isEmpty())
    return NameCheck::Ok;
  if (!renaming.isEmpty() && existing == existingName(renaming))
    return NameCheck::Ok; // the list itself, in another letter case
  return NameCheck::Exists;
}

bool ListFolder::rename(const QString &from, const QString &to, QString *error) const {
  auto fail = [error](const QString &why) {
    if (error)
      *error = why;
    return false;
  };
  const QString old = existingName(from);
  if (old.isEmpty())
    return fail(Localizations::Txt_FileReason().arg(path_ + from, Localizations::Txt_ReasonNoSuchList()));
  if (check(to, old) != NameCheck::Ok)
    return fail(Localizations::Txt_FileReason().arg(to, Localizations::Txt_ReasonNameRefused()));
  if (old == to)
    return true;
  QFile file(path_ + old);
  if (!file.rename(path_ + to))
    return fail(Localizations::Txt_FileReason().arg(path_ + old, file.errorString()));
  // The same file under its new name: what this run may write of it, and the lines read from it,
  // follow it.
  DataFiles::renamed(path_ + old, path_ + to);
  if (DataFiles::samePath(Globals.StopwatchesLineFile, path_ + old))
    Globals.StopwatchesLineFile = path_ + to;
  return true;
}

namespace {

QString systemError(const QString &path, int code) {
  return Localizations::Txt_FileReason().arg(path, QString::fromLocal8Bit(std::strerror(code)));
}

// Makes a folder of the Trash (mode 0700) unless it is there. Only a real folder will do: a file or
// a link in its place makes the Trash unusable, never something to write into.
bool trashFolder(const QString &path, QString *why) {
  const QByteArray name = QFile::encodeName(path);
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
    *why = systemError(path, errno);
    return false;
  }
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    *why = Localizations::Txt_FileReason().arg(path, Localizations::Txt_ReasonNotFolder());
    return false;
  }
  return true;
}

// A Trash folder with its "files" and "info" folders, made when missing.
bool usableTrash(const QString &trash, QString *why) {
  return trashFolder(trash, why) && trashFolder(trash + QStringLiteral("/files"), why) &&
         trashFolder(trash + QStringLiteral("/info"), why);
}

dev_t deviceOf(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// The top folder of the mount that holds the path: the highest folder above it on its device.
QString mountTop(const QString &path) {
  const dev_t device = deviceOf(path);
  QString top = QFileInfo(path).absolutePath();
  for (;;) {
    const QString parent = QFileInfo(top).absolutePath();
    if (parent == top || deviceOf(parent) != device)
      return top;
    top = parent;
  }
}

// Puts the file into the Trash folder `trash` under a name the Trash does not hold yet, with the
// information file that lets the desktop put it back (`original` is its path as the Trash records it).
bool intoTrash(const QString &file, const QString &trash, const QString &original, QString *why) {
  const QString base = QFileInfo(file).fileName();
  for (int n = 1; n < 10000; ++n) {
    const QString name = n == 1 ? base : QStringLiteral("%1.%2").arg(base).arg(n);
    const QString info = trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo");
    const QByteArray infoName = QFile::encodeName(info);
    const int fd = ::open(infoName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST)
      continue;
    if (fd < 0) {
      *why = systemError(info, errno);
      return false;
    }
    const QString target = trash + QStringLiteral("/files/") + name;
    const QByteArray targetName = QFile::encodeName(target);
    struct stat st {};
    if (::lstat(targetName.constData(), &st) == 0) {
      ::close(fd);
      ::unlink(infoName.constData());
      continue;
    }
    const QByteArray text = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(original, "/") + "\nDeletionDate=" +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
                            "\n";
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == ssize_t(text.size());
    const int writeError = errno;
    ::close(fd);
    if (!written) {
      ::unlink(infoName.constData());
      *why = systemError(info, writeError);
      return false;
    }
    if (::rename(QFile::encodeName(file).constData(), targetName.constData()) != 0) {
      const int code = errno;
      ::unlink(infoName.constData());
      *why = systemError(file, code);
      return false;
    }
    return true;
  }
  *why = Localizations::Txt_FileReason().arg(trash, Localizations::Txt_ReasonTrashRefused());
  return false;
}

// Moves a file into the desktop's Trash (the freedesktop Trash): the user's own Trash for a file of
// the same disk, else the Trash at the top of the file's disk. The file is moved, never copied; when
// no Trash can take it, it stays where it was.
bool moveFileToTrash(const QString &file, QString *why) {
  QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
    dataHome = QDir::homePath() + QStringLiteral("/.local/share");
  const QString home = QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
  if (!usableTrash(home, why))
    return false;
  const QString absolute = QFileInfo(file).absoluteFilePath();
  if (deviceOf(home + QStringLiteral("/files")) == deviceOf(absolute))
    return intoTrash(absolute, home, absolute, why);
  // Another disk: its own Trash, named after the user, with the path from the disk's top.
  const QString top = mountTop(absolute);
  const QString uid = QString::number(::getuid());
  const QString relative = QDir(top).relativeFilePath(absolute);
  struct stat shared {};
  const QString sharedTrash = top + QStringLiteral("/.Trash");
  QString ignored;
  if (::lstat(QFile::encodeName(sharedTrash).constData(), &shared) == 0 && S_ISDIR(shared.st_mode) &&
      (shared.st_mode & S_ISVTX) && usableTrash(sharedTrash + QLatin1Char('/') + uid, &ignored))
    return intoTrash(absolute, sharedTrash + QLatin1Char('/') + uid, relative, why);
  const QString own = top + QStringLiteral("/.Trash-") + uid;
  return usableTrash(own, why) && intoTrash(absolute, own, relative, why);
}

} // namespace

bool ListFolder::moveToTrash(const QString &name, QString *error) const {
  const QString existing = existingName(name);
  if (existing.isEmpty()) {
    if (error)
      *error = Localizations::Txt_FileReason().arg(path_ + name, Localizations::Txt_ReasonNoSuchList());
    return false;
  }
  QString why;
  if (!moveFileToTrash(path_ + existing, &why)) {
    if (error)
      *error = why;
    return false;
  }
  DataFiles::removed(path_ + existing);
  return true;
}

bool mayLeaveUnsaved(const QString &file, int rows) {
  if (DataFiles::check(file) != DataFiles::WriteCheck::NotRead)
    return false;
  if (rows == 0)
    return true;
  platform::Beep();
  const QString text = Localizations::Txt_ListNotReadKeepLines();
  const QString separator = QStringLiteral("/%");
  vxMethodes::vxDialogBox(text.section(separator, 0, 0), file + QLatin1Char('\n') + text.section(separator, 1),
                          Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
  return false;
}

void tellNameRefused(ListFolder::NameCheck why) {
  if (why == ListFolder::NameCheck::Ok)
    return;
  platform::Beep();
  const QString text =
      why == ListFolder::NameCheck::Exists ? Localizations::Txt_FileExists() : Localizations::Txt_InvalidName();
  const QString separator = QStringLiteral("/%");
  vxMethodes::vxDialogBox(text.section(separator, 0, 0), text.section(separator, 1), Localizations::Txt_Ok(), QString(),
                          QString(), vxMethodes::IconCaution);
}

QStringList copyFolderItems(const QString &from, const QString &to) {
  QStringList notCopied;
  const QDir source(from);
  if (!source.exists())
    return notCopied;
  QDir().mkpath(to);
  const QDir target(to);
  const QFileInfoList items =
      source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo &item : items) {
    const QString destination = target.filePath(item.fileName());
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
      notCopied.append(item.fileName());
      continue;
    }
    bool done = false;
    if (item.isDir() && !item.isSymLink()) {
      done = QDir().mkdir(destination) && copyFolderItems(item.filePath(), destination).isEmpty();
    } else {
      done = QFile::copy(item.filePath(), destination);
    }
    if (!done)
      notCopied.append(item.fileName());
  }
  return notCopied;
}

QString stopwatchListFile() { return ListFolder::stopwatches().fileOf(Globals.StopwatchesListName); }

QString sequenceFile() { return ListFolder::sequences().fileOf(Globals.SequenceListName); }
