/*
 * Turns preset lines into durations and captions, and starts counts or opens dialogs for callers
 * outside the main window. StartPreset checks its line, then goes through StartCountdown, so a
 * refused start beeps once. CommandsRefused only answers; the other functions do not consult it,
 * so callers must ask first.
 */
#include "desktop/MenuCommands.h"

#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/TextNumbers.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/WindowSetTime.h"
#include "platform/System.h"

#include <QAction>
#include <QApplication>

namespace MenuCommands {

int PresetSeconds(const QString &line) {
  const auto field = [&line](int from) { return int(TextNumbers::val(line.mid(from, 2))); };
  // "01:30:15" gives 3600 + 1800 + 15 = 5415 seconds; larger sums are cut to kMaxSeconds.
  const qint64 seconds = qint64(field(0)) * 3600 + qint64(field(3)) * 60 + field(6);
  return int(qBound<qint64>(0, seconds, qint64(MainWindowCommands::kMaxSeconds)));
}

QString PresetComment(const QString &line) { return line.section(QLatin1Char('\t'), 1, 1); }

QString PresetCaption(const QString &line) {
  return line.section(QLatin1Char('\t'), 0, 0) + QStringLiteral("  ") + PresetComment(line);
}

bool StartCountdown(int seconds, const QString &comment) {
  if (!MainWindowCommands::StartCountdown(seconds, comment)) {
    platform::Beep();
    return false;
  }
  return true;
}

bool StartPreset(int index, const QString &line) {
  // The bounds are tested before at(), which needs a valid index.
  if (index < 0 || index >= Globals.Preset.size() || Globals.Preset.at(index) != line) {
    platform::Beep();
    return false;
  }
  if (!StartCountdown(PresetSeconds(line), PresetComment(line)))
    return false;
  // Spoken only once the countdown has started.
  MainWindowCommands::SpeakPresetDescription(PresetComment(line));
  return true;
}

bool CommandsRefused() {
  return QApplication::activeModalWidget() != nullptr || Globals.SheetWindowOpen || Globals.DialogBoxOpen ||
         Globals.PrefsOpen;
}

void OpenPresetsEditor() {
  Menu &menu = Menu::instance();
  // Searched from the end; an empty menu skips the loop and beeps.
  for (int i = menu.count(QStringLiteral("Edit_PresetsItem")) - 1; i >= 0; --i) {
    QAction *item = Menu::Edit_PresetsItem(i);
    if (item && Menu::info(item).role == MenuItemInfo::EditItem) {
      menu.choose(item);
      return;
    }
  }
  platform::Beep();
}

void OpenSetTime() {
  QWidget *main = UpperLayers::mainWindow();
  // Set before the dialog opens, so that CommandsRefused answers true throughout.
  Globals.SheetWindowOpen = true;
  WindowSetTime::instance().ShowModalWithin(main);
  Globals.SheetWindowOpen = false;
}

} // namespace MenuCommands
