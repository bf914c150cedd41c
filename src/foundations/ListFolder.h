#pragma once

#include <QString>
#include <QStringList>

// A folder of named list files: the stopwatch-list folder (Globals.StopwatchesDataLocation) or the
// folder "Sequences" of the program's folder. A list's name is its file's name. Names are matched
// to files without regard to letter case or to the form of accented letters (sameListName), so
// "default list" finds the file "Default list" and never makes a second one; a name that fails
// isValidListName names no file at all.
class ListFolder {
public:
  // `path` is the folder's absolute path; a final "/" is optional.
  explicit ListFolder(const QString &path);
  static ListFolder stopwatches(); // Globals.StopwatchesDataLocation
  static ListFolder sequences();   // the program folder's "Sequences/"
  // The folder of the kind of list Globals.cWindow names: stopwatch lists for "Stopwatches" (letter
  // case ignored), sequences otherwise.
  static ListFolder ofWindow();

  // The folder's path, ending with "/"; empty when none was given.
  QString path() const { return path_; }
  bool exists() const;

  // The lists: the folder's visible files (a link to a file counts, under the link's name) whose
  // names are valid list names, sorted by name with letter case ignored. Hidden files, sub-folders
  // and the leftovers of interrupted saves (TextFile::userFileNames) are not lists.
  QStringList names() const;
  // The name of the folder's list that `name` designates, spelt as its file is; empty when none.
  QString existingName(const QString &name) const;
  // `name` spelt as its file is when the folder holds it, else `name` as given.
  QString spelling(const QString &name) const;
  // The file of list `name`: the existing one in whatever letter case, else the one to create.
  // Empty for an invalid name or a folder without a path.
  QString fileOf(const QString &name) const;

  // What a name typed for a list may become.
  enum class NameCheck { Ok, Invalid, Exists };
  // Checks a name for a new list, or with `renaming`, for the new name of that list: it fails the
  // validator (Invalid) or another list of the folder bears it (Exists). A rename to the list's own
  // name in another letter case is Ok.
  NameCheck check(const QString &name, const QString &renaming = QString()) const;

  // Gives list `from` the name `to` (the same file), never over another file. A change of letter
  // case only is a rename too. False, with the reason, when it was not done.
  bool rename(const QString &from, const QString &to, QString *error = nullptr) const;
  // Moves the file of list `name` into the desktop's Trash (the freedesktop Trash, with its
  // .trashinfo). An item of that name already in the Trash stays: the Trash renames the newcomer.
  // False, with the reason, when the file was not moved (it then stays where it was).
  bool moveToTrash(const QString &name, QString *error = nullptr) const;

private:
  QString path_;
};

// After the rows of a list (or the steps of a sequence) could not be written into its file: whether
// the list may be left anyway. A write that failed has been told, and nothing that would drop the
// rows may follow it. A file that could not be read stays as it is: with no rows nothing is lost by
// leaving it; with rows the user is told (the beep and a message) how to keep them.
bool mayLeaveUnsaved(const QString &file, int rows);

// Tells the user why a name was refused (Invalid or Exists): the system beep, then the message.
void tellNameRefused(ListFolder::NameCheck why);

// Copies every item of folder `from` (hidden ones and sub-folders included) into folder `to`,
// creating `to` when missing. An item that `to` already holds under the same name is kept as it is
// and the item is not copied. Answers the names of the items of `from` that were not copied
// (kept, or failed).
QStringList copyFolderItems(const QString &from, const QString &to);

// The file of the current stopwatch list: Globals.StopwatchesListName in the stopwatch-list folder
// (empty when the name is not valid).
QString stopwatchListFile();
// The file of the current sequence: Globals.SequenceListName in the sequences folder.
QString sequenceFile();
