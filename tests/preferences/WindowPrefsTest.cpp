// The preferences window offscreen: its form in the three languages, OK storing every tab, the
// hourly rates, the alarm test, the stopwatch folder and the remembered tab.
#include "preferences/WindowPrefs.h"
#include "app/App.h"
#include "app/Menu.h"
#include "desktop/vxStatusItem.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"
#include "platform/Timer.h"
#include "preferences/RatesList.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"
#include "support/UrlCapture.h"

#include <functional>
#include <utility>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using testing_support::FakeMusicPlayer;
using testing_support::ScriptedDialogs;

namespace {

// Every test starts as a first run: empty configuration and data folders of its own, English texts
// and the default settings. What a test changes in the globals, the language or the environment is
// undone in TearDown, since all of these are shared by the whole process.
class PrefsWindow : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    savedData_ = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(dir_.path() + "/config/Tocsinet");
    QDir().mkpath(dir_.path() + "/data/sounds");
    // Both variables are set before the main window loads its preferences and sounds, so these
    // come from the temporary folder and not from the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + "/data"));
    resetGlobals();
    Catalogue::unloadAll(); // its sounds are opened anew through the fake
    Localizations::loadLanguage(QStringLiteral("En"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    Tocsinet &main = Tocsinet::instance();
    main.LoadPrefs(); // the defaults of a first run
    main.LoadAlarmSounds(platform::Folders::userSounds());
    // Tests count the dialogs shown and read them by index, so whatever the loading showed must
    // not be in the list.
    dialogs.shown.clear();
  }
  void TearDown() override {
    WindowPrefs::closeIfOpen();
    // The preferences window is really freed here, while the main window it acts on still exists.
    // The order of these steps goes from the dependent objects to the ones they use.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    vxStatusItem::Release();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Menu::destroyInstance();
    Catalogue::unloadAll();
    Localizations::loadLanguage(QStringLiteral("En"));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    resetGlobals();
    // A variable that was unset before comes back empty, which the XDG rules treat in the same way
    // as unset.
    qputenv("XDG_CONFIG_HOME", savedConfig_);
    qputenv("XDG_DATA_HOME", savedData_);
  }

  // The window shown (not modally), as the opener shows it.
  WindowPrefs &open() {
    WindowPrefs &w = WindowPrefs::instance();
    w.show();
    QCoreApplication::processEvents();
    return w;
  }

  // Presses OK and waits for the window to be gone.
  void ok(WindowPrefs &w) {
    w.PushButtonOk->click();
    // No event loop runs in a test body, so the deletion that OK asks for has to be delivered by
    // hand. After ok() the reference passed in is dead and must not be used again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(WindowPrefs::existing(), nullptr);
  }

  // The preferences file's value for a key, as text.
  static QString saved(const QString &key) {
    // The file is read again from the disk, so a setting changed only in memory does not pass. A
    // key that is not in the file gives "<missing>", which cannot be confused with an empty value.
    vxPrefs::vxInitPrefs();
    vxPrefs::vxLoadPrefs(Tocsinet::PrefsFile());
    return vxPrefs::vxGetPref(key, vxPrefs::Value(QStringLiteral("<missing>"))).toText();
  }

  testing_support::FakeTime time;
  testing_support::FakeServices services;
  ScriptedDialogs dialogs;
  // Removed with all its files when the fixture is destroyed, which is after TearDown has run.
  QTemporaryDir dir_;
  QByteArray savedConfig_, savedData_;
};

// ---- The form in every language

class PrefsLayout : public PrefsWindow, public ::testing::WithParamInterface<const char *> {};

TEST_P(PrefsLayout, EveryControlLiesInsideItsPageWhollyShownAndApartFromTheOthers) {
  // Loaded before the window is made, so the form is laid out from the start with the captions of
  // that language.
  Localizations::loadLanguage(QString::fromLatin1(GetParam()));
  WindowPrefs &w = open();
  const QRect window(0, 0, WindowPrefs::kWidth, WindowPrefs::kHeight);
  const QList<WindowPrefs::FormControl> controls = w.formControls();
  // Guards the loops below: with an empty or shortened list of controls they would pass without
  // having checked anything.
  ASSERT_GT(controls.size(), 100);
  for (int tab = 0; tab < w.TabPanel1->count(); ++tab) {
    // Pages other than the current one are hidden, so each is brought to the front and its pending
    // layout events are run before anything is measured or pictured.
    w.TabPanel1->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    // Every tab in every language is kept as a picture for people to look at.
    QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
    // Files are numbered from 1 while tabs count from 0: the first tab in French is
    // preferences-Fr-1.png.
    w.grab().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/preferences-%1-%2.png").arg(GetParam()).arg(tab + 1));
    const QRect pageRect = w.placeInWindow(w.TabPanel1->widget(tab));
    QList<QWidget *> onTab;
    for (const auto &c : controls) {
      // isHidden tells of a control hidden on its own account, not of one whose page is hidden, so
      // the tab number has to be compared as well.
      if (c.tab != tab || c.widget->isHidden())
        continue;
      onTab << c.widget;
      // All places are converted to the window's coordinates. Those of the widgets themselves are
      // relative to their parents and could not be compared with each other.
      const QRect r = w.placeInWindow(c.widget);
      const QString name = c.widget->objectName();
      EXPECT_TRUE(window.contains(r)) << qPrintable(name) << " leaves the window in " << GetParam();
      EXPECT_TRUE(pageRect.contains(r)) << qPrintable(name) << " leaves its page in " << GetParam();
      // A screen reader finds every control that takes input by a name.
      if (!qobject_cast<QLabel *>(c.widget) && c.widget != w.Canvas1) {
        const auto *b = qobject_cast<QAbstractButton *>(c.widget);
        // For a button its caption will do as a name. The check fails just for a control with
        // neither an accessible name nor a caption.
        EXPECT_FALSE(c.widget->accessibleName().isEmpty() && !(b && !b->text().isEmpty()))
            << qPrintable(name) << " has no accessible name";
      }
      // A caption is shown whole: the control is at least as wide as the caption needs.
      if (auto *b = qobject_cast<QAbstractButton *>(c.widget); b && !b->text().isEmpty()) {
        EXPECT_GE(r.width(), b->sizeHint().width()) << qPrintable(name) << " cuts \"" << qPrintable(b->text()) << "\"";
      }
      // A wrapping label takes the width it is given and grows downwards, so its height is
      // compared with what that width needs. A label of one line can only be cut at the side, so
      // there the width counts.
      if (auto *l = qobject_cast<QLabel *>(c.widget); l && l->wordWrap()) {
        EXPECT_GE(r.height(), l->heightForWidth(r.width())) << qPrintable(name) << " cuts its lines in " << GetParam();
      } else if (l) {
        EXPECT_GE(r.width(), l->sizeHint().width()) << qPrintable(name) << " cuts \"" << qPrintable(l->text()) << "\"";
      }
    }
    // The inner loop starts after i, so each pair is compared once and no control with itself:
    // four controls give six comparisons. Rectangles that merely touch do not intersect, so
    // controls may stand edge to edge.
    for (int i = 0; i < onTab.size(); ++i)
      for (int j = i + 1; j < onTab.size(); ++j)
        EXPECT_FALSE(w.placeInWindow(onTab[i]).intersects(w.placeInWindow(onTab[j])))
            << qPrintable(onTab[i]->objectName()) << " overlaps " << qPrintable(onTab[j]->objectName()) << " in "
            << GetParam() << " " << qPrintable(QDebug::toString(w.placeInWindow(onTab[i]))) << " "
            << qPrintable(QDebug::toString(w.placeInWindow(onTab[j])));
  }
  // The controls outside the tabs: the panel and OK, apart.
  EXPECT_FALSE(w.placeInWindow(w.TabPanel1).intersects(w.placeInWindow(w.PushButtonOk)));
  EXPECT_TRUE(window.contains(w.placeInWindow(w.PushButtonOk)));
  // The tab names come as one text separated by commas; field 0 is the name of the first tab.
  EXPECT_EQ(w.TabPanel1->tabText(0), Localizations::Txt_PrefsTabs().section(u',', 0, 0));
  // A bar that needs more room than the panel has would hide some names behind scroll arrows or
  // shorten them.
  EXPECT_LE(w.TabPanel1->tabBar()->sizeHint().width(), w.TabPanel1->width()) << "every tab name shows";
  EXPECT_EQ(QFontInfo(w.TabPanel1->tabBar()->font()).pixelSize(), 13) << "tab names are never drawn smaller to fit";
}

INSTANTIATE_TEST_SUITE_P(Languages, PrefsLayout, ::testing::Values("En", "Fr", "De"));

// Here the language changes while the window is open, unlike in the layout test, where it is
// loaded first. The form must take the new captions and place the neighbours again by their new
// widths.
TEST_F(PrefsWindow, ACaptionChangedByTheLanguageMovesTheControlsBesideIt) {
  WindowPrefs &w = open();
  Localizations::loadLanguage(QStringLiteral("De"));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.CheckBoxRepeat->text(), Localizations::Txt_Repeat());
  // x plus width is the first pixel to the right of the box, so the field must follow it without a
  // gap, however long the caption has become.
  EXPECT_EQ(w.EditFieldRepeatDelay->x(), w.CheckBoxRepeat->x() + w.CheckBoxRepeat->width());
  // Strictly greater: a gap has to remain between the field and the unit menu.
  EXPECT_GT(w.PopupMenuRepeatUnit->x(), w.EditFieldRepeatDelay->x() + w.EditFieldRepeatDelay->width());
  EXPECT_EQ(w.windowTitle(), Localizations::Txt_Preferences());
}

// ---- OK stores each tab's changes and saves them

struct TabChange {
  // Names the case in the failure messages and, without its spaces, in the name of the test.
  const char *what;
  // Runs on the open window and acts through its controls, as a user would, never on the globals.
  std::function<void(WindowPrefs &)> change;
  QList<std::pair<const char *, const char *>> lines; // key, value in the file after OK
};

class PrefsOk : public PrefsWindow, public ::testing::WithParamInterface<TabChange> {};

// A case goes the whole way from the control through OK to the file. Keys it does not list are not
// looked at, so a new setting needs its own line in a case to be covered.
TEST_P(PrefsOk, WritesTheChangedSettingsToThePreferencesFile) {
  WindowPrefs &w = open();
  GetParam().change(w);
  ok(w);
  for (const auto &[key, value] : GetParam().lines)
    EXPECT_EQ(saved(QString::fromLatin1(key)), QString::fromLatin1(value)) << GetParam().what << ": " << key;
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, PrefsOk,
    ::testing::Values(
        TabChange{"appearance",
                  [](WindowPrefs &w) {
                    w.CheckBoxWindowFloat->setChecked(true);
                    w.SliderTransparency->setValue(35);
                    // Skins are stored by their row in the menu, so the order of the rows is part
                    // of the file's format.
                    w.PopupMenuSkin->setCurrentIndex(2);
                    w.CheckBoxShowBigCounter->setChecked(false);
                    w.CheckBoxShowDateTime->setChecked(true);
                  },
                  {{"TocsinetFloat", "True"},
                   {"TocsinetTransparency", "35"},
                   {"TocsinetSkin", "2"},
                   {"ShowBigCounter", "False"},
                   {"ShowDateTime", "True"}}},
        TabChange{"alarms",
                  [](WindowPrefs &w) {
                    w.PopupMenuAlarmeVisuelle->setCurrentIndex(3);
                    // Repeat and Loop exclude each other, which is why the file is also checked
                    // for Loop being False.
                    w.CheckBoxRepeat->setChecked(true);
                    w.EditFieldRepeatDelay->setText(QStringLiteral("12"));
                    w.PopupMenuRepeatUnit->setCurrentIndex(1);
                    // The stored value is not the row: row 6 is saved as EndDisplayMode 7. The
                    // other menus in this case are saved by their row, as VisualAlarmID 3 and
                    // RepeatUnit 1 show.
                    w.PopupMenuApresAlarme->setCurrentIndex(6);
                    w.SliderVolumeAlarme->setValue(44);
                    w.CheckBoxBounceIcon->setChecked(false);
                  },
                  {{"VisualAlarmID", "3"},
                   {"OptionsRepeat.Checked", "True"},
                   {"OptionsLoop.Checked", "False"},
                   {"RepeatDelay", "12"},
                   {"RepeatUnit", "1"},
                   {"EndDisplayMode", "7"},
                   {"VolumeAlarme", "44"},
                   {"BounceIcon", "False"}}},
        TabChange{"an emptied repeat interval", [](WindowPrefs &w) { w.EditFieldRepeatDelay->clear(); },
                  {{"RepeatDelay", "1"}}},
        TabChange{"a zero repeat interval", [](WindowPrefs &w) { w.EditFieldRepeatDelay->setText("00"); },
                  {{"RepeatDelay", "1"}}},
        TabChange{"stopwatch",
                  [](WindowPrefs &w) {
                    w.CheckBoxDoNotShowStopwatchesListName->setChecked(true);
                    // Restore puts the default rates back, a single one at 85.00, and the file
                    // gets its price with a point and two decimals.
                    w.PushButtonRestore->click();
                  },
                  {{"DoNotShowStopwatchesListName", "True"}, {"HourlyRatesPrices", "85.00"}}},
        TabChange{"speech",
                  [](WindowPrefs &w) {
                    w.CheckBoxSpeakRemainingTime->setChecked(true);
                    // The intervals are saved as rows of their menus, here 1 and 5, and not as a
                    // length of time.
                    w.PopupMenuSpeakRemainingTimeInterval->setCurrentIndex(1);
                    w.CheckBoxSpeakElapsedTime->setChecked(true);
                    w.PopupMenuSpeakElapsedTimeInterval->setCurrentIndex(5);
                    w.CheckBoxTranslate->setChecked(true);
                  },
                  {{"SpeakRemainingTime", "True"},
                   {"SpeakRemainingTimeInterval", "1"},
                   {"SpeakElapsedTime", "True"},
                   {"SpeakElapsedTimeInterval", "5"},
                   {"Translate", "True"}}},
        TabChange{"hot keys and remote",
                  [](WindowPrefs &w) {
                    // The fixture has no saved hot keys, so this case is about the setting and not
                    // about keys being held.
                    w.CheckBoxUseHotKeysForTocsinet->setChecked(true);
                    // No remote is listening, so the box has its effect when OK is pressed.
                    w.CheckBoxRemoteExclusiveMode->setChecked(true);
                    w.CheckBoxRemoteStartListeningAtLaunch->setChecked(true);
                  },
                  {{"UseHotKeysForTocsinet", "True"},
                   {"RemoteExclusiveMode", "True"},
                   {"RemoteStartListeningAtLaunch", "True"}}},
        TabChange{"others",
                  [](WindowPrefs &w) {
                    w.CheckBoxQuitAppWhenClose->setChecked(true);
                    w.CheckBoxDynamicDockIcon->setChecked(true);
                    w.CheckBoxInputMode->setChecked(true);
                    w.CheckBoxVerificationAuto->setChecked(true);
                    w.CheckBoxNoSleep->setChecked(true);
                    // The tab in front when OK is pressed is a setting too; TabOthers is saved as
                    // 6.
                    w.TabPanel1->setCurrentIndex(WindowPrefs::TabOthers);
                  },
                  {{"QuitAppWhenClose", "True"},
                   {"OptionsDynamicDockIcon.Checked", "True"},
                   {"NeverEnterSeconds", "True"},
                   {"AutoUpdate", "True"},
                   {"NoSleep", "True"},
                   {"PrefsTabPanelValue", "6"}}}),
    [](const auto &info) {
      QString name = QString::fromLatin1(info.param.what);
      // GoogleTest accepts only letters, digits and underscores in these names, so "a zero repeat
      // interval" becomes "azerorepeatinterval". Two cases whose names differ only by spaces would
      // clash.
      name.remove(u' ');
      return name.toStdString();
    });

TEST_F(PrefsWindow, TheNextOpeningShowsTheTabLastShown) {
  WindowPrefs &first = open();
  EXPECT_EQ(first.TabPanel1->currentIndex(), 0) << "a first run opens on Appearance";
  first.TabPanel1->setCurrentIndex(WindowPrefs::TabSpeech);
  // The first window is deleted here, so the one opened below is new and can know the tab only
  // from the globals.
  ok(first);
  EXPECT_EQ(Globals.PrefsTabPanelValue, int(WindowPrefs::TabSpeech));
  EXPECT_EQ(open().TabPanel1->currentIndex(), int(WindowPrefs::TabSpeech));
}

TEST_F(PrefsWindow, TheMenuCommandOpensTheWindowModallyOnTheRememberedTabAndWarnsAfterwards) {
  // Connects the menu commands to their handlers; without this the command triggered below would
  // have nothing to run.
  _ApplicationAddMenuHandlers();
  Globals.PrefsTabPanelValue = WindowPrefs::TabRemote;
  Globals.SoundAlarmID = 0; // nothing at all would tell of an alarm
  Globals.VisualAlarmID = 0;
  Globals.GrowlNotifications = false;
  bool upAsExpected = false;
  // The command does not return while the modal window is up. The checks are therefore queued
  // first and run in that window's event loop, where pressing OK ends it.
  QTimer::singleShot(0, [&] {
    WindowPrefs *w = WindowPrefs::existing();
    ASSERT_NE(w, nullptr);
    // Everything that holds only while the window is up is gathered in one flag here and tested
    // after the command has returned.
    upAsExpected = w->isVisible() && w->isModal() && Globals.DialogBoxOpen && Globals.PrefsOpen &&
                   w->TabPanel1->currentIndex() == WindowPrefs::TabRemote;
    w->PushButtonOk->click();
  });
  QAction *command = Menu::instance().item(QStringLiteral("App_Prefs"));
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
  command->trigger();
  EXPECT_TRUE(upAsExpected);
  EXPECT_FALSE(Globals.DialogBoxOpen);
  EXPECT_FALSE(Globals.PrefsOpen);
  ASSERT_EQ(dialogs.shown.size(), 1);
  // The localized text carries more than the message; the part before the first "/%" is what the
  // dialog shows as its message.
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_ChooseNotification().section(QStringLiteral("/%"), 0, 0));
}

// The window is left open with a change and OK is never pressed. The change must still reach the
// file, because the end of the session closes the window and then saves as a normal quit does.
TEST_F(PrefsWindow, TheEndOfTheSessionClosesTheWindowFirstAndSavesAsQuitDoes) {
  Tocsinet &main = Tocsinet::instance();
  main.PrefsLoaded = true;
  main.show();
  WindowPrefs &w = open();
  // Goes to the globals at once, which is how the save at the end of the session can find it.
  w.SliderTransparency->setValue(20);
  main.QuitForSessionEnd();
  // The closed window is only marked for deletion until this delivers it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowPrefs::existing(), nullptr);
  EXPECT_FALSE(Globals.PrefsOpen);
  EXPECT_EQ(saved(QStringLiteral("TocsinetTransparency")), QStringLiteral("20"));
}

TEST_F(PrefsWindow, SettingsAppliedAtOnceStayWithoutOkAndOnlyOkWritesTheFile) {
  WindowPrefs &w = open();
  w.SliderTransparency->setValue(35);
  // A transparency of 35 leaves an opacity of 1 - 35 / 100 = 0.65. Qt keeps the opacity in steps
  // of 1/255, so the value read back is close to that and not equal.
  EXPECT_NEAR(Tocsinet::instance().windowOpacity(), 0.65, 0.01);
  EXPECT_EQ(w.LabelTransparencyPc->text(), QStringLiteral("35%"));
  w.CheckBoxShowStopwatchesListName->setChecked(false);
  // Without the list's name the main window drops the strip that shows it and gets shorter. The
  // box for the cost depends on the same strip and is disabled with it.
  EXPECT_EQ(Tocsinet::instance().face()->height(), Tocsinet::kHeightWithoutStrip);
  EXPECT_FALSE(w.CheckBoxShowStopwatchesListCost->isEnabled());
  // Closes without OK: what was applied at once stays in the globals, but nothing has been
  // written.
  WindowPrefs::closeIfOpen();
  EXPECT_EQ(Globals.TocsinetTransparency, 35);
  EXPECT_FALSE(QFile::exists(Tocsinet::PrefsFile())) << "only OK saves";
  EXPECT_FALSE(Globals.PrefsOpen);
}

// ---- What the main window shows follows the boxes at once

struct FollowCase {
  const char *what;
  // A pointer to the member, since the cases are built before any window exists. Each test applies
  // it to the window it has opened.
  QCheckBox *WindowPrefs::*box;
  // The state the box is left in, not the one it starts from.
  bool checked;
  // Asks the main window whether it shows that state. It runs before OK, so it must not rely on
  // settings that wait for OK.
  std::function<bool(Tocsinet &)> followed;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would dump the bytes
// of the struct.
void PrintTo(const FollowCase &c, std::ostream *os) { *os << c.what; }

class PrefsFollowed : public PrefsWindow, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(PrefsFollowed, TheMainWindowFollowsTheBoxBeforeOk) {
  WindowPrefs &w = open();
  // The dot binds tighter than the pointer-to-member operator, so this reads as
  // w.*(GetParam().box).
  QCheckBox *box = w.*GetParam().box;
  // Turned both ways, so that the last turn runs whatever the box showed first.
  box->setChecked(!GetParam().checked);
  box->setChecked(GetParam().checked);
  EXPECT_TRUE(GetParam().followed(Tocsinet::instance())) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PrefsFollowed,
    ::testing::Values(
        FollowCase{"loudspeaker hidden", &WindowPrefs::CheckBoxShowLoudspeakerIcon, false,
                   [](Tocsinet &main) { return !main.CanvasHP()->isEnabled(); }},
        FollowCase{"loudspeaker shown", &WindowPrefs::CheckBoxShowLoudspeakerIcon, true,
                   [](Tocsinet &main) { return main.CanvasHP()->isEnabled(); }},
        FollowCase{"sequences icon hidden", &WindowPrefs::CheckBoxShowSequencesIcon, false,
                   [](Tocsinet &main) { return main.CanvasSequences()->HelpTag().isEmpty(); }},
        FollowCase{"sequences icon shown", &WindowPrefs::CheckBoxShowSequencesIcon, true,
                   [](Tocsinet &main) {
                     return main.CanvasSequences()->HelpTag() == Localizations::MenuEdit_Sequences();
                   }},
        FollowCase{"date and time shown", &WindowPrefs::CheckBoxShowDateTime, true,
                   [](Tocsinet &main) { return main.TimerDateTime().running(); }},
        FollowCase{"date and time hidden", &WindowPrefs::CheckBoxShowDateTime, false,
                   [](Tocsinet &main) {
                     // Hiding the date has two parts: the timer that refreshes it stops and the
                     // title goes back to the plain one. A timer stopped alone would leave the
                     // last time standing in the title.
                     return !main.TimerDateTime().running() && main.windowTitle() == Localizations::Txt_TocsinetTitle();
                   }},
        FollowCase{"tray item shown", &WindowPrefs::CheckBoxShowStatusItem, true,
                   [](Tocsinet &) { return vxStatusItem::Exists(); }}),
    [](const ::testing::TestParamInfo<FollowCase> &info) {
      QString name = QString::fromLatin1(info.param.what);
      // Spaces become underscores here, so the test is called date_and_time_shown; GoogleTest
      // would refuse the spaces.
      name.replace(u' ', u'_');
      return name.toStdString();
    });

TEST_F(PrefsWindow, AHiddenLoudspeakerHasNoHelpTagOnceTheWindowCloses) {
  WindowPrefs &w = open();
  // Ticked first so that unticking it is certainly a change and runs the handler.
  w.CheckBoxShowLoudspeakerIcon->setChecked(true);
  w.CheckBoxShowLoudspeakerIcon->setChecked(false);
  WindowPrefs::closeIfOpen();
  // Looked at after the closing, so that whatever the closing does to the main window's help tags
  // must leave the hidden icon without one.
  EXPECT_TRUE(Tocsinet::instance().CanvasHP()->HelpTag().isEmpty());
}

TEST_F(PrefsWindow, CheckBoxesThatExcludeEachOtherStayConsistent) {
  WindowPrefs &w = open();
  w.CheckBoxLoop->setChecked(true);
  // Ticking either box clears the other, and the delay field is enabled just while Repeat is
  // ticked. Both directions are tried, since each box has to clear its counterpart.
  w.CheckBoxRepeat->setChecked(true);
  EXPECT_FALSE(w.CheckBoxLoop->isChecked());
  EXPECT_TRUE(w.EditFieldRepeatDelay->isEnabled());
  w.CheckBoxLoop->setChecked(true);
  EXPECT_FALSE(w.CheckBoxRepeat->isChecked());
  EXPECT_FALSE(w.EditFieldRepeatDelay->isEnabled());
  w.CheckBoxWindowFloat->setChecked(true);
  // Hiding automatically rules out floating, so it clears that box and disables the one that
  // depends on it.
  w.CheckBoxAutoHide->setChecked(true);
  EXPECT_FALSE(w.CheckBoxWindowFloat->isChecked());
  EXPECT_FALSE(w.CheckBoxFloatOnlyIfRunning->isEnabled());
}

TEST_F(PrefsWindow, WithoutANotificationServerTheNotificationBoxesAreOffAndDisabled) {
  // The stored setting asks for notifications but there is no server. The server's absence wins:
  // the boxes show off and cannot be ticked.
  Globals.GrowlExists = false;
  Globals.GrowlNotifications = true;
  WindowPrefs &w = open();
  EXPECT_FALSE(w.CheckBoxGrowlNotifications->isChecked());
  for (QCheckBox *c : {w.CheckBoxGrowlNotifications, w.CheckBoxGrowlForCountdowns, w.CheckBoxStickyForStopwatches})
    EXPECT_FALSE(c->isEnabled()) << qPrintable(c->objectName());
  // OK stores what the boxes show, so the setting that was true before the opening is now false.
  ok(w);
  EXPECT_FALSE(Globals.GrowlNotifications);
}

TEST_F(PrefsWindow, TheTickTockPlaysWhileTheWindowIsUpAndNoCountRuns) {
  // The rest means something only with the option on, as it is by default.
  ASSERT_TRUE(Tocsinet::instance().Options_TickTock()->isChecked());
  WindowPrefs &w = open();
  // One loop, counted from the start of the test: opening the window starts the sound and does not
  // start it twice.
  EXPECT_EQ(services.sounds.count(QStringLiteral("loop")), 1) << "the user hears the tick-tock's volume";
  ok(w);
  ASSERT_FALSE(services.sounds.events().isEmpty());
  // The last event is compared, not the number of stops, because what matters is that the sound
  // ends silent.
  EXPECT_EQ(services.sounds.events().last().what, QStringLiteral("stop"));
}

TEST_F(PrefsWindow, EachStickyBoxFollowsItsNotificationKind) {
  Globals.GrowlExists = true;
  Globals.GrowlNotifications = true;
  // Stopwatches are on and countdowns are left at their default, off, so the two sticky boxes
  // start in different states and a mix-up between them would show.
  Globals.GrowlForStopwatches = true;
  WindowPrefs &w = open();
  EXPECT_FALSE(w.CheckBoxStickyForCountdowns->isEnabled());
  EXPECT_TRUE(w.CheckBoxStickyForStopwatches->isEnabled());
  w.CheckBoxGrowlForCountdowns->setChecked(true);
  EXPECT_TRUE(w.CheckBoxStickyForCountdowns->isEnabled());
  // The main box overrides the boxes below it: the sticky box for stopwatches is disabled too,
  // although its own kind is still ticked.
  w.CheckBoxGrowlNotifications->setChecked(false);
  for (QCheckBox *c : {w.CheckBoxGrowlOnlyShowWhenSoundMuted, w.CheckBoxGrowlForCountdowns,
                       w.CheckBoxStickyForCountdowns, w.CheckBoxStickyForStopwatches})
    EXPECT_FALSE(c->isEnabled()) << qPrintable(c->objectName());
  EXPECT_FALSE(Tocsinet::instance().Options_GrowlNotifications()->isChecked()) << "the menu follows at once";
  EXPECT_TRUE(Globals.GrowlNotifications) << "the setting waits for OK";
}

TEST_F(PrefsWindow, TheTrayItemIsDisabledWhileTheWindowIsUp) {
  Globals.ShowStatusItem = true;
  // The item has to exist before its menu is added, and both before the window opens, since the
  // opening is what disables it.
  vxStatusItem::InitStatusItem();
  vxStatusItem::AddMenu();
  ASSERT_TRUE(vxStatusItem::Exists());
  WindowPrefs &w = open();
  EXPECT_FALSE(vxStatusItem::Enabled());
  ok(w);
  EXPECT_TRUE(vxStatusItem::Enabled());
}

TEST_F(PrefsWindow, ChoosingAnotherSkinRedrawsTheMainWindowAtOnce) {
  Tocsinet &main = Tocsinet::instance();
  // The background must have been drawn once, or there would be no earlier colour to compare with.
  main.MakeSkinPictures();
  // The colour is copied now, because the choice of a skin draws Fond anew.
  const QColor before = Globals.Fond.pixelColor(2, 2);
  WindowPrefs &w = open();
  w.PopupMenuSkin->setCurrentIndex(1); // White
  // The choice reaches both skin values at once, and the new background proves that the pictures
  // were made again and not only the numbers changed.
  EXPECT_EQ(Globals.Skin, 1);
  EXPECT_EQ(Globals.mSkin, 1);
  EXPECT_NE(Globals.Fond.pixelColor(2, 2), before);
}

TEST_F(PrefsWindow, TheSoundsFolderRowShowsTheFolderAndTheChoiceStays) {
  testing_support::UrlCapture urls;
  Tocsinet &main = Tocsinet::instance();
  // A choice other than the first, so that falling back to the first row would be noticed.
  main.mAlarmeSonore(2);
  WindowPrefs &w = open();
  // The row for the folder comes after those of the sounds: with 10 in NbSonneries it is row 12.
  // It is a command, not a sound, so choosing it must neither stay selected nor be taken for an
  // alarm.
  w.PopupMenuAlarmeSonore->setCurrentIndex(main.NbSonneries + 2);
  ASSERT_EQ(urls.opened.size(), 1);
  EXPECT_EQ(urls.opened[0], QUrl::fromLocalFile(platform::Folders::userSounds()));
  EXPECT_EQ(w.PopupMenuAlarmeSonore->currentIndex(), 2);
  EXPECT_EQ(Globals.SoundAlarmID, 2);
}

TEST_F(PrefsWindow, ALinkOpensItsPageAtTheReleaseWhereverThePointerWent) {
  testing_support::UrlCapture urls;
  WindowPrefs &w = open();
  w.TabPanel1->setCurrentIndex(WindowPrefs::TabSpeech);
  QTest::mousePress(w.LabelSoundsLink, Qt::LeftButton, {}, QPoint(5, 5));
  // The press alone opens nothing; the page waits for the release.
  EXPECT_TRUE(urls.opened.isEmpty());
  // The release falls to the left of the label and below it, at negative x, and still counts. A
  // handler that tested the position would fail here.
  QTest::mouseRelease(w.LabelSoundsLink, Qt::LeftButton, {}, QPoint(-40, 60));
  ASSERT_EQ(urls.opened.size(), 1);
  EXPECT_EQ(urls.opened[0], QUrl(QString::fromLatin1(WindowPrefs::kSoundsUrl)));
  EXPECT_EQ(w.LabelSoundsLink->text(), QString::fromLatin1(WindowPrefs::kSoundsUrl));
}

TEST_F(PrefsWindow, AScreenReaderMeetsEachLinkAsALinkAndItsPressOpensThePage) {
  testing_support::UrlCapture urls;
  WindowPrefs &w = open();
  w.TabPanel1->setCurrentIndex(WindowPrefs::TabSpeech);
  // The order matters: the addresses are expected below in the order in which the links are
  // pressed.
  for (QLabel *label : {w.LabelVoicesLink, w.LabelSoundsLink}) {
    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    // The name read aloud is the visible text of the link.
    EXPECT_EQ(link->text(QAccessible::Name), label->text());
    ASSERT_NE(link->actionInterface(), nullptr);
    // Checked before doAction, which would otherwise do nothing visible if the link offered no
    // press.
    ASSERT_TRUE(link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  }
  // Runs whatever the press has put in the event queue, so that both pages are counted.
  QCoreApplication::processEvents();
  EXPECT_EQ(urls.opened, (QList<QUrl>{QUrl(QString::fromLatin1(WindowPrefs::kVoicesUrl)),
                                      QUrl(QString::fromLatin1(WindowPrefs::kSoundsUrl))}));
}

TEST_F(PrefsWindow, CheckNowThatCannotConnectSaysSoAndKeepsTheLastCheck) {
  const QDateTime last(QDate(2026, 12, 1), QTime(9, 30));
  // Set before the opening, so that the label starts with this date. A failed check must leave
  // both the date and the label alone; otherwise the user would believe that a check had been
  // made.
  Globals.DateCheckUpdate = last;
  WindowPrefs &w = open();
  EXPECT_EQ(w.LabelMaj->text(), WindowPrefs::LastCheckText(last));
  w.PushButtonCheckUpdateNow->click();
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_NoConnect());
  EXPECT_EQ(Globals.DateCheckUpdate, last);
  EXPECT_EQ(w.LabelMaj->text(), WindowPrefs::LastCheckText(last));
}

// ---- Hourly rates

struct RateLocale {
  const char *locale;
  const char *shown;    // 1250 as the list shows it
  const char *typed;    // a price typed in that locale
  const char *typedAsC; // what the file gets for it
};

class PrefsRates : public PrefsWindow, public ::testing::WithParamInterface<RateLocale> {};

TEST_P(PrefsRates, PricesShowInTheUsersFormatAndAreStoredInTheCLocale) {
  // Set before the window opens, because the prices are turned into the locale's form when the
  // list is filled.
  QLocale::setDefault(QLocale(QString::fromLatin1(GetParam().locale)));
  // Descriptions and prices are two texts with tabs between their items, matched by position:
  // Design costs 1250.00 and Travel 40.
  Globals.HourlyRatesDescriptions = QStringLiteral("Design\tTravel");
  Globals.HourlyRatesPrices = QStringLiteral("1250.00\t40");
  WindowPrefs &w = open();
  RatesList &list = *w.ListBoxPresets;
  ASSERT_EQ(list.rowCount(), 2);
  // Column 0 holds the description and column 1 the price.
  EXPECT_EQ(list.text(0, 1), QString::fromUtf8(GetParam().shown));
  list.setText(1, 1, QString::fromUtf8(GetParam().typed));
  // A tab or a line break inside a description would split it in two when the stored text is read,
  // and the prices would no longer match. Each becomes a space.
  list.setText(1, 0, QStringLiteral("Travel\tby\ntrain"));
  ok(w);
  // The untouched price keeps its form. The typed one is read in the user's locale and written
  // with a point and two decimals: "1 300,5" in French becomes 1300.50, and "abc", which is no
  // number, becomes 0.00.
  EXPECT_EQ(Globals.HourlyRatesPrices, QStringLiteral("1250.00\t") + QString::fromLatin1(GetParam().typedAsC));
  EXPECT_EQ(Globals.HourlyRatesDescriptions, QStringLiteral("Design\tTravel by train"));
  // The same descriptions as a list, kept in step with the text.
  EXPECT_EQ(Globals.HRD, (QStringList{QStringLiteral("Design"), QStringLiteral("Travel by train")}));
  EXPECT_EQ(saved(QStringLiteral("HourlyRatesPrices")), Globals.HourlyRatesPrices);
  // And back: the next opening shows the stored prices in the user's format again.
  WindowPrefs &again = open();
  EXPECT_EQ(again.ListBoxPresets->text(0, 1), QString::fromUtf8(GetParam().shown));
}

// French groups digits with a narrow no-break space, U+202F, but users type an ordinary space, so
// the shown and the typed forms differ on purpose and both must be understood.
INSTANTIATE_TEST_SUITE_P(Locales, PrefsRates,
                         ::testing::Values(RateLocale{"en_US", "1,250.00", "1,300.5", "1300.50"},
                                           RateLocale{"fr_FR", "1\u202F250,00", "1 300,5", "1300.50"},
                                           RateLocale{"en_US", "1,250.00", "abc", "0.00"}));

TEST_F(PrefsWindow, ARateTypedInTheListIsCommittedInTheUsersFormatAndOkWaitsForIt) {
  WindowPrefs &w = open();
  w.TabPanel1->setCurrentIndex(WindowPrefs::TabStopwatch);
  RatesList &list = *w.ListBoxPresets;
  w.BevelButtonAdd->click();
  ASSERT_EQ(list.rowCount(), 2);
  // Looked up anew at every use: each cell gets its own editor, which is deleted when the cell is
  // left, so a stored pointer would go stale.
  auto editor = [&list] { return list.findChild<QLineEdit *>(); };
  ASSERT_NE(editor(), nullptr) << "Add opens the new description";
  QTest::keyClicks(editor(), QStringLiteral("Night"));
  EXPECT_FALSE(w.PushButtonOk->isEnabled()) << "no OK while a typed change is pending";
  QTest::keyClick(editor(), Qt::Key_Tab); // on to the price
  // Without this the search below could find the old editor, still waiting for its deletion, and
  // the price would be typed into the description.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the description's editor goes
  ASSERT_NE(editor(), nullptr);
  // The new row already has a price; selecting it makes the typing replace it instead of adding to
  // it.
  editor()->selectAll();
  QTest::keyClicks(editor(), QStringLiteral("1250.5"));
  // Return commits the price and ends the editing: 1250.5 is shown as 1,250.50 and OK becomes
  // available again.
  QTest::keyClick(editor(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(list.text(1, 0), QStringLiteral("Night"));
  EXPECT_EQ(list.text(1, 1), QStringLiteral("1,250.50"));
  EXPECT_TRUE(w.PushButtonOk->isEnabled());
  ok(w);
  // The default rate stays first and the new one follows it, in the form of the C locale and
  // without the grouping comma.
  EXPECT_EQ(Globals.HourlyRatesPrices, QStringLiteral("85.00\t1250.50"));
}

TEST_F(PrefsWindow, TheLastRateCannotBeDeleted) {
  WindowPrefs &w = open();
  RatesList &list = *w.ListBoxPresets;
  ASSERT_EQ(list.rowCount(), 1);
  // The only row is selected, so deleting it would leave no rate at all; the list stays and a
  // message explains why.
  list.selectRow(0);
  w.BevelButtonDel->click();
  EXPECT_EQ(list.rowCount(), 1);
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_CanNotDeleteFirstLine());

  // With two rates the first may go; the second becomes the rate by default.
  w.BevelButtonAdd->click();
  list.setText(1, 0, QStringLiteral("Second"));
  // Add has left the new row's description open for editing. The text was set directly, so the
  // editor is closed by hand before a row is deleted.
  list.closePersistentEditor(list.model()->index(1, 0));
  // Add may have left the new row selected. Both rows selected would be every row, which is
  // refused, so the selection starts empty.
  list.clearSelection();
  list.selectRow(0);
  w.BevelButtonDel->click();
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.text(0, 0), QStringLiteral("Second"));
  // Every row selected at once is refused the same way.
  list.selectAll();
  // One row is left, so selecting all again means the whole list.
  w.BevelButtonDel->click();
  EXPECT_EQ(list.rowCount(), 1);
  // Two dialogs in all, one for each refusal: the deletion that was allowed showed none.
  EXPECT_EQ(dialogs.shown.size(), 2);
}

// ---- The alarm test

// A music player that runs a step of the test's own when the alarm has lowered it to the floor,
// that is while the test sound plays.
class PlayerAtFloor : public FakeMusicPlayer {
public:
  using FakeMusicPlayer::FakeMusicPlayer;
  void SetSoundVolume(int v) override {
    // Recorded first, so that the volume is already in the list when the step runs.
    FakeMusicPlayer::SetSoundVolume(v);
    // The hook is emptied before it is called, so it runs once. That matters because the lowest
    // volume is given twice, at the end of the way down and at the start of the way up, and
    // because the step itself may start the action again.
    if (v == MusicPlayerVolume::kFloor && atFloor)
      std::exchange(atFloor, nullptr)();
  }
  std::function<void()> atFloor;
};

struct MusicCase {
  // The volume the player has before the test; it must have the same one afterwards.
  int found;
  QList<int> expected; // volumes the player is given
};

class PrefsAlarmTest : public PrefsWindow, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(PrefsAlarmTest, LowersAndRestoresTheMusicOnlyThroughTheAlarmsRamp) {
  PlayerAtFloor player(GetParam().found);
  Globals.SoundAlarmID = 2;
  Tocsinet::instance().mAlarmeSonore(2);
  Globals.GrowlExists = true;
  Globals.GrowlNotifications = true;
  Globals.GrowlForCountdowns = true;
  WindowPrefs &w = open();
  // Through the box and without OK: the alarm test must use the setting as the window shows it.
  w.CheckBoxiTunesVolumeControl->setChecked(true);
  // Stays false when the music is not lowered, because the hook below then never runs.
  bool pressableDuringTest = false;
  player.atFloor = [&] {
    pressableDuringTest = w.PushButtonTest->isEnabled();
    // Called directly, since click() on a disabled button does nothing and would not try the guard
    // inside the action.
    w.PushButtonTest_Action(); // a second press while the first runs does nothing
  };
  w.PushButtonTest->click();
  EXPECT_FALSE(pressableDuringTest);
  // The second press would have made this two.
  EXPECT_EQ(services.sounds.count(QStringLiteral("play")), 1);
  EXPECT_TRUE(w.PushButtonTest->isEnabled());
  EXPECT_EQ(player.volumes(), GetParam().expected);
  // The volume found is given back exactly, also when it lies at or below the floor and was never
  // touched.
  EXPECT_EQ(player.volume, GetParam().found) << "the music comes back exactly";
  EXPECT_FALSE(Tocsinet::instance().iTunesVolumeReduced);
  ASSERT_EQ(services.notifications.notices.size(), 1);
  // One notice, as for a countdown that has reached its end, hence the zero time after the title.
  EXPECT_EQ(services.notifications.notices[0].title, Localizations::Txt_GrowlTitle() + QStringLiteral("00:00:00"));
}

// Both ends are included if the steps land on them: ramp(35, 79, 2) is 35, 37 and so on up to 79,
// 23 values. The sign of the step decides which way the end is compared, and a step of zero would
// not end.
QList<int> ramp(int from, int to, int step) {
  QList<int> out;
  for (int v = from; step < 0 ? v >= to : v <= to; v += step)
    out << v;
  return out;
}

INSTANTIATE_TEST_SUITE_P(Volumes, PrefsAlarmTest,
                         ::testing::Values(MusicCase{80, ramp(80, 36, -2) + QList<int>{35} + ramp(35, 79, 2) +
                                                             QList<int>{80}},
                                           MusicCase{35, {}}, MusicCase{20, {}}));

TEST_F(PrefsWindow, ClosingTheWindowDuringTheAlarmTestStillBringsTheMusicBack) {
  PlayerAtFloor player(80);
  Globals.SoundAlarmID = 2;
  Tocsinet::instance().mAlarmeSonore(2);
  WindowPrefs &w = open();
  w.CheckBoxiTunesVolumeControl->setChecked(true);
  // Closes the window while the action of its own button is still running, so the rest of the
  // action, the way back up included, has to work without the window being open.
  player.atFloor = [] { WindowPrefs::closeIfOpen(); };
  w.PushButtonTest->click();
  // Delivered after the click has returned, when nothing of the window is on the stack any more.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowPrefs::existing(), nullptr);
  EXPECT_EQ(player.volume, 80);
}

// ---- The stopwatch folder

TEST_F(PrefsWindow, SetSavesTheListInUseThenCopiesTheListsWithoutOverwriting) {
  // The location ends with a separator, so a file name can be added to it directly.
  const QString old = Globals.StopwatchesDataLocation;
  QDir().mkpath(old);
  TextFile::writeLines(old + "Work", {"1", "old line"});
  TextFile::writeLines(old + "Home", {"1"});
  Globals.StopwatchesListName = QStringLiteral("Work");
  Globals.HRByDefault = 1;
  Tocsinet::instance().LoadStopwatchesLines(old + "Work");
  // The list in memory now differs from its file. The copy can hold this line only if Set saves
  // the list before it copies the files.
  Globals.StopwatchesLine = QStringList{QStringLiteral("unsaved line")};
  QTemporaryDir target;
  // The target already has a list of this name with other contents, so an overwritten file would
  // be recognised.
  TextFile::writeLines(target.path() + "/Home", {"2", "kept"});
  // Stands in for the folder dialog, which would wait for a user; the dialog has to start from the
  // folder in use.
  WindowPrefs::FolderChooser = [&](QWidget *, const QString &start) {
    EXPECT_EQ(start, old);
    return target.path();
  };
  WindowPrefs &w = open();
  w.PushButtonSet->click();
  // The chooser is static and holds references to this test's variables, so it must be cleared
  // before they go.
  WindowPrefs::FolderChooser = nullptr;
  // The chosen path comes without a separator at its end and is stored with one, as the file names
  // are appended directly.
  const QString chosen = target.path() + "/";
  EXPECT_EQ(Globals.StopwatchesDataLocation, chosen) << "Set takes effect before OK";
  EXPECT_EQ(w.EditFieldStopwathesLocation->toPlainText(), chosen);
  QStringList lines;
  TextFile::readLines(chosen + "Work", lines);
  // The first line is the number of the default rate, 1 here, and the stopwatches follow it. The
  // old line is gone, which shows that the save came before the copy.
  EXPECT_EQ(lines, (QStringList{"1", "unsaved line"}));
  TextFile::readLines(chosen + "Home", lines);
  EXPECT_EQ(lines, (QStringList{"2", "kept"})) << "a file already there is kept";
  EXPECT_TRUE(QFile::exists(old + "Work")) << "the old folder stays";
}

TEST_F(PrefsWindow, SetReportsTheListsItCouldNotCopy) {
  const QString old = Globals.StopwatchesDataLocation;
  QDir().mkpath(old);
  // One list is enough: the copy of it must fail and its name must be in the report.
  TextFile::writeLines(old + "Work", {"1"});
  // A folder where no file can be made.
  WindowPrefs::FolderChooser = [](QWidget *, const QString &) { return QStringLiteral("/proc/self"); };
  WindowPrefs &w = open();
  w.PushButtonSet->click();
  // The chooser is shared by all windows, so it does not stay for the next test.
  WindowPrefs::FolderChooser = nullptr;
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].explanation.contains(QStringLiteral("Work"))) << qPrintable(dialogs.shown[0].explanation);
  // A copy that fails must not cost the user the original.
  EXPECT_TRUE(QFile::exists(old + "Work"));
}

} // namespace
