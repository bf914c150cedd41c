// Global hot keys on a fake grabber: which keys are registered and released, what each hot key does
// in each run state, and the hot-key sheet capturing, registering, clearing and cancelling.
#include "desktop/HotKeys.h"
#include "desktop/CarbonDeclares.h"
#include "desktop/WindowHotKeys.h"
#include "desktop/vxStatusItem.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Localizations.h"
#include "mainwindow/WindowSetTime.h"
#include "platform/HotKey.h"
#include "support/EngineFixture.h"
#include "support/FakeHotKeyGrabber.h"
#include "support/ScriptedDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using testing_support::EngineFixture;
using testing_support::FakeGrabber;
using testing_support::ScriptedDialogs;

namespace {

constexpr int kF5 = 96, kReturn = 36, kEsc = 53, kA = 0;
constexpr int kCmd = 0x100, kShift = 0x200, kOption = 0x800, kRightShift = 0x2000, kCapsLock = 0x400;

class HotKeysTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.NbHK = 5;
    Globals.HotKeyCode.fill(-1);
    Globals.HotKeyModifiers.fill(0);
    Globals.UseHotKeysForTocsinet = true;
  }
  void TearDown() override {
    Globals.HK.clear();
    EngineFixture::TearDown();
  }
  void setKey(int hotKey, int code, int mods) {
    Globals.HotKeyCode[size_t(hotKey)] = code;
    Globals.HotKeyModifiers[size_t(hotKey)] = mods;
  }
  // Presses a key as the X server hands over a grabbed key, then lets the queued handler run.
  bool press(int code, int mods) {
    const bool held = platform::pressHotKey(code, mods);
    time.scheduler.runDue();
    return held;
  }
  FakeGrabber grabber;
};

TEST_F(HotKeysTest, RegistersOnlyAssignedKeysAndReleasesOldGrabsFirst) {
  setKey(2, kF5, kCmd);
  setKey(4, kA, kCmd | kShift);
  HotKeys::RegisterAll();
  EXPECT_EQ(grabber.held, (QSet<QString>{FakeGrabber::key(kF5, kCmd), FakeGrabber::key(kA, kCmd | kShift)}));
  ASSERT_EQ(Globals.HK.size(), 6);

  // Ticking the box again: fresh objects, the old grabs gone before the new ones are made.
  grabber.log.clear();
  HotKeys::RegisterAll();
  EXPECT_EQ(grabber.log,
            (QStringList{"ungrab " + FakeGrabber::key(kF5, kCmd), "ungrab " + FakeGrabber::key(kA, kCmd | kShift),
                         "grab " + FakeGrabber::key(kF5, kCmd), "grab " + FakeGrabber::key(kA, kCmd | kShift)}));
  HotKeys::RemoveAll();
  EXPECT_TRUE(grabber.held.isEmpty());
  EXPECT_EQ(Globals.HK.size(), 6);
  EXPECT_EQ(Globals.HotKeyCode[2], kF5);
}

TEST_F(HotKeysTest, RightHandModifiersAndCapsLockMatchTheStoredKey) {
  setKey(2, kF5, kRightShift | kCapsLock);
  HotKeys::RegisterAll();
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kF5, kShift)));
  EXPECT_TRUE(press(kF5, kShift));
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_FALSE(press(kF5, kShift | kOption));
}

struct PressCase {
  int hotKey;
  int etatBefore; // 0 idle, 1 stopwatch, 2 countdown
  int etatAfter;  // a first stop of a stopwatch without its list window only pauses it
  int beeps;
  int clicks;
  bool pausedAfter;
};

class HotKeyActions : public HotKeysTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(HotKeyActions, ActOnTheRunState) {
  const PressCase c = GetParam();
  Globals.GUISoundEffects = true;
  Globals.DoNotShowStopwatchesListName = true;
  setKey(c.hotKey, kF5, kCmd);
  HotKeys::RegisterAll();
  if (c.etatBefore == 1)
    startStopwatch();
  else if (c.etatBefore == 2)
    startCountdown(600);
  run(3);
  services.sounds.clear();
  ASSERT_TRUE(press(kF5, kCmd));
  EXPECT_EQ(w->Etat, c.etatAfter);
  EXPECT_EQ(beeps.count, c.beeps);
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Bouton.wav")), c.clicks);
  EXPECT_EQ(Globals.Paused, c.pausedAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, HotKeyActions,
                         ::testing::Values(PressCase{2, 0, 2, 0, 1, false}, PressCase{2, 1, 1, 0, 1, true},
                                           PressCase{3, 0, 1, 0, 1, false}, PressCase{3, 2, 0, 0, 1, false},
                                           PressCase{4, 0, 0, 0, 1, false}, PressCase{4, 2, 0, 0, 1, false},
                                           PressCase{5, 0, 0, 1, 0, false}, PressCase{5, 2, 2, 0, 1, true},
                                           PressCase{1, 2, 2, 1, 0, false}));

TEST_F(HotKeysTest, StopClearsTheAttentionRequestAndWaitsAQuarterSecond) {
  setKey(4, kF5, kCmd);
  HotKeys::RegisterAll();
  startCountdown(600);
  CarbonDeclares::NotifyStart(QString());
  const double before = platform::Clock::Now();
  ASSERT_TRUE(press(kF5, kCmd));
  EXPECT_FALSE(CarbonDeclares::AttentionPending());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_GE(platform::Clock::Now() - before, 0.25 - 1e-6);
}

TEST_F(HotKeysTest, WithoutClickSoundsNoClickButBeepsStay) {
  Globals.GUISoundEffects = false;
  setKey(5, kF5, kCmd);
  setKey(2, kA, kCmd);
  HotKeys::RegisterAll();
  press(kF5, kCmd);
  press(kA, kCmd);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Bouton.wav")), 0);
}

TEST_F(HotKeysTest, BringForwardHidesTheProgramInFrontAndShowsItFromBehind) {
  setKey(0, kF5, kCmd);
  HotKeys::RegisterAll();
  w->show();
  services.front.ownInFront = true;
  press(kF5, kCmd);
  EXPECT_FALSE(w->isVisible());
  services.front.ownInFront = false;
  press(kF5, kCmd);
  EXPECT_TRUE(w->isVisible());
  // Another program in front: forward again, never hidden.
  press(kF5, kCmd);
  EXPECT_TRUE(w->isVisible());
}

TEST_F(HotKeysTest, WhateverShowsTheProgramAgainBringsBackTheWindowsTheKeyHid) {
  setKey(0, kF5, kCmd);
  HotKeys::RegisterAll();
  Globals.ShowStatusItem = true;
  Globals.ShowRemainingTimeBar = true;
  w->InitStatusItem();
  w->show();
  startCountdown(600);
  WindowRemainingTimeBar *bar = WindowRemainingTimeBar::existing();
  ASSERT_TRUE(bar && bar->isVisible());
  services.front.ownInFront = true;
  press(kF5, kCmd);
  ASSERT_FALSE(w->isVisible());
  ASSERT_FALSE(bar->isVisible());
  // The tray's "Tocsinet" item.
  vxStatusItem::Event_Action(vxStatusItem::TagOf(vxStatusItem::Item(0)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(bar->isVisible());
  vxStatusItem::Release();
}

TEST_F(HotKeysTest, SetTimeOpensTheSheetWhileIdle) {
  setKey(1, kF5, kCmd);
  HotKeys::RegisterAll();
  bool sheetWasOpen = false;
  QTimer::singleShot(0, [&] {
    sheetWasOpen = WindowSetTime::existing() && Globals.SheetWindowOpen;
    if (WindowSetTime *sheet = WindowSetTime::existing())
      sheet->PushButtonCancel_Action();
  });
  press(kF5, kCmd);
  EXPECT_TRUE(sheetWasOpen);
  EXPECT_FALSE(Globals.SheetWindowOpen);
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(HotKeysTest, SetTimeIsRefusedOverTheOpenPreferences) {
  setKey(1, kF5, kCmd);
  HotKeys::RegisterAll();
  Globals.PrefsOpen = true;
  press(kF5, kCmd);
  EXPECT_EQ(WindowSetTime::existing(), nullptr);
  EXPECT_EQ(beeps.count, 1);
  Globals.PrefsOpen = false;
}

// ---- The sheet

// Opens the sheet for hot key `id` and runs `steps` inside it; the sheet must close by then.
class SheetTest : public HotKeysTest {
protected:
  void openSheet(int id, const std::function<void(WindowHotKeys &)> &steps) {
    caption.setText(HotKeys::ShortcutText(id));
    QTimer::singleShot(0, [&] {
      WindowHotKeys *sheet = WindowHotKeys::existing();
      ASSERT_NE(sheet, nullptr);
      steps(*sheet);
      if (WindowHotKeys::existing())
        sheet->reject();
    });
    WindowHotKeys::Show(id, &caption);
    EXPECT_EQ(WindowHotKeys::existing(), nullptr);
    EXPECT_FALSE(Globals.WindowHotKeysOpen);
  }
  // A key typed on the keyboard: the X key code is the evdev code + 8.
  static void type(QWidget *target, int evdev, Qt::KeyboardModifiers mods, int qtKey = Qt::Key_A) {
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, quint32(evdev + 8), 0, 0);
    QCoreApplication::sendEvent(target, &down);
  }
  QPushButton caption;
  ScriptedDialogs dialogs;
};

TEST_F(SheetTest, TypedKeysAreCapturedTheLastOneRegisteredByOk) {
  setKey(2, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(2, [&](WindowHotKeys &sheet) {
    EXPECT_TRUE(Globals.WindowHotKeysOpen);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("ctrl + A"));
    type(&sheet, 30, Qt::ShiftModifier);                                     // shift + A
    type(&sheet, 28, Qt::ControlModifier | Qt::AltModifier, Qt::Key_Return); // ctrl+alt+Return: no OK press
    EXPECT_TRUE(WindowHotKeys::existing());
    EXPECT_EQ(Globals.HotKeyCode[2], kReturn);
    EXPECT_EQ(Globals.HotKeyModifiers[2], kCmd | kOption);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("alt + ctrl + \u21A9 return"));
    sheet.PushButtonOk->click();
  });
  EXPECT_EQ(grabber.held, QSet<QString>{FakeGrabber::key(kReturn, kCmd | kOption)});
  EXPECT_EQ(caption.text(), QStringLiteral("alt + ctrl + \u21A9 return"));
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SheetTest, EscIsAShortcutNotCancel) {
  HotKeys::RegisterAll();
  openSheet(1, [&](WindowHotKeys &sheet) {
    type(&sheet, 1, Qt::NoModifier, Qt::Key_Escape);
    EXPECT_TRUE(WindowHotKeys::existing());
    sheet.PushButtonOk->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[1], kEsc);
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kEsc, 0)));
}

TEST_F(SheetTest, AKeyHeldByAnotherProgramIsRefusedAndReported) {
  HotKeys::RegisterAll();
  grabber.heldElsewhere.insert(FakeGrabber::key(kF5, kCmd));
  openSheet(2, [&](WindowHotKeys &sheet) {
    type(&sheet, 63, Qt::ControlModifier, Qt::Key_F5);
    sheet.PushButtonOk->click();
  });
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_HotKeyNotRegistered());
  EXPECT_TRUE(grabber.held.isEmpty());
  // The key stays as typed, and the button shows it.
  EXPECT_EQ(Globals.HotKeyCode[2], kF5);
  EXPECT_EQ(caption.text(), QStringLiteral("ctrl + F5"));
  EXPECT_FALSE(Globals.HK[2]->isRegistered());
}

TEST_F(SheetTest, CancelAfterTypingRestoresTheOldKeyUntouched) {
  setKey(3, kA, kCmd);
  HotKeys::RegisterAll();
  grabber.log.clear();
  openSheet(3, [&](WindowHotKeys &sheet) {
    type(&sheet, 63, Qt::ShiftModifier, Qt::Key_F5);
    sheet.PushButtonCancel->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[3], kA);
  EXPECT_EQ(Globals.HotKeyModifiers[3], kCmd);
  EXPECT_EQ(caption.text(), QStringLiteral("ctrl + A"));
  EXPECT_TRUE(grabber.log.isEmpty());
}

TEST_F(SheetTest, ClearThenCancelRegistersTheOldKeyAgain) {
  setKey(3, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(3, [&](WindowHotKeys &sheet) {
    sheet.PushButtonClear->click();
    EXPECT_TRUE(grabber.held.isEmpty());
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Not assigned"));
    sheet.PushButtonCancel->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[3], kA);
  EXPECT_EQ(caption.text(), QStringLiteral("ctrl + A"));
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kA, kCmd)));
  EXPECT_TRUE(press(kA, kCmd));
}

TEST_F(SheetTest, ClearThenOkLeavesNoKey) {
  setKey(0, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(0, [&](WindowHotKeys &sheet) {
    sheet.PushButtonClear->click();
    sheet.PushButtonOk->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[0], -1);
  EXPECT_EQ(Globals.HotKeyModifiers[0], 0);
  EXPECT_EQ(caption.text(), QStringLiteral("Not assigned"));
  EXPECT_TRUE(grabber.held.isEmpty());
}

TEST_F(SheetTest, ARegisteredHotKeyTypedWhileOpenBecomesTheShortcut) {
  setKey(2, kF5, kCmd);
  setKey(4, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(4, [&](WindowHotKeys &sheet) {
    // The grab takes the key before any window sees it: it arrives as hot key 2.
    platform::pressHotKey(kF5, kCmd);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("ctrl + F5"));
    sheet.PushButtonCancel->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[4], kA);
}

TEST_F(SheetTest, KeysGoTheirNormalWayAfterTheSheetCloses) {
  HotKeys::RegisterAll();
  openSheet(5, [&](WindowHotKeys &sheet) { sheet.PushButtonOk->click(); });
  EXPECT_FALSE(HotKeys::KeyboardRawKeyDown(kA, 0));
  EXPECT_EQ(Globals.HotKeyCode[5], -1);
}

} // namespace
