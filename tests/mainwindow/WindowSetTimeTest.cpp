// The set-time dialog, driven by keys and clicks as a user would, offscreen.
#include "mainwindow/WindowSetTime.h"
#include "app/Menu.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "platform/WindowGroup.h"
#include "support/FakeTime.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Gives each test clean globals and the run method, which opens the dialog, plays a script in it
// and waits for it to close. What a confirmed dialog leaves behind is read afterwards from Globals
// and from the main window's TimerClavier.
class SetTimeDialog : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    // Several tests compare literal English texts, so the language is fixed before a dialog is
    // built.
    Localizations::loadLanguage(QStringLiteral("En"));
  }
  void TearDown() override {
    // The dialog goes before the main window, which is its parent when it was opened as a sheet.
    WindowSetTime::destroyInstance();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    // One test switches through the languages; loading English here keeps that from reaching the
    // tests after it.
    Localizations::loadLanguage(QStringLiteral("En"));
    resetGlobals();
  }

  // Opens the dialog as a sheet of the main window (or on its own), runs the script once it is up,
  // and returns when the dialog has closed. A dialog the script leaves open fails the test.
  void run(const std::function<void(WindowSetTime &)> &script, bool sheet = true) {
    Tocsinet &main = Tocsinet::instance();
    WindowSetTime &d = WindowSetTime::instance();
    bool leftOpen = false;
    // The modal call below blocks, so the script is queued first and starts from the dialog's own
    // event loop. Capturing by reference is sound because this method does not return before the
    // dialog has closed.
    QTimer::singleShot(0, &d, [&d, &script] { script(d); });
    // Ends a dialog that would otherwise block the test run for good. Having the dialog as context
    // object cancels the timer when the dialog is destroyed, so it cannot fire into a later run.
    QTimer::singleShot(5000, &d, [&d, &leftOpen] {
      leftOpen = true;
      d.reject();
    });
    if (sheet)
      d.ShowModalWithin(&main);
    else
      d.ShowModal();
    EXPECT_FALSE(leftOpen) << "the dialog did not close";
    // The reference d is dangling from here on. Every run fetches a new instance, and a script
    // must not keep the dialog for later.
    EXPECT_EQ(WindowSetTime::existing(), nullptr) << "a closed dialog is destroyed";
  }

  testing_support::FakeTime time;
};

struct ConfirmCase {
  const char *name;
  bool click; // the OK button instead of a key
  // Read only when click is false; the button cases fill in Key_unknown.
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // The expected OptionKeyPressed: true when the digits are to be taken as a time of day, false
  // for a delay.
  bool clockTime;
};

// Adds the parameter to the fixture, so that these tests can use run as well as GetParam.
class SetTimeConfirm : public SetTimeDialog, public ::testing::WithParamInterface<ConfirmCase> {};

} // namespace

// Confirming does not start a count itself. It stores the digits, the kind of entry and the
// SetTime mark in Globals, then arms TimerClavier, the timer of the typed entry, which takes over
// from there.
TEST_P(SetTimeConfirm, HandsTheDigitsToTheTypedEntryAndArmsItsTimer) {
  const ConfirmCase c = GetParam();
  // Even with this setting on, the digits must arrive exactly as typed: 1430 stays 1430.
  Globals.NeverEnterSeconds = true;
  // An earlier entry, which must be replaced: appending would give 91430.
  Globals.DelaiClavier = QStringLiteral("9");
  run([&c](WindowSetTime &d) {
    QTest::keyClicks(d.EditFieldTime, QStringLiteral("1430"));
    if (c.click)
      QTest::mouseClick(d.PushButtonOk, Qt::LeftButton, c.modifiers);
    else
      QTest::keyClick(d.EditFieldTime, c.key, c.modifiers);
  });
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("1430"));
  EXPECT_EQ(Globals.OptionKeyPressed, c.clockTime);
  EXPECT_TRUE(Globals.SetTime);
  Tocsinet &main = Tocsinet::instance();
  EXPECT_EQ(main.TimerClavier().Mode(), 1);
  EXPECT_EQ(main.TimerClavier().Period(), 750);
  // Mode and period are only the timer's settings; this asks the scheduler whether the timer is
  // really waiting. The test does not advance the fake time, so it has not fired yet.
  EXPECT_TRUE(time.scheduler.isArmed(&main.TimerClavier()));
}

// Shift alone decides the kind of entry: with it 1430 means 14:30, without it a delay. Enter on
// the keypad carries KeypadModifier, which must not be mistaken for Shift. The last argument names
// each test after its case, so the names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ways, SetTimeConfirm,
    ::testing::Values(ConfirmCase{"Return", false, Qt::Key_Return, Qt::NoModifier, false},
                      ConfirmCase{"Enter", false, Qt::Key_Enter, Qt::KeypadModifier, false},
                      ConfirmCase{"OkButton", true, Qt::Key_unknown, Qt::NoModifier, false},
                      ConfirmCase{"ShiftReturn", false, Qt::Key_Return, Qt::ShiftModifier, true},
                      ConfirmCase{"ShiftEnter", false, Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, true},
                      ConfirmCase{"ShiftOkButton", true, Qt::Key_unknown, Qt::ShiftModifier, true}),
    [](const ::testing::TestParamInfo<ConfirmCase> &info) { return std::string(info.param.name); });

// Shift+Escape is among the ways because Shift has a meaning when confirming and must have none
// here.
TEST_F(SetTimeDialog, EscCancelAndClosingLeaveTheTypedEntryAlone) {
  const std::function<void(WindowSetTime &)> ways[] = {
      [](WindowSetTime &d) { QTest::keyClick(d.EditFieldTime, Qt::Key_Escape); },
      [](WindowSetTime &d) { QTest::keyClick(d.EditFieldTime, Qt::Key_Escape, Qt::ShiftModifier); },
      [](WindowSetTime &d) { QTest::mouseClick(d.PushButtonCancel, Qt::LeftButton); },
      [](WindowSetTime &d) { d.close(); },
  };
  int i = 0;
  for (const auto &way : ways) {
    SCOPED_TRACE(i++);
    // These three values differ from what confirming 130 without Shift would write, which is 130,
    // false and true. A cancel that wrote any of them would show.
    Globals.DelaiClavier = QStringLiteral("42");
    Globals.OptionKeyPressed = true;
    Globals.SetTime = false;
    run([&way](WindowSetTime &d) {
      QTest::keyClicks(d.EditFieldTime, QStringLiteral("130"));
      way(d);
    });
    EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("42"));
    EXPECT_TRUE(Globals.OptionKeyPressed);
    EXPECT_FALSE(Globals.SetTime);
    // The main window lives on through all four passes, so a timer armed by an earlier way would
    // still be seen here.
    EXPECT_EQ(Tocsinet::instance().TimerClavier().Mode(), 0);
  }
}

// Of "1a2:3 -456789" the letter, colon, space and minus are refused one by one, the digits 1 to 6
// fill the field, and 7, 8 and 9 find it full.
TEST_F(SetTimeDialog, TakesAtMostSixDigitsAndNothingElse) {
  run([](WindowSetTime &d) {
    QTest::keyClicks(d.EditFieldTime, QStringLiteral("1a2:3 -456789"));
    EXPECT_EQ(d.EditFieldTime->text(), QStringLiteral("123456"));
    QTest::keyClick(d.EditFieldTime, Qt::Key_Return);
  });
  EXPECT_EQ(Globals.DelaiClavier, QStringLiteral("123456"));
}

// OK on an empty field is not a cancel: it overwrites the earlier 12 with nothing and still arms
// the timer.
TEST_F(SetTimeDialog, AnEmptyFieldIsHandedOverAsTyped) {
  Globals.DelaiClavier = QStringLiteral("12");
  run([](WindowSetTime &d) { QTest::mouseClick(d.PushButtonOk, Qt::LeftButton); });
  EXPECT_EQ(Globals.DelaiClavier, QString());
  EXPECT_TRUE(Globals.SetTime);
  EXPECT_EQ(Tocsinet::instance().TimerClavier().Mode(), 1);
}

// The 95 typed in the first pass must not turn up in the second.
TEST_F(SetTimeDialog, EveryOpeningShowsAnEmptyFieldWithTheFocus) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    run([](WindowSetTime &d) {
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(d.EditFieldTime->text(), QString());
      EXPECT_EQ(d.focusWidget(), d.EditFieldTime);
      QTest::keyClicks(d.EditFieldTime, QStringLiteral("95"));
      QTest::keyClick(d.EditFieldTime, Qt::Key_Escape);
    });
  }
}

// A sheet blocks just its parent window, while the dialog on its own blocks the whole application.
// The false at the end of the second call selects the latter.
TEST_F(SetTimeDialog, IsASheetOfTheMainWindowOrModalOnItsOwn) {
  Tocsinet &main = Tocsinet::instance();
  run([&main](WindowSetTime &d) {
    EXPECT_EQ(d.windowModality(), Qt::WindowModal);
    EXPECT_EQ(d.parentWidget(), &main);
    d.reject();
  });
  run(
      [](WindowSetTime &d) {
        EXPECT_EQ(d.windowModality(), Qt::ApplicationModal);
        d.reject();
      },
      false);
}

TEST_F(SetTimeDialog, TheMainWindowLeavesItsFloatingGroupAndStaysOutAfterwards) {
  Tocsinet &main = Tocsinet::instance();
  // The group object is a temporary, yet the window stays a member after it is gone, as the next
  // line makes sure.
  platform::WindowGroup(platform::WindowGroup::Floating).add(&main);
  ASSERT_TRUE(platform::WindowGroup::isFloating(&main));
  run([&main](WindowSetTime &d) {
    EXPECT_FALSE(platform::WindowGroup::isFloating(&main));
    d.reject();
  });
  // Closing the dialog does not put the window back into the floating group.
  EXPECT_FALSE(platform::WindowGroup::isFloating(&main));
}

// The bar has to return to its earlier state, not simply be shown: a bar that was hidden before
// stays hidden. The two passes also leave by different ways, Return for the visible bar and Escape
// for the hidden one.
TEST_F(SetTimeDialog, TheRemainingTimeBarIsHiddenWhileItIsUpAndComesBackAsItWas) {
  WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    bar.setWindowOpacity(shown ? 1.0 : 0.0); // a bar is showing, or faded out and hidden
    bar.setVisible(shown);
    // Starts as true, so the check below fails if the script never ran.
    bool visibleWhileUp = true;
    run([&bar, &visibleWhileUp, shown](WindowSetTime &d) {
      visibleWhileUp = bar.isVisible();
      QTest::keyClick(d.EditFieldTime, shown ? Qt::Key_Return : Qt::Key_Escape);
    });
    EXPECT_FALSE(visibleWhileUp);
    EXPECT_EQ(bar.isVisible(), shown);
  }
}

TEST_F(SetTimeDialog, MenuCommandsAreDisabledWhileItIsInFront) {
  run([](WindowSetTime &d) {
    // Makes the dialog the active window explicitly, since the enabling of the menu depends on
    // which window is in front.
    QApplication::setActiveWindow(&d);
    Menu::instance().updateEnabling();
    for (QAction *item : {Menu::Edit_SetTime(), Menu::Window_FullScreen(), Menu::Edit_Sequences(), Menu::App_Quit()}) {
      // A failed ASSERT leaves just this script, before reject; the five-second timer in run then
      // closes the dialog.
      ASSERT_NE(item, nullptr);
      EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    }
    d.reject();
  });
  // The dialog is gone by now. The main window is made active and the enabling worked out again,
  // which must bring the command back.
  QApplication::setActiveWindow(&Tocsinet::instance());
  Menu::instance().updateEnabling();
  EXPECT_TRUE(Menu::Edit_SetTime()->isEnabled());
}

TEST_F(SetTimeDialog, FormHasTheControlsTextsAndDefaultButton) {
  run([](WindowSetTime &d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Set Delay/Alarm Time"));
    // The form's places; controls that the style draws taller than the form push the rows below them
    // down, and the dialog grows by as much.
    auto placed = [](QWidget *w, QRect form) {
      // Left edge and width must match the form exactly. The top may lie up to 4 pixels lower and
      // the height may be larger, which leaves room for the style.
      SCOPED_TRACE(w->objectName().toStdString());
      const QRect r = w->geometry();
      EXPECT_EQ(r.left(), form.left());
      EXPECT_EQ(r.width(), form.width());
      EXPECT_GE(r.top(), form.top());
      EXPECT_LE(r.top(), form.top() + 4);
      EXPECT_GE(r.height(), form.height());
    };
    placed(d.LabelSetTimeExplanation, {20, 14, 320, 41});
    placed(d.EditFieldTime, {270, 66, 70, 22});
    placed(d.LabelSetTime, {20, 67, 238, 20});
    placed(d.PushButtonCancel, {148, 100, 90, 20});
    placed(d.PushButtonOk, {250, 100, 90, 20});
    EXPECT_EQ(d.PushButtonCancel->geometry().top(), d.PushButtonOk->geometry().top());
    EXPECT_EQ(d.width(), 360);
    // QRect::bottom is the last row inside the rectangle, so adding 1 gives the edge and 20 the
    // margin below. With the form's own sizes that is 100 + 20 + 20 = 140.
    EXPECT_EQ(d.height(), d.PushButtonOk->geometry().bottom() + 1 + 20);
    EXPECT_EQ(d.minimumSize(), d.maximumSize()) << "not resizable";
    EXPECT_EQ(d.LabelSetTimeExplanation->text(),
              QStringLiteral("Press Shift+Enter if you want to set a specific time (hhmm).\n"
                             "Press only Enter if you want to set a delay (hhmmss)."));
    EXPECT_EQ(d.LabelSetTime->text(), QStringLiteral("Delay/alarm time:"));
    EXPECT_EQ(d.PushButtonCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(d.PushButtonOk->text(), QStringLiteral("OK"));
    EXPECT_TRUE(d.PushButtonOk->isDefault());
    EXPECT_FALSE(d.PushButtonCancel->isDefault());
    EXPECT_EQ(d.EditFieldTime->font().pixelSize(), 13);
    EXPECT_EQ(d.LabelSetTimeExplanation->font().pixelSize(), 11);
    // The tab order runs from the field to Cancel and then to OK.
    QTest::keyClick(d.EditFieldTime, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.PushButtonCancel);
    QTest::keyClick(d.PushButtonCancel, Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.PushButtonOk);
    d.reject();
  });
}

// In every language the texts fit their controls and no control overlaps another or the edge. The
// dialogs are saved as pictures for a person to look at.
TEST_F(SetTimeDialog, LooksFinishedInEveryLanguage) {
  for (const char *language : {"En", "Fr", "De"}) {
    SCOPED_TRACE(language);
    // Loaded before run builds the dialog, so that its texts are in this language; without the
    // language the checks below would mean nothing.
    ASSERT_TRUE(Localizations::loadLanguage(QString::fromLatin1(language)));
    run([language](WindowSetTime &d) {
      EXPECT_EQ(d.PushButtonOk->text(), Localizations::Txt_Ok());
      EXPECT_EQ(d.LabelSetTime->text(), Localizations::Txt_SetTime());
      QLabel *expl = d.LabelSetTimeExplanation;
      // The explanation wraps, so its fit is measured by the height it needs at its given width.
      // The other label is a single line and is measured by its width.
      EXPECT_LE(expl->heightForWidth(expl->width()), expl->height());
      EXPECT_LE(d.LabelSetTime->fontMetrics().horizontalAdvance(d.LabelSetTime->text()), d.LabelSetTime->width());
      for (QPushButton *b : {d.PushButtonCancel, d.PushButtonOk}) {
        // The 12 pixels leave room for the button's frame around the text.
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 12, b->width());
        EXPECT_GE(b->height(), b->minimumSizeHint().height());
      }
      const QList<QWidget *> controls = {d.EditFieldTime, expl, d.LabelSetTime, d.PushButtonCancel, d.PushButtonOk};
      for (QWidget *a : controls) {
        EXPECT_TRUE(d.rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget *b : controls) {
          if (a == b)
            continue;
          // Controls may touch, but one shared pixel counts as an overlap.
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
      }
      // Puts digits in the field, so that the picture shows it filled.
      QTest::keyClicks(d.EditFieldTime, QStringLiteral("1430"));
      // QPixmap::save does not create folders, so the folder has to exist first.
      QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
      d.grab().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/WindowSetTime-%1.png").arg(QLatin1String(language)));
      d.reject();
    });
  }
}
