/*
 * Checks how the main window loads and saves its preferences, a text file of "key = value" lines,
 * by feeding it files and looking at the resulting state and bytes. The fixture points the config
 * and data folders at a temporary directory, puts the shared Globals back to a fresh state and
 * hands each test the one Tocsinet instance. A test usually goes through load(), which writes a
 * file and calls LoadPrefs, then reads Globals and the window's own fields, and may call SavePrefs
 * and read the file back. Because Globals and the window are shared by the whole process, the
 * fixture has to undo its changes after each test.
 */
#include "foundations/Globals.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>

namespace {

// A preferences file with a value other than the default on every line, in writing order.
const char *const kEveryValueChanged = "App.ShortVersion = 5.0.0\n"
                                       "Tocsinet.Left = 101\n"
                                       "Tocsinet.Top = 57\n"
                                       "WindowRemainingTimeBar.Left = 300\n"
                                       "WindowRemainingTimeBar.Top = -20\n"
                                       "TocsinetFloat = True\n"
                                       "AutoHide = True\n"
                                       "FloatOnlyIfRunning = False\n"
                                       "TocsinetWindowLevelKey = 3\n"
                                       "TocsinetSkin = 2\n"
                                       "TocsinetTransparency = 30\n"
                                       "ShowLoudspeakerIcon = False\n"
                                       "ShowSequencesIcon = False\n"
                                       "ShowStopwatchesListName = False\n"
                                       "ShowStopwatchesListCost = True\n"
                                       "PrefsTabPanelValue = 6\n"
                                       "GUISoundEffects = False\n"
                                       "ShowDateTime = True\n"
                                       "ShowBigCounter = False\n"
                                       "mDelai = 43200\n"
                                       "SoundAlarmID = 5\n"
                                       "VisualAlarmID = 4\n"
                                       "VisualAlarmsEnabled = True\n"
                                       "BringTocsinetToTheForeground = False\n"
                                       "OptionsLoop.Checked = True\n"
                                       "OptionsRepeat.Checked = True\n"
                                       "iTunesVolumeControl = False\n"
                                       "OptionsBeeps.Checked = False\n"
                                       "OptionsTickTock = False\n"
                                       "FlashScreen = True\n"
                                       "GrowlNotifications = True\n"
                                       "GrowlOnlyShowWhenSoundMuted = True\n"
                                       "GrowlForCountdowns = True\n"
                                       "GrowlForStopwatches = True\n"
                                       "StickyForCountdowns = True\n"
                                       "StickyForStopwatches = True\n"
                                       "OptionsDynamicDockIcon.Checked = True\n"
                                       "BounceIcon = False\n"
                                       "ShowRemainingTimeBar = True\n"
                                       "ShowRemainingTimeBarDockIcon = True\n"
                                       "LastEtat = 2\n"
                                       "Reste = 1234\n"
                                       "StopwatchStart = 3601.25\n"
                                       "StopwatchContinue = True\n"
                                       "LastStopwatchesListIndex = 4\n"
                                       "ShowStatusItem = False\n"
                                       "StatusItemDisplayIcon = 1\n"
                                       "StatusItemDisplayMode = 6\n"
                                       "EndDisplayMode = 7\n"
                                       "RepeatDelay = 99\n"
                                       "RepeatUnit = 1\n"
                                       "VolumeAlarme = 100\n"
                                       "VolumeTicTac = 0\n"
                                       "AutoSetSoundVolume = False\n"
                                       "FullScreenDestination = 0\n"
                                       "AutoFullScreen = True\n"
                                       "AutoQuitFullScreen = True\n"
                                       "UseHotKeysForTocsinet = True\n"
                                       "HotKeyCode_00 = 0\n"
                                       "HotKeyModifiers_00 = 256\n"
                                       "HotKeyCode_01 = 35\n"
                                       "HotKeyModifiers_01 = 2304\n"
                                       "HotKeyCode_02 = 1\n"
                                       "HotKeyModifiers_02 = 6400\n"
                                       "HotKeyCode_03 = 127\n"
                                       "HotKeyModifiers_03 = 4096\n"
                                       "HotKeyCode_04 = 49\n"
                                       "HotKeyModifiers_04 = 768\n"
                                       "HotKeyCode_05 = 53\n"
                                       "HotKeyModifiers_05 = 65280\n"
                                       "NeverEnterSeconds = True\n"
                                       "Translate = True\n"
                                       "SpeakDelay = True\n"
                                       "SpeakRemainingTime = True\n"
                                       "ReduceSpeakInterval = False\n"
                                       "SpeakRemainingTimeInterval = 5\n"
                                       "SpeakElapsedTime = True\n"
                                       "SpeakElapsedTimeInterval = 0\n"
                                       "SpeakControls = True\n"
                                       "QuitAppWhenClose = True\n"
                                       "DoNotConfirmOnQuit = True\n"
                                       "DoNotShowStopwatchesListName = True\n"
                                       "HourlyRatesDescriptions = Design\tSupport \xC3\xA0 distance\n"
                                       "HourlyRatesPrices = 120\t60.5\n"
                                       "StopwachesColumnWidths = 60,50,50,70,70,,1,1,1\n"
                                       "StopwatchesDataLocation = /srv/timing/lists/\n"
                                       "StopwatchesListName = Client \xC3\x89t\xC3\xA9\n"
                                       "StopwatchesListSortedColumn = 3\n"
                                       "StopwatchesListColumnSortDirection = -1\n"
                                       "SequenceListName = Tea, then a walk\n"
                                       "SequencesListSortedColumn = 2\n"
                                       "SequencesListColumnSortDirection = -1\n"
                                       "SequenceLoop = True\n"
                                       "SequenceSpeakMessage = True\n"
                                       "SequenceStepWithPause = False\n"
                                       "PresetsListSortedColumn = 1\n"
                                       "PresetsListColumnSortDirection = -1\n"
                                       "AutoUpdate = True\n"
                                       "NextCheckUpdate = 2026-02-28 - 07:05:09\n"
                                       "NoSleep = True\n"
                                       "RemoteExclusiveMode = True\n"
                                       "RemoteStartListeningAtLaunch = True\n"
                                       "ShowHelpTags = False\n";

// Gives the part of each line before the first " = ", in file order, so a test can ask which keys
// were written and which come first and last. It expects saved files, where each line has the
// separator.
QStringList keysOf(const QByteArray &file) {
  QStringList keys;
  // The newline that ends the file leaves an empty last piece after the split, which must not
  // count as a key.
  for (const QByteArray &line : file.split('\n'))
    if (!line.isEmpty())
      keys << QString::fromUtf8(line.left(line.indexOf(" = ")));
  return keys;
}

} // namespace

// Owns the temporary home and the replaced environment. The window is only borrowed: it is a
// singleton, obtained in SetUp and destroyed in TearDown, so no test may keep a pointer to it.
class Prefs : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // Readable by the ordinary user that the read-only test becomes.
    QFile::setPermissions(home.path(),
                          QFile::permissions(home.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Kept so that TearDown can put them back; the environment belongs to the whole process and
    // would otherwise still name a deleted directory for the tests that follow.
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    savedData = qgetenv("XDG_DATA_HOME");
    // Set before the window instance is obtained, so nothing it does can reach the real user's
    // folders. The path must agree with folder(), which adds "/config/Tocsinet/" to the same home.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    // Creates the folder but not the file, which is the state that the first-run test starts from.
    QDir().mkpath(folder());
    resetGlobals();
    // The highest hot key index, not the number of keys: with 5, the pairs 00 to 05 are loaded and
    // saved, six in all.
    Globals.NbHK = 5;
    window = &Tocsinet::instance();
  }
  void TearDown() override {
    // A test that ends early on a failed ASSERT can leave the folder read-only. Write permission
    // has to be back before the temporary directory is removed, or its contents could not be
    // deleted.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The window goes before the shared state is reset, while the scripted dialogs and the fake
    // time, being members of the fixture, still exist.
    Tocsinet::destroyInstance();
    resetGlobals();
    vxPrefs::vxInitPrefs();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
  }

  // Ends in a slash, and both file() and the expected default of StopwatchesDataLocation append to
  // it directly.
  QString folder() const { return home.path() + "/config/Tocsinet/"; }
  QString file() const { return folder() + "Tocsinet Prefs"; }
  // Opens without text mode, so the bytes reach the disk unchanged, CRLF included. The file is
  // flushed and closed when f goes out of scope, before load() calls LoadPrefs. A failed ASSERT
  // leaves only this helper, not the test that called it.
  void write(const QByteArray &bytes) {
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // The marker keeps a file that cannot be opened apart from an empty one, which matters for the
  // "empty file" case, where the expected content is no bytes at all.
  QByteArray read() const {
    QFile f(file());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Loads a file into fresh shared state.
  void load(const QByteArray &bytes) {
    // The window is the same one on each call, so a test that loads many files depends on
    // LoadPrefs setting the window's own fields, such as mDelai, afresh.
    write(bytes);
    resetGlobals();
    // Has to come after the reset and before LoadPrefs, which uses it as the limit for the hot key
    // lines.
    Globals.NbHK = 5;
    window->LoadPrefs();
  }

  testing_support::FakeTime time;
  testing_support::ScriptedDialogs dialogs;
  QTemporaryDir home;
  QByteArray savedConfig, savedData;
  Tocsinet *window = nullptr;
};

// A round trip: the bytes must come back exactly, which fixes the order of the keys, the number
// format and the spelling of True and False as well as the values.
TEST_F(Prefs, EveryValueSurvivesSavingAndLoading) {
  load(kEveryValueChanged);
  window->SavePrefs();
  // Stops here on a failed save, since the old file would still be in place and the comparison
  // below would pass without anything having been written.
  ASSERT_TRUE(window->LastSavePrefsOk);
  const QByteArray first = read();
  EXPECT_EQ(first.toStdString(), std::string(kEveryValueChanged));

  // A second save of the same state writes the same bytes.
  window->SavePrefs();
  // Catches a save that changes the state it writes, which a single comparison would miss.
  EXPECT_EQ(read(), first);

  // The values reach their targets, not just the file.
  EXPECT_EQ(window->pos(), QPoint(101, 57));
  EXPECT_EQ(Globals.Skin, 2);
  // The single key TocsinetSkin fills both Skin and mSkin.
  EXPECT_EQ(Globals.mSkin, 2);
  EXPECT_FALSE(Globals.FloatOnlyIfRunning);
  EXPECT_TRUE(Globals.AutoHide);
  EXPECT_EQ(window->mDelai, 43200);
  EXPECT_EQ(window->Reste, 1234);
  EXPECT_EQ(window->LastStopwatchesListIndex, 4);
  // The file holds 3601.25, a value that binary floating point represents exactly, so the text can
  // come back without rounding.
  EXPECT_DOUBLE_EQ(Globals.StopwatchStart, 3601.25);
  EXPECT_EQ(Globals.SoundAlarmID, 5);
  EXPECT_EQ(Globals.EndDisplayMode, 7);
  EXPECT_TRUE(window->Options_Loop()->isChecked());
  EXPECT_FALSE(window->Options_Beeps()->isChecked());
  EXPECT_TRUE(window->Options_DynamicDockIcon()->isChecked());
  // The number in the key is the array index: HotKeyCode_03 lands in HotKeyCode[3].
  EXPECT_EQ(Globals.HotKeyCode[3], 127);
  EXPECT_EQ(Globals.HotKeyModifiers[5], 65280);
  // One line carries the whole list, with tabs between the entries, so an entry may contain
  // spaces.
  EXPECT_EQ(Globals.HRD, QStringList({"Design", QString::fromUtf8("Support \xC3\xA0 distance")}));
  // The text is given as UTF-8 bytes. The hex escape ends before the "t" because that letter is
  // not a hex digit; a letter from a to f there would be taken into the escape.
  EXPECT_EQ(Globals.StopwatchesListName, QString::fromUtf8("Client \xC3\x89t\xC3\xA9"));
  // Comes back unchanged only because it lies before the moment of loading; a later date is
  // replaced by PrefsLoading, as the case with the year 2999 shows.
  EXPECT_EQ(Globals.DateCheckUpdate, QDateTime(QDate(2026, 2, 28), QTime(7, 5, 9)));
  // The file turns off both icons as well as ShowHelpTags. A hidden loudspeaker icon is enough by
  // itself to leave its tag empty, so these two checks do not tell the causes apart.
  EXPECT_TRUE(window->CanvasHP()->HelpTag().isEmpty());
  EXPECT_TRUE(window->CanvasSequences()->HelpTag().isEmpty());
}

// With no file at all, loading must supply each default, and the save that follows must write the
// complete table in its fixed order.
TEST_F(Prefs, FirstRunTakesEveryDefaultAndWritesTheWholeFile) {
  ASSERT_FALSE(QFile::exists(file()));
  // One second back leaves room for a stored time without fractions: loaded at 12:00:05.7 and kept
  // as 12:00:05, it would otherwise seem older than the start of the test.
  const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
  resetGlobals();
  Globals.NbHK = 5;
  // Called directly because load() would first create a file.
  window->LoadPrefs();
  EXPECT_GE(Globals.DateCheckUpdate, before);
  EXPECT_LE(Globals.DateCheckUpdate, QDateTime::currentDateTime());
  EXPECT_EQ(Globals.HRD, QStringList{"By default"});
  // The bundle's alarm sounds were installed, and the user told so.
  EXPECT_TRUE(QFile::exists(home.path() + "/data/sounds/Bell.wav"));
  // Must be an ASSERT, since the next line reads the first entry.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].message.startsWith("The alarm sounds were installed in "));

  window->SavePrefs();
  const QByteArray saved = read();
  const QStringList lines = QString::fromUtf8(saved).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // The expected list has 58 entries up to UseHotKeysForTocsinet, 12 for the hot keys and 33 after
  // them, which makes 103. Without this check the loop at the end, which stops at the shorter
  // list, could pass over missing or extra lines.
  ASSERT_EQ(lines.size(), 103);
  EXPECT_FALSE(saved.contains('\r'));

  const QScreen *screen = QGuiApplication::primaryScreen();
  // The window's centre goes to half the screen's width and a third of its height. On a screen of
  // 800 by 600, a window of 300 by 200 gets left 400 - 150 = 250 and top 200 - 100 = 100.
  const int left = qRound(screen->geometry().width() / 2.0 - window->width() / 2.0);
  const int top = qRound(screen->geometry().height() / 3.0 - window->height() / 2.0);
  QStringList expected = {
      "App.ShortVersion = 5.0.0",
      QStringLiteral("Tocsinet.Left = %1").arg(left),
      QStringLiteral("Tocsinet.Top = %1").arg(top),
      "WindowRemainingTimeBar.Left = 10",
      "WindowRemainingTimeBar.Top = 36",
      "TocsinetFloat = False",
      "AutoHide = False",
      "FloatOnlyIfRunning = True",
      "TocsinetWindowLevelKey = 7",
      "TocsinetSkin = 0",
      "TocsinetTransparency = 0",
      "ShowLoudspeakerIcon = True",
      "ShowSequencesIcon = True",
      "ShowStopwatchesListName = True",
      "ShowStopwatchesListCost = False",
      "PrefsTabPanelValue = 0",
      "GUISoundEffects = True",
      "ShowDateTime = False",
      "ShowBigCounter = True",
      "mDelai = 180",
      "SoundAlarmID = 2",
      "VisualAlarmID = 0",
      "VisualAlarmsEnabled = False",
      "BringTocsinetToTheForeground = True",
      "OptionsLoop.Checked = False",
      "OptionsRepeat.Checked = False",
      "iTunesVolumeControl = True",
      "OptionsBeeps.Checked = True",
      "OptionsTickTock = True",
      "FlashScreen = False",
      "GrowlNotifications = False",
      "GrowlOnlyShowWhenSoundMuted = False",
      "GrowlForCountdowns = False",
      "GrowlForStopwatches = False",
      "StickyForCountdowns = False",
      "StickyForStopwatches = False",
      "OptionsDynamicDockIcon.Checked = False",
      "BounceIcon = True",
      "ShowRemainingTimeBar = False",
      "ShowRemainingTimeBarDockIcon = False",
      "LastEtat = 0",
      "Reste = 0",
      "StopwatchStart = 0",
      "StopwatchContinue = False",
      "LastStopwatchesListIndex = -1",
      "ShowStatusItem = True",
      "StatusItemDisplayIcon = 0",
      "StatusItemDisplayMode = 4",
      "EndDisplayMode = 3",
      "RepeatDelay = 15",
      "RepeatUnit = 0",
      "VolumeAlarme = 70",
      "VolumeTicTac = 10",
      "AutoSetSoundVolume = True",
      "FullScreenDestination = 0",
      "AutoFullScreen = False",
      "AutoQuitFullScreen = False",
      "UseHotKeysForTocsinet = False",
  };
  // Code and modifiers alternate for each index, and an unset key is saved as code -1 with
  // modifiers 0.
  for (int i = 0; i <= 5; ++i)
    expected << QStringLiteral("HotKeyCode_0%1 = -1").arg(i) << QStringLiteral("HotKeyModifiers_0%1 = 0").arg(i);
  expected << "NeverEnterSeconds = False"
           << "Translate = False"
           << "SpeakDelay = False"
           << "SpeakRemainingTime = False"
           << "ReduceSpeakInterval = True"
           << "SpeakRemainingTimeInterval = 3"
           << "SpeakElapsedTime = False"
           << "SpeakElapsedTimeInterval = 3"
           << "SpeakControls = False"
           << "QuitAppWhenClose = False"
           << "DoNotConfirmOnQuit = False"
           << "DoNotShowStopwatchesListName = False"
           << "HourlyRatesDescriptions = By default"
           << "HourlyRatesPrices = 85"
           << "StopwachesColumnWidths = 56,52,52,72,72,,0,0,0"
           << "StopwatchesDataLocation = " + folder() + "Stopwatches/"
           << "StopwatchesListName = Default list"
           << "StopwatchesListSortedColumn = 0"
           << "StopwatchesListColumnSortDirection = 1"
           << "SequenceListName = Default sequence"
           << "SequencesListSortedColumn = 0"
           << "SequencesListColumnSortDirection = 1"
           << "SequenceLoop = False"
           << "SequenceSpeakMessage = False"
           << "SequenceStepWithPause = True"
           << "PresetsListSortedColumn = 0"
           << "PresetsListColumnSortDirection = 1"
           << "AutoUpdate = False"
           << "NextCheckUpdate = " + Globals.DateCheckUpdate.toString("yyyy-MM-dd - HH:mm:ss") << "NoSleep = False"
           << "RemoteExclusiveMode = False"
           << "RemoteStartListeningAtLaunch = False"
           << "ShowHelpTags = True";
  for (int i = 0; i < std::min(lines.size(), expected.size()); ++i)
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// Odd files: each loads without a crash, gives the values below, and leaves the file on disk.
TEST_F(Prefs, OddFilesGiveDefaultsOrValuesWithinTheirDomains) {
  // The checks are lambdas without captures, so they reach the window through Tocsinet::instance()
  // and not through the fixture's pointer.
  struct Case {
    const char *name;
    QByteArray file;
    std::function<void()> check;
  };
  // The first cases concern the version line. Without a readable version of at least 5.0.0 the
  // other lines are ignored, so skin 2 becomes the default 0. The comparison goes number by
  // number: 10.0 is newer than 5.0.0 although it sorts first as text, and 5.2 is accepted with
  // only two parts.
  const Case cases[] = {
      {"empty file", "", [] { EXPECT_EQ(Globals.SoundAlarmID, 2); }},
      {"no version", "TocsinetSkin = 2\n", [] { EXPECT_EQ(Globals.Skin, 0); }},
      {"old version", "App.ShortVersion = 4.9.9\nTocsinetSkin = 2\n", [] { EXPECT_EQ(Globals.Skin, 0); }},
      {"version that is no version", "App.ShortVersion = five\nTocsinetSkin = 2\n", [] { EXPECT_EQ(Globals.Skin, 0); }},
      {"newer version, compared by number", "App.ShortVersion = 10.0\nTocsinetSkin = 2\n",
       [] { EXPECT_EQ(Globals.Skin, 2); }},
      {"shorter version", "App.ShortVersion = 5.2\nTocsinetSkin = 1\n", [] { EXPECT_EQ(Globals.Skin, 1); }},
      {"lines without the spaced separator",
       "App.ShortVersion = 5.0.0\nTocsinetSkin=2\njunk\n\nmDelai = 60\nVolumeAlarme =5\n",
       [] {
         // Only " = " with both spaces separates key from value. "TocsinetSkin=2" and
         // "VolumeAlarme =5" therefore count as absent and give the defaults 0 and 70, while the
         // valid line between them is still read.
         EXPECT_EQ(Globals.Skin, 0);
         EXPECT_EQ(Tocsinet::instance().mDelai, 60);
         EXPECT_EQ(Globals.VolumeAlarme, 70);
       }},
      {"duplicate keys: the first counts", "App.ShortVersion = 5.0.0\nmDelai = 60\nMDELAI = 90\nmdelai = 120\n",
       [] { EXPECT_EQ(Tocsinet::instance().mDelai, 60); }},
      {"the loudspeaker key in another letter case", "App.ShortVersion = 5.0.0\nshowloudspeakericon = False\n",
       [] {
         // Keys match without regard to letter case, as in the case before, where MDELAI and
         // mdelai are duplicates of mDelai.
         EXPECT_FALSE(Globals.ShowLoudspeakerIcon);
         EXPECT_TRUE(Tocsinet::instance().CanvasHP()->HelpTag().isEmpty());
       }},
      {"values outside their domains",
       "App.ShortVersion = 5.0.0\nTocsinetSkin = 3\nTocsinetTransparency = 95\nVolumeAlarme = 250\nVolumeTicTac = "
       "-4\nmDelai = 99999\nReste = -30\nRepeatDelay = 0\nRepeatUnit = 2\nVisualAlarmID = 1\nEndDisplayMode = "
       "2\nLastEtat = 9\nPrefsTabPanelValue = 12\nFullScreenDestination = 7\nStatusItemDisplayMode = "
       "-1\nSpeakRemainingTimeInterval = 6\nHotKeyCode_01 = 500\nHotKeyModifiers_01 = 255\nStopwatchStart = "
       "-5\nLastStopwatchesListIndex = -7\n",
       [] {
         // Out-of-range values follow one of two rules. A choice falls back to its default, so
         // skin 3 gives 0 and not the nearest skin, 2; a quantity moves to the nearest limit, so
         // transparency 95 gives 90 and not the default 0.
         EXPECT_EQ(Globals.Skin, 0);
         EXPECT_EQ(Globals.mSkin, 0);
         EXPECT_EQ(Globals.TocsinetTransparency, 90);
         EXPECT_EQ(Globals.VolumeAlarme, 100);
         EXPECT_EQ(Globals.VolumeTicTac, 0);
         // 43200 is the upper limit and itself valid, as the round trip shows by keeping it.
         EXPECT_EQ(Tocsinet::instance().mDelai, 43200);
         EXPECT_EQ(Tocsinet::instance().Reste, 0);
         EXPECT_EQ(Globals.RepeatDelay, 1);
         EXPECT_EQ(Globals.RepeatUnit, 0);
         // The valid values need not be contiguous: 1 is refused here, yet 0 and 4 are both
         // accepted.
         EXPECT_EQ(Globals.VisualAlarmID, 0);
         EXPECT_EQ(Globals.EndDisplayMode, 3);
         EXPECT_EQ(Globals.LastEtat, 0);
         // Goes to the last panel, 6, and not back to the default 0.
         EXPECT_EQ(Globals.PrefsTabPanelValue, 6);
         // The limit depends on the machine: with one screen 7 becomes 0, with two it becomes 1.
         EXPECT_EQ(Globals.FullScreenDestination, QGuiApplication::screens().size() - 1);
         EXPECT_EQ(Globals.StatusItemDisplayMode, 4);
         EXPECT_EQ(Globals.SpeakRemainingTimeInterval, 3);
         EXPECT_EQ(Globals.HotKeyCode[1], -1);
         EXPECT_EQ(Globals.HotKeyModifiers[1], 0);
         EXPECT_EQ(Globals.StopwatchStart, 0.0);
         EXPECT_EQ(Tocsinet::instance().LastStopwatchesListIndex, -1);
       }},
      {"skin -1", "App.ShortVersion = 5.0.0\nTocsinetSkin = -1\n", [] { EXPECT_EQ(Globals.Skin, 0); }},
      {"the separator as alarm sound", "App.ShortVersion = 5.0.0\nSoundAlarmID = 1\n",
       [] { EXPECT_EQ(Globals.SoundAlarmID, 2); }},
      {"a negative alarm sound", "App.ShortVersion = 5.0.0\nSoundAlarmID = -3\n",
       [] { EXPECT_EQ(Globals.SoundAlarmID, 2); }},
      {"no alarm sound is a choice", "App.ShortVersion = 5.0.0\nSoundAlarmID = 0\n",
       [] { EXPECT_EQ(Globals.SoundAlarmID, 0); }},
      {"words and fractions as numbers", "App.ShortVersion = 5.0.0\nmDelai = 90.7\nVolumeAlarme = loud\nAutoHide = 1\n",
       [] {
         // The fraction is cut off, not rounded, so 90.7 gives 90. A word reads as 0, which is a
         // valid volume, so it stays 0 and does not become the default 70. For a switch, 1 counts
         // as True.
         EXPECT_EQ(Tocsinet::instance().mDelai, 90);
         EXPECT_EQ(Globals.VolumeAlarme, 0);
         EXPECT_TRUE(Globals.AutoHide);
       }},
      {"names that cannot name a file",
       "App.ShortVersion = 5.0.0\nStopwatchesListName = ../../etc/passwd\nSequenceListName = .hidden\n"
       "StopwatchesDataLocation = relative/folder\nHourlyRatesDescriptions = \n",
       [] {
         // A list name with path separators or a leading dot gives the default name, a relative
         // folder gives the default folder, and an empty rate list gets its one default entry.
         EXPECT_EQ(Globals.StopwatchesListName, "Default list");
         EXPECT_EQ(Globals.SequenceListName, "Default sequence");
         EXPECT_TRUE(Globals.StopwatchesDataLocation.endsWith("/config/Tocsinet/Stopwatches/"));
         EXPECT_EQ(Globals.HRD, QStringList{"By default"});
       }},
      {"a folder without its final slash", "App.ShortVersion = 5.0.0\nStopwatchesDataLocation = /srv/lists\n",
       [] { EXPECT_EQ(Globals.StopwatchesDataLocation, "/srv/lists/"); }},
      {"last check with an odd time", "App.ShortVersion = 5.0.0\nNextCheckUpdate = 2026-03-10 - xx:75:5\n",
       [] { EXPECT_EQ(Globals.DateCheckUpdate, QDateTime(QDate(2026, 3, 10), QTime(0, 59, 5))); }},
      {"last check that does not read", "App.ShortVersion = 5.0.0\nNextCheckUpdate = 10/03/26 - 12:00:00\n",
       [] { EXPECT_LE(Tocsinet::instance().PrefsLoading.secsTo(Globals.DateCheckUpdate), 0); }},
      {"last check in the future", "App.ShortVersion = 5.0.0\nNextCheckUpdate = 2999-01-01 - 00:00:00\n",
       [] { EXPECT_EQ(Globals.DateCheckUpdate, Tocsinet::instance().PrefsLoading); }},
      {"CRLF line ends", "App.ShortVersion = 5.0.0\r\nTocsinetSkin = 1\r\nmDelai = 75\r\n",
       [] {
         // The version line ends in a carriage return too; had it stayed part of the version and
         // spoiled it, the skin would be 0.
         EXPECT_EQ(Globals.Skin, 1);
         EXPECT_EQ(Tocsinet::instance().mDelai, 75);
       }},
  };
  for (const Case &c : cases) {
    // All cases share one test body, so the name is what tells a failing case from the others.
    SCOPED_TRACE(c.name);
    load(c.file);
    c.check();
    // Loading must not write, even when it has replaced values or ignored the whole file.
    EXPECT_EQ(read(), c.file) << "the file stays as it was until the next save";
  }
}

// Differs from the first run in that a valid file exists and only the position lines are absent.
TEST_F(Prefs, MissingPositionIsCentredOnTheFirstScreen) {
  load("App.ShortVersion = 5.0.0\n");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window->x(), qRound(screen.width() / 2.0 - window->width() / 2.0));
  EXPECT_EQ(window->y(), qRound(screen.height() / 3.0 - window->height() / 2.0));
}

TEST_F(Prefs, KeysOutsideTheTableAreNotWrittenBack) {
  load("App.ShortVersion = 5.0.0\nHotKeyCode_06 = 12\nHotKeyCode_05 = 40\nSomethingElse = 1\n");
  EXPECT_EQ(Globals.HotKeyCode[5], 40);
  // Still the 0 of the fresh state: neither the 12 from the file nor the default -1 was stored,
  // because index 6 lies above NbHK.
  EXPECT_EQ(Globals.HotKeyCode[6], 0);
  window->SavePrefs();
  const QStringList keys = keysOf(read());
  EXPECT_TRUE(keys.contains("HotKeyCode_05"));
  EXPECT_FALSE(keys.contains("HotKeyCode_06"));
  // Saving writes the known table and does not copy lines from the old file, so an unknown key
  // disappears with the first save.
  EXPECT_FALSE(keys.contains("SomethingElse"));
  EXPECT_EQ(keys.first(), "App.ShortVersion");
  EXPECT_EQ(keys.last(), "ShowHelpTags");
}

// Values in a file that is too old are lost at the next save, not at loading; until then the
// user's file stays intact.
TEST_F(Prefs, OldFileIsReplacedOnlyByTheNextSave) {
  load("App.ShortVersion = 4.0\nTocsinetSkin = 2\n");
  EXPECT_EQ(read(), QByteArray("App.ShortVersion = 4.0\nTocsinetSkin = 2\n"));
  window->SavePrefs();
  EXPECT_TRUE(read().startsWith("App.ShortVersion = 5.0.0\n"));
  // The 2 from the old file was ignored at loading, so the default is what gets saved under the
  // new version.
  EXPECT_TRUE(read().contains("\nTocsinetSkin = 0\n"));
}

TEST_F(Prefs, SaveIntoAReadOnlyFolderKeepsThePreviousFile) {
  load(kEveryValueChanged);
  // Differs from the 2 in the file, so the file and the memory can be told apart after the failed
  // save.
  Globals.Skin = 1;
  // Takes write permission from the owner too, and lets others read and enter, so that the
  // ordinary user can reach the folder but create nothing in it.
  QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  {
    // Permission bits do not stop root, so the saves run as an ordinary user. The inner scope
    // gives the former rights back before the checks and before the permissions are changed again.
    testing_support::AsOrdinaryUser user;
    window->SavePrefs();
    // The second failure is there to show that the message is not repeated.
    window->SavePrefs();
  }
  EXPECT_FALSE(window->LastSavePrefsOk);
  // The old content must survive whole, so a save may not empty the existing file before the new
  // one is known to be written.
  EXPECT_EQ(read().toStdString(), std::string(kEveryValueChanged));
  EXPECT_EQ(Globals.Skin, 1) << "the settings stay in memory";
  // Told once, with the file and the reason.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, "The preferences could not be saved.");
  EXPECT_TRUE(dialogs.shown[0].explanation.contains(file())) << dialogs.shown[0].explanation.toStdString();

  // Once the folder is writable again, an ordinary save must succeed, set LastSavePrefsOk back to
  // true and write the skin that had stayed in memory.
  QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  window->SavePrefs();
  EXPECT_TRUE(window->LastSavePrefsOk);
  EXPECT_TRUE(read().contains("\nTocsinetSkin = 1\n"));
}
