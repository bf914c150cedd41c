// Global hot keys on a fake grabber: which keys are registered and released, what each hot key does
// in each run state, and the hot-key sheet capturing, registering, clearing and cancelling.
#include "desktop/HotKeys.h"
#include "desktop/WindowHotKeys.h"
#include "desktop/vxStatusItem.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Localizations.h"
#include "mainwindow/CarbonDeclares.h"
#include "mainwindow/WindowSetTime.h"
#include "platform/HotKey.h"
#include "support/EngineFixture.h"
#include "support/FakeHotKeyGrabber.h"
#include "support/ScriptedDialogs.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testing_support::EngineFixture;
using testing_support::FakeGrabber;
using testing_support::ScriptedDialogs;

namespace {

// Exercises the hot keys from stored key to effect, with a fake grabber in place of the X server's
// grabs. A test writes codes and modifiers into Globals by hot-key number, RegisterAll() turns
// them into grabs, and a simulated press runs the queued handler on a real main window. The sheet
// tests work on the same stored keys, with their steps running inside the open sheet. Keys must be
// set before RegisterAll(), since it grabs what is stored at that moment.
constexpr int kF5 = 96, kReturn = 36, kEsc = 53, kA = 0;
// Modifier bits as stored in Globals. In the captions kCmd reads Ctrl and kOption reads Alt.
constexpr int kCmd = 0x100, kShift = 0x200, kOption = 0x800, kRightShift = 0x2000, kCapsLock = 0x400;

class HotKeysTest : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The highest hot-key number, not the count: the tests use 0 to 5, and six objects are made.
    Globals.NbHK = 5;
    // Unassigned is -1 because 0 is a real code, that of A.
    Globals.HotKeyCode.fill(-1);
    Globals.HotKeyModifiers.fill(0);
    Globals.UseHotKeysForTocsinet = true;
  }
  void TearDown() override {
    // The objects go while the grabber still exists; as a member of the fixture it outlives
    // TearDown().
    Globals.HK.clear();
    EngineFixture::TearDown();
  }
  void setKey(int hotKey, int code, int mods) {
    Globals.HotKeyCode[size_t(hotKey)] = code;
    Globals.HotKeyModifiers[size_t(hotKey)] = mods;
  }
  // Presses a key as the X server hands over a grabbed key, then lets the queued handler run.
  bool press(int code, int mods) {
    // True if a registered hot key matched. The handler has not run yet at this point.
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
  // Hot keys without a key get an object too, so HK can be indexed by hot-key number.
  ASSERT_EQ(Globals.HK.size(), 6);

  // Ticking the box again: fresh objects, the old grabs gone before the new ones are made.
  grabber.log.clear();
  HotKeys::RegisterAll();
  // Both releases come before the first grab. If they came after, releasing Ctrl+F5 would undo the
  // new grab of the same key.
  EXPECT_EQ(grabber.log,
            (QStringList{"ungrab " + FakeGrabber::key(kF5, kCmd), "ungrab " + FakeGrabber::key(kA, kCmd | kShift),
                         "grab " + FakeGrabber::key(kF5, kCmd), "grab " + FakeGrabber::key(kA, kCmd | kShift)}));
  HotKeys::RemoveAll();
  EXPECT_TRUE(grabber.held.isEmpty());
  // Removing drops the grabs but keeps the objects and the stored keys.
  EXPECT_EQ(Globals.HK.size(), 6);
  EXPECT_EQ(Globals.HotKeyCode[2], kF5);
}

TEST_F(HotKeysTest, RightHandModifiersAndCapsLockMatchTheStoredKey) {
  // The stored bits 0x2000 and 0x400 are reduced for the grab: right shift becomes plain shift
  // (0x200) and caps lock is dropped.
  setKey(2, kF5, kRightShift | kCapsLock);
  HotKeys::RegisterAll();
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kF5, kShift)));
  EXPECT_TRUE(press(kF5, kShift));
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  // One modifier too many is no match.
  EXPECT_FALSE(press(kF5, kShift | kOption));
}

// One row of the table: a hot key, the run state it is pressed in and what must follow. A beep
// marks a refused key and a click an accepted one. Rows are filled by position, so the order of
// the fields matters.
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
  // Without the list window a stop only pauses the stopwatch, which the row for hot key 2 during a
  // stopwatch relies on.
  Globals.DoNotShowStopwatchesListName = true;
  setKey(c.hotKey, kF5, kCmd);
  HotKeys::RegisterAll();
  if (c.etatBefore == 1)
    startStopwatch();
  else if (c.etatBefore == 2)
    startCountdown(600);
  run(3);
  // Drops the sounds made by starting, so that the click counted below belongs to the hot key.
  services.sounds.clear();
  ASSERT_TRUE(press(kF5, kCmd));
  EXPECT_EQ(w->Etat, c.etatAfter);
  EXPECT_EQ(beeps.count, c.beeps);
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Bouton.wav")), c.clicks);
  EXPECT_EQ(Globals.Paused, c.pausedAfter);
}

// Hot key 2 starts a countdown, 3 a stopwatch, 4 stops, 5 pauses and 1 sets the time. Starting the
// other kind while one runs only ends or pauses it: {3, 2, 0, ...} goes from countdown to idle,
// and {2, 1, 1, ...} leaves the stopwatch paused. Stop is accepted even when idle, while pausing
// when idle and setting the time during a countdown are refused.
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
  // The handler runs within press(), so its wait falls between the two readings.
  const double before = platform::Clock::Now();
  ASSERT_TRUE(press(kF5, kCmd));
  EXPECT_FALSE(CarbonDeclares::AttentionPending());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  // The small allowance is for rounding in the subtraction of two clock values.
  EXPECT_GE(platform::Clock::Now() - before, 0.25 - 1e-6);
}

TEST_F(HotKeysTest, WithoutClickSoundsNoClickButBeepsStay) {
  Globals.GUISoundEffects = false;
  setKey(5, kF5, kCmd);
  setKey(2, kA, kCmd);
  HotKeys::RegisterAll();
  press(kF5, kCmd);
  press(kA, kCmd);
  // The beep is from Pause, refused while idle; the countdown key that follows is accepted in
  // silence.
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(services.sounds.count(QStringLiteral("play"), QStringLiteral("Bouton.wav")), 0);
}

TEST_F(HotKeysTest, BringForwardHidesTheProgramInFrontAndShowsItFromBehind) {
  setKey(0, kF5, kCmd);
  HotKeys::RegisterAll();
  w->show();
  // Whether the key hides or shows depends on this flag as well as on the window being visible:
  // the last press finds a visible window behind another program and leaves it shown.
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
  // The bar must be up before the key is pressed, or its return would prove nothing.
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
  // This fixture does not make the tray item, so the test that made it also releases it.
  vxStatusItem::Release();
}

TEST_F(HotKeysTest, SetTimeOpensTheSheetWhileIdle) {
  setKey(1, kF5, kCmd);
  HotKeys::RegisterAll();
  bool sheetWasOpen = false;
  // The sheet holds press() until it is closed, so the check and the cancel are queued beforehand
  // and run inside the sheet's own event loop.
  QTimer::singleShot(0, [&] {
    sheetWasOpen = WindowSetTime::existing() && Globals.SheetWindowOpen;
    if (WindowSetTime *sheet = WindowSetTime::existing())
      sheet->PushButtonCancel_Action();
  });
  press(kF5, kCmd);
  EXPECT_TRUE(sheetWasOpen);
  // Looked at after the sheet has closed: the flag must not stay set, or the program would go on
  // believing a sheet is open.
  EXPECT_FALSE(Globals.SheetWindowOpen);
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(HotKeysTest, SetTimeIsRefusedOverTheOpenPreferences) {
  setKey(1, kF5, kCmd);
  HotKeys::RegisterAll();
  // Stands in for an open preferences window. The key must beep and not put a sheet over it.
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
  // The caption plays the button that shows the shortcut; the sheet gets its address and updates
  // the text.
  void openSheet(int id, const std::function<void(WindowHotKeys &)> &steps) {
    caption.setText(HotKeys::ShortcutText(id));
    // Queued before Show(), which returns only when the sheet has closed. Capturing by reference
    // works for the same reason: this frame is still alive when the timer fires.
    QTimer::singleShot(0, [&] {
      WindowHotKeys *sheet = WindowHotKeys::existing();
      ASSERT_NE(sheet, nullptr);
      steps(*sheet);
      // Steps that leave the sheet open would otherwise hang the test.
      if (WindowHotKeys::existing())
        sheet->reject();
    });
    WindowHotKeys::Show(id, &caption);
    EXPECT_EQ(WindowHotKeys::existing(), nullptr);
    EXPECT_FALSE(Globals.WindowHotKeysOpen);
  }
  // A key typed on the keyboard: the X key code is the evdev code + 8.
  static void type(QWidget *target, int evdev, Qt::KeyboardModifiers mods, int qtKey = Qt::Key_A) {
    // The sheet is given the scan code, for example 30 + 8 = 38 for A. The Qt key matters where a
    // dialog would act on it, as with Return or Esc.
    QKeyEvent down(QEvent::KeyPress, qtKey, mods, quint32(evdev + 8), 0, 0);
    QCoreApplication::sendEvent(target, &down);
  }
  QPushButton caption;
  // Records the messages shown, so that a test can count them and compare their text.
  ScriptedDialogs dialogs;
};

TEST_F(SheetTest, TypedKeysAreCapturedTheLastOneRegisteredByOk) {
  setKey(2, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(2, [&](WindowHotKeys &sheet) {
    EXPECT_TRUE(Globals.WindowHotKeysOpen);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+A"));
    type(&sheet, 30, Qt::ShiftModifier);                                     // shift + A
    type(&sheet, 28, Qt::ControlModifier | Qt::AltModifier, Qt::Key_Return); // ctrl+alt+Return: no OK press
    EXPECT_TRUE(WindowHotKeys::existing());
    // A typed key is stored at once; only the grab waits for OK.
    EXPECT_EQ(Globals.HotKeyCode[2], kReturn);
    EXPECT_EQ(Globals.HotKeyModifiers[2], kCmd | kOption);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+Alt+Return"));
    sheet.PushButtonOk->click();
  });
  // Comparing the whole set also shows that the old Ctrl+A was released and that Shift+A, typed
  // first, was never kept.
  EXPECT_EQ(grabber.held, QSet<QString>{FakeGrabber::key(kReturn, kCmd | kOption)});
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+Alt+Return"));
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(SheetTest, EscIsAShortcutNotCancel) {
  HotKeys::RegisterAll();
  openSheet(1, [&](WindowHotKeys &sheet) {
    // Scan code 1 is Esc. It is taken without modifiers and the sheet stays open.
    type(&sheet, 1, Qt::NoModifier, Qt::Key_Escape);
    EXPECT_TRUE(WindowHotKeys::existing());
    sheet.PushButtonOk->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[1], kEsc);
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kEsc, 0)));
}

TEST_F(SheetTest, AKeyHeldByAnotherProgramIsRefusedAndReported) {
  HotKeys::RegisterAll();
  // Makes the grabber refuse this key, as if another client had it.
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
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+F5"));
  // The object for hot key 2 exists but holds no grab, so the stored key has no effect for now.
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
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+A"));
  // Typing alone never touched the grab, so Cancel has only the stored key and the caption to put
  // back.
  EXPECT_TRUE(grabber.log.isEmpty());
}

TEST_F(SheetTest, ClearThenCancelRegistersTheOldKeyAgain) {
  setKey(3, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(3, [&](WindowHotKeys &sheet) {
    sheet.PushButtonClear->click();
    // Unlike typing, Clear releases the grab immediately, so Cancel has to make it again.
    EXPECT_TRUE(grabber.held.isEmpty());
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Not assigned"));
    sheet.PushButtonCancel->click();
  });
  EXPECT_EQ(Globals.HotKeyCode[3], kA);
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+A"));
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kA, kCmd)));
  // The grab made again must also lead to a working hot key, not just to an entry in the grabber.
  EXPECT_TRUE(press(kA, kCmd));
}

TEST_F(SheetTest, ClearThenOkLeavesNoKey) {
  setKey(0, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(0, [&](WindowHotKeys &sheet) {
    sheet.PushButtonClear->click();
    sheet.PushButtonOk->click();
  });
  // The same pair as a hot key that was never assigned: code -1 and no modifiers.
  EXPECT_EQ(Globals.HotKeyCode[0], -1);
  EXPECT_EQ(Globals.HotKeyModifiers[0], 0);
  EXPECT_EQ(caption.text(), QStringLiteral("Not assigned"));
  EXPECT_TRUE(grabber.held.isEmpty());
}

// A key that another hot key has is refused with a message naming that hot key, whether it comes
// through the grab (registered) or typed in the field; the sheet's own key is taken again.
TEST_F(SheetTest, AKeyOfAnotherHotKeyIsRefusedWithAMessage) {
  // Three keys that differ in code or modifier: Ctrl+F5 for 2, Shift+A for 3 and Ctrl+A for 4,
  // whose sheet is opened.
  setKey(2, kF5, kCmd);
  setKey(3, kA, kShift);
  setKey(4, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(4, [&](WindowHotKeys &sheet) {
    // The grab takes the key before any window sees it: it arrives as hot key 2.
    platform::pressHotKey(kF5, kCmd);
    QCoreApplication::processEvents();
    // While the sheet is open the hot key does not act: no countdown starts.
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+A"));
    // Hot key 3's key, typed while the field has the focus.
    type(&sheet, 30, Qt::ShiftModifier, Qt::Key_A);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+A"));
    // Its own key, through the grab, is taken.
    platform::pressHotKey(kA, kCmd);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+A"));
    EXPECT_EQ(Globals.HotKeyCode[4], kA);
    sheet.PushButtonOk->click();
  });
  // One message for each refused key, in the order typed. The sheet's own key adds none.
  ASSERT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_HotKeyTaken().arg(Localizations::Txt_HK_StartCountdown()));
  EXPECT_EQ(dialogs.shown[1].message, Localizations::Txt_HotKeyTaken().arg(Localizations::Txt_HK_StartStopwatch()));
  EXPECT_EQ(Globals.HotKeyCode[4], kA);
  EXPECT_EQ(Globals.HotKeyModifiers[4], kCmd);
  EXPECT_EQ(Globals.HotKeyCode[2], kF5);
}

// Tab leaves the shortcut field for OK, Cancel and Clear (Tab is never captured); on a button Return
// presses it and Esc cancels, as in any dialog.
TEST_F(SheetTest, TabLeavesTheFieldAndTheButtonsAnswerTheKeyboard) {
  setKey(1, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(1, [&](WindowHotKeys &sheet) {
    // The field has the focus from the start, so a key can be typed without a click.
    EXPECT_EQ(sheet.focusWidget(), sheet.LabelRaccourci);
    // The menu text is compared without its last character.
    EXPECT_TRUE(sheet.windowTitle().startsWith(Localizations::MenuEdit_SetTime().chopped(1)));
    type(&sheet, 63, Qt::ControlModifier, Qt::Key_F5);
    EXPECT_EQ(sheet.LabelRaccourci->text(), QStringLiteral("Ctrl+F5"));
    QTest::keyClick(sheet.LabelRaccourci, Qt::Key_Tab);
    EXPECT_EQ(sheet.focusWidget(), sheet.PushButtonOk);
    EXPECT_EQ(Globals.HotKeyCode[1], kF5) << "Tab is not captured";
    // From here the focus goes round: OK, Cancel, Clear and back to the field. Shift+Tab from the
    // field goes straight to Clear.
    QTest::keyClick(sheet.PushButtonOk, Qt::Key_Tab);
    EXPECT_EQ(sheet.focusWidget(), sheet.PushButtonCancel);
    QTest::keyClick(sheet.PushButtonCancel, Qt::Key_Tab);
    EXPECT_EQ(sheet.focusWidget(), sheet.PushButtonClear);
    QTest::keyClick(sheet.PushButtonClear, Qt::Key_Tab);
    EXPECT_EQ(sheet.focusWidget(), sheet.LabelRaccourci);
    QTest::keyClick(sheet.LabelRaccourci, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(sheet.focusWidget(), sheet.PushButtonClear);
    // Esc on a button is Cancel: the old key comes back.
    QTest::keyClick(sheet.PushButtonClear, Qt::Key_Escape);
  });
  // F5 had been stored while typing, so this shows that Esc put the old code back.
  EXPECT_EQ(Globals.HotKeyCode[1], kA);
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+A"));
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kA, kCmd)));

  // Return on OK registers the typed key.
  openSheet(1, [&](WindowHotKeys &sheet) {
    // The sheet is opened a second time for the same hot key, so cancelling before must have left
    // it in working order.
    type(&sheet, 63, Qt::ControlModifier, Qt::Key_F5);
    QTest::keyClick(sheet.LabelRaccourci, Qt::Key_Tab);
    QTest::keyClick(sheet.PushButtonOk, Qt::Key_Return);
  });
  EXPECT_EQ(Globals.HotKeyCode[1], kF5);
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+F5"));
  EXPECT_TRUE(grabber.held.contains(FakeGrabber::key(kF5, kCmd)));
}

// Closing the window without OK or Cancel is Cancel: no captured key stays behind unregistered.
TEST_F(SheetTest, ClosingTheWindowIsCancel) {
  // The last hot-key number, which covers the upper end of the stored arrays as well.
  setKey(5, kA, kCmd);
  HotKeys::RegisterAll();
  openSheet(5, [&](WindowHotKeys &sheet) {
    type(&sheet, 63, Qt::ControlModifier, Qt::Key_F5);
    sheet.close();
  });
  EXPECT_EQ(Globals.HotKeyCode[5], kA);
  EXPECT_EQ(Globals.HotKeyModifiers[5], kCmd);
  EXPECT_EQ(caption.text(), QStringLiteral("Ctrl+A"));
}

TEST_F(SheetTest, KeysGoTheirNormalWayAfterTheSheetCloses) {
  HotKeys::RegisterAll();
  // OK with nothing typed must leave the hot key unassigned.
  openSheet(5, [&](WindowHotKeys &sheet) { sheet.PushButtonOk->click(); });
  // False means the key was not captured. It is tried with A, whose code 0 would show in the
  // unassigned slot if the closed sheet were still listening.
  EXPECT_FALSE(HotKeys::KeyboardRawKeyDown(kA, 0));
  EXPECT_EQ(Globals.HotKeyCode[5], -1);
}

} // namespace
