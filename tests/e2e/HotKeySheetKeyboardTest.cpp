// A hot key set from the keyboard alone in the real program: Ctrl+, opens the preferences, Tab and
// the arrows reach the Hot Keys tab, Tab reaches a hot key's button and Space opens its sheet; the
// typed Ctrl+Alt+T is captured, Tab leaves the field for OK and Return presses it. The new key then
// starts a countdown. Keys go to whatever has the focus; the accessibility bus only tells the test
// where the focus is and what the controls say.
#include "foundations/Localizations.h"
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QKeySequence>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::ProgramUnderTest;
using testing_support::pressKey;

class HotKeySheetFromTheKeyboard : public testing_support::ProgramOnScreen,
                                   public ::testing::WithParamInterface<const char *> {
protected:
  void TearDown() override {
    ProgramOnScreen::TearDown();
    Localizations::loadLanguage(QStringLiteral("En"));
  }
  // The name of the control that has the focus, once it is `wanted` (waiting a little for it).
  QString focusedName(const QString &wanted = {}) {
    return bus.name(wanted.isEmpty() ? bus.focused("Tocsinet") : bus.focused("Tocsinet", wanted));
  }
  // Presses Tab until the control named `wanted` has the focus; false after `most` presses.
  bool tabTo(const QString &wanted, int most = 40) {
    for (int i = 0; i < most; ++i) {
      if (bus.name(bus.focused("Tocsinet")) == wanted)
        return true;
      pressKey("Tab");
    }
    return bus.name(bus.focused("Tocsinet")) == wanted;
  }

  AccessibilityBus bus;
};

TEST_P(HotKeySheetFromTheKeyboard, CapturesCtrlAltTAndLeavesWithTabAndReturn) {
  const QString locale = QString::fromLatin1(GetParam());
  const QString tag = locale.left(2);
  start({"UseHotKeysForTocsinet = True", "mDelai = 600"}, locale);
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  // The program's texts in its language, and the desktop's name of the key in it.
  ASSERT_TRUE(Localizations::loadLanguage(tag));
  const QString action = Localizations::Txt_HK_StartCountdown();
  const QString keyName = QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T).toString(QKeySequence::NativeText);
  if (tag == "de") {
    EXPECT_EQ(keyName, "Strg+Alt+T");
  }

  pressKey("ctrl+comma");
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Preferences(), true)) << "Ctrl+, opened no preferences";
  QThread::msleep(500);
  // The Hot Keys tab is the fifth; the window opens on the first.
  // Tab to the tabs, then the arrow to the Hot Keys tab, the fifth.
  const QStringList tabs = Localizations::Txt_PrefsTabs().split(u',');
  ASSERT_TRUE(tabTo(tabs.value(0))) << "Tab never reached the tabs; the focus is on " << focusedName().toStdString();
  for (int i = 0; i < 4; ++i)
    pressKey("Right");
  EXPECT_EQ(focusedName(tabs.value(4)), tabs.value(4));
  const QString unset = Localizations::captioned(action, Localizations::Txt_NotAssigned());
  ASSERT_TRUE(tabTo(unset)) << "Tab never reached the hot key's button; the focus is on "
                            << focusedName().toStdString();
  ProgramUnderTest::screenshot("hot-key-keys-" + tag + "-button");

  pressKey("space");
  ASSERT_TRUE(testing_support::waitForTitle(action, true)) << "Space opened no hot-key sheet named after its hot key";
  QThread::msleep(400);
  pressKey("ctrl+alt+t");
  EXPECT_EQ(focusedName(keyName), keyName) << "the field has the focus and shows the captured key";
  ProgramUnderTest::screenshot("hot-key-keys-" + tag + "-captured");
  pressKey("Tab");
  EXPECT_EQ(focusedName(Localizations::Txt_Ok()), Localizations::Txt_Ok()) << "Tab leaves the field for OK";
  ProgramUnderTest::screenshot("hot-key-keys-" + tag + "-on-ok");
  pressKey("Return");
  ASSERT_TRUE(testing_support::waitForTitle(action, false)) << "Return on OK did not close the sheet";
  EXPECT_EQ(focusedName(Localizations::captioned(action, keyName)), Localizations::captioned(action, keyName))
      << "the button shows and says the new key";
  ProgramUnderTest::screenshot("hot-key-keys-" + tag + "-set");

  // The preferences' OK, reached with Tab, stores it; the key then starts a countdown.
  ASSERT_TRUE(tabTo(Localizations::Txt_Ok()));
  pressKey("Return");
  ASSERT_TRUE(testing_support::waitForTitle(Localizations::Txt_Preferences(), false));
  QThread::msleep(500);
  pressKey("ctrl+alt+t");
  QThread::msleep(1600);
  const int counter = testing_support::counterSeconds();
  EXPECT_GE(counter, 597);
  EXPECT_LE(counter, 599) << "Ctrl+Alt+T started the countdown";
  const auto prefs = testing_support::readPrefs(program);
  EXPECT_EQ(prefs.value("HotKeyCode_02"), "17");
  EXPECT_EQ(prefs.value("HotKeyModifiers_02"), "2304");
}

INSTANTIATE_TEST_SUITE_P(Languages, HotKeySheetFromTheKeyboard, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });
