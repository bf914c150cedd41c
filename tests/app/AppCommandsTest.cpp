/*
 * Runs the program's commands the way a user does: menu actions are triggered by name, and the
 * effect is read back from Globals, the check marks, the main window, or recorders of dialogs,
 * speech, opened links and beeps. The window, the menu bar and Globals are shared by the whole
 * process, so the fixture resets them before and after a test. trigger() runs the handler before
 * it returns, so expectations can follow it directly; a command that opens a modal sheet needs its
 * probe queued beforehand. The parameterised group at the end reuses the same fixture to check how
 * App::reopen() treats a hidden or minimized window.
 */
#include "app/App.h"
#include "app/Menu.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "mainwindow/WindowSetTime.h"
#include "platform/Folders.h"
#include "platform/WindowGroup.h"
#include "support/Fakes.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"
#include "support/UrlCapture.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class AppCommands : public ::testing::Test {
protected:
  // The order matters: the old window and menu bar go first, then the handlers are bound on the
  // fresh menu bar, and only then does the program's opening run, so it finds its commands bound.
  void SetUp() override {
    resetGlobals();
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    _ApplicationAddMenuHandlers();
    App::instance()->Event_Open();
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    resetGlobals();
  }
  // As members, the clock and the beep counter are built before SetUp() and outlive TearDown(), so
  // the window is opened and destroyed while both are still in place.
  testing_support::FakeTime time;
  testing_support::BeepCounter beeps;
};

// Both helpers dereference the item without a check, so the name must be one the menu bar has.
bool checked(const char *name) { return Menu::instance().item(QLatin1String(name))->isChecked(); }
// On a checkable action trigger() flips the check mark before the handler runs, as a click does,
// so choosing an option twice brings it back to where it was.
void choose(const char *name) { Menu::instance().item(QLatin1String(name))->trigger(); }

} // namespace

TEST_F(AppCommands, TheTwentyFiveCommandNamesAreBound) {
  const char *bound[] = {"Window_Tocsinet",
                         "App_Prefs",
                         "App_About",
                         "App_CheckUpdate",
                         "App_Quit",
                         "Edit_PresetsItem",
                         "Edit_StopwatchesItem",
                         "Edit_SetTime",
                         "App_Feedback",
                         "Options_Beeps",
                         "Options_DynamicDockIcon",
                         "Options_GrowlNotifications",
                         "Options_Loop",
                         "Options_Repeat",
                         "Edit_Sequences",
                         "Options_SoundAlarmItem",
                         "Options_TickTock",
                         "Options_VisualAlarmItem",
                         "Window_FullScreen",
                         "Window_Float",
                         "Edit_Pause",
                         "File_CloseWindow",
                         "Help_TocsinetHelp",
                         "Options_ShowRemainingTimeBar",
                         "Options_AfterAlarmItem"};
  for (const char *name : bound) {
    EXPECT_TRUE(Menu::instance().isBound(QLatin1String(name))) << name;
    // A bound name with no item behind it would crash choose(), so the item is asked for as well
    // as the binding.
    EXPECT_NE(Menu::instance().item(QLatin1String(name)), nullptr) << name;
  }
  // The opposite check gives the loop above its meaning: an isBound() that answered true to any
  // name would pass there and fail here.
  for (const char *name : {"Edit_Cut", "Edit_Copy", "Edit_Paste", "Edit", "Edit_Presets", "Separateur"})
    EXPECT_FALSE(Menu::instance().isBound(QLatin1String(name))) << name;
}

TEST_F(AppCommands, LoopAndRepeatExcludeEachOther) {
  struct Step {
    const char *choose;
    bool loop, repeat;
  };
  // The steps run on one menu bar and each starts from the state the last one left, so their order
  // is part of the test. Step 2 turns Repeat on while Loop is on, and Loop must fall; step 4
  // chooses Loop when it is already on, and both end up off, so the pair excludes each other
  // without forcing one to stay on.
  const Step steps[] = {{"Options_Loop", true, false},   {"Options_Repeat", false, true},
                        {"Options_Loop", true, false},   {"Options_Loop", false, false},
                        {"Options_Repeat", false, true}, {"Options_Repeat", false, false}};
  for (const Step &s : steps) {
    choose(s.choose);
    EXPECT_EQ(checked("Options_Loop"), s.loop) << s.choose;
    EXPECT_EQ(checked("Options_Repeat"), s.repeat) << s.choose;
  }
}

TEST_F(AppCommands, CheckMarkSwitchesAndTheSettingsTheyMirror) {
  testing_support::ScriptedDialogs dialogs; // the warning when no alarm is left
  choose("Options_Beeps");
  EXPECT_TRUE(checked("Options_Beeps"));
  choose("Options_Beeps");
  EXPECT_FALSE(checked("Options_Beeps"));

  // The taskbar tile shows the counter while checked and the program's icon again once unchecked.
  Tocsinet &window = Tocsinet::instance();
  choose("Options_DynamicDockIcon");
  EXPECT_TRUE(checked("Options_DynamicDockIcon"));
  EXPECT_FALSE(window.DockTile.isNull());
  choose("Options_DynamicDockIcon");
  EXPECT_FALSE(checked("Options_DynamicDockIcon"));
  EXPECT_TRUE(window.DockTile.isNull());
  // The window and the dialogs over it carry the program's icon again, never an empty one.
  const QImage programIcon = Catalogue::programIcon().pixmap(48).toImage();
  // Two null images compare equal, so without this the icon comparisons below could pass with no
  // icon at all.
  ASSERT_FALSE(programIcon.isNull());
  EXPECT_EQ(window.windowIcon().pixmap(48).toImage(), programIcon);
  // The dialog is given no icon of its own, so Qt looks one up through its parent; this shows what
  // a dialog over the window really gets.
  QDialog dialog(&window);
  EXPECT_EQ(dialog.windowIcon().pixmap(48).toImage(), programIcon);

  choose("Options_GrowlNotifications");
  EXPECT_TRUE(checked("Options_GrowlNotifications"));
  EXPECT_TRUE(Globals.GrowlNotifications);
  choose("Options_GrowlNotifications");
  EXPECT_FALSE(Globals.GrowlNotifications);

  choose("Options_ShowRemainingTimeBar");
  EXPECT_TRUE(checked("Options_ShowRemainingTimeBar"));
  EXPECT_TRUE(Globals.ShowRemainingTimeBar);

  Tocsinet &w = Tocsinet::instance();
  choose("Window_Float");
  EXPECT_TRUE(Globals.TocsinetFloat);
  EXPECT_TRUE(checked("Window_Float"));
  EXPECT_TRUE(platform::WindowGroup::isFloating(&w));
  choose("Window_Float");
  EXPECT_FALSE(Globals.TocsinetFloat);
  EXPECT_FALSE(checked("Window_Float"));
  EXPECT_FALSE(platform::WindowGroup::isFloating(&w));
  // The counter has run since before SetUp(), so this also covers the opening of the program.
  EXPECT_EQ(beeps.count, 0);
}

// The command brings the window back and does not toggle it: it is chosen twice in a row and the
// window must be visible both times.
TEST_F(AppCommands, WindowTocsinetShowsTheHiddenWindowAndChecksItself) {
  Tocsinet &w = Tocsinet::instance();
  w.hide();
  choose("Window_Tocsinet");
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(checked("Window_Tocsinet"));
  // A minimized window is restored.
  w.showMinimized();
  // If the window did not really minimize, the expectations after the command would prove nothing,
  // so the test stops here.
  ASSERT_TRUE(w.isMinimized());
  choose("Window_Tocsinet");
  EXPECT_FALSE(w.isMinimized());
  EXPECT_TRUE(w.isVisible());
}

TEST_F(AppCommands, AListItemOfASubmenuNeverBuiltNamesNoList) {
  Tocsinet::instance();
  // This test loads no list names first, so the item has no list behind it. Choosing it must be
  // refused with exactly one beep.
  Menu::instance().item("Edit_StopwatchesItem", 0)->trigger();
  EXPECT_EQ(beeps.count, 1);
}

TEST_F(AppCommands, QuitRecordsTheRequestAndClosesTheMainWindow) {
  Tocsinet &w = Tocsinet::instance();
  choose("App_Quit");
  EXPECT_TRUE(Globals.WantQuit);
  EXPECT_FALSE(w.isVisible());
  // With no event loop running here the quit would stay pending and end every later loop (a
  // dialog's) at once: it is taken back by running the loop it ends.
  if (App::quitting())
    App::run();
  // The queued exit guarantees that this loop ends even when no quit is pending, while a quit
  // still posted is used up here and not by a later test's loop.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

TEST_F(AppCommands, AnAlarmChoiceThatLeavesNothingToTellOfTheAlarmIsWarnedAbout) {
  testing_support::ScriptedDialogs dialogs;
  // The Alarm Sound submenu as it is without a sounds folder: None, a separator and the ringing.
  Tocsinet::instance().LoadAlarmSounds(QStringLiteral("/nonexistent/"));
  Globals.SoundAlarmID = 2;
  Globals.VisualAlarmID = 0;
  struct Case {
    const char *item;
    int index;
    bool notifications;
    bool warned;
  };
  // Each case works on the alarm settings left by the one before. Case 1 sets the sound to none,
  // and case 2 relies on that: it chooses no visual alarm, and the warning is due because the
  // sound is still off. Case 4 turns the sound off again, but notifications are on, so nothing is
  // shown.
  const Case cases[] = {
      {"Options_SoundAlarmItem", 0, false, true},  // no sound, and no visual alarm either
      {"Options_VisualAlarmItem", 0, false, true}, // no visual alarm, and no sound either
      {"Options_SoundAlarmItem", 2, false, false}, // the ringing
      {"Options_SoundAlarmItem", 0, true, false},  // a desktop notification tells of the alarm
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.index));
    Globals.GrowlNotifications = c.notifications;
    // The recorder keeps adding to its list, so it is emptied to make the size below count this
    // case alone.
    dialogs.shown.clear();
    QAction *item = Menu::instance().item(QLatin1String(c.item), c.index);
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(dialogs.shown.size(), c.warned ? 1 : 0);
    if (c.warned) {
      // The localized text holds the message and its explanation in one string parted by "/%", so
      // the two recorded halves are joined again before comparing.
      EXPECT_EQ(dialogs.shown.first().message + "/%" + dialogs.shown.first().explanation,
                Localizations::Txt_ChooseNotification());
    }
  }

  // Unchecking the desktop notifications with no sound and no visual alarm leaves no alarm at all.
  Globals.SoundAlarmID = 0;
  Globals.VisualAlarmID = 0;
  Globals.GrowlNotifications = true;
  // setChecked() moves the mark without running the command's handler. The mark then agrees with
  // the setting above, and the choose() that follows unchecks it.
  Menu::instance().item(QLatin1String("Options_GrowlNotifications"))->setChecked(true);
  dialogs.shown.clear();
  choose("Options_GrowlNotifications");
  EXPECT_FALSE(Globals.GrowlNotifications);
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown.first().message + "/%" + dialogs.shown.first().explanation,
            Localizations::Txt_ChooseNotification());
  dialogs.shown.clear();
  // Turning notifications back on leaves one way to tell of the alarm, so this direction must stay
  // silent.
  choose("Options_GrowlNotifications");
  EXPECT_TRUE(Globals.GrowlNotifications);
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(AppCommands, APresetChosenWithSpeakTheDelayOnSpeaksItsDescription) {
  testing_support::FakeServices services;
  Tocsinet &w = Tocsinet::instance();
  Globals.SpeakDelay = true;
  // A preset line is a length and a description parted by a tab; 00:03:00 is 3 × 60 = 180 seconds,
  // the value expected in Delai below.
  Globals.Preset = QStringList{"00:03:00\tTea"};
  w.BuildPresetsMenu(true);
  QAction *tea = Menu::Edit_PresetsItem(2);
  ASSERT_NE(tea, nullptr);
  tea->trigger();
  EXPECT_EQ(w.Delai, 180);
  ASSERT_FALSE(services.speech.spoken.isEmpty());
  EXPECT_EQ(services.speech.spoken.last().text, "Tea");

  // The current length has no description: its length is what is spoken.
  services.speech.spoken.clear();
  Menu::Edit_PresetsItem(0)->trigger();
  ASSERT_EQ(services.speech.spoken.size(), 1);
  // The expected text is built from the delay now in force with an empty description, so the test
  // does not depend on the wording of spoken times.
  EXPECT_EQ(services.speech.spoken.first().text, Tocsinet::SpokenTime(QString(), w.Delai, "."));
}

TEST_F(AppCommands, SetTimeOpensTheSetTimeSheetWithTheSheetFlagUp) {
  // Each flag starts at the value that fails its expectation, so a probe that never ran cannot let
  // the test pass.
  bool shown = false, flagWhileUp = false, overMinimized = true;
  // The sheet opens over the main window, restored when it was minimized.
  Tocsinet::instance().showMinimized();
  // choose() below does not return until the sheet closes, so the probe is queued first and runs
  // inside the sheet's own event loop. It must also cancel the sheet, or the test would hang.
  QTimer::singleShot(0, [&] {
    WindowSetTime *sheet = WindowSetTime::existing();
    shown = sheet && sheet->isVisible();
    flagWhileUp = Globals.SheetWindowOpen;
    overMinimized = Tocsinet::instance().isMinimized();
    if (sheet)
      sheet->PushButtonCancel_Action();
  });
  choose("Edit_SetTime");
  EXPECT_TRUE(shown);
  EXPECT_TRUE(flagWhileUp);
  EXPECT_FALSE(overMinimized);
  EXPECT_FALSE(Globals.SheetWindowOpen);
  EXPECT_EQ(WindowSetTime::existing(), nullptr);
}

TEST_F(AppCommands, TheBarOptionShowsOrHidesTheBarAtOnceOnlyDuringACountdown) {
  Tocsinet &w = Tocsinet::instance();
  WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
  // The bar's opacity is what tells shown (1.0) from hidden (0.0), so it is put at a known value
  // first.
  bar.setWindowOpacity(0.0);
  choose("Options_ShowRemainingTimeBar"); // idle: only the setting
  EXPECT_TRUE(Globals.ShowRemainingTimeBar);
  EXPECT_EQ(bar.windowOpacity(), 0.0);
  // Puts the option off again, so that the next choice, made during the countdown, turns it on.
  choose("Options_ShowRemainingTimeBar");
  w.mDelai = 60;
  w.Etat = Tocsinet::CountdownRunning;
  w.mStart(false);
  choose("Options_ShowRemainingTimeBar");
  EXPECT_EQ(bar.windowOpacity(), 1.0);
  choose("Options_ShowRemainingTimeBar");
  EXPECT_EQ(bar.windowOpacity(), 0.0);
  // The fixture does not destroy the bar, so the test does it itself, after stopping the countdown
  // that drives it.
  w.mStop(QString());
  WindowRemainingTimeBar::destroyInstance();
}

TEST_F(AppCommands, ShowingTheSoundsFolderChoosesNothingAndNeverWarns) {
  testing_support::ScriptedDialogs dialogs;
  testing_support::UrlCapture urls;
  QTemporaryDir sounds;
  Tocsinet::instance().LoadAlarmSounds(sounds.path() + "/");
  // With no sound, no visual alarm and no notifications, a real alarm choice would bring up the
  // warning; that makes the empty dialog list below a meaningful result.
  Globals.SoundAlarmID = 0;
  Globals.VisualAlarmID = 0;
  Globals.GrowlNotifications = false;
  QAction *folder = nullptr;
  // The entries of the sound submenu share one object name, so the folder entry can be told apart
  // only by its role.
  for (QAction *a : Menu::instance().allItems())
    if (a->objectName() == QLatin1String("Options_SoundAlarmItem") && Menu::info(a).role == MenuItemInfo::FolderItem)
      folder = a;
  ASSERT_NE(folder, nullptr);
  folder->trigger();
  EXPECT_EQ(urls.opened.size(), 1);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_EQ(Globals.SoundAlarmID, 0);
}

TEST_F(AppCommands, FeedbackOpensAMailWithItsSubjectEncoded) {
  testing_support::UrlCapture urls;
  choose("App_Feedback");
  ASSERT_EQ(urls.opened.size(), 1);
  // Qt reads %20 as place marker 20. The two-argument arg() fills only the two lowest markers, %1
  // and %2, and leaves each %20 standing as an encoded space; a third argument would replace them.
  EXPECT_EQ(urls.opened.first().toString(QUrl::FullyEncoded),
            QStringLiteral("mailto:%1?Subject=A%20propos%20de%20Tocsinet%20%2")
                .arg(App::FeedbackAddress(), App::shortVersion()));
  EXPECT_EQ(urls.opened.first().scheme(), QStringLiteral("mailto"));
}

TEST_F(AppCommands, HelpOpensTheManualOfTheInterfaceLanguageAndNoOther) {
  // A bundle holding the English and German manuals only.
  QTemporaryDir bundle;
  ASSERT_TRUE(QDir().mkpath(bundle.path() + "/Help"));
  for (const char *name : {"Tocsinet_doc_En.pdf", "Tocsinet_doc_De.pdf"}) {
    QFile f(bundle.path() + "/Help/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4\n");
  }
  // The environment belongs to the whole process, so the value is kept to be put back at the end.
  const QByteArray kept = qgetenv("TOCSINET_DATA_DIR");
  qputenv("TOCSINET_DATA_DIR", QFile::encodeName(bundle.path()));
  Tocsinet::instance();
  testing_support::UrlCapture urls;
  testing_support::ScriptedDialogs dialogs;
  struct Case {
    const char *language, *opened; // nullptr: the message instead
  };
  // The French case has no manual in this bundle although the English one is there, so it shows
  // that the command does not fall back on another language.
  for (const Case &c : {Case{"En", "Tocsinet_doc_En.pdf"}, Case{"De", "Tocsinet_doc_De.pdf"}, Case{"Fr", nullptr}}) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(c.language)));
    urls.opened.clear();
    dialogs.shown.clear();
    choose("Help_TocsinetHelp");
    if (c.opened) {
      ASSERT_EQ(urls.opened.size(), 1);
      EXPECT_EQ(urls.opened.first(), QUrl::fromLocalFile(bundle.path() + "/Help/" + c.opened));
      EXPECT_TRUE(dialogs.shown.isEmpty());
    } else {
      EXPECT_TRUE(urls.opened.isEmpty()) << "no other language's manual";
      ASSERT_EQ(dialogs.shown.size(), 1);
      EXPECT_EQ(dialogs.shown.first().message, Localizations::Txt_HelpNotFound());
    }
  }
  // The last case leaves French loaded, and later tests run in the same process.
  Localizations::loadLanguage(QStringLiteral("En"));
  qputenv("TOCSINET_DATA_DIR", kept);
}

// Only files are read here, so the test does without the fixture. Unlike the test above, it looks
// in the real help folder.
TEST(Manuals, EachLanguageHasItsManualInTheBundle) {
  for (const char *language : {"En", "Fr", "De"}) {
    QFile pdf(platform::Folders::bundleHelp() + QStringLiteral("Tocsinet_doc_%1.pdf").arg(QLatin1String(language)));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_GT(pdf.size(), 20000) << "a few pages of text";
  }
}

TEST_F(AppCommands, AListItemSavesTheCurrentListAndMakesItsListCurrent) {
  Tocsinet &w = Tocsinet::instance();
  Globals.StopwatchesDataLocation = platform::Folders::preferences() + "Stopwatches/";
  // Lists left by an earlier run would add items to the submenu and could be mistaken for the two
  // made here.
  QDir(Globals.StopwatchesDataLocation).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(Globals.StopwatchesDataLocation));
  // A single line is a list without rows: the first line of a list file stands ahead of the rows,
  // which is why StopwatchesLine is expected to be empty once this list is current.
  ASSERT_TRUE(TextFile::writeLines(Globals.StopwatchesDataLocation + "Client A", {"1"}));
  Globals.StopwatchesListName = "Client B";
  Globals.StopwatchesLine = {"2026/12/17\t10:00:00\t00:10:00\tCall\t600\t1"};
  w.SaveStopwatchesLines(Globals.StopwatchesDataLocation + "Client B");
  w.LoadStopwatchesNames();
  // The second row is added after the file was written and so exists only in memory. Only a save
  // made by the command itself can carry it into the file.
  Globals.StopwatchesLine.append("2026/12/17\t11:00:00\t00:05:00\tMail\t300\t1");
  QAction *a = nullptr;
  // item() answers null past the last entry, which ends the loop.
  for (int i = 0; QAction *item = Menu::instance().item("Edit_StopwatchesItem", i); ++i)
    if (item->text() == "Client A")
      a = item;
  ASSERT_NE(a, nullptr);
  a->trigger();
  EXPECT_EQ(Globals.StopwatchesListName, QStringLiteral("Client A"));
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
  QStringList saved;
  ASSERT_EQ(TextFile::readLines(Globals.StopwatchesDataLocation + "Client B", saved), TextFile::ReadStatus::Ok);
  // One line ahead of the rows plus two rows makes 3; without the save on leaving, the file would
  // still hold 2.
  EXPECT_EQ(saved.size(), 3) << "the list left was saved with its new line";
  for (int i = 0; QAction *item = Menu::instance().item("Edit_StopwatchesItem", i); ++i)
    if (!item->isSeparator() && Menu::info(item).role != MenuItemInfo::EditItem) {
      // Exactly the list now current carries the mark. Separators and the edit entry are passed
      // over because they name no list.
      EXPECT_EQ(item->isChecked(), item->text() == QLatin1String("Client A")) << item->text().toStdString();
    }
  EXPECT_EQ(beeps.count, 0);
}

// Another start for the same folders reopens the running program: its main window comes back from
// hidden or minimized; before the set-up has ended, or while the program quits, it stays as it is.
namespace {

enum class Put { Hidden, Minimized, HiddenDuringTheSetUp, HiddenWhileQuitting };

// The name becomes the suffix of the generated test's name, where GoogleTest accepts only letters,
// digits and underscores.
struct Case {
  const char *name;
  Put put;
  bool comesBack;
};

class Reopen : public AppCommands, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(Reopen, BringsTheMainWindowBackOnlyOnceItIsSetUp) {
  Tocsinet &w = Tocsinet::instance();
  ASSERT_TRUE(w.isVisible());
  switch (GetParam().put) {
  case Put::Hidden:
    w.hide();
    break;
  case Put::Minimized:
    w.showMinimized();
    break;
  case Put::HiddenDuringTheSetUp:
    w.hide();
    // Init at false is how the window looks before its set-up has ended.
    w.Init = false;
    break;
  case Put::HiddenWhileQuitting:
    w.hide();
    Globals.WantQuit = true;
    break;
  }
  // Lets the hiding or minimizing take effect before the reopening is asked for.
  QCoreApplication::processEvents();

  App::reopen();
  QCoreApplication::processEvents();
  // Qt counts a minimized window as visible, so isVisible() alone would call the Minimized case a
  // success even if nothing had been restored.
  EXPECT_EQ(w.isVisible() && !w.isMinimized(), GetParam().comesBack);
  if (GetParam().comesBack) {
    EXPECT_TRUE(Menu::instance().item(QStringLiteral("Window_Tocsinet"))->isChecked());
  }
}

INSTANTIATE_TEST_SUITE_P(States, Reopen,
                         ::testing::Values(Case{"Hidden", Put::Hidden, true}, Case{"Minimized", Put::Minimized, true},
                                           Case{"HiddenDuringTheSetUp", Put::HiddenDuringTheSetUp, false},
                                           Case{"HiddenWhileQuitting", Put::HiddenWhileQuitting, false}),
                         [](const auto &info) { return std::string(info.param.name); });
