// The main window's stopwatch-list and preset operations: the presets file and the Edit > Preset
// Time submenu, the program's folders, the stopwatch-list folder and the Edit > Stopwatches List
// submenu, and the current stopwatch list between its file and memory. The list and preset windows
// build on them.
#include "mainwindow/Tocsinet.h"

#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/PresetLines.h"
#include "foundations/StopwatchLines.h"
#include "foundations/StopwatchRows.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CountViews.h"
#include "platform/FolderChooser.h"
#include "platform/Folders.h"
#include "platform/System.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray Tocsinet::FileStamp(const QString &file) {
  const QString stamp = DataFiles::stamp(file);
  return stamp == QLatin1String("?") ? QByteArray() : stamp.toUtf8();
}

namespace {

const QString kPresetItems = QStringLiteral("Edit_PresetsItem");
const QString kListItems = QStringLiteral("Edit_StopwatchesItem");

QString defaultListsFolder() { return platform::Folders::preferences() + QStringLiteral("Stopwatches/"); }

bool sameFolder(const QString &a, const QString &b) {
  return !a.isEmpty() && !b.isEmpty() && QDir::cleanPath(a) == QDir::cleanPath(b);
}

// The totals of the list in memory: its time and its cost, the figures of the stopwatch window.
void updateListTotals() {
  Globals.TotalRezudev = StopwatchLines::total(Globals.StopwatchesLine);
  Globals.TotalCost = StopwatchRows::totalCost(Globals.StopwatchesLine);
}

// The nearest folder that exists at or above a path, for the folder chooser to open at.
QString nearestFolder(QString path) {
  while (!path.isEmpty() && !QFileInfo(path).isDir()) {
    const QString parent = QFileInfo(QDir::cleanPath(path)).path();
    if (parent == path || parent == QLatin1String("."))
      return {};
    path = parent;
  }
  return path;
}

} // namespace

// ---- Presets

void Tocsinet::LoadUserPresets(const QString &file) {
  // Taken before the read: a change made while it reads is seen the next time.
  presetsFileStamp_ = FileStamp(file);
  Globals.Preset.clear();
  QStringList lines;
  if (DataFiles::read(file, lines) == TextFile::ReadStatus::Missing) {
    InitPresetsList();
    return;
  }
  // An unreadable file gives no preset (and is never written over); every line of a readable one
  // is a preset, an empty line an empty preset.
  Globals.Preset = lines;
  BuildPresetsMenu(!Globals.ModeSequence);
}

void Tocsinet::ReloadUserPresetsIfChanged() {
  const QString file = PresetLines::file();
  if (presetsFileStamp_.isEmpty() || Globals.Preset.isEmpty() || FileStamp(file) != presetsFileStamp_) {
    LoadUserPresets(file);
    return;
  }
  if (!Globals.ModeSequence)
    if (QAction *length = Edit_PresetsItem(0))
      length->setText(vxMethodes::FormatTotalSeconds(mDelai));
  if (CountViews::Tray *tray = CountViews::tray(); Globals.ShowStatusItem && tray && tray->Exists())
    tray->ShowPresetsLength();
}

void Tocsinet::InitPresetsList() {
  Globals.Preset = PresetLines::defaults();
  BuildPresetsMenu(true);
  const QString file = PresetLines::file();
  // Read back only what was written: a file that could not be written would come here again.
  if (SaveUserPresets(file) && QFileInfo::exists(file))
    LoadUserPresets(file);
}

bool Tocsinet::SaveUserPresets(const QString &file) {
  // The presets file lives in the program's own folder, made again when it has gone.
  QDir().mkpath(QFileInfo(file).path());
  return DataFiles::write(file, PresetLines::compose(Globals.Preset));
}

void Tocsinet::BuildPresetsMenu(bool showLength) {
  // The menu keeps its first item, the current length, by which it is found; while a sequence runs
  // that item keeps showing what it showed.
  UpperLayers::MenuBar &menu = UpperLayers::menus();
  if (QAction *length = Edit_PresetsItem(0); length && showLength)
    length->setText(vxMethodes::FormatTotalSeconds(mDelai));
  // After the length: a separator, the presets, a separator when there are any, Edit…. They are
  // made in short steps on the event loop (or when the submenu opens first): a long list of presets
  // never holds the program up.
  using Entry = UpperLayers::MenuBar::Entry;
  const QStringList presets = Globals.Preset;
  const int count = int(presets.size()) + (presets.isEmpty() ? 2 : 3);
  menu.fillLater(kPresetItems, 1, count, [presets, count](int i) {
    if (i == 0 || (i == count - 2 && !presets.isEmpty()))
      return Entry{QStringLiteral("-")};
    // No shortcut: Ctrl+Shift+P belongs to Set Time.
    if (i == count - 1)
      return Entry{QString(), Localizations::Txt_Edit, UpperLayers::MenuBar::EditItem};
    return Entry{PresetLines::menuText(presets.at(i - 1))};
  });
  if (CountViews::Tray *tray = CountViews::tray(); Globals.ShowStatusItem && tray && tray->Exists())
    tray->AddSubMenuPresets();
}

// ---- Folders

void Tocsinet::VerifyDefaultFolders() {
  // A folder that cannot be created is not reported here: what needs it says so when it fails.
  const QString folder = platform::Folders::preferences();
  QDir().mkpath(folder);
  if (sameFolder(Globals.StopwatchesDataLocation, defaultListsFolder()))
    QDir().mkpath(defaultListsFolder());
  QDir().mkpath(folder + QStringLiteral("Sequences"));
}

void Tocsinet::LocateStopwatchesList() {
  vxMethodes::vxDialogBox(Localizations::Txt_FolderDoesNotExist(), Localizations::Txt_LocateStopwatchesList(),
                          Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
  const QString old = Globals.StopwatchesDataLocation;
  const QString chosen =
      platform::FolderChooser::current().choose(this, Localizations::Txt_StopwatchesLocation(), nearestFolder(old));
  if (!chosen.isEmpty() && QFileInfo(chosen).isDir()) {
    Globals.StopwatchesDataLocation = ListFolder(chosen).path();
    // Lists already in the chosen folder are kept: nothing there is written over.
    if (!sameFolder(old, chosen) && QFileInfo(old).isDir())
      copyFolderItems(old, chosen);
    return;
  }
  // The default folder itself is made by the next VerifyDefaultFolders.
  Globals.StopwatchesDataLocation = defaultListsFolder();
  vxMethodes::vxDialogBox(QString(), Localizations::Txt_DefaultLocationRestored(), Localizations::Txt_Ok(), QString(),
                          QString(), vxMethodes::IconCaution);
}

// ---- The Edit > Stopwatches List submenu

void Tocsinet::LoadStopwatchesNames() { LoadStopwatchesNames(true); }

void Tocsinet::LoadStopwatchesNames(bool mayLocate) {
  VerifyDefaultFolders();
  const ListFolder folder = ListFolder::stopwatches();
  // Before the preferences are read there is no folder to look for.
  if (folder.path().isEmpty())
    return;
  if (!folder.exists()) {
    // Located once; a folder still missing leaves the submenu as it was.
    if (mayLocate) {
      LocateStopwatchesList();
      LoadStopwatchesNames(false);
    }
    return;
  }
  // The menu keeps its first item, by which it is found: the first list, or the current one while
  // the folder holds none yet.
  UpperLayers::MenuBar &menu = UpperLayers::menus();
  menu.clearFrom(kListItems, 1);
  QStringList names = folder.names();
  if (names.isEmpty())
    names = {Globals.StopwatchesListName};
  const QString current = folder.spelling(Globals.StopwatchesListName);
  for (int i = 0; i < names.size(); ++i) {
    QAction *item = i == 0 ? Edit_StopwatchesItem(0) : menu.append(kListItems, names[i]);
    if (!item)
      continue;
    item->setText(QString(names[i]).replace(u'&', QStringLiteral("&&")));
    menu.setShortcut(item,
                     i < 9 ? menu.translateShortcut(QStringLiteral("Shift-Control-%1").arg(i + 1)) : QKeySequence());
    item->setChecked(names[i] == current);
    if (item->isChecked())
      Globals.cList = i;
  }
  Globals.nList = int(names.size());
  StopwatchesMenuNames = names;
  menu.append(kListItems, QStringLiteral("-"));
  if (QAction *edit = menu.append(kListItems, Localizations::Txt_Edit, UpperLayers::MenuBar::EditItem))
    menu.setShortcut(edit, menu.translateShortcut(QStringLiteral("Shift-Command-S")));
}

// ---- The current stopwatch list

void Tocsinet::LoadStopwatchesLines(const QString &file) { LoadStopwatchesLines(file, true); }

void Tocsinet::LoadStopwatchesLines(const QString &file, bool mayCreate) {
  if (!ListFolder::stopwatches().exists())
    return;
  Globals.TotalRezudev = 0;
  // Whatever the read gives, the lines in memory are now those of this file, and go nowhere else.
  Globals.StopwatchesLineFile = file;
  QStringList fileLines;
  switch (DataFiles::read(file, fileLines)) {
  case TextFile::ReadStatus::Ok: {
    const StopwatchLines::ListFile list = StopwatchLines::parse(fileLines, int(Globals.HRD.size()));
    Globals.HRByDefault = list.defaultRate;
    Globals.StopwatchesLine = list.lines;
    break;
  }
  case TextFile::ReadStatus::Unreadable:
    // Told once; the file is never written over, and the default rate stays as it was.
    Globals.StopwatchesLine.clear();
    break;
  case TextFile::ReadStatus::Missing:
    // A new list: written empty under its name with the current default rate, then read back once.
    Globals.StopwatchesLine.clear();
    if (mayCreate && SaveStopwatchesLines(file)) {
      LoadStopwatchesLines(file, false);
      return;
    }
    break;
  }
  updateListTotals();
  UpdateHelpTags();
  Globals.StopwatchesListIndex = -1;
}

bool Tocsinet::SaveStopwatchesLines(const QString &file) {
  const ListFolder folder = ListFolder::stopwatches();
  // Before the preferences are read there is no list to save.
  if (folder.path().isEmpty())
    return false;
  if (!folder.exists()) {
    DataFiles::reportNotSaved(file.isEmpty() ? folder.path() : file,
                              Localizations::Txt_FileReason().arg(folder.path(), Localizations::Txt_ReasonFolderMissing()));
    return false;
  }
  if (file.isEmpty()) {
    platform::DebugLog(QStringLiteral("A stopwatch list without a valid name is not saved."));
    return false;
  }
  // Before the current list was read there is nothing of it to save (the start did not get that
  // far): its file is left as it is.
  if (Globals.StopwatchesLineFile.isEmpty() && Globals.StopwatchesLine.isEmpty()) {
    platform::DebugLog(QStringLiteral("The current stopwatch list was not read; %1 is left as it is.").arg(file));
    return false;
  }
  // The lines go back into the file they were read from, or into a new one (Save as…, New list…).
  if (!DataFiles::writeRows(file, StopwatchLines::compose(Globals.HRByDefault, Globals.StopwatchesLine),
                            Globals.StopwatchesLineFile))
    return false;
  Globals.StopwatchesLineFile = file;
  return true;
}

void Tocsinet::FollowStopwatchesFolder() {
  // The lines in memory belong to the list's file in the old folder; the list of that name in the
  // new folder is read, so that what is shown is what is written there.
  if (Globals.StopwatchesLineFile.isEmpty() || DataFiles::samePath(Globals.StopwatchesLineFile, stopwatchListFile()))
    return;
  LoadStopwatchesLines(stopwatchListFile());
}

int Tocsinet::RecordStopwatchLine(int index, const QString &line) {
  if (index < 0 || index >= Globals.StopwatchesLine.size()) {
    Globals.StopwatchesLine.append(line);
    index = int(Globals.StopwatchesLine.size()) - 1;
  } else {
    Globals.StopwatchesLine[index] = line;
  }
  updateListTotals();
  // Written before anything else can happen: a window that opens on the run, the end of the
  // session or of the machine. A failed write is told to the user and the line stays in memory.
  SaveStopwatchesLines(stopwatchListFile());
  return index;
}

bool Tocsinet::SwitchStopwatchesList(const QString &name) {
  if (!isValidListName(name)) {
    tellNameRefused(ListFolder::NameCheck::Invalid);
    return false;
  }
  // What the list in memory holds is never dropped: a list that could not be saved stays current.
  if (!SaveStopwatchesLines(stopwatchListFile()) && !Globals.StopwatchesLine.isEmpty())
    return false;
  Globals.StopwatchesListName = ListFolder::stopwatches().spelling(name);
  LoadStopwatchesLines(stopwatchListFile());
  LoadStopwatchesNames();
  return true;
}

int Tocsinet::RateNumber(const QString &text, int rates) { return StopwatchLines::rateNumber(text, rates); }

// ---- Status item

void Tocsinet::InitStatusItem() {
  if (CountViews::Tray *tray = CountViews::tray())
    tray->Init();
}
