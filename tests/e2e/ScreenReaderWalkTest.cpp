// Every window of the real program as a screen reader meets it: opened from the keyboard (keys go
// to whatever has the focus), then walked over the accessibility bus. Every control that can take
// the focus has a name and a role, every button offers its press, every pop-up is labelled by its
// caption, the labels that show a value say the value, and a table shows no column that is not on
// screen.
#include "foundations/Localizations.h"
#include "preferences/WindowPrefs.h"
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

using testing_support::AccessibilityBus;
using testing_support::Accessible;
using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

void keys(const QStringList &names) {
  for (const QString &k : names)
    testing_support::pressKey(k, 300);
}

} // namespace

class ScreenReaderWalk : public testing_support::ProgramOnScreen {
protected:
  void TearDown() override {
    ProgramOnScreen::TearDown();
    Localizations::loadLanguage(QStringLiteral("En"));
  }

  // Walks every object of the program in sight (or under `root` only); `where` names the window in
  // the failures.
  void walk(const QString &where, const Accessible &root = {}) {
    int checked = 0;
    const QList<Accessible> all = root.isValid() ? bus.descendants(root, 4000) : bus.objects("Tocsinet", 4000);
    for (const Accessible &a : all) {
      const QString role = bus.roleName(a);
      const QString name = bus.name(a);
      // A table tells of the columns on screen only: the header of a hidden column has no width.
      if (role == "column header" && bus.extents(a).width() <= 0) {
        ADD_FAILURE() << where.toStdString() << ": a table shows its hidden column \"" << name.toStdString() << "\"";
      }
      if (!bus.hasState(a, AccessibilityBus::Showing))
        continue;
      const std::string what = (where + ": " + role + " \"" + name + "\"").toStdString();
      ++checked;
      // Qt's own lists and cells are named by their contents, which may be empty.
      const bool item = role == "table cell" || role == "cell" || role == "list item" || role == "page tab";
      if (bus.hasState(a, AccessibilityBus::Focusable) && !item) {
        EXPECT_FALSE(name.trimmed().isEmpty()) << what << " takes the focus without a name";
        EXPECT_FALSE(role.isEmpty() || role == "unknown") << what;
      }
      // A pop-up, a slider or a field is named by its caption, as a screen reader says it before the
      // value: Qt names a pop-up by the row it shows, so its caption must label it.
      const bool valued = role == "combo box" || role == "slider" || role == "spin button" || role == "text";
      if (valued && bus.hasState(a, AccessibilityBus::Focusable)) {
        QStringList captions;
        for (const Accessible &label : bus.labelledBy(a))
          captions << bus.name(label);
        EXPECT_TRUE(!captions.isEmpty() || (role != "combo box" && !name.trimmed().isEmpty()))
            << what << " has no caption that labels it";
      }
      // A control that is off offers nothing until it is on again.
      const bool button = role == "push button" || role == "toggle button" || role == "check box" ||
                          role == "radio button" || role == "link";
      if (button && bus.hasState(a, AccessibilityBus::Enabled)) {
        EXPECT_FALSE(bus.actionNames(a).isEmpty()) << what << " offers no press";
      }
      seen.insert(name);
    }
    EXPECT_GT(checked, 2) << where.toStdString();
  }
  // The top-level window of the program with that name (and that role, when given).
  Accessible window(const QString &name, const QString &role = {}) {
    for (int i = 0; i < 30; ++i) {
      for (const Accessible &w : bus.windows("Tocsinet"))
        if (bus.name(w) == name && (role.isEmpty() || bus.roleName(w) == role))
          return w;
      QThread::msleep(200);
    }
    return {};
  }
  // The first object in sight whose name starts with `start`.
  QString nameStartingWith(const QString &start) {
    for (const Accessible &a : bus.objects("Tocsinet", 4000))
      if (bus.name(a).startsWith(start) && bus.hasState(a, AccessibilityBus::Showing))
        return bus.name(a);
    return {};
  }

  AccessibilityBus bus;
  QSet<QString> seen;
};

TEST_F(ScreenReaderWalk, EveryWindowNamesItsControlsAndValues) {
  // A sequence of two steps, the first recorded.
  const QString sequences = program.configHome() + "/Tocsinet/Sequences/";
  QDir().mkpath(sequences);
  QFile tea(sequences + "Tea");
  ASSERT_TRUE(tea.open(QIODevice::WriteOnly));
  tea.write("False\tFalse\tFalse\tFalse\tFalse\n00:00:02\tSteep\tNone\t2\tTrue\n00:00:03\tPour\tNone\t3\tFalse\n");
  tea.close();
  start({"mDelai = 150", "UseHotKeysForTocsinet = True", "SequenceListName = Tea"});
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  ASSERT_TRUE(bus.find("Tocsinet", Localizations::Txt_Ruler()).isValid());

  // The main window: the counter says what it shows, the light is a button, the strip names the list.
  walk("main window");
  // At rest the counter offers the presets and shows the length: 2 min 30 s.
  EXPECT_TRUE(seen.contains(Localizations::captioned(Localizations::Txt_Presets(), "02:30")))
      << "the counter's name: " << nameStartingWith(Localizations::Txt_Presets()).toStdString();
  EXPECT_TRUE(seen.contains(Localizations::Txt_DisplayMode()));
  EXPECT_TRUE(seen.contains(Localizations::Txt_DefaultList()) || seen.contains("Default list"))
      << "the strip says the list";

  // The set-time dialog, named.
  keys({"ctrl+shift+p"});
  const QString setTime = Localizations::MenuEdit_SetTime().remove(QChar(0x2026)).trimmed();
  ASSERT_TRUE(testing_support::waitForTitle(setTime)) << "the set-time dialog has its title";
  walk("set-time dialog");
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(setTime, false));

  // The presets sheet from the menus: Edit, Preset Time, Edit….
  keys({"alt+e", "r", "e"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Presets()));
  walk("presets sheet");
  EXPECT_TRUE(seen.contains(Localizations::Txt_AddLine()));
  EXPECT_TRUE(seen.contains(Localizations::Txt_DeleteLine()));
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Presets(), false));

  // The sequences sheet.
  keys({"alt+e", "q"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_SequencesList()));
  walk("sequences sheet");
  // Its total says its value; each step's mark says what it does and whether it is set.
  EXPECT_TRUE(seen.contains(Localizations::captioned(Localizations::Txt_TotalTime(), "00:00:05")));
  QList<bool> marks;
  for (const Accessible &a : bus.objects("Tocsinet", 4000))
    if (bus.name(a) == Localizations::Txt_RecordStep())
      marks << bus.hasState(a, AccessibilityBus::Checked);
  EXPECT_EQ(marks, (QList<bool>{true, false}));
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_SequencesList(), false));

  // The stopwatch window: its totals say their values.
  keys({"ctrl+shift+s"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Stopwatches()));
  walk("stopwatch window");
  EXPECT_TRUE(seen.contains(Localizations::captioned(Localizations::Txt_TotalTime(), "00:00:00")));
  bool costNamed = false;
  for (const QString &name : std::as_const(seen))
    costNamed = costNamed || (name.startsWith(Localizations::captioned(Localizations::Txt_TotalCost(), {})) &&
                              name.contains(QRegularExpression("\\d")));
  EXPECT_TRUE(costNamed) << "the total cost says its amount";
  // The list-name dialog, from the list pop-up's Rename… (its last item): Shift+Tab back to the
  // pop-up (a screen reader names a pop-up by what it shows: the list), Alt+Down, End, Return.
  const auto onListPopup = [this] {
    const Accessible a = bus.focused("Tocsinet");
    return bus.roleName(a) == "combo box" && bus.name(a) == Localizations::Txt_DefaultList();
  };
  for (int i = 0; i < 6 && !onListPopup(); ++i)
    keys({"shift+Tab"});
  ASSERT_TRUE(onListPopup()) << "the focus is on " << bus.name(bus.focused("Tocsinet")).toStdString();
  keys({"alt+Down", "End", "Return"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Rename())) << "the list-name dialog has its title";
  walk("list-name dialog", window(Localizations::Txt_Rename()));
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Rename(), false));
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Stopwatches(), false));

  // The about box.
  keys({"alt+h", "a"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::MenuApp_About()));
  walk("about box");
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::MenuApp_About(), false));

  // Check Update: with no version file to reach, its message box says so.
  keys({"alt+h", "c"});
  const qulonglong box = testing_support::waitForDialog(program, 30000);
  ASSERT_NE(box, 0u) << "Check Update showed no message";
  const Accessible message = window(testing_support::windowName(box), "alert message");
  ASSERT_TRUE(message.isValid()) << "the message box is an alert";
  ProgramUnderTest::screenshot("walk-check-update");
  walk("check update's message", message);
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QString &name) {
    return name.contains(Localizations::Txt_NoConnect());
  })) << "the message box says its message";
  keys({"Return"});
  QThread::msleep(500);
  EXPECT_EQ(testing_support::waitForDialog(program, 1000), 0u) << "Return closed the message box";

  // The preferences, every tab (their hidden tabs are walked too), and the hot-key sheet, opened
  // by a screen reader's press on a hot key's button.
  keys({"ctrl+comma"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Preferences()));
  const QStringList tabs = Localizations::Txt_PrefsTabs().split(u',');
  for (int tab = 0; tab < tabs.size(); ++tab) {
    if (tab > 0)
      keys({"ctrl+Next"});
    walk("preferences, " + tabs[tab], window(Localizations::Txt_Preferences()));
  }
  // The web links of the Speech tab are links a screen reader can press, named by their address.
  for (const char *address : {WindowPrefs::kVoicesUrl, WindowPrefs::kSoundsUrl}) {
    const Accessible link = bus.find("Tocsinet", QString::fromLatin1(address), "link", 3000);
    ASSERT_TRUE(link.isValid()) << address << " is met as a link";
    EXPECT_TRUE(bus.actionNames(link).contains("Press")) << address;
  }
  const QString hotKey =
      Localizations::captioned(Localizations::Txt_HK_StartCountdown(), Localizations::Txt_NotAssigned());
  const Accessible button = bus.find("Tocsinet", hotKey, "push button", 3000);
  ASSERT_TRUE(button.isValid()) << "the hot-key button says its action and its key";
  ASSERT_TRUE(bus.doAction(button));
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_HK_StartCountdown()))
      << "the hot-key sheet has its title";
  walk("hot-key sheet");
  EXPECT_TRUE(seen.contains(Localizations::Txt_NotAssigned())) << "the shortcut field says the key";
  keys({"Tab", "Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_HK_StartCountdown(), false));
  keys({"Escape"});
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Preferences(), false));

  // The full-screen window: its exit button has a name of its own, the hint is its description.
  keys({"ctrl+f"});
  QThread::msleep(1500);
  walk("full screen");
  EXPECT_TRUE(seen.contains(Localizations::Txt_ExitFullScreen()));
  EXPECT_FALSE(seen.contains(Localizations::Txt_QuitFullScreen_3()));
  keys({"Escape"});
  QThread::msleep(800);
}

TEST_F(ScreenReaderWalk, TheWindowsOfACountNameTheirControlsAndValues) {
  start(
      {"ShowRemainingTimeBar = True", "VisualAlarmID = 4", "OptionsTickTock = False", "OptionsBeeps.Checked = False"});
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  ASSERT_TRUE(bus.find("Tocsinet", Localizations::Txt_Ruler()).isValid());

  // A countdown of 30 seconds brings the remaining-time bar; its gauge says the remaining time.
  keys({"3", "0", "Return"});
  const Accessible bar = window(Localizations::MenuOptions_ShowRemainingTimeBar().trimmed());
  ASSERT_TRUE(bar.isValid()) << "no remaining-time bar came";
  QThread::msleep(1500);
  walk("remaining-time bar", bar);
  const QString remaining = Localizations::captioned(Localizations::Txt_RemainingTime(), {});
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const QString &n) {
    return n.startsWith(remaining) && n.contains(QRegularExpression("\\d"));
  })) << "the bar says the remaining time";

  // A countdown of 2 seconds ends with the dark cover: its OK and snooze buttons are named and press.
  seen.clear();
  keys({"2", "Return"});
  const Accessible cover = window(Localizations::Txt_GrowlMessage());
  ASSERT_TRUE(cover.isValid()) << "no cover came";
  QThread::msleep(1500);
  walk("alarm cover", cover);
  EXPECT_TRUE(seen.contains(Localizations::Txt_Ok()));
  EXPECT_TRUE(seen.contains("+1"));
  keys({"Escape"});
  QThread::msleep(800);
}
