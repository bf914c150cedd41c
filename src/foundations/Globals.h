#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

namespace platform {
class Sound;
class HotKey;
class WindowGroup;
} // namespace platform
class Sleeping;
class vxAppleRemote;

// The process-wide shared state: settings loaded from the preferences, the run state that must
// outlive a window or a call, window-presence flags, modal results, the current lists, hot keys and
// the few pictures and objects held for the whole run. Every value starts at zero, False, empty or
// no object; resetGlobals() puts them all back (program end, and between tests).
struct GlobalsData {
  // Alarm settings
  int SoundAlarmID = 0;
  std::shared_ptr<platform::Sound> SoundAlarm;
  int VisualAlarmID = 0;
  int EndDisplayMode = 0;
  int RepeatDelay = 0;
  int RepeatUnit = 0;
  int VolumeAlarme = 0;
  bool AutoSetSoundVolume = false;
  bool iTunesVolumeControl = false;
  bool BringTocsinetToTheForeground = false;
  bool BounceIcon = false;
  bool FlashScreen = false;
  bool AutoFullScreen = false;
  bool AutoQuitFullScreen = false;
  int FullScreenDestination = 0;
  bool GUISoundEffects = false;
  int VolumeTicTac = 0;

  // Notification and speech settings
  bool GrowlNotifications = false;
  bool GrowlForCountdowns = false;
  bool GrowlForStopwatches = false;
  bool GrowlOnlyShowWhenSoundMuted = false;
  bool StickyForCountdowns = false;
  bool StickyForStopwatches = false;
  bool SpeakRemainingTime = false;
  int SpeakRemainingTimeInterval = 0;
  bool ReduceSpeakInterval = false;
  bool SpeakElapsedTime = false;
  int SpeakElapsedTimeInterval = 0;
  bool SpeakDelay = false;
  bool SpeakControls = false;
  bool Translate = false;

  // Main-window, status-item and display settings
  int Skin = 0;
  bool TocsinetFloat = false;
  bool FloatOnlyIfRunning = false;
  bool AutoHide = false;
  int TocsinetTransparency = 0;
  bool ShowLoudspeakerIcon = false;
  bool ShowSequencesIcon = false;
  bool ShowStopwatchesListName = false;
  bool ShowStopwatchesListCost = false;
  bool ShowBigCounter = false;
  bool ShowDateTime = false;
  bool ShowHelpTags = false;
  bool ShowRemainingTimeBar = false;
  bool ShowRemainingTimeBarDockIcon = false;
  int WindowRemainingTimeBarLeft = 0;
  int WindowRemainingTimeBarTop = 0;
  bool ShowStatusItem = false;
  int StatusItemDisplayMode = 0;
  int StatusItemDisplayIcon = 0;
  int PrefsTabPanelValue = 0;
  int mSkin = 0;

  // Input, quitting, remote and update settings
  bool NeverEnterSeconds = false;
  bool NoSleep = false;
  bool QuitAppWhenClose = false;
  bool DoNotConfirmOnQuit = false;
  bool DoNotShowStopwatchesListName = false;
  bool UseHotKeysForTocsinet = false;
  bool RemoteExclusiveMode = false;
  bool RemoteStartListeningAtLaunch = false;
  bool AutoUpdate = false;
  QDateTime DateCheckUpdate; // null: none

  // Stopwatch-list, preset and sequence settings
  QString StopwatchesDataLocation;
  QString StopwatchesListName;
  QString StopwachesColumnWidths;
  int StopwatchesListSortedColumn = 0;
  int StopwatchesListColumnSortDirection = 0;
  int PresetsListSortedColumn = 0;
  int PresetsListColumnSortDirection = 0;
  QString HourlyRatesDescriptions;
  QString HourlyRatesPrices;
  QString SequenceListName;
  bool SequenceLoop = false;
  bool SequenceSpeakMessage = false;
  bool SequenceStepWithPause = false;
  bool VisualAlarmsEnabled = false;
  bool VisualAlarmEndSequenceEnabled = false;

  // Settings only carried from loading to saving
  int TocsinetWindowLevelKey = 0;
  int SequencesListSortedColumn = 0;
  int SequencesListColumnSortDirection = 0;

  // Run state
  bool Paused = false;
  int LastEtat = 0;
  double StopwatchStart = 0;
  bool StopwatchContinue = false;
  qint32 StartTicks = 0;
  QString DelaiClavier;
  bool OptionKeyPressed = false;
  bool SetTime = false;
  bool MouseInBtn = false;
  bool WantQuit = false;
  bool ModeSequence = false;
  int IndexSequence = 0;
  bool RemoteListening = false;
  bool GrowlExists = false;

  // Current stopwatch list
  QStringList StopwatchesLine;
  // The file the lines of StopwatchesLine were read from, the only file besides a new one that they
  // may be written into; empty before the current list is read.
  QString StopwatchesLineFile;
  int StopwatchesListIndex = 0;
  int HRByDefault = 0;
  double HRP = 0;
  double TotalRezudev = 0;
  double TotalCost = 0;
  QStringList HRD;
  int cList = 0;
  int nList = 0;

  // Presets and sequences
  QStringList Preset;
  QList<QStringList> SequenceLine; // SequenceLine[step][column], five columns per step

  // Modal windows and sheets
  bool SheetWindowOpen = false;
  bool DialogBoxOpen = false;
  bool PrefsOpen = false;
  bool WindowHotKeysOpen = false;
  int HKId = 0;

  // Modal results
  QString Button;
  QString TxtReturn;
  QString cWindow;

  // In-place editing of list boxes
  bool EditCell = false;
  bool CanClose = false;
  QString mCellText;

  // Hot keys
  int NbHK = 0;
  std::array<int, 10> HotKeyCode{};
  std::array<int, 10> HotKeyModifiers{};
  QList<std::shared_ptr<platform::HotKey>> HK;

  // Objects and pictures held for the whole run
  QImage Fond;
  std::array<std::array<QImage, 3>, 5> BigBtn{};
  QImage Logo64;
  std::shared_ptr<platform::WindowGroup> WindowTocsinetFloat;
  std::shared_ptr<platform::WindowGroup> WindowTocsinetNormal;
  std::shared_ptr<Sleeping> WakeNotifier;

  // The program's data files this run (see DataFiles.h): the files it read or wrote, by path, with
  // the identity of the file found there (the only files it may write over), and files whose
  // failure the user has been told of.
  QHash<QString, QString> FilesRead;
  QStringList FilesReported;

  // The user domain constant of the original folder lookups; kept for callers that set and read it.
  int kUserDomain = 0;
};

extern GlobalsData Globals;

// Puts every shared property back to its start value.
void resetGlobals();

namespace Localizations {
// The one remote-control listener.
extern std::shared_ptr<vxAppleRemote> AR;
} // namespace Localizations
