// Stopwatch-list and preset files of the main window, and the status item. These are the plain file
// operations the set-up and the engine need; the list and preset windows build on them.
#include "mainwindow/Tocsinet.h"

#include "app/Menu.h"
#include "desktop/vxStatusItem.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "platform/Folders.h"
#include "platform/System.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <limits>

namespace {

const QString kPresetItems = QStringLiteral("Edit_PresetsItem");
const QString kListItems = QStringLiteral("Edit_StopwatchesItem");

QString defaultListsFolder() { return platform::Folders::preferences() + QStringLiteral("Stopwatches/"); }

// Writes a file of the program and says once per file in the system log when it could not.
bool write(const QString &file, const QStringList &lines) {
  QString error;
  if (TextFile::writeLines(file, lines, &error))
    return true;
  TextFile::reportOnce(file, QStringLiteral("Not saved: %1").arg(error));
  return false;
}

} // namespace

// ---- Presets

void Tocsinet::LoadUserPresets(const QString &file) {
  QStringList lines;
  const TextFile::ReadStatus status = TextFile::readLines(file, lines);
  if (status == TextFile::ReadStatus::Missing) {
    InitPresetsList();
    return;
  }
  Globals.Preset.clear();
  for (const QString &line : std::as_const(lines))
    if (!line.trimmed().isEmpty())
      Globals.Preset.append(line);

  // The menu keeps its first item, the current length, which it is found by; while a sequence runs
  // that item keeps showing the step's length.
  Menu &menu = Menu::instance();
  menu.clearFrom(kPresetItems, 1);
  if (QAction *length = Edit_PresetsItem(0); length && !Globals.ModeSequence)
    length->setText(vxMethodes::FormatTotalSeconds(mDelai));
  menu.append(kPresetItems, QStringLiteral("-"));
  for (const QString &preset : std::as_const(Globals.Preset)) {
    const QStringList fields = preset.split(QLatin1Char('\t'));
    menu.append(kPresetItems, fields.value(0) + QStringLiteral("  ") + fields.value(1));
  }
  menu.append(kPresetItems, QStringLiteral("-"));
  if (QAction *edit = menu.append(kPresetItems, Localizations::Txt_Edit(), MenuItemInfo::EditItem))
    menu.setShortcut(edit, Menu::translateShortcut(QStringLiteral("Shift-Command-P")));
  if (Globals.ShowStatusItem && vxStatusItem::Exists())
    vxStatusItem::AddSubMenuPresets();
}

void Tocsinet::InitPresetsList() {
  Globals.Preset = {QStringLiteral("00:03:00"), QStringLiteral("00:05:00"), QStringLiteral("00:10:00"),
                    QStringLiteral("00:15:00"), QStringLiteral("00:30:00")};
  const QString file = platform::Folders::preferences() + QStringLiteral("User Presets");
  SaveUserPresets(file);
  // Read back only what was written: a file that could not be written would come here again.
  if (QFileInfo::exists(file))
    LoadUserPresets(file);
}

bool Tocsinet::SaveUserPresets(const QString &file) { return write(file, Globals.Preset); }

// ---- Stopwatch lists

void Tocsinet::VerifyDefaultFolders() {
  const QString folder = platform::Folders::preferences();
  QDir().mkpath(folder);
  if (Globals.StopwatchesDataLocation == defaultListsFolder())
    QDir().mkpath(defaultListsFolder());
  QDir().mkpath(folder + QStringLiteral("Sequences"));
}

void Tocsinet::LoadStopwatchesNames() {
  VerifyDefaultFolders();
  // A folder that has gone is asked for by the set-up (LocateStopwatchesList); the menu waits.
  if (!QFileInfo(Globals.StopwatchesDataLocation).isDir())
    return;
  // The menu keeps its first item, which it is found by: the first list, or the current one while
  // the folder holds none yet.
  Menu &menu = Menu::instance();
  menu.clearFrom(kListItems, 1);
  // Temporary copies left by an interrupted save are no lists.
  const QStringList names = TextFile::userFileNames(Globals.StopwatchesDataLocation);
  Globals.cList = 0;
  for (int i = 0; i < qMax(1, int(names.size())); ++i) {
    const QString name = names.value(i, Globals.StopwatchesListName);
    QAction *item = i == 0 ? Edit_StopwatchesItem(0) : menu.append(kListItems, name);
    if (!item)
      continue;
    item->setText(name);
    if (i < 9)
      menu.setShortcut(item, Menu::translateShortcut(QStringLiteral("Shift-Control-%1").arg(i + 1)));
    item->setChecked(name.compare(Globals.StopwatchesListName, Qt::CaseInsensitive) == 0);
    if (item->isChecked())
      Globals.cList = i;
  }
  Globals.nList = int(names.size());
  menu.append(kListItems, QStringLiteral("-"));
  if (QAction *edit = menu.append(kListItems, Localizations::Txt_Edit(), MenuItemInfo::EditItem))
    menu.setShortcut(edit, Menu::translateShortcut(QStringLiteral("Shift-Command-S")));
}

void Tocsinet::LoadStopwatchesLines(const QString &file) {
  if (!QFileInfo(Globals.StopwatchesDataLocation).isDir())
    return;
  QStringList lines;
  if (TextFile::readLines(file, lines) == TextFile::ReadStatus::Missing) {
    Globals.HRByDefault = 1;
    Globals.StopwatchesLine.clear();
    SaveStopwatchesLines(file);
  }
  // The first line names the list's default hourly rate; one that names no rate means the first.
  Globals.HRByDefault = Tocsinet::RateNumber(lines.value(0), int(Globals.HRD.size()));
  Globals.StopwatchesLine.clear();
  Globals.TotalRezudev = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].trimmed().isEmpty())
      continue;
    Globals.StopwatchesLine.append(ClampedStopwatchLine(lines[i]));
    Globals.TotalRezudev += TextNumbers::val(Globals.StopwatchesLine.last().section(QLatin1Char('\t'), 4, 4));
  }
  UpdateHelpTags();
  Globals.StopwatchesListIndex = -1;
}

int Tocsinet::RateNumber(const QString &text, int rates) {
  const int rate = TextNumbers::clampedInt(text, 0, std::numeric_limits<int>::max());
  return rate >= 1 && rate <= rates ? rate : 1;
}

QString Tocsinet::ClampedStopwatchLine(const QString &line) {
  // Seconds beyond 99:59:59, below zero or not a number (a damaged or hand-edited file) would
  // overflow the totals and their formatting: the field gets the number it is counted as.
  const QString seconds = line.section(QLatin1Char('\t'), 4, 4);
  bool ok = false;
  const double value = TextNumbers::val(seconds, &ok);
  if (!ok || (value >= 0 && value <= TextNumbers::kMaxLineSeconds))
    return line;
  QStringList fields = line.split(QLatin1Char('\t'));
  fields[4] = TextNumbers::formatDouble(TextNumbers::clamped(seconds, 0, TextNumbers::kMaxLineSeconds));
  return fields.join(QLatin1Char('\t'));
}

void Tocsinet::SaveStopwatchesLines(const QString &file) {
  if (!QFileInfo(Globals.StopwatchesDataLocation).isDir())
    return;
  write(file, QStringList{QString::number(Globals.HRByDefault)} + Globals.StopwatchesLine);
}

void Tocsinet::LocateStopwatchesList() {
  // Without the folder chooser of the preferences window, the lists go back to their default place,
  // and the user is told.
  vxMethodes::vxDialogBox(Localizations::Txt_FolderDoesNotExist(), Localizations::Txt_DefaultLocationRestored(),
                          Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
  Globals.StopwatchesDataLocation = defaultListsFolder();
}

// ---- Status item

// Without a tray on the desktop the item waits for one; the program runs on either way.
void Tocsinet::InitStatusItem() {
  if (!vxStatusItem::InitStatusItem())
    return;
  vxStatusItem::CreateMenu();
  vxStatusItem::AddMenu();
  vxStatusItem::AddSubMenuPresets();
  vxStatusItem::AddSubMenuDisplay();
}
