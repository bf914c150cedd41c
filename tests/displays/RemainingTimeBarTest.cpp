// The floating remaining-time bar: where it opens, its shape, how it comes and goes with a countdown,
// its drag, its close box and tick-tock box, and how it behaves around a sheet.
#include "DisplaysFixture.h"

#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Localizations.h"
#include "platform/Canvas.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

using displays_test::Displays;
using Bar = WindowRemainingTimeBar;

namespace {

// One row of the position table: a saved top-left corner, the screens present and the corner the
// bar should open at. `what` names the row in a failure message.
struct PositionCase {
  const char *what;
  QPoint saved;
  QList<QRect> screens;
  QPoint expected;
};

// Two screen set-ups: kSmall stands alone, while kLeft and kRight share the edge at x = 1920 and
// differ in height. kLeft comes first in the list and starts at the origin; the rows brought "onto
// the primary" land on it.
const QRect kSmall(0, 0, 1024, 768);
const QRect kLeft(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);

class RemainingTimeBar : public Displays {
protected:
  // The bar is a single shared instance, so a test must put its saved place into Globals before
  // the first call here.
  Bar &bar() { return Bar::instance(); }
  // A press and release on a canvas of the bar, as the pointer gives them.
  static void release(platform::Canvas *c, QPoint pressAt, QPoint releaseAt) {
    // Both points are in the canvas's own coordinates, and the release goes to the same canvas
    // even when its point lies outside, as Qt does while a button is held.
    QTest::mousePress(c, Qt::LeftButton, {}, pressAt);
    QTest::mouseRelease(c, Qt::LeftButton, {}, releaseAt);
  }
  // Sets the global flag as well as the menu item before the count starts. The 0.3 seconds for the
  // fade-in come off the countdown: with 3 seconds, about 2.7 are left on return.
  void countdownWithBar(int seconds) {
    Globals.ShowRemainingTimeBar = true;
    setItem("Options_ShowRemainingTimeBar", true);
    startCountdown(seconds);
    run(0.3); // the fade-in
  }
};

} // namespace

TEST(RemainingTimeBarPosition, CorrectionsOfTheSavedPlace) {
  // The bar measures 300 by 88, which gives the numbers. On the small screen a left of 800 would
  // end at 1100, past 1024, so it becomes 1024 - 300 - 4 = 720; a top of 700 becomes 768 - 88 - 4
  // = 676. On kLeft the same sums give 1616 and 988. With two screens a left of -20 is kept
  // because most of the bar is still on a screen; -900 leaves nothing on one.
  const PositionCase cases[] = {
      {"the default place stays", {10, 36}, {kSmall}, {10, 36}},
      {"left below 0 becomes 10, top below 36 becomes 36", {-20, 35}, {kSmall}, {10, 36}},
      {"a top of 36 stays", {200, 36}, {kSmall}, {200, 36}},
      {"past the right edge: 4 pixels inside it", {800, 100}, {kSmall}, {720, 100}},
      {"right edge on the screen's edge stays", {724, 100}, {kSmall}, {724, 100}},
      {"past the bottom edge: 4 pixels inside it", {100, 700}, {kSmall}, {100, 676}},
      {"two screens: a left of -20 stays", {-20, 100}, {kLeft, kRight}, {-20, 100}},
      {"two screens: on the second screen stays", {2500, 500}, {kLeft, kRight}, {2500, 500}},
      {"two screens: on none, brought onto the primary", {5000, 3000}, {kLeft, kRight}, {1616, 988}},
      {"two screens: far to the left, onto the primary", {-900, 40}, {kLeft, kRight}, {10, 40}},
  };
  for (const PositionCase &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Bar::CorrectedPosition(c.saved, c.screens), c.expected);
  }
}

TEST_F(RemainingTimeBar, OpensInvisibleAtTheCorrectedPlaceAndWritesItBack) {
  Globals.WindowRemainingTimeBarLeft = -20;
  Globals.WindowRemainingTimeBarTop = 35;
  Bar &b = bar();
  EXPECT_EQ(b.pos(), QPoint(10, 36));
  EXPECT_EQ(Globals.WindowRemainingTimeBarLeft, 10);
  EXPECT_EQ(Globals.WindowRemainingTimeBarTop, 36);
  EXPECT_EQ(b.size(), QSize(300, 88));
  EXPECT_EQ(b.windowOpacity(), 0.0);
  EXPECT_FALSE(b.isVisible()) << "an invisible bar takes no clicks";
}

TEST_F(RemainingTimeBar, IsShapedByItsBackgroundPicture) {
  const QRegion shape = bar().mask();
  // A widget without a mask returns an empty region, and the corner checks below would then pass
  // without proving anything.
  ASSERT_FALSE(shape.isEmpty());
  // The rounded corners and the margin are no part of the window; the middle is.
  for (QPoint outside : {QPoint(0, 0), QPoint(299, 0), QPoint(0, 87), QPoint(299, 87)})
    EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
  for (QPoint in : {QPoint(150, 44), QPoint(20, 60), QPoint(280, 30)})
    EXPECT_TRUE(shape.contains(in)) << in.x() << "," << in.y();
  EXPECT_TRUE(bar().testAttribute(Qt::WA_TranslucentBackground));
}

TEST_F(RemainingTimeBar, ComesWithACountdownAndFadesOutHalfASecondAfterAStop) {
  bar();
  countdownWithBar(120);
  EXPECT_TRUE(bar().isVisible());
  EXPECT_EQ(bar().windowOpacity(), 1.0);
  run(10);
  EXPECT_EQ(bar().windowOpacity(), 1.0) << "it stays while the countdown runs";
  w->mStop(QString());
  // Stops just short of the half second; the next run ends 0.95 seconds after the stop, leaving
  // 0.45 for the fade.
  run(0.45);
  EXPECT_EQ(bar().windowOpacity(), 1.0);
  run(0.5);
  EXPECT_EQ(bar().windowOpacity(), 0.0);
  EXPECT_FALSE(bar().isVisible());
}

TEST_F(RemainingTimeBar, ACountdownStartedDuringTheFadeOutBringsItBack) {
  bar();
  countdownWithBar(120);
  w->mStop(QString());
  run(0.5 + 0.1); // the close timer has fired, the fade-out is under way
  // Both asserts make sure the new countdown really starts in mid-fade; at 0 or 1 the test would
  // check a different case.
  ASSERT_LT(bar().windowOpacity(), 1.0);
  ASSERT_GT(bar().windowOpacity(), 0.0);
  startCountdown(60);
  run(0.5);
  EXPECT_EQ(bar().windowOpacity(), 1.0);
  EXPECT_TRUE(bar().isVisible());
}

TEST_F(RemainingTimeBar, DraggingItsBodyMovesItAndUpdatesThePosition) {
  bar();
  countdownWithBar(120);
  Bar &b = bar();
  const QPoint before = b.pos();
  // The global point is worked out from where the bar is at each call. Once the move has shifted
  // it by (40, 25), the release at local (150, 30) is the same global point as the move at (190,
  // 55), so it adds no further shift.
  auto send = [&b](QEvent::Type type, QPoint local, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(local), b.mapToGlobal(QPointF(local)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&b, &e);
  };
  send(QEvent::MouseButtonPress, {150, 30}, Qt::LeftButton);
  send(QEvent::MouseMove, {190, 55}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {150, 30}, Qt::NoButton);
  EXPECT_EQ(b.pos(), before + QPoint(40, 25));
  EXPECT_EQ(Globals.WindowRemainingTimeBarLeft, before.x() + 40);
  EXPECT_EQ(Globals.WindowRemainingTimeBarTop, before.y() + 25);
  // A press on the gauge drags the bar too.
  QWidget *under = b.childAt(100, 60);
  // childAt() passes over children that are transparent for mouse events, so null means the press
  // lands on the bar itself.
  EXPECT_EQ(under, nullptr) << "the gauge lets presses through to the body";
}

TEST_F(RemainingTimeBar, TheCloseBoxActsOnlyOnAReleaseStrictlyInsideIt) {
  bar();
  countdownWithBar(120);
  platform::Canvas *box = bar().CanvasClose();
  // Both presses are good ones, so the place of the release alone decides.
  release(box, {6, 6}, {0, 6});  // released on its first column
  release(box, {6, 6}, {20, 6}); // pressed inside, released outside
  EXPECT_TRUE(Globals.ShowRemainingTimeBar);
  EXPECT_TRUE(bar().isVisible());

  release(box, {6, 6}, {6, 6});
  EXPECT_FALSE(Globals.ShowRemainingTimeBar);
  EXPECT_FALSE(Menu::instance().item(QStringLiteral("Options_ShowRemainingTimeBar"))->isChecked());
  EXPECT_FALSE(bar().isVisible()) << "during a countdown the bar goes at once";
  EXPECT_EQ(bar().windowOpacity(), 0.0);

  // The next countdown shows no bar.
  w->mStop(QString());
  // Not countdownWithBar(), which would switch the setting on again.
  startCountdown(30);
  run(1);
  EXPECT_FALSE(bar().isVisible());
}

TEST_F(RemainingTimeBar, TheCloseBoxAfterAnAlarmOnlyTurnsTheSettingOff) {
  bar();
  countdownWithBar(3);
  // With the fade-in this is 3.8 seconds after the start, about 0.8 into the five.
  run(3.5); // the alarm: the bar stays five seconds
  ASSERT_TRUE(bar().isVisible());
  release(bar().CanvasClose(), {6, 6}, {6, 6});
  EXPECT_FALSE(Globals.ShowRemainingTimeBar);
  EXPECT_TRUE(bar().isVisible());
  run(6);
  EXPECT_FALSE(bar().isVisible()) << "its close timer still takes it away";
}

TEST_F(RemainingTimeBar, TheTickTockBoxSwitchesTheSoundAndItsIcon) {
  bar();
  countdownWithBar(120);
  setItem("Options_TickTock", false);
  // Redraws the icon for the switched-off state before its picture is kept for the comparison
  // below.
  w->DrawJauge();
  const QImage off = bar().CanvasTicTac()->image();
  release(bar().CanvasTicTac(), {9, 9}, {30, 9});
  EXPECT_FALSE(Menu::instance().item(QStringLiteral("Options_TickTock"))->isChecked()) << "released outside";
  release(bar().CanvasTicTac(), {9, 9}, {9, 9});
  EXPECT_TRUE(Menu::instance().item(QStringLiteral("Options_TickTock"))->isChecked());
  EXPECT_NE(bar().CanvasTicTac()->image(), off);
  EXPECT_EQ(bar().CanvasTicTac()->toolTip(), Localizations::Txt_TickTockOnOff());
}

TEST_F(RemainingTimeBar, AroundASheetItComesBackOnlyWhenItWasShowingAndHasNotFadedOut) {
  bar();
  // Showing before the sheet: back after it.
  countdownWithBar(120);
  bar().HideForSheet();
  EXPECT_FALSE(bar().isVisible());
  bar().ShowAfterSheet();
  EXPECT_TRUE(bar().isVisible());

  // The close timer fires while the sheet is up: the bar does not come back.
  bar().HideForSheet();
  // The half-second wait and the fade both end within the 1.5 seconds, while the sheet still hides
  // the bar.
  w->mStop(QString());
  run(1.5);
  bar().ShowAfterSheet();
  EXPECT_FALSE(bar().isVisible());
  EXPECT_EQ(bar().windowOpacity(), 0.0);

  // Invisible before the sheet: stays hidden.
  bar().HideForSheet();
  // The bar was already hidden when this sheet came, so there is nothing to bring back.
  bar().ShowAfterSheet();
  EXPECT_FALSE(bar().isVisible());
}
