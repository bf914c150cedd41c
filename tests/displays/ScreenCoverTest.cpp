// The screen cover of a visual alarm: its layout on screens of several sizes, its colours, its
// slides, the OK and snooze buttons and their hover, and a close in the middle of a slide.
#include "DisplaysFixture.h"

#include "displays/WindowBlackScreen.h"
#include "foundations/Localizations.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>

using displays_test::Displays;

TEST(ScreenCoverGeometry, CoversTheMainScreenWithTheButtonsBelowTheMessage) {
  const struct {
    QRect screen;
    int messageTop, buttonsTop, okLeft, tenLeft, inSteps, outLast;
  } cases[] = {
      {{0, 0, 1440, 900}, 334, 526, 696, 1032, 114, -932},
      {{0, 0, 1280, 1024}, 396, 588, 616, 952, 129, -1060},
      {{0, 0, 640, 480}, 124, 316, 296, 632, 61, -516},
      {{1920, 200, 800, 600}, 184, 376, 376, 712, 76, -436},
  };
  for (const auto &c : cases) {
    const QRect &s = c.screen;
    SCOPED_TRACE(testing::Message() << s.width() << "x" << s.height() << "+" << s.left() << "+" << s.top());
    EXPECT_EQ(WindowBlackScreen::openingGeometry(s),
              QRect(s.left(), s.top() - s.height() - 36, s.width(), s.height() + 36));
    EXPECT_EQ(WindowBlackScreen::messageTextSize(600), 120);
    EXPECT_EQ(WindowBlackScreen::messageGeometry(s), QRect(0, c.messageTop, s.width(), 160));
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(WindowBlackScreen::buttonGeometry(s, i), QRect(c.okLeft + 56 * i, c.buttonsTop, 48, 48)) << i;
    EXPECT_EQ(WindowBlackScreen::buttonGeometry(s, 6).left(), c.tenLeft);
    const QList<int> in = WindowBlackScreen::slideInTops(s);
    ASSERT_EQ(in.size(), c.inSteps);
    EXPECT_EQ(in.first(), s.top() - s.height() - 36);
    EXPECT_EQ(in.at(1) - in.at(0), 8);
    EXPECT_EQ(in.last(), s.top() - 36); // at rest exactly, even off the 8-pixel grid
    EXPECT_LT(in.at(in.size() - 2), s.top() - 36);
    const QList<int> out = WindowBlackScreen::slideOutTops(s);
    EXPECT_EQ(out.first(), s.top() - 36);
    EXPECT_EQ(out.at(0) - out.at(1), 8);
    EXPECT_EQ(out.last(), c.outLast);
  }
}

namespace {

class ScreenCover : public Displays {
protected:
  QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }
  // A countdown of `length` seconds whose alarm brings the cover, slid in.
  WindowBlackScreen *alarmWithCover(int visualAlarm = 4, int length = 5) {
    Globals.VisualAlarmID = visualAlarm;
    Globals.EndDisplayMode = 5; // the overtime display: the count stays stopped after the alarm
    startCountdown(length);
    run(length + 1);
    WindowBlackScreen *cover = WindowBlackScreen::existing();
    if (cover)
      run(0.05 + WindowBlackScreen::slideInTops(screen()).size() * 0.01 + 0.01);
    return cover;
  }
  // Runs until the cover has slid out; whether it is gone.
  bool goneAfterSlideOut(QPointer<WindowBlackScreen> &cover) {
    run(WindowBlackScreen::slideOutTops(screen()).size() * 0.01 + 0.1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return cover.isNull();
  }
};

} // namespace

TEST_F(ScreenCover, WhiteOrDarkAfterTheVisualAlarmAndAtRestOverTheWholeScreen) {
  const struct {
    int visualAlarm;
    QColor background, message;
  } cases[] = {
      {3, QColor(0xFF, 0xFF, 0xFF), QColor(0x3F, 0x3F, 0x3F)},
      {4, QColor(0, 0, 0), QColor(0xE6, 0xE6, 0xE6)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.visualAlarm);
    TearDown();
    SetUp();
    WindowBlackScreen *cover = alarmWithCover(c.visualAlarm);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->palette().color(QPalette::Window), c.background);
    EXPECT_EQ(cover->LabelMessage()->palette().color(QPalette::WindowText), c.message);
    EXPECT_EQ(cover->LabelMessage()->text(), Localizations::Txt_GrowlMessage());
    EXPECT_NEAR(cover->windowOpacity(), 0.95, 0.005);
    const QRect s = screen();
    EXPECT_EQ(cover->geometry(), QRect(s.left(), s.top() - 36, s.width(), s.height() + 36));
    EXPECT_FALSE(cover->sliding());
    // Saved for a person to look at.
    QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
    const QImage shot = cover->grab().toImage();
    EXPECT_TRUE(shot.save(
        QStringLiteral(TOCSINET_SCREENSHOT_DIR "/cover-%1-offscreen.png").arg(c.visualAlarm == 3 ? "white" : "dark")));
    EXPECT_EQ(shot.pixelColor(5, shot.height() - 5), c.background);
    // The visual-alarm timer is off once the cover is up; a further tick only brings it forward.
    EXPECT_FALSE(w->TimerAlarme().running());
    w->TimerAlarme_Action(w->TimerAlarme());
    EXPECT_EQ(WindowBlackScreen::existing(), cover);
    EXPECT_EQ(cover->geometry().top(), s.top() - 36);
  }
}

TEST_F(ScreenCover, SnoozeStartsItsMinutesAndKeepsTheChosenLength) {
  const struct {
    const char *name;
    int button;
    bool neverEnterSeconds;
    const char *pending; // digits typed before the snooze
    bool clockTime;      // they were typed as a clock time
    bool setTimeDialog;  // they came from the set-time dialog
    int expectedSeconds;
  } cases[] = {
      {"3 minutes", 3, false, "", false, false, 180},
      {"10 minutes, hours and minutes typed", 6, true, "", false, false, 600},
      {"1 minute over half-typed digits", 1, false, "0130", false, false, 60},
      {"5 minutes over a half-typed clock time", 5, false, "0730", true, false, 300},
      {"2 minutes after the set-time dialog", 2, true, "", false, true, 120},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Globals.NeverEnterSeconds = c.neverEnterSeconds;
    WindowBlackScreen *cover = alarmWithCover();
    ASSERT_NE(cover, nullptr);
    w->mDelai = 1500; // the chosen length
    if (*c.pending) {
      Globals.DelaiClavier = QLatin1String(c.pending);
      Globals.OptionKeyPressed = c.clockTime;
      w->TimerClavier().setMode(1);
    }
    Globals.SetTime = c.setTimeDialog;
    QPointer<WindowBlackScreen> shown = cover;
    QTest::mouseClick(cover->OvalPlus(c.button), Qt::LeftButton);
    EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
    EXPECT_EQ(w->Delai, c.expectedSeconds);
    EXPECT_EQ(w->mDelai, 1500);
    EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
    EXPECT_FALSE(Globals.OptionKeyPressed);
    EXPECT_TRUE(goneAfterSlideOut(shown));
    // Nothing typed before comes back to change the count.
    run(2);
    EXPECT_EQ(w->Delai, c.expectedSeconds);
    EXPECT_EQ(w->Reste, c.expectedSeconds - 3);
  }
}

TEST_F(ScreenCover, OkStopsTheAlarmOutsideASequenceOnly) {
  for (bool sequence : {false, true}) {
    SCOPED_TRACE(sequence ? "in a sequence" : "alone");
    TearDown();
    SetUp();
    WindowBlackScreen *cover = alarmWithCover();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(w->TimerDepassement().running());
    Globals.ModeSequence = sequence;
    QPointer<WindowBlackScreen> shown = cover;
    QTest::mouseClick(cover->OvalPlus(0), Qt::LeftButton);
    EXPECT_EQ(w->TimerDepassement().running(), sequence);
    EXPECT_TRUE(goneAfterSlideOut(shown));
    Globals.ModeSequence = false;
  }
}

TEST_F(ScreenCover, AButtonPressedDuringTheSlideInClosesItOnceFromItsRestingPlace) {
  Globals.VisualAlarmID = 3;
  Globals.EndDisplayMode = 5;
  startCountdown(5);
  for (int i = 0; i < 800 && !WindowBlackScreen::existing(); ++i)
    run(0.01);
  QPointer<WindowBlackScreen> cover = WindowBlackScreen::existing();
  ASSERT_FALSE(cover.isNull());
  run(0.2);
  ASSERT_TRUE(cover->sliding());
  const QRect s = screen();
  QTest::mouseClick(cover->OvalPlus(0), Qt::LeftButton);
  EXPECT_TRUE(cover->closing());
  EXPECT_EQ(cover->y(), s.top() - 36);
  EXPECT_EQ(WindowBlackScreen::existing(), nullptr);
  run(0.2);
  const int y = cover->y();
  EXPECT_LT(y, s.top() - 36);
  // A second press or Esc changes nothing: the slide-out goes on from where it is.
  QTest::mouseClick(cover->OvalPlus(1), Qt::LeftButton);
  QTest::keyClick(cover, Qt::Key_Escape);
  EXPECT_EQ(cover->y(), y);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_TRUE(goneAfterSlideOut(cover));
}

TEST_F(ScreenCover, HoverDarkensAButtonAndLeavingRestoresIt) {
  WindowBlackScreen *cover = alarmWithCover();
  ASSERT_NE(cover, nullptr);
  const struct {
    int button;
    QColor normal, hovered;
  } cases[] = {{0, QColor(0x7F, 0x7F, 0x7F), QColor(0x4D, 0x4D, 0x4D)},
               {3, QColor(0x65, 0x65, 0x65), QColor(0x33, 0x33, 0x33)}};
  for (const auto &c : cases) {
    EXPECT_EQ(cover->ovalFill(c.button), c.normal);
    cover->OvalPlus_MouseEnter(c.button);
    EXPECT_EQ(cover->ovalFill(c.button), c.hovered);
    cover->OvalPlus_MouseExit(c.button);
    EXPECT_EQ(cover->ovalFill(c.button), c.normal);
  }
  EXPECT_EQ(cover->OvalPlus(0)->accessibleName(), Localizations::Txt_Ok());
  EXPECT_EQ(cover->OvalPlus(6)->accessibleName(), "+10");
}

// The alarm brings the main window forward after the cover came: keys then arrive at the main
// window, as the desktop sends them to the focused window. The cover holds the keyboard and takes
// them: Esc and Return act as OK, the digits as the snoozes, and no key reaches the main window.
TEST_F(ScreenCover, KeysSentToTheFocusedMainWindowReachTheCover) {
  const struct {
    Qt::Key key;
    const char *text;
    bool closes;
    int countdown; // the running countdown afterwards, 0 for none
  } cases[] = {
      {Qt::Key_Escape, "", true, 0},     {Qt::Key_Return, "\r", true, 0},   {Qt::Key_Enter, "\r", true, 0},
      {Qt::Key_1, "1", true, 60},        {Qt::Key_2, "2", true, 120},       {Qt::Key_5, "5", true, 300},
      {Qt::Key_0, "0", true, 600},       {Qt::Key_7, "7", false, 0},        {Qt::Key_Space, " ", false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.key);
    TearDown();
    SetUp();
    w->show();
    WindowBlackScreen *cover = alarmWithCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(QWidget::keyboardGrabber(), cover);
    w->mDelai = 1500; // the chosen length
    QPointer<WindowBlackScreen> shown = cover;
    QTest::keyClick(w->windowHandle(), c.key, Qt::NoModifier);
    EXPECT_EQ(cover->closing(), c.closes);
    EXPECT_EQ(w->mDelai, 1500) << "a key changed the chosen length";
    EXPECT_TRUE(Globals.DelaiClavier.isEmpty()) << "the main window collected a digit";
    EXPECT_EQ(w->Etat, c.countdown ? Tocsinet::CountdownRunning : Tocsinet::Idle);
    if (c.countdown) {
      EXPECT_EQ(w->Delai, c.countdown);
    } else {
      EXPECT_EQ(w->TimerDepassement().running(), !c.closes) << "OK stops the alarm";
    }
    if (c.closes) {
      EXPECT_NE(QWidget::keyboardGrabber(), cover) << "the keyboard is given back";
      EXPECT_TRUE(goneAfterSlideOut(shown));
    } else {
      run(1);
      EXPECT_FALSE(shown.isNull());
      EXPECT_EQ(w->mDelai, 1500);
    }
  }
}

TEST_F(ScreenCover, ItsButtonsAreButtonsForScreenReadersAndNameTheirKeys) {
  WindowBlackScreen *cover = alarmWithCover();
  ASSERT_NE(cover, nullptr);
  const QString esc = QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText);
  const QString ret = QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText);
  const QStringList keys = {esc + ", " + ret, "1", "2", "3", "4", "5", "0"};
  for (int i = 0; i < WindowBlackScreen::kButtons; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(cover->OvalPlus(i)->toolTip(), Localizations::Txt_CoverKey() + keys[i]);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(cover->OvalPlus(i));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), cover->OvalPlus(i)->accessibleName());
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
}
