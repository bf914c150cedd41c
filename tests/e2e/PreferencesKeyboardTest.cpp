// The preferences window of the real program as a keyboard user meets it: opened with Ctrl+, a
// control of the tab shown has the focus at once, Ctrl+PageDown / Ctrl+PageUp and Ctrl+Tab /
// Ctrl+Shift+Tab switch the tabs from wherever the focus is, Tab walks each tab's controls in the
// order they appear on screen and on to OK, Esc closes without storing and Return presses OK. Keys
// go to whatever has the focus; the accessibility bus only tells the test where the focus is.
#include "foundations/Localizations.h"
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::Accessible;
using testing_support::pressKey;
using testing_support::ProgramUnderTest;

class PreferencesFromTheKeyboard : public testing_support::ProgramOnScreen,
                                   public ::testing::WithParamInterface<const char *> {
protected:
  void TearDown() override {
    ProgramOnScreen::TearDown();
    Localizations::loadLanguage(QStringLiteral("En"));
  }
  // The control that has the focus, waiting a little for `wanted` when it is given.
  Accessible focused(const QString &wanted = {}) {
    return wanted.isEmpty() ? bus.focused("Tocsinet") : bus.focused("Tocsinet", wanted);
  }
  // The caption of the tab shown, waiting a little for `wanted`. Qt marks the current tab of a tab bar
  // as focused, whether or not the keyboard is on the bar.
  QString currentTab(const QString &wanted = {}) {
    QString shown;
    QElapsedTimer clock;
    clock.start();
    do {
      shown.clear();
      for (const Accessible &a : bus.objects("Tocsinet"))
        if (bus.roleName(a) == "page tab" && bus.hasState(a, AccessibilityBus::Focused) &&
            bus.hasState(a, AccessibilityBus::Showing))
          shown = bus.name(a);
      if (wanted.isEmpty() || shown == wanted)
        break;
      QThread::msleep(150);
    } while (clock.elapsed() < 3000);
    return shown;
  }
  // Presses Tab from the tab bar until OK has the focus, checking that each control comes after the
  // one before it on screen: lower down, or on the same line further right. Answers the names met.
  QStringList walkToOk(const QString &tab) {
    QStringList names;
    QRect before;
    for (int i = 0; i < 40; ++i) {
      pressKey("Tab");
      const Accessible a = focused();
      const QString name = bus.name(a);
      const QRect r = bus.extents(a);
      names << name;
      const std::string where =
          (tab + ": \"" + name + "\" after \"" + names.value(names.size() - 2) + "\"").toStdString();
      EXPECT_TRUE(a.isValid()) << tab.toStdString() << ": Tab left the window without a focused control";
      if (!a.isValid())
        break;
      if (before.isValid()) {
        const bool sameLine = qAbs(r.top() - before.top()) <= 6;
        EXPECT_TRUE(sameLine ? r.left() > before.left() : r.top() > before.top())
            << where << ": " << r.x() << "," << r.y() << " after " << before.x() << "," << before.y();
      }
      before = r;
      if (name == Localizations::Txt_Ok())
        break;
    }
    return names;
  }

  AccessibilityBus bus;
};

TEST_P(PreferencesFromTheKeyboard, TheFocusIsInAtOnceTabsSwitchAndTabFollowsTheScreen) {
  const QString locale = QString::fromLatin1(GetParam());
  const QString tag = locale.left(2);
  start({"TocsinetFloat = True", "FloatOnlyIfRunning = True", "UseHotKeysForTocsinet = True"}, locale);
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  ASSERT_TRUE(Localizations::loadLanguage(tag));
  const QStringList tabs = Localizations::Txt_PrefsTabs().split(u',');
  ASSERT_EQ(tabs.size(), 7);
  const QString title = Localizations::Txt_Preferences();

  pressKey("ctrl+comma");
  ASSERT_TRUE(testing_support::waitForTitle(title)) << "Ctrl+, opened no preferences";
  QThread::msleep(400);
  // The first tab's first control has the focus at once.
  EXPECT_EQ(bus.name(focused(Localizations::Txt_Float())).toStdString(), Localizations::Txt_Float().toStdString());
  EXPECT_EQ(currentTab().toStdString(), tabs[0].toStdString());
  ProgramUnderTest::screenshot("prefs-keys-" + tag + "-opened");

  // Ctrl+PageDown and Ctrl+PageUp, Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous tab,
  // round from the last to the first.
  const std::pair<const char *, int> switches[] = {{"ctrl+Next", 1},  {"ctrl+Next", 2},      {"ctrl+Prior", 1},
                                                   {"ctrl+Tab", 2},   {"ctrl+shift+Tab", 1}, {"ctrl+Prior", 0},
                                                   {"ctrl+Prior", 6}, {"ctrl+Tab", 0}};
  for (const auto &[keys, tab] : switches) {
    pressKey(keys);
    EXPECT_EQ(currentTab(tabs[tab]).toStdString(), tabs[tab].toStdString()) << keys;
  }
  ProgramUnderTest::screenshot("prefs-keys-" + tag + "-switched");

  // Every tab: from the tab bar, Tab walks its controls in screen order and reaches OK; from OK it
  // comes back to the tab bar, and Right goes on to the next tab.
  pressKey("shift+Tab"); // from the first control back to the tab bar
  EXPECT_EQ(bus.name(focused(tabs[0])).toStdString(), tabs[0].toStdString());
  for (int tab = 0; tab < 7; ++tab) {
    const QStringList names = walkToOk(tabs[tab]);
    EXPECT_EQ(names.value(names.size() - 1).toStdString(), Localizations::Txt_Ok().toStdString())
        << tabs[tab].toStdString() << ": " << names.join(" | ").toStdString();
    EXPECT_GT(names.size(), 2) << tabs[tab].toStdString() << ": " << names.join(" | ").toStdString();
    pressKey("Tab");
    EXPECT_EQ(bus.name(focused(tabs[tab])).toStdString(), tabs[tab].toStdString())
        << "from OK, Tab goes round to the tab bar";
    if (tab < 6) {
      pressKey("Right");
      EXPECT_EQ(currentTab(tabs[tab + 1]).toStdString(), tabs[tab + 1].toStdString());
    }
  }

  // Esc closes without storing what only OK stores: a check box turned off comes back on.
  pressKey("ctrl+Next"); // round to the first tab; the focus stays on the tab bar
  EXPECT_EQ(currentTab(tabs[0]).toStdString(), tabs[0].toStdString());
  pressKey("Tab");
  pressKey("Tab");
  const Accessible onlyIfRunning = focused(Localizations::Txt_FloatOnlyIfRunning());
  ASSERT_EQ(bus.name(onlyIfRunning).toStdString(), Localizations::Txt_FloatOnlyIfRunning().toStdString());
  pressKey("space");
  EXPECT_FALSE(bus.hasState(onlyIfRunning, AccessibilityBus::Checked));
  pressKey("Escape");
  ASSERT_TRUE(testing_support::waitForTitle(title, false)) << "Esc did not close the preferences";
  QThread::msleep(300);

  // Return presses OK wherever the focus is, here on that check box: its change is stored.
  pressKey("ctrl+comma");
  ASSERT_TRUE(testing_support::waitForTitle(title));
  QThread::msleep(400);
  EXPECT_EQ(bus.name(focused(Localizations::Txt_Float())).toStdString(), Localizations::Txt_Float().toStdString());
  pressKey("Tab");
  const Accessible again = focused(Localizations::Txt_FloatOnlyIfRunning());
  ASSERT_EQ(bus.name(again).toStdString(), Localizations::Txt_FloatOnlyIfRunning().toStdString());
  EXPECT_TRUE(bus.hasState(again, AccessibilityBus::Checked)) << "Esc kept the change";
  pressKey("space");
  pressKey("Return");
  ASSERT_TRUE(testing_support::waitForTitle(title, false)) << "Return did not press OK";
  QThread::msleep(300);
  EXPECT_EQ(testing_support::readPrefs(program).value("FloatOnlyIfRunning"), "False");
}

INSTANTIATE_TEST_SUITE_P(Languages, PreferencesFromTheKeyboard,
                         ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });
