/*
 * Resolves stopwatch and sequence list names to files in one folder, and renames or trashes those
 * files. A name passes isValidListName, then existingName finds the file it stands for; fileOf,
 * check, rename and moveToTrash build on that lookup. Nothing is cached, so answers follow the
 * folder's current content. Failures come back as false or an empty string, with a reason in the
 * optional error text.
 */
#include "stopwatches/ListFolder.h"

#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/vxMethodes.h"
#include "platform/Folders.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

ListFolder::ListFolder(const QString &path) : path_(path) {
  // An empty path stays empty; adding the slash would turn it into the root folder.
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

// The file need not exist: an unused valid name gives the path a new list would get, while a name
// matching an existing list gives that list's file.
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
  // On a case-sensitive disk holding only "Client", renaming it to "client" passes, since both
  // names resolve to "Client". If a separate "client" file exists, it resolves to itself and the
  // rename is refused.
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
  // Tested after the lookup, so a missing list is still an error while an unchanged name succeeds.
  if (old == to)
    return true;
  QFile file(path_ + old);
  if (!file.rename(path_ + to))
    return fail(Localizations::Txt_FileReason().arg(path_ + old, file.errorString()));
  return true;
}

bool ListFolder::moveToTrash(const QString &name, QString *error) const {
  const QString existing = existingName(name);
  if (existing.isEmpty()) {
    if (error)
      *error = Localizations::Txt_FileReason().arg(path_ + name, Localizations::Txt_ReasonNoSuchList());
    return false;
  }
  QFile file(path_ + existing);
  if (!file.moveToTrash()) {
    if (error)
      *error = Localizations::Txt_FileReason().arg(
          file.fileName(), file.errorString().isEmpty() ? Localizations::Txt_ReasonTrashRefused() : file.errorString());
    return false;
  }
  return true;
}

void tellNameRefused(ListFolder::NameCheck why) {
  if (why == ListFolder::NameCheck::Ok)
    return;
  platform::Beep();
  const QString text =
      why == ListFolder::NameCheck::Exists ? Localizations::Txt_FileExists() : Localizations::Txt_InvalidName();
  // The text carries title and message in one string: "A/%B" gives "A" and "B"; a further "/%"
  // would stay in the message.
  const QString separator = QStringLiteral("/%");
  vxMethodes::vxDialogBox(text.section(separator, 0, 0), text.section(separator, 1), Localizations::Txt_Ok(), QString(),
                          QString(), vxMethodes::IconCaution);
}

QStringList copyFolderItems(const QString &from, const QString &to) {
  QStringList notCopied;
  const QDir source(from);
  // A missing source gives the same empty list as a complete copy, and the target is not created.
  if (!source.exists())
    return notCopied;
  QDir().mkpath(to);
  const QDir target(to);
  const QFileInfoList items =
      source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo &item : items) {
    const QString destination = target.filePath(item.fileName());
    // exists() follows links, so a dangling link needs the second test. Whatever already stands at
    // the destination is kept and reported; folders are not merged.
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink()) {
      notCopied.append(item.fileName());
      continue;
    }
    bool done = false;
    // Links to folders are not descended into, so a link cycle cannot recurse. A failure deeper
    // down reports just this folder's name, and what was copied stays.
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
