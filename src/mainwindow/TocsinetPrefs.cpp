// Preferences, alarm sounds and the update check.
#include "mainwindow/Tocsinet.h"

#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/UpdateCheck.h"
#include "platform/Folders.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QScopedValueRollback>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace {

using vxPrefs::Value;

// One line of the preferences file: its key, its place in the reading order, its default, the
// current value to save, and how a loaded value is put in place (kept within its domain).
struct PrefRow {
  QString key;
  int readOrder = 0;
  std::function<Value()> defaultValue;
  std::function<Value()> current;
  std::function<void(const Value &)> apply;
};

PrefRow boolRow(const char *key, int readOrder, bool &target, bool def) {
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(def); }, [&target] { return Value(target); },
          [&target](const Value &v) { target = v.toBool(); }};
}

// A whole number that must lie within lo..hi: values outside are brought to the nearer bound.
PrefRow clampedRow(const char *key, int readOrder, int &target, int def, int lo, int hi) {
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(qint32(def)); },
          [&target] { return Value(qint32(target)); },
          [&target, lo, hi](const Value &v) { target = std::clamp(v.toInt(), lo, hi); }};
}

// A whole number that names one of a few choices: anything else takes the default.
PrefRow choiceRow(const char *key, int readOrder, int &target, int def, std::initializer_list<int> choices) {
  const QList<int> allowed(choices);
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(qint32(def)); },
          [&target] { return Value(qint32(target)); },
          [&target, def, allowed](const Value &v) { target = allowed.contains(v.toInt()) ? v.toInt() : def; }};
}

// A whole number carried unchanged from loading to saving.
PrefRow plainIntRow(const char *key, int readOrder, int &target, int def) {
  return clampedRow(key, readOrder, target, def, std::numeric_limits<qint32>::min(),
                    std::numeric_limits<qint32>::max());
}

// A window coordinate brought onto the screens: within the desktop that all screens make, widened
// by its own size on each side, so that a window just off an edge keeps its place and a huge
// number never reaches the arithmetic that fits windows onto the screen.
int onScreens(int value, Qt::Orientation orientation) {
  QRect desktop(0, 0, 4096, 4096);
  if (QScreen *screen = QGuiApplication::primaryScreen())
    desktop = screen->virtualGeometry();
  const int lo = orientation == Qt::Horizontal ? desktop.left() : desktop.top();
  const int size = orientation == Qt::Horizontal ? desktop.width() : desktop.height();
  return std::clamp(value, lo - size, lo + 2 * size);
}

// A window coordinate of the preferences (see onScreens).
PrefRow positionRow(const char *key, int readOrder, int &target, int def, Qt::Orientation orientation) {
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(qint32(def)); },
          [&target] { return Value(qint32(target)); },
          [&target, orientation](const Value &v) { target = onScreens(v.toInt(), orientation); }};
}

PrefRow textRow(const char *key, int readOrder, QString &target, const QString &def) {
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(def); }, [&target] { return Value(target); },
          [&target](const Value &v) { target = v.toText(); }};
}

// A check mark of an Options menu item that holds a setting.
PrefRow checkRow(const char *key, int readOrder, std::function<QAction *()> item, bool def) {
  return {QString::fromLatin1(key), readOrder * 100, [def] { return Value(def); },
          [item] {
            QAction *a = item();
            return Value(a && a->isChecked());
          },
          [item](const Value &v) {
            if (QAction *a = item())
              a->setChecked(v.toBool());
          }};
}

QString dateCheckText(const QDateTime &date) {
  if (!date.isValid())
    return QString();
  return date.date().toString(Qt::ISODate) + QStringLiteral(" - ") + date.time().toString(QStringLiteral("HH:mm:ss"));
}

// "2027-03-10 - 14:05:09" back to a date; the moment of loading when the date part does not read,
// or names a moment still to come.
QDateTime dateCheckFromText(const QString &text, const QDateTime &loading) {
  const qsizetype dash = text.indexOf(QLatin1String(" - "));
  const QDate date = QDate::fromString((dash < 0 ? text : text.left(dash)).trimmed(), Qt::ISODate);
  if (!date.isValid())
    return loading;
  const QStringList fields = dash < 0 ? QStringList() : text.mid(dash + 3).split(QLatin1Char(':'));
  auto field = [&fields](int i, int hi) {
    return i < fields.size() ? std::clamp(fields[i].trimmed().toInt(), 0, hi) : 0;
  };
  const QDateTime result(date, QTime(field(0, 23), field(1, 59), field(2, 59)));
  return result > loading ? loading : result;
}

// The default place of the main window: centred across the first screen, a third of the way down.
QPoint defaultWindowPosition(const QWidget &window) {
  QScreen *screen = QGuiApplication::primaryScreen();
  const QSize s = screen ? screen->geometry().size() : QSize(1024, 768);
  return QPoint(int(std::lround(s.width() / 2.0 - window.width() / 2.0)),
                int(std::lround(s.height() / 3.0 - window.height() / 2.0)));
}

// Every line of the preferences file after "App.ShortVersion", in writing order.
QList<PrefRow> prefRows(Tocsinet &w) {
  const int lastHotKey = std::clamp(Globals.NbHK, 0, int(Globals.HotKeyCode.size()) - 1);
  QList<PrefRow> rows;
  // Rows 2 and 3, the main window's position, are read into PrefsLeft/PrefsTop and applied after.
  rows << PrefRow{QStringLiteral("Tocsinet.Left"), 300, [&w] { return Value(qint32(defaultWindowPosition(w).x())); },
                  [&w] { return Value(qint32(w.x())); }, [&w](const Value &v) { w.PrefsLeft = onScreens(v.toInt(), Qt::Horizontal); }}
       << PrefRow{QStringLiteral("Tocsinet.Top"), 400, [&w] { return Value(qint32(defaultWindowPosition(w).y())); },
                  [&w] { return Value(qint32(w.y())); }, [&w](const Value &v) { w.PrefsTop = onScreens(v.toInt(), Qt::Vertical); }}
       << positionRow("WindowRemainingTimeBar.Left", 5, Globals.WindowRemainingTimeBarLeft, 10, Qt::Horizontal)
       << positionRow("WindowRemainingTimeBar.Top", 6, Globals.WindowRemainingTimeBarTop, 36, Qt::Vertical)
       << boolRow("TocsinetFloat", 7, Globals.TocsinetFloat, false) << boolRow("AutoHide", 10, Globals.AutoHide, false)
       << boolRow("FloatOnlyIfRunning", 8, Globals.FloatOnlyIfRunning, true)
       << plainIntRow("TocsinetWindowLevelKey", 9, Globals.TocsinetWindowLevelKey, 7)
       << PrefRow{QStringLiteral("TocsinetSkin"), 200, [] { return Value(qint32(0)); },
                  [] { return Value(qint32(Globals.Skin)); },
                  [](const Value &v) {
                    const int skin = v.toInt();
                    Globals.Skin = skin >= 0 && skin <= 2 ? skin : 0;
                    Globals.mSkin = Globals.Skin;
                  }}
       << clampedRow("TocsinetTransparency", 11, Globals.TocsinetTransparency, 0, 0, 90)
       << boolRow("ShowLoudspeakerIcon", 12, Globals.ShowLoudspeakerIcon, true)
       << boolRow("ShowSequencesIcon", 13, Globals.ShowSequencesIcon, true)
       << boolRow("ShowStopwatchesListName", 14, Globals.ShowStopwatchesListName, true)
       << boolRow("ShowStopwatchesListCost", 15, Globals.ShowStopwatchesListCost, false)
       << clampedRow("PrefsTabPanelValue", 16, Globals.PrefsTabPanelValue, 0, 0, 6)
       << boolRow("GUISoundEffects", 17, Globals.GUISoundEffects, true)
       << boolRow("ShowDateTime", 18, Globals.ShowDateTime, false)
       << boolRow("ShowBigCounter", 19, Globals.ShowBigCounter, true)
       << clampedRow("mDelai", 20, w.mDelai, 180, 0, Tocsinet::kMaxSeconds)
       << PrefRow{QStringLiteral("SoundAlarmID"), 2100, [] { return Value(qint32(2)); },
                  [] { return Value(qint32(Globals.SoundAlarmID)); },
                  [](const Value &v) {
                    // The separator and negative numbers name no sound: the built-in ringing.
                    const int id = v.toInt();
                    Globals.SoundAlarmID = id == 0 || id >= 2 ? id : 2;
                  }}
       << choiceRow("VisualAlarmID", 22, Globals.VisualAlarmID, 0, {0, 2, 3, 4})
       << boolRow("VisualAlarmsEnabled", 23, Globals.VisualAlarmsEnabled, false)
       << boolRow("BringTocsinetToTheForeground", 24, Globals.BringTocsinetToTheForeground, true)
       << checkRow(
              "OptionsLoop.Checked", 25, [&w] { return w.Options_Loop(); }, false)
       << checkRow(
              "OptionsRepeat.Checked", 26, [&w] { return w.Options_Repeat(); }, false)
       << boolRow("iTunesVolumeControl", 27, Globals.iTunesVolumeControl, true)
       << checkRow(
              "OptionsBeeps.Checked", 28, [&w] { return w.Options_Beeps(); }, true)
       << checkRow(
              "OptionsTickTock", 29, [&w] { return w.Options_TickTock(); }, true)
       << boolRow("FlashScreen", 39, Globals.FlashScreen, false)
       << boolRow("GrowlNotifications", 40, Globals.GrowlNotifications, false)
       << boolRow("GrowlOnlyShowWhenSoundMuted", 41, Globals.GrowlOnlyShowWhenSoundMuted, false)
       << boolRow("GrowlForCountdowns", 42, Globals.GrowlForCountdowns, false)
       << boolRow("GrowlForStopwatches", 43, Globals.GrowlForStopwatches, false)
       << boolRow("StickyForCountdowns", 44, Globals.StickyForCountdowns, false)
       << boolRow("StickyForStopwatches", 45, Globals.StickyForStopwatches, false)
       << checkRow(
              "OptionsDynamicDockIcon.Checked", 30, [&w] { return w.Options_DynamicDockIcon(); }, false)
       << boolRow("BounceIcon", 49, Globals.BounceIcon, true)
       << boolRow("ShowRemainingTimeBar", 31, Globals.ShowRemainingTimeBar, false)
       << boolRow("ShowRemainingTimeBarDockIcon", 32, Globals.ShowRemainingTimeBarDockIcon, false)
       << choiceRow("LastEtat", 50, Globals.LastEtat, 0, {0, 1, 2})
       << clampedRow("Reste", 51, w.Reste, 0, 0, Tocsinet::kMaxSeconds)
       << PrefRow{QStringLiteral("StopwatchStart"), 5200, [] { return Value(0.0); },
                  [] { return Value(Globals.StopwatchStart); },
                  [](const Value &v) {
                    const double d = v.toDouble();
                    Globals.StopwatchStart = std::isfinite(d) ? std::clamp(d, 0.0, double(Tocsinet::kMaxSeconds)) : 0.0;
                  }}
       << boolRow("StopwatchContinue", 53, Globals.StopwatchContinue, false)
       << clampedRow("LastStopwatchesListIndex", 54, w.LastStopwatchesListIndex, -1, -1,
                     std::numeric_limits<qint32>::max())
       << boolRow("ShowStatusItem", 89, Globals.ShowStatusItem, true)
       << choiceRow("StatusItemDisplayIcon", 90, Globals.StatusItemDisplayIcon, 0, {0, 1})
       << choiceRow("StatusItemDisplayMode", 91, Globals.StatusItemDisplayMode, 4, {0, 1, 2, 3, 4, 5, 6})
       << choiceRow("EndDisplayMode", 33, Globals.EndDisplayMode, 3, {1, 3, 4, 5, 6, 7})
       << clampedRow("RepeatDelay", 34, Globals.RepeatDelay, 15, 1, 99)
       << choiceRow("RepeatUnit", 35, Globals.RepeatUnit, 0, {0, 1})
       << clampedRow("VolumeAlarme", 36, Globals.VolumeAlarme, 70, 0, 100)
       << clampedRow("VolumeTicTac", 37, Globals.VolumeTicTac, 10, 0, 100)
       << boolRow("AutoSetSoundVolume", 38, Globals.AutoSetSoundVolume, true)
       << clampedRow("FullScreenDestination", 46, Globals.FullScreenDestination, 0, 0,
                     int(std::max<qsizetype>(QGuiApplication::screens().size(), 1)) - 1)
       << boolRow("AutoFullScreen", 47, Globals.AutoFullScreen, false)
       << boolRow("AutoQuitFullScreen", 48, Globals.AutoQuitFullScreen, false)
       << boolRow("UseHotKeysForTocsinet", 55, Globals.UseHotKeysForTocsinet, false);
  // Rows 59 and 60: code and modifiers of each hot key, read and written pair by pair.
  for (int i = 0; i <= lastHotKey; ++i) {
    const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    PrefRow code = {QStringLiteral("HotKeyCode_") + number, 5600 + 2 * i, [] { return Value(qint32(-1)); },
                    [i] { return Value(qint32(Globals.HotKeyCode[i])); },
                    // A Mac virtual key code, or -1 for no key.
                    [i](const Value &v) {
                      const int code = v.toInt();
                      Globals.HotKeyCode[i] = code >= -1 && code <= 127 ? code : -1;
                    }};
    PrefRow modifiers = {QStringLiteral("HotKeyModifiers_") + number, 5600 + 2 * i + 1, [] { return Value(qint32(0)); },
                         [i] { return Value(qint32(Globals.HotKeyModifiers[i])); },
                         // Only the Carbon modifier bits mean anything.
                         [i](const Value &v) { Globals.HotKeyModifiers[i] = v.toInt() & 0xFF00; }};
    rows << code << modifiers;
  }
  rows << boolRow("NeverEnterSeconds", 58, Globals.NeverEnterSeconds, false)
       << boolRow("Translate", 59, Globals.Translate, false) << boolRow("SpeakDelay", 60, Globals.SpeakDelay, false)
       << boolRow("SpeakRemainingTime", 61, Globals.SpeakRemainingTime, false)
       << boolRow("ReduceSpeakInterval", 62, Globals.ReduceSpeakInterval, true)
       << choiceRow("SpeakRemainingTimeInterval", 63, Globals.SpeakRemainingTimeInterval, 3, {0, 1, 2, 3, 4, 5})
       << boolRow("SpeakElapsedTime", 64, Globals.SpeakElapsedTime, false)
       << choiceRow("SpeakElapsedTimeInterval", 65, Globals.SpeakElapsedTimeInterval, 3, {0, 1, 2, 3, 4, 5})
       << boolRow("SpeakControls", 66, Globals.SpeakControls, false)
       << boolRow("QuitAppWhenClose", 67, Globals.QuitAppWhenClose, false)
       << boolRow("DoNotConfirmOnQuit", 68, Globals.DoNotConfirmOnQuit, false)
       << boolRow("DoNotShowStopwatchesListName", 69, Globals.DoNotShowStopwatchesListName, false)
       << PrefRow{QStringLiteral("HourlyRatesDescriptions"), 7000, [] { return Value(Localizations::Txt_ByDefault()); },
                  [] { return Value(Globals.HourlyRatesDescriptions); },
                  [](const Value &v) {
                    // The first rate always exists.
                    const QString text = v.toText();
                    Globals.HourlyRatesDescriptions = text.isEmpty() ? Localizations::Txt_ByDefault() : text;
                    Globals.HRD = Globals.HourlyRatesDescriptions.split(QLatin1Char('\t'));
                  }}
       << PrefRow{QStringLiteral("HourlyRatesPrices"), 7100, [] { return Value(QStringLiteral("85")); },
                  [] { return Value(Globals.HourlyRatesPrices); },
                  [](const Value &v) {
                    const QString text = v.toText();
                    Globals.HourlyRatesPrices = text.isEmpty() ? QStringLiteral("85") : text;
                  }}
       << textRow("StopwachesColumnWidths", 72, Globals.StopwachesColumnWidths, QStringLiteral("56,52,52,72,72,,0,0,0"))
       << PrefRow{QStringLiteral("StopwatchesDataLocation"), 7300,
                  [] { return Value(platform::Folders::preferences() + QStringLiteral("Stopwatches/")); },
                  [] { return Value(Globals.StopwatchesDataLocation); },
                  [](const Value &v) {
                    // A folder path, absolute and ending in "/".
                    QString path = v.toText();
                    if (!QDir::isAbsolutePath(path))
                      path = platform::Folders::preferences() + QStringLiteral("Stopwatches/");
                    if (!path.endsWith(QLatin1Char('/')))
                      path += QLatin1Char('/');
                    Globals.StopwatchesDataLocation = path;
                  }}
       << PrefRow{QStringLiteral("StopwatchesListName"), 7400, [] { return Value(Localizations::Txt_DefaultList()); },
                  [] { return Value(Globals.StopwatchesListName); },
                  [](const Value &v) {
                    const QString name = v.toText();
                    Globals.StopwatchesListName = isValidListName(name) ? name : Localizations::Txt_DefaultList();
                  }}
       << clampedRow("StopwatchesListSortedColumn", 75, Globals.StopwatchesListSortedColumn, 0, 0, 9)
       << choiceRow("StopwatchesListColumnSortDirection", 76, Globals.StopwatchesListColumnSortDirection, 1, {-1, 0, 1})
       << PrefRow{QStringLiteral("SequenceListName"), 7700, [] { return Value(Localizations::Txt_DefaultSequence()); },
                  [] { return Value(Globals.SequenceListName); },
                  [](const Value &v) {
                    const QString name = v.toText();
                    Globals.SequenceListName = isValidListName(name) ? name : Localizations::Txt_DefaultSequence();
                  }}
       << plainIntRow("SequencesListSortedColumn", 78, Globals.SequencesListSortedColumn, 0)
       << plainIntRow("SequencesListColumnSortDirection", 79, Globals.SequencesListColumnSortDirection, 1)
       << boolRow("SequenceLoop", 80, Globals.SequenceLoop, false)
       << boolRow("SequenceSpeakMessage", 81, Globals.SequenceSpeakMessage, false)
       << boolRow("SequenceStepWithPause", 82, Globals.SequenceStepWithPause, true)
       << clampedRow("PresetsListSortedColumn", 83, Globals.PresetsListSortedColumn, 0, 0, 1)
       << choiceRow("PresetsListColumnSortDirection", 84, Globals.PresetsListColumnSortDirection, 1, {-1, 0, 1})
       << boolRow("AutoUpdate", 92, Globals.AutoUpdate, false)
       << PrefRow{QStringLiteral("NextCheckUpdate"), 9300, [] { return Value(QString()); },
                  [] { return Value(dateCheckText(Globals.DateCheckUpdate)); },
                  [&w](const Value &v) { Globals.DateCheckUpdate = dateCheckFromText(v.toText(), w.PrefsLoading); }}
       << boolRow("NoSleep", 85, Globals.NoSleep, false)
       << boolRow("RemoteExclusiveMode", 86, Globals.RemoteExclusiveMode, false)
       << boolRow("RemoteStartListeningAtLaunch", 87, Globals.RemoteStartListeningAtLaunch, false)
       << boolRow("ShowHelpTags", 88, Globals.ShowHelpTags, true);
  return rows;
}

} // namespace

QString Tocsinet::PrefsFile() { return platform::Folders::preferences() + QStringLiteral("Tocsinet Prefs"); }

void Tocsinet::LoadPrefs() {
  PrefsLoading = QDateTime::currentDateTime();
  const QString file = PrefsFile();

  // First run: the alarm sounds go in before anything is read.
  if (!vxMethodes::vxExists(file, false))
    InstallAlarmSounds();

  vxPrefs::vxInitPrefs();
  // A file that is there but cannot be read stays the user's: this run takes the defaults and
  // never writes over it.
  const bool readable = vxPrefs::vxLoadPrefs(file) != vxPrefs::LoadResult::Unreadable;
  if (!readable) {
    platform::DebugLog(QStringLiteral("Preferences not read: %1").arg(file));
    vxMethodes::vxDialogBox(Localizations::Txt_PrefsNotRead(),
                            file + QLatin1Char('\n') + Localizations::Txt_PrefsNotReadExplanation(),
                            Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
  }

  // A file of a version before 5.0.0, or of none, is not read. A copy of it is kept beside it
  // before the next save replaces it, and the user is told where.
  const QString version = vxPrefs::vxGetPref(QStringLiteral("App.ShortVersion"), Value(QString())).toText().trimmed();
  if (!UpdateCheck::isVersionText(version) || UpdateCheck::compareVersions(version, QStringLiteral("5.0.0")) < 0) {
    const bool holdsSettings = std::any_of(vxPrefs::Pref.cbegin(), vxPrefs::Pref.cend(),
                                           [](const QString &line) { return !line.trimmed().isEmpty(); });
    vxPrefs::vxInitPrefs(file);
    if (readable && holdsSettings)
      KeepDamagedPrefs(file);
  }

  QList<PrefRow> rows = prefRows(*this);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const PrefRow &a, const PrefRow &b) { return a.readOrder < b.readOrder; });
  for (const PrefRow &row : rows)
    row.apply(vxPrefs::vxGetPref(row.key, row.defaultValue()));

  move(PrefsLeft, PrefsTop);
  PrefsLoaded = readable;
  if (!Globals.ShowLoudspeakerIcon)
    CanvasHP()->setHelpTag(QString());
  if (!Globals.ShowSequencesIcon)
    CanvasSequences()->setHelpTag(QString());
}

void Tocsinet::KeepDamagedPrefs(const QString &file) {
  // A name beside the file that nothing holds yet: an earlier copy stays too.
  QString copy = file + QStringLiteral(".damaged");
  for (int n = 2; QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(); ++n)
    copy = file + QStringLiteral(".damaged %1").arg(n);
  if (!QFile::copy(file, copy)) {
    // Without a copy the file is the only one: it is never written over in this run.
    DataFiles::leaveAlone(file);
    platform::DebugLog(QStringLiteral("Preferences not used and not copied, left as they are: %1").arg(file));
    vxMethodes::vxDialogBox(Localizations::Txt_PrefsNotRead(),
                            file + QLatin1Char('\n') + Localizations::Txt_PrefsNotReadExplanation(),
                            Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
    return;
  }
  platform::DebugLog(QStringLiteral("Preferences not used, kept as %1").arg(copy));
  const QString text = Localizations::Txt_PrefsDamaged();
  vxMethodes::vxDialogBox(text.section(QStringLiteral("/%"), 0, 0),
                          text.section(QStringLiteral("/%"), 1) + QLatin1Char('\n') + copy, Localizations::Txt_Ok(),
                          QString(), QString(), vxMethodes::IconCaution);
}

void Tocsinet::SavePrefs() {
  const QString file = PrefsFile();
  vxPrefs::vxInitPrefs(file);
  vxPrefs::vxSetPref(QStringLiteral("App.ShortVersion"), Value(vxMethodes::ShortVersion()));
  for (const PrefRow &row : prefRows(*this))
    vxPrefs::vxSetPref(row.key, row.current());

  QString error;
  LastSavePrefsOk = vxPrefs::vxSavePrefs(file, &error);
  if (LastSavePrefsOk)
    return;
  // A file this run could not read (told at start) is left as it is, whoever asks for the save.
  if (DataFiles::check(file) == DataFiles::WriteCheck::NotRead) {
    platform::DebugLog(QStringLiteral("Preferences not saved: %1").arg(error));
    return;
  }
  // The reason names the file. Said once per run; the settings stay in memory.
  TextFile::reportOnce(file, QStringLiteral("Preferences not saved: %1").arg(error));
  if (!PrefsSaveFailureReported) {
    PrefsSaveFailureReported = true;
    vxMethodes::vxDialogBox(Localizations::Txt_PrefsNotSaved(), error, Localizations::Txt_Ok(),
                            QString(), QString(), vxMethodes::IconCaution);
  }
}

void Tocsinet::VerifierMaj(bool showResult) {
  const UpdateCheck::Result result = UpdateCheck::run(Localizations::Language());
  switch (result.outcome) {
  case UpdateCheck::Outcome::NoConnection:
    if (showResult)
      vxMethodes::vxDialogBox(Localizations::Txt_NoConnect(), QStringLiteral(" "), Localizations::Txt_Ok(), QString(),
                              QString(), vxMethodes::IconCaution);
    return; // the last check stays where it was
  case UpdateCheck::Outcome::NewerVersion:
    if (vxMethodes::vxDialogBox(Localizations::Txt_UpdateAvailable(), result.explanation,
                                Localizations::Txt_DownloadNow(), Localizations::Txt_Cancel(), QString(),
                                vxMethodes::IconCaution) == QLatin1String("ActionButton"))
      QDesktopServices::openUrl(QUrl(result.downloadPage));
    break;
  case UpdateCheck::Outcome::UpToDate:
    if (showResult)
      vxMethodes::vxDialogBox(QStringLiteral("Tocsinet ") + result.ownVersion, Localizations::Txt_UpdateOk(),
                              Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
    break;
  }
  Globals.DateCheckUpdate = QDateTime::currentDateTime();
}

// ---- Alarm sounds

namespace {

const QString kSoundItems = QStringLiteral("Options_SoundAlarmItem");

// The kind of sound a file holds by its first bytes, named as the Mac file types of sounds: "WAVE",
// "AIFF" or "MPG3"; empty for anything else. Files without an extension are recognised by it.
QString soundTypeOf(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly))
    return QString();
  const QByteArray head = f.read(12);
  if (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
    return QStringLiteral("WAVE");
  if (head.size() == 12 && head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
    return QStringLiteral("AIFF");
  if (head.startsWith("ID3") || (head.size() >= 2 && quint8(head[0]) == 0xFF && (quint8(head[1]) & 0xE0) == 0xE0))
    return QStringLiteral("MPG3");
  return QString();
}

bool containsIgnoringCase(const QStringList &list, const QString &text) {
  return list.contains(text, Qt::CaseInsensitive);
}

// A sound made the alarm sound, a file of the user's folder or the built-in ringing: it rings at the
// alarm volume of the settings, whichever sound the set-up chose before.
std::shared_ptr<platform::Sound> atAlarmVolume(std::shared_ptr<platform::Sound> sound) {
  if (sound)
    sound->setVolume(Globals.VolumeAlarme);
  return sound;
}

// What the Alarm Sound submenu was built from: the folder's entries with their sizes and times, or
// nothing for a folder that is not there.
QString folderSignature(const QString &folder, const QFileInfoList &entries) {
  QString signature = folder;
  for (const QFileInfo &entry : entries)
    signature += QLatin1Char('\n') + entry.fileName() + QLatin1Char('\t') + QString::number(entry.size()) +
                 QLatin1Char('\t') + QString::number(entry.lastModified().toMSecsSinceEpoch());
  return signature;
}

} // namespace

void Tocsinet::CheckSoundItem(int index) {
  const int count = UpperLayers::menus().count(kSoundItems);
  for (int i = 0; i < count; ++i)
    if (QAction *a = Options_SoundAlarmItem(i))
      a->setChecked(i == index);
}

int Tocsinet::CheckedSoundItem() {
  int checked = 0;
  for (int i = 0; i <= NbSonneries; ++i)
    if (QAction *a = Options_SoundAlarmItem(i); a && a->isChecked())
      checked = i;
  return checked;
}

int Tocsinet::LoadAlarmSounds(const QString &folder) {
  UpperLayers::MenuBar &menu = UpperLayers::menus();
  // Opening or replacing a sound can handle pending events inside the sound framework: an
  // activation may ask for a build while one is under way, and the rest of the set-up may end
  // meanwhile. The build under way finishes alone, as the kind of build it began as.
  if (AlarmSoundsBuilding)
    return NbSonneries;
  const QScopedValueRollback<bool> building(AlarmSoundsBuilding, true);
  const bool later = Init;
  // A later build happens only when the folder has changed since the last one (activations come
  // often, and a new build would replace the alarm sound while it rings). A folder whose own stamp
  // is unchanged has the same entries: its thousands of sounds are not listed again.
  const QByteArray stamp = FileStamp(folder);
  if (later && !stamp.isEmpty() && stamp == AlarmSoundsFolderStamp && menu.count(kSoundItems) == NbSonneries + 3)
    return NbSonneries;
  AlarmSoundsFolderStamp.clear();
  const bool folderThere = vxMethodes::vxExists(folder, false) && QFileInfo(folder).isDir();
  const QFileInfoList entries =
      folderThere ? QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                               QDir::Name | QDir::IgnoreCase)
                  : QFileInfoList();
  const QString signature = folderThere ? folderSignature(folder, entries) : QString();
  const int itemsBuilt = folderThere ? NbSonneries + 3 : 3;
  if (folderThere)
    AlarmSoundsFolderStamp = stamp;
  if (later && signature == AlarmSoundsBuiltFrom && menu.count(kSoundItems) == itemsBuilt)
    return folderThere ? NbSonneries : -1;
  AlarmSoundsBuiltFrom = signature;

  // A later build keeps the choice by the text of its item.
  QString remembered;
  if (later) {
    if (QAction *chosen = Options_SoundAlarmItem(Globals.SoundAlarmID))
      remembered = chosen->text();
  }

  menu.clearFrom(kSoundItems, 2);
  menu.append(kSoundItems, Localizations::Txt_MechanicalRinging, UpperLayers::MenuBar::Command);
  NbSonneries = 2;
  SoundFiles = QStringList(3);

  // At the first build a stored choice that names no listed file that opens (the folder gone, the
  // file gone or not a sound) rings the built-in ringing; "None" keeps it ready too.
  auto firstBuildFallback = [] {
    if (Globals.SoundAlarmID != 0)
      Globals.SoundAlarmID = 2;
    Globals.SoundAlarm = atAlarmVolume(Catalogue::Sonnerie());
  };
  if (!folderThere) {
    if (!later)
      firstBuildFallback();
    return -1;
  }

  // The folder's files by name; hidden files and sub-folders are no sounds.
  bool chosenSeen = false;
  bool chosenFailed = false;
  for (const QFileInfo &entry : entries) {
    if (!entry.isFile())
      continue;
    const QString name = entry.fileName();
    const QString extension = vxMethodes::vxGetFileExtension(name).toLower();
    const bool accepted = extension.isEmpty() ? containsIgnoringCase(SonType, soundTypeOf(entry.filePath()))
                                              : containsIgnoringCase(SonExt, extension);
    if (!accepted)
      continue;
    QAction *item = menu.append(kSoundItems, name.left(name.size() - extension.size()));
    ++NbSonneries;
    SoundFiles << entry.absoluteFilePath();

    const bool chosen = later ? remembered.compare(item->text(), Qt::CaseInsensitive) == 0 && !remembered.isEmpty()
                             : NbSonneries == Globals.SoundAlarmID;
    if (chosen && !chosenSeen) {
      chosenSeen = true;
      if (Globals.SoundAlarm && Globals.SoundAlarm->path() == entry.absoluteFilePath()) {
        // The chosen file is the sound already in place (perhaps ringing): it stays.
      } else if (std::shared_ptr<platform::Sound> sound = platform::openSound(entry.absoluteFilePath())) {
        Globals.SoundAlarm = atAlarmVolume(sound);
      } else {
        // A file that does not open as a sound: the built-in ringing rings instead.
        platform::DebugLog(QStringLiteral("Alarm sound not opened: %1").arg(entry.absoluteFilePath()));
        chosenFailed = true;
      }
    }
  }
  menu.append(kSoundItems, QStringLiteral("-"));
  menu.append(kSoundItems, Localizations::Txt_OpenInFinder, UpperLayers::MenuBar::FolderItem);
  SoundFiles << QString() << QString();

  if (!later) {
    if (!chosenSeen || chosenFailed)
      firstBuildFallback();
  } else if (chosenFailed) {
    Globals.SoundAlarm = atAlarmVolume(Catalogue::Sonnerie());
    Globals.SoundAlarmID = 2;
    CheckSoundItem(2);
  } else {
    // The first item with the remembered text; a choice whose file has gone falls back to the
    // built-in ringing.
    int found = -1;
    for (int i = 0; i <= NbSonneries && found < 0; ++i)
      if (QAction *a = Options_SoundAlarmItem(i);
          a && !remembered.isEmpty() && a->text().compare(remembered, Qt::CaseInsensitive) == 0)
        found = i;
    if (found < 0 || found == 1) {
      found = 2;
      Globals.SoundAlarm = atAlarmVolume(Catalogue::Sonnerie());
    }
    CheckSoundItem(found);
    Globals.SoundAlarmID = found;
  }
  return NbSonneries;
}

void Tocsinet::InstallAlarmSounds() {
  const QString bundle = platform::Folders::bundleSounds();
  const QString user = platform::Folders::userSounds();
  if (!QFileInfo(bundle).isDir())
    return;

  QStringList failures;
  int copied = 0;
  if (!QDir().mkpath(user))
    failures << Localizations::Txt_FileReason().arg(user, Localizations::Txt_ReasonFolderNotMade());
  const QStringList present =
      QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  const QFileInfoList items = QDir(bundle).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo &item : items) {
    // A file the user already has under that name is theirs, whatever its content.
    if (!failures.isEmpty() || present.contains(item.fileName(), Qt::CaseInsensitive))
      continue;
    QFile source(item.filePath());
    if (source.copy(user + item.fileName()))
      ++copied;
    else
      failures << Localizations::Txt_FileReason().arg(item.fileName(), source.errorString());
  }

  if (!failures.isEmpty()) {
    platform::DebugLog(QStringLiteral("Alarm sounds not installed: %1").arg(failures.join(QStringLiteral("; "))));
    vxMethodes::vxDialogBox(Localizations::Txt_SoundsNotInstalled(),
                            failures.join(QLatin1Char('\n')), Localizations::Txt_Ok(), QString(), QString(),
                            vxMethodes::IconCaution);
  } else if (copied > 0) {
    vxMethodes::vxDialogBox(Localizations::Txt_InstallSounds(), QString(), Localizations::Txt_Ok(), QString(),
                            QString(), vxMethodes::IconNote);
  }
}

void Tocsinet::mAlarmeSonore(int index) {
  if (Globals.SoundAlarm)
    Globals.SoundAlarm->Stop();
  TimerRepetition().setMode(0);
  const int previous = CheckedSoundItem();

  // "None" and the separator keep the built-in ringing ready; "None" plays nothing.
  if (index < 3) {
    if (index == 1)
      index = 2;
    Globals.SoundAlarm = atAlarmVolume(Catalogue::Sonnerie());
    CheckSoundItem(index);
    Globals.SoundAlarmID = index;
    return;
  }

  const QString file = index < SoundFiles.size() ? SoundFiles[index] : QString();
  if (file.isEmpty() || !vxMethodes::vxExists(file, true)) {
    // The file has gone since the menu was built: the previous choice stays.
    CheckSoundItem(previous);
    return;
  }
  std::shared_ptr<platform::Sound> sound = platform::openSound(file);
  if (!sound) {
    vxMethodes::vxDialogBox(Localizations::Txt_ErrorFile(), QString(), Localizations::Txt_Ok(), QString(), QString(),
                            vxMethodes::IconCaution);
    CheckSoundItem(previous);
    return;
  }
  Globals.SoundAlarm = atAlarmVolume(sound);
  CheckSoundItem(index);
  Globals.SoundAlarmID = index;
}

void Tocsinet::mAlarmeVisuelle(int index) {
  const int count = UpperLayers::menus().count(QStringLiteral("Options_VisualAlarmItem"));
  for (int i = 0; i < count; ++i)
    if (QAction *a = Options_VisualAlarmItem(i))
      a->setChecked(i == index);
  Globals.VisualAlarmID = index;
}
