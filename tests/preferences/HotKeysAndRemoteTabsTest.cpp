// The Hot Keys and Remote tabs of the preferences window: the hot keys registered and withdrawn with
// the box, the shortcut buttons opening the hot-key sheet, and the remote listener following the
// Listen button and the exclusive-mode box.
#include "desktop/vxAppleRemote.h"
#include "desktop/WindowHotKeys.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "preferences/WindowPrefs.h"
#include "support/Eventually.h"
#include "support/FakeHotKeyGrabber.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocalServer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using testing_support::FakeGrabber;

namespace {

// The key codes and the modifier as Globals.HotKeyCode and Globals.HotKeyModifiers hold them. Code
// 0 is a real key, the letter A, so an empty slot has to be marked with -1 and a test for
// "assigned" must never be a test for non-zero.
constexpr int kF5 = 96, kA = 0, kCmd = 0x100;

// The fakes are members, so they exist before SetUp and outlive TearDown: the windows and the hot
// keys are taken down while the fake grabber is still there to receive the withdrawals.
class HotKeysAndRemoteTabs : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Catalogue::unloadAll();
    Tocsinet::instance();
    Globals.NbHK = 5;
    // With -1 in its code a slot counts as empty and its button reads "Not assigned"; a test then
    // fills just the slots it needs, before it opens the window.
    Globals.HotKeyCode.fill(-1);
    Globals.HotKeyModifiers.fill(0);
  }
  void TearDown() override {
    WindowPrefs::closeIfOpen();
    // Objects given to deleteLater are not freed by processEvents, so their deletion is delivered
    // by hand here, before the singletons below go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Localizations::AR.reset();
    Globals.HK.clear();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Catalogue::unloadAll();
    resetGlobals();
  }
  WindowPrefs &open() {
    WindowPrefs &w = WindowPrefs::instance();
    w.show();
    QCoreApplication::processEvents();
    return w;
  }

  testing_support::FakeTime time;
  testing_support::FakeServices services;
  testing_support::ScriptedDialogs dialogs;
  FakeGrabber grabber;
};

TEST_F(HotKeysAndRemoteTabs, TheBoxRegistersAndWithdrawsTheHotKeysAtOnce) {
  Globals.HotKeyCode[2] = kF5;
  Globals.HotKeyModifiers[2] = kCmd;
  WindowPrefs &w = open();
  EXPECT_FALSE(w.BevelButtonHK(2)->isEnabled());
  EXPECT_EQ(w.BevelButtonHK(2)->text(), QStringLiteral("Ctrl+F5"));
  EXPECT_EQ(w.BevelButtonHK(3)->text(), QStringLiteral("Not assigned"));

  w.CheckBoxUseHotKeysForTocsinet->setChecked(true);
  EXPECT_TRUE(w.BevelButtonHK(2)->isEnabled());
  // One slot of the five has a key, so one combination is held.
  EXPECT_EQ(grabber.held, QSet<QString>{FakeGrabber::key(kF5, kCmd)});
  // The list has NbHK + 1 entries, 5 + 1 = 6, so that index 2 is hot key 2 and no offset is
  // needed.
  ASSERT_EQ(Globals.HK.size(), 6);
  // Kept to compare with the entry made by the second registration, which must be a new one and
  // not the withdrawn one used again.
  const auto first = Globals.HK[2];

  w.CheckBoxUseHotKeysForTocsinet->setChecked(false);
  EXPECT_TRUE(grabber.held.isEmpty());
  EXPECT_FALSE(w.HKst(0)->isEnabled());
  w.CheckBoxUseHotKeysForTocsinet->setChecked(true);
  EXPECT_NE(Globals.HK[2], first);
  EXPECT_EQ(grabber.held, QSet<QString>{FakeGrabber::key(kF5, kCmd)});
  // Only OK stores the setting.
  EXPECT_FALSE(Globals.UseHotKeysForTocsinet);
}

TEST_F(HotKeysAndRemoteTabs, AShortcutButtonOpensTheSheetForItsHotKeyAndShowsTheResult) {
  Globals.UseHotKeysForTocsinet = true;
  WindowPrefs &w = open();
  // setChecked signals only a change of state. Off and then on makes the handler run, whatever the
  // box showed at the opening.
  w.CheckBoxUseHotKeysForTocsinet->setChecked(false);
  w.CheckBoxUseHotKeysForTocsinet->setChecked(true);
  int sheetFor = -1;
  // The click below does not return until the sheet is closed, so the work on the sheet is queued
  // beforehand and runs inside the sheet's own event loop.
  QTimer::singleShot(0, [&] {
    WindowHotKeys *sheet = WindowHotKeys::existing();
    ASSERT_NE(sheet, nullptr);
    sheetFor = Globals.HKId;
    // The event goes straight to the sheet, so the test does not depend on which window has the
    // focus.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, 30 + 8, 0, 0);
    QCoreApplication::sendEvent(sheet, &key);
    sheet->PushButtonOk->click();
  });
  w.BevelButtonHK(4)->click();
  EXPECT_EQ(sheetFor, 4);
  EXPECT_EQ(w.BevelButtonHK(4)->text(), QStringLiteral("Ctrl+A"));
  EXPECT_EQ(Globals.HotKeyCode[4], kA);
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kA, kCmd)));
}

TEST_F(HotKeysAndRemoteTabs, ListenStartsTheRemoteAndExclusiveModeReachesItAtOnce) {
  QTemporaryDir dir;
  QLocalServer lircd;
  ASSERT_TRUE(lircd.listen(dir.filePath("lircd")));
  // Set before Listen is pressed, so that the listener connects to the local server above in place
  // of a real daemon.
  qputenv("LIRC_SOCKET_PATH", dir.filePath("lircd").toUtf8());
  WindowPrefs &w = open();
  // Without a listener the box only takes effect through OK.
  w.CheckBoxRemoteExclusiveMode->setChecked(true);
  EXPECT_FALSE(Globals.RemoteExclusiveMode);

  w.PushButtonRemoteListen->click();
  EXPECT_EQ(w.PushButtonRemoteListen->text(), Localizations::Txt_Stop());
  ASSERT_TRUE(Localizations::AR && Localizations::AR->isListening());
  // The box is already ticked from the step before listening; it must change to signal, hence off
  // and on again.
  w.CheckBoxRemoteExclusiveMode->setChecked(false);
  w.CheckBoxRemoteExclusiveMode->setChecked(true);
  EXPECT_TRUE(Globals.RemoteExclusiveMode);
  EXPECT_TRUE(Localizations::AR->isOpenInExclusiveMode);

  // A button pressed while the window is open shows its name there.
  Localizations::AR->ButtonPressed(vxAppleRemote::RemoteButtonMinus, true);
  EXPECT_EQ(w.LabelRemoteButton->text(), QStringLiteral("Minus"));

  w.PushButtonRemoteListen->click();
  EXPECT_EQ(w.PushButtonRemoteListen->text(), Localizations::Txt_RemoteListen());
  EXPECT_FALSE(Localizations::AR->isListening());
  EXPECT_FALSE(Globals.RemoteListening);
  // The socket's folder goes with this test, so the path must not stay in the environment of the
  // next ones.
  qunsetenv("LIRC_SOCKET_PATH");
}

} // namespace
