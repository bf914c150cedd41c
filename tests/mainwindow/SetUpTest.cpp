// The main window's whole opening: the set-up's steps in their order, a failing step that stops
// nothing else, the first start, the restored settings, and the open event's placing and resume
// offer.
#include "app/App.h"
#include "app/Menu.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Clock.h"
#include "support/Fakes.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedStopwatchSheet.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

using testing_support::ScriptedDialogs;

namespace {

// Whether the program has asked to quit (its event loop ends, or never starts). The quit is then
// taken back, so that the event loops of later tests run.
bool quitAskedAndTakenBack() {
  const bool asked = App::quitting();
  if (asked)
    App::run();
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  return asked;
}

// Closing the main window quits the application. With no event loop running here the quit would
// stay pending and end every later loop at once: it is taken back.
void closeAndTakeBackTheQuit(Tocsinet &w) {
  w.Event_Close();
  quitAskedAndTakenBack();
}

// The preferences file of the run, as name and value.
QMap<QString, QString> prefsIn(const QString &file) {
  QMap<QString, QString> out;
  QFile f(file);
  if (f.open(QIODevice::ReadOnly))
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts))
      if (const qsizetype eq = line.indexOf(" = "); eq > 0)
        out.insert(line.left(eq), line.mid(eq + 3));
  return out;
}

// The steps in the order the set-up must run them: those the window's first picture needs before it
// shows, the others after it is on screen, each part in the order of the whole.
const QStringList kFirstFrameSteps = {"StartDate",    "SoundFileTypes", "HotKeyCount",    "WindowGroups",
                                      "SkinColours",  "Logo",           "DefaultFolders", "Preferences",
                                      "Title",        "SkinPictures",   "BottomStrip",    "EventListeners",
                                      "CounterState", "Wait",           "DockTile",       "Transparency",
                                      "Height"};
const QStringList kStepsOnScreen = {"FullScreenButtons", "HotKeys",          "Notifications",        "UpdateCheck",
                                    "AlarmSoundMenu",    "NotificationWarning", "CheckMarks",         "InstallAlarmSounds",
                                    "AlarmSound",        "Volumes",          "Presets",              "StopwatchLists",
                                    "HourlyRates",       "DockMenu",         "SleepNotifier",        "StatusItem",
                                    "HelpTags",          "RemainingTimeBarItem", "RemainingTimeBar", "Remote",
                                    "Ready"};
const QStringList kSteps = kFirstFrameSteps + kStepsOnScreen;

class WholeOpening : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    resetGlobals();
    Tocsinet::destroyInstance();
    Catalogue::unloadAll();
    quitAskedAndTakenBack(); // a quit left by an earlier test
    Tocsinet::OpenWithWholeSetUp = true;
    Tocsinet::SetUpStepObserver = [this](const QString &step) {
      steps.append(step);
      if (onStep)
        onStep(step);
    };
  }
  void TearDown() override {
    Tocsinet::SetUpStepObserver = nullptr;
    Tocsinet::OpenWithWholeSetUp = false;
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Catalogue::unloadAll();
    resetGlobals();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
  }

  QString prefsFolder() const { return home.path() + "/config/Tocsinet/"; }
  QString soundsFolder() const { return home.path() + "/data/sounds/"; }
  // A user who has run the program: a preferences file with these lines, and a sound in the folder.
  void returningUser(const QStringList &lines, const QStringList &sounds = {"Bell.wav"}) {
    QDir().mkpath(prefsFolder());
    QDir().mkpath(soundsFolder());
    for (const QString &s : sounds) {
      QFile f(soundsFolder() + s);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("RIFF\0\0\0\0WAVE", 12);
    }
    QFile f(prefsFolder() + "Tocsinet Prefs");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("App.ShortVersion = " + App::shortVersion() + "\n" + lines.join("\n") + "\n").toUtf8());
  }
  // Opens the window and lets it finish its set-up once it is on screen.
  Tocsinet &open() {
    Tocsinet &w = Tocsinet::instance();
    QElapsedTimer clock;
    clock.start();
    while (!w.Init && clock.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return w;
  }

  QTemporaryDir home;
  QByteArray savedConfig, savedData;
  testing_support::FakeTime time;
  testing_support::FakeServices services;
  testing_support::LogCapture log;
  testing_support::BeepCounter beeps;
  testing_support::ScriptedStopwatchSheet sheet;
  ScriptedDialogs dialogs; // answers every dialog in the user's place
  QStringList steps;
  std::function<void(const QString &)> onStep;
};

} // namespace

TEST_F(WholeOpening, RunsEveryStepInOrderEachAfterWhatItNeeds) {
  returningUser({"HotKeyCode_05 = 12", "mDelai = 600", "SoundAlarmID = 3", "ShowStopwatchesListName = False"});
  Tocsinet *seen = nullptr;
  onStep = [&](const QString &step) {
    seen = Tocsinet::existing();
    if (step == "Preferences") {
      // The hot keys are read up to NbHK; the folder of the file exists.
      EXPECT_EQ(Globals.NbHK, 5);
      EXPECT_TRUE(QFileInfo(prefsFolder()).isDir());
      EXPECT_EQ(seen->SonExt.size(), 5);
    } else if (step == "AlarmSoundMenu") {
      EXPECT_EQ(seen->mDelai, 600) << "the preferences are loaded before the sounds are listed";
    } else if (step == "AlarmSound") {
      EXPECT_EQ(seen->NbSonneries, 3) << "the catalogue is built before the sound is chosen";
    } else if (step == "Ready") {
      EXPECT_FALSE(seen->Init);
    }
  };
  Tocsinet &w = open();
  EXPECT_EQ(steps, kSteps);
  EXPECT_TRUE(w.Init);
  EXPECT_EQ(w.Etat, Tocsinet::Idle);
  EXPECT_EQ(Globals.HotKeyCode[5], 12);
  EXPECT_EQ(Globals.SoundAlarmID, 3);
  EXPECT_EQ(w.DisplayMode, Tocsinet::DisplayModeChosenLength);
  EXPECT_FALSE(w.CanvasStopwatches()->isVisibleTo(&w));
  EXPECT_EQ(w.face()->height(), Tocsinet::kHeightWithoutStrip);
  EXPECT_TRUE(log.debug.filter("Exception").isEmpty()) << log.debug.join("\n").toStdString();
}

TEST_F(WholeOpening, AFailingStepIsLoggedOnceAndTheStepsAfterItStillRun) {
  struct Case {
    const char *step;
    bool nilObject;
    const char *line;
  };
  for (const Case &c :
       {Case{"StopwatchLists", true, "** Exception Err = NilObjectException"},
        Case{"Preferences", false, "** Exception Err = ?"}, Case{"StartDate", false, "** Exception Err = ?"}}) {
    SCOPED_TRACE(c.step);
    Tocsinet::destroyInstance();
    steps.clear();
    log.debug.clear();
    returningUser({"ShowStatusItem = False"});
    onStep = [&c](const QString &step) {
      if (step != QLatin1String(c.step))
        return;
      if (c.nilObject)
        throw Tocsinet::NilObjectException();
      throw std::runtime_error("failed");
    };
    Tocsinet &w = open();
    EXPECT_EQ(log.debug.filter("** Exception Err").size(), 1);
    EXPECT_TRUE(log.debug.contains(QLatin1String(c.line))) << log.debug.join("\n").toStdString();
    EXPECT_EQ(steps, kSteps) << "every step after the failing one ran";
    EXPECT_TRUE(w.Init);
    EXPECT_TRUE(Globals.WakeNotifier != nullptr);
    EXPECT_TRUE(w.isVisible());
  }
}

TEST_F(WholeOpening, AFailedReadingOfThePreferencesNeverOverwritesThem) {
  returningUser({"mDelai = 600"});
  onStep = [](const QString &step) {
    if (step == "Preferences")
      throw std::runtime_error("unreadable");
  };
  Tocsinet &w = open();
  closeAndTakeBackTheQuit(w);
  QFile f(prefsFolder() + "Tocsinet Prefs");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("mDelai = 600"));
}

TEST_F(WholeOpening, FirstStartMakesTheFoldersAndFilesAndInstallsTheSoundsOnce) {
  Tocsinet &w = open();
  ASSERT_EQ(dialogs.shown.size(), 1) << "only the installation is told";
  EXPECT_EQ(dialogs.shown.first().message, Localizations::Txt_InstallSounds());
  EXPECT_TRUE(QFileInfo(prefsFolder() + "Sequences").isDir());
  EXPECT_TRUE(QFileInfo(prefsFolder() + "Stopwatches").isDir());
  EXPECT_TRUE(QFileInfo::exists(prefsFolder() + "User Presets"));
  EXPECT_TRUE(QFileInfo::exists(prefsFolder() + "Stopwatches/" + Localizations::Txt_DefaultList()));
  EXPECT_FALSE(QDir(soundsFolder()).entryList(QDir::Files).isEmpty());
  EXPECT_GT(w.NbSonneries, 2) << "the catalogue lists the installed sounds";
  EXPECT_EQ(Globals.SoundAlarmID, 2);
  EXPECT_EQ(Globals.Preset.size(), 5);
  ASSERT_NE(Menu::instance().item("Edit_PresetsItem", 2), nullptr);
  EXPECT_TRUE(Menu::instance().item("Edit_PresetsItem", 2)->text().startsWith("00:03:00"));

  // The quit writes the preferences; the next start installs nothing and says nothing.
  closeAndTakeBackTheQuit(w);
  Tocsinet::destroyInstance();
  dialogs.shown.clear();
  open();
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(WholeOpening, StoredChoicesAreCorrectedAndWarnedAbout) {
  struct Case {
    QStringList prefs;
    int soundId;
    bool warned;
  };
  const QList<Case> cases = {
      // A sound no longer in the folder: the built-in ringing.
      {{"SoundAlarmID = 9"}, 2, false},
      // Nothing would tell of the alarm: the warning, and no sound.
      {{"SoundAlarmID = 0", "VisualAlarmID = 0", "GrowlNotifications = False"}, 0, true},
      // A notification does: no warning.
      {{"SoundAlarmID = 0", "VisualAlarmID = 0", "GrowlNotifications = True"}, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.prefs.join(", ").toStdString());
    Tocsinet::destroyInstance();
    resetGlobals();
    returningUser(c.prefs + QStringList{"ShowStatusItem = False"}, {"A.wav", "B.wav"});
    dialogs.shown.clear();
    open();
    EXPECT_EQ(Globals.SoundAlarmID, c.soundId);
    EXPECT_EQ(dialogs.shown.size(), c.warned ? 1 : 0);
    if (c.warned) {
      EXPECT_EQ(dialogs.shown.first().message + "/%" + dialogs.shown.first().explanation,
                Localizations::Txt_ChooseNotification());
    }
  }
}

TEST_F(WholeOpening, AppliesTransparencyHeightAndTitle) {
  returningUser({"TocsinetTransparency = 30", "ShowDateTime = True", "ShowStopwatchesListName = True"});
  Tocsinet &w = open();
  EXPECT_NEAR(w.windowOpacity(), 0.7, 0.01);
  EXPECT_EQ(w.face()->height(), Tocsinet::kHeight);
  EXPECT_EQ(w.TimerDateTime().Mode(), 2);
  time.scheduler.runDue();
  EXPECT_EQ(w.windowTitle(), Tocsinet::TitleClockText(QDateTime::currentDateTime(), Localizations::Language()));
}

TEST_F(WholeOpening, FitsTheRestoredPositionOntoTheOneScreen) {
  ASSERT_EQ(QGuiApplication::screens().size(), 1);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  returningUser({"Tocsinet.Left = -30", "Tocsinet.Top = 10"});
  Tocsinet &w = open();
  EXPECT_EQ(w.pos(), QPoint(4, 44));
  w.move(screen.width() - 100, screen.height() - 10);
  w.FitOntoScreen();
  EXPECT_EQ(w.x() + w.frameGeometry().width(), screen.width() - 4);
  EXPECT_EQ(w.y() + w.frameGeometry().height(), screen.height() - 4);
}

TEST_F(WholeOpening, OffersToResumeTheLastCountAndResumesItsSeconds) {
  struct Case {
    int lastEtat;
    int reste;
    QString answer;
    bool offered;
    int etat;
    int resteAfter;
  };
  const QList<Case> cases = {
      {2, 3725, "ActionButton", true, Tocsinet::CountdownRunning, 3725},
      {1, 3725, "ActionButton", true, Tocsinet::StopwatchRunning, 3725},
      {2, 3725, "CancelButton", true, Tocsinet::Idle, 0},
      {2, 3725, "", true, Tocsinet::Idle, 3725},
      {0, 3725, "ActionButton", false, Tocsinet::Idle, 3725},
      {2, 0, "ActionButton", false, Tocsinet::Idle, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QString("LastEtat %1, Reste %2, %3").arg(c.lastEtat).arg(c.reste).arg(c.answer).toStdString());
    Tocsinet::destroyInstance();
    resetGlobals();
    returningUser(
        {QString("LastEtat = %1").arg(c.lastEtat), QString("Reste = %1").arg(c.reste), "ShowStatusItem = False"});
    dialogs.shown.clear();
    dialogs.answers = {c.answer};
    Tocsinet &w = open();
    ASSERT_EQ(dialogs.shown.size(), c.offered ? 1 : 0);
    if (c.offered) {
      const QString text =
          c.lastEtat == 1 ? Localizations::Txt_ResumeStopwatch() : Localizations::Txt_ResumeCountDown();
      EXPECT_EQ(dialogs.shown.first().message + "/%" + dialogs.shown.first().explanation, text);
      EXPECT_EQ(dialogs.shown.first().captions.value("ActionButton"), Localizations::Txt_Resume());
    }
    EXPECT_EQ(w.Etat, c.etat);
    EXPECT_EQ(w.Reste, c.resteAfter);
    if (c.etat != Tocsinet::Idle) {
      // It goes on from there, one second at a time.
      time.scheduler.advanceSeconds(2.5);
      EXPECT_EQ(w.Reste, c.etat == Tocsinet::CountdownRunning ? c.reste - 2 : c.reste + 2);
      w.mStop(QStringLiteral("resumed"));
    }
  }
}

// The end of the session (a termination signal) while a dialog of the opening is up: the program
// quits there, shows nothing more, and keeps the count of the last session for the next start.
TEST_F(WholeOpening, TheSessionEndingDuringADialogOfTheOpeningQuitsAndKeepsTheCountToOffer) {
  struct Case {
    const char *dialog;
    QStringList sounds; // none: the sounds are installed and the user told
    bool setUpDone;     // the dialog comes after the set-up
  };
  for (const Case &c : {Case{"resume offer", {"Bell.wav"}, true}, Case{"sounds installed", {}, false}}) {
    SCOPED_TRACE(c.dialog);
    Tocsinet::destroyInstance();
    resetGlobals();
    QDir(soundsFolder()).removeRecursively();
    returningUser({"LastEtat = 2", "Reste = 600", "ShowStatusItem = False"}, c.sounds);
    dialogs.shown.clear();
    steps.clear();
    dialogs.whileShown = [](QMessageBox &) { App::endSession(); };
    Tocsinet &w = open();
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.shown.size(), 1) << "no dialog after the session end";
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(steps.contains("Ready"), c.setUpDone) << "the set-up stops where the session ended";
    EXPECT_TRUE(quitAskedAndTakenBack());
    const QMap<QString, QString> saved = prefsIn(prefsFolder() + "Tocsinet Prefs");
    EXPECT_EQ(saved.value("LastEtat"), "2");
    EXPECT_EQ(saved.value("Reste"), "600");
  }
}

TEST_F(WholeOpening, TheSessionEndingDuringTheQuitConfirmationQuitsAndRecordsTheCount) {
  returningUser({"ShowStatusItem = False"});
  Tocsinet &w = open();
  w.mDelai = 600;
  w.Etat = Tocsinet::CountdownRunning;
  w.mStart(false);
  time.scheduler.advanceSeconds(10.2);
  // The user would cancel; the session ends first.
  dialogs.answers = {"CancelButton"};
  dialogs.whileShown = [](QMessageBox &) { App::endSession(); };
  App::instance()->_App_Quit_Action();
  dialogs.whileShown = nullptr;
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown.first().captions.value("ActionButton"), Localizations::Txt_Quit());
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(quitAskedAndTakenBack());
  const QMap<QString, QString> saved = prefsIn(prefsFolder() + "Tocsinet Prefs");
  EXPECT_EQ(saved.value("LastEtat"), "2");
  EXPECT_EQ(saved.value("Reste"), "590");
}

TEST_F(WholeOpening, APreferencesFileThatCannotBeReadIsToldAndNeverWrittenOver) {
  returningUser({"mDelai = 600"});
  // The file can be written but not read by the user running the program; its folders are open.
  for (const QString &folder : {home.path(), home.path() + "/config", prefsFolder(), home.path() + "/data",
                                soundsFolder()})
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
  QFile::setPermissions(prefsFolder() + "Tocsinet Prefs", QFileDevice::WriteOwner | QFileDevice::WriteOther);
  {
    testing_support::AsOrdinaryUser user;
    Tocsinet &w = open();
    EXPECT_EQ(w.mDelai, 180) << "the defaults";
    // The preferences window's OK and the session manager's save request save as the quit does.
    w.SavePrefs();
    EXPECT_FALSE(vxPrefs::vxSavePrefs(prefsFolder() + "Tocsinet Prefs")) << "the store itself keeps the rule";
    closeAndTakeBackTheQuit(w);
  }
  ASSERT_FALSE(dialogs.shown.isEmpty());
  EXPECT_EQ(dialogs.shown.first().message, "The preferences could not be read.");
  QFile f(prefsFolder() + "Tocsinet Prefs");
  QFile::setPermissions(f.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("mDelai = 600"));
}

TEST_F(WholeOpening, NothingWaitsInPlaceBeforeTheWindowShows) {
  returningUser({"ShowStatusItem = False"});
  const double before = platform::Clock::Now();
  Tocsinet &w = open();
  EXPECT_TRUE(w.isVisible());
  EXPECT_LT(platform::Clock::Now() - before, 0.02) << "seconds of the clock spent opening";
}

// The end of the session during a dialog of the opening that comes before the current list is read
// (the warning that no alarm is chosen, the sounds installed, a presets file that cannot be read):
// the list the opening never read stays as it is, byte for byte.
TEST_F(WholeOpening, TheSessionEndingBeforeTheListIsReadLeavesTheListAsItIs) {
  struct Case {
    const char *dialog;
    QStringList prefs;
    QStringList sounds;
    bool presetsUnreadable;
  };
  const QByteArray list = "2\n12/16/2026\t09:00:00\t00:10:00\tDesign review\t600\t1\n"
                          "12/16/2026\t10:00:00\t00:01:30\tCall\t90\t2\n";
  const QStringList client{"StopwatchesListName = Client", "ShowStatusItem = False"};
  for (const Case &c : {Case{"choose an alarm", client + QStringList{"SoundAlarmID = 0", "VisualAlarmID = 0",
                                                                     "GrowlNotifications = False"},
                             {"Bell.wav"}, false},
                        Case{"sounds installed", client, {}, false},
                        Case{"presets not read", client, {"Bell.wav"}, true}}) {
    SCOPED_TRACE(c.dialog);
    Tocsinet::destroyInstance();
    resetGlobals();
    QDir(soundsFolder()).removeRecursively();
    QDir(prefsFolder()).removeRecursively();
    returningUser(c.prefs, c.sounds);
    QDir().mkpath(prefsFolder() + "Stopwatches");
    {
      QFile f(prefsFolder() + "Stopwatches/Client");
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(list);
    }
    if (c.presetsUnreadable)
      QDir().mkpath(prefsFolder() + "User Presets"); // a folder where the file should be
    dialogs.shown.clear();
    steps.clear();
    dialogs.whileShown = [](QMessageBox &) { App::endSession(); };
    open();
    dialogs.whileShown = nullptr;
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_FALSE(steps.contains("StopwatchLists"));
    EXPECT_TRUE(quitAskedAndTakenBack());
    QFile f(prefsFolder() + "Stopwatches/Client");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), list);
  }
}

// A preferences file that cannot be used (a damaged version line) gives the defaults, but a copy of
// it is kept beside it before anything replaces it, and the user is told where; an earlier copy
// stays.
TEST_F(WholeOpening, ADamagedPreferencesFileIsKeptBesideItBeforeTheDefaultsReplaceIt) {
  const QByteArray damaged[] = {"App.ShortVersion = 5\x01" "0.0\nHourlyRatesPrices = 85\t120\nmDelai = 600\n",
                                "App.Short\xffVersion = 5.1.0\nHourlyRatesPrices = 99\nmDelai = 900\n"};
  const QString file = prefsFolder() + "Tocsinet Prefs";
  const QString copies[] = {file + ".damaged", file + ".damaged 2"};
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    Tocsinet::destroyInstance();
    resetGlobals();
    returningUser({});
    {
      QFile f(file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(damaged[run]);
    }
    dialogs.shown.clear();
    Tocsinet &w = open();
    EXPECT_EQ(w.mDelai, 180) << "the defaults";
    ASSERT_FALSE(dialogs.shown.isEmpty());
    const QString text = Localizations::Txt_PrefsDamaged();
    EXPECT_EQ(dialogs.shown.first().message, text.section("/%", 0, 0));
    EXPECT_TRUE(dialogs.shown.first().explanation.contains(copies[run])) << dialogs.shown.first().explanation.toStdString();
    closeAndTakeBackTheQuit(w);
    for (int kept = 0; kept <= run; ++kept) {
      QFile copy(copies[kept]);
      ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copies[kept].toStdString();
      EXPECT_EQ(copy.readAll(), damaged[kept]);
    }
    EXPECT_EQ(prefsIn(file).value("mDelai"), "180") << "the defaults are written after the copy";
  }
}

// The window shows as soon as the steps its first picture needs have run, and that picture is the
// finished window's: the other steps run once it is on screen, in their order, then the offer to
// resume, and only then is the program reachable from outside.
TEST_F(WholeOpening, TheWindowShowsItsFinishedFaceBeforeTheStepsItDoesNotNeed) {
  returningUser({"LastEtat = 2", "Reste = 125", "ShowStatusItem = False", "mDelai = 600",
                 "ShowStopwatchesListName = False"});
  dialogs.answers = {"CancelButton"};
  QStringList shownDuring;
  onStep = [&](const QString &step) {
    if (Tocsinet::existing() && Tocsinet::existing()->isVisible())
      shownDuring.append(step);
  };
  QStringList order;
  Tocsinet::AfterOpening = [&] { order.append(QStringLiteral("published")); };
  dialogs.whileShown = [&](QMessageBox &) { order.append(QStringLiteral("resume offer")); };

  Tocsinet &w = Tocsinet::instance();
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.FaceReady);
  EXPECT_FALSE(w.Init);
  EXPECT_EQ(steps, kFirstFrameSteps);
  EXPECT_TRUE(shownDuring.isEmpty());
  const QImage firstFrame = w.grab().toImage();

  QElapsedTimer clock;
  clock.start();
  while (!w.Init && clock.elapsed() < 5000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  Tocsinet::AfterOpening = nullptr;
  ASSERT_TRUE(w.Init);
  EXPECT_EQ(steps, kSteps);
  EXPECT_EQ(shownDuring, kStepsOnScreen);
  EXPECT_EQ(order, QStringList({"resume offer", "published"}));
  EXPECT_EQ(w.Etat, Tocsinet::Idle);
  EXPECT_FALSE(Globals.BigBtn[0][0].isNull()) << "the full-screen window's buttons were made";
  EXPECT_EQ(w.grab().toImage(), firstFrame) << "the first frame already showed the finished face";
}

// The temporary files of saves that were interrupted (a crash, a power loss) go at start, from the
// program folder, the sequences folder and the stopwatch-list folder; the user's files stay.
TEST_F(WholeOpening, TheLeftoversOfInterruptedSavesGoAtStart) {
  returningUser({"ShowStatusItem = False"});
  const QStringList leftovers{prefsFolder() + ".Tocsinet Prefs.save-AbC123", prefsFolder() + ".User Presets.save-x1Y2z3",
                              prefsFolder() + "Sequences/.Tea.save-QQQQQQ",
                              prefsFolder() + "Stopwatches/.Default list.save-000000"};
  const QStringList kept{prefsFolder() + "Stopwatches/Taxes.abc123", prefsFolder() + "Sequences/.notes"};
  QDir().mkpath(prefsFolder() + "Sequences");
  QDir().mkpath(prefsFolder() + "Stopwatches");
  for (const QString &path : leftovers + kept) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("1\n");
  }
  Tocsinet &w = open();
  for (const QString &path : leftovers)
    EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
  for (const QString &path : kept)
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
  closeAndTakeBackTheQuit(w);
}

// The strip names the list from the first frame; its totals come once the list is read, after the
// window is on screen.
TEST_F(WholeOpening, TheStripNamesTheListFirstAndShowsItsTotalsOnceItIsRead) {
  returningUser({"StopwatchesListName = Client", "ShowStopwatchesListCost = True", "ShowStatusItem = False"});
  QDir().mkpath(prefsFolder() + "Stopwatches");
  QFile list(prefsFolder() + "Stopwatches/Client");
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("1\n12/16/2026\t09:00:00\t01:30:00\tDesign review\t5400\t1\n");
  list.close();
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(w.StripText(), "Client");
  open();
  ASSERT_TRUE(w.Init);
  EXPECT_TRUE(w.StripText().startsWith("Client, 01:30:00 (")) << w.StripText().toStdString();
  w.repaint();
  EXPECT_EQ(w.ListNameTxt, w.StripText()) << "the strip drawn again with its totals";
}
