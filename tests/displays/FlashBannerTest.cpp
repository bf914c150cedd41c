// The last-minutes banner: where it stands and slides on screens of several sizes, which ticks of a
// countdown bring it, its life from the slide-in through its rest to the slide-out, and that it
// never takes the keyboard or the mouse.
#include "DisplaysFixture.h"

#include "displays/WindowFlashScreen.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>

using displays_test::Displays;

TEST(FlashBannerGeometry, OpensAboveTheMainScreenAndSlidesThroughItsMiddle) {
  const struct {
    QRect screen;
    int inFirst, inLast, inSteps, outFirst, outLast, outSteps;
  } cases[] = {
      {{0, 0, 1440, 900}, -936, 320, 158, 326, 934, 77},
      {{0, 0, 1280, 1024}, -1060, 388, 182, 388, 1060, 85},
      {{0, 100, 800, 600}, -536, 272, 102, 276, 732, 58},
      {{-1920, 0, 1920, 1080}, -1116, 412, 192, 416, 1112, 88},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height() << "+" << c.screen.top());
    const QRect opening = WindowFlashScreen::openingGeometry(c.screen);
    EXPECT_EQ(opening, QRect(c.screen.left(), c.inFirst, c.screen.width(), 247));
    EXPECT_LE(opening.bottom(), c.screen.top()); // wholly above the screen
    const QList<int> in = WindowFlashScreen::slideInTops(c.screen);
    ASSERT_EQ(in.size(), c.inSteps);
    EXPECT_EQ(in.first(), c.inFirst);
    EXPECT_EQ(in.last(), c.inLast);
    EXPECT_EQ(in.at(1) - in.at(0), 8);
    // At rest its middle is at most 8 pixels above the screen's.
    const double middle = c.screen.top() + c.screen.height() / 2.0;
    EXPECT_LE(in.last() + 247 / 2.0, middle);
    EXPECT_GT(in.last() + 247 / 2.0, middle - 8);
    const QList<int> out = WindowFlashScreen::slideOutTops(c.screen);
    ASSERT_EQ(out.size(), c.outSteps);
    EXPECT_EQ(out.first(), c.outFirst);
    EXPECT_EQ(out.last(), c.outLast);
    EXPECT_GT(out.last() + 8, c.screen.bottom() + 36); // the next step would be past the screen
  }
}

namespace {

class FlashBanner : public Displays {
protected:
  QRect screen() const { return QGuiApplication::primaryScreen()->geometry(); }
  // Watches the banners the count brings: the digit of each new one and the remaining time then.
  void watchBanners() {
    time.scheduler.onFired = [this, ticks = time.scheduler.onFired](platform::Timer &t) {
      if (ticks)
        ticks(t);
      WindowFlashScreen *now = WindowFlashScreen::existing();
      if (now && now != last) {
        shown.append({now->LabelMessage()->text(), w->Reste});
        last = now;
      }
    };
  }
  QList<QPair<QString, int>> shown;
  QPointer<WindowFlashScreen> last;
};

} // namespace

TEST_F(FlashBanner, ComesAtEachOfTheLastWholeMinutesBelowTheChosenLength) {
  using Shown = QList<QPair<QString, int>>;
  const struct {
    const char *name;
    int length;
    bool stopwatch;
    bool setting;
    Shown expected;
  } cases[] = {
      {"ten minutes", 600, false, true, {{"5", 300}, {"4", 240}, {"3", 180}, {"2", 120}, {"1", 60}}},
      {"exactly five minutes", 300, false, true, {{"4", 240}, {"3", 180}, {"2", 120}, {"1", 60}}},
      {"two and a half minutes", 150, false, true, {{"2", 120}, {"1", 60}}},
      {"setting off", 600, false, false, {}},
      {"a stopwatch", 0, true, true, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    shown.clear();
    Globals.FlashScreen = c.setting;
    Globals.EndDisplayMode = 1;
    watchBanners();
    if (c.stopwatch)
      startStopwatch();
    else
      startCountdown(c.length);
    run(c.stopwatch ? 400 : c.length + 10);
    EXPECT_EQ(shown, c.expected);
  }
}

TEST_F(FlashBanner, SlidesInRestsThreeSecondsSlidesOutAndIsGone) {
  w->Reste = 120;
  WindowFlashScreen::Show();
  QPointer<WindowFlashScreen> banner = WindowFlashScreen::existing();
  ASSERT_FALSE(banner.isNull());
  EXPECT_EQ(banner->LabelMessage()->text(), "2");
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->geometry(), WindowFlashScreen::openingGeometry(screen()));
  EXPECT_DOUBLE_EQ(banner->windowOpacity(), 0.8);
  EXPECT_EQ(banner->palette().color(QPalette::Window), QColor(0xFF, 0, 0));

  QList<int> tops;
  auto ticks = time.scheduler.onFired;
  time.scheduler.onFired = [&](platform::Timer &t) {
    if (ticks)
      ticks(t);
    if (banner && t.name() == QLatin1String("TimerSlide"))
      tops.append(banner->y());
  };
  const QList<int> in = WindowFlashScreen::slideInTops(screen());
  run(0.05 + in.size() * 0.01 + 0.005);
  ASSERT_FALSE(banner.isNull());
  EXPECT_EQ(banner->y(), in.last());
  EXPECT_EQ(tops, in.mid(1)); // the first top is set as the slide starts
  EXPECT_TRUE(banner->TimerClose().running());
  QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
  EXPECT_TRUE(banner->grab().toImage().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/flash-banner-offscreen.png")));
  // A show request meanwhile only brings the same banner to the front.
  WindowFlashScreen::Show();
  EXPECT_EQ(WindowFlashScreen::existing(), banner.data());

  run(2.9);
  EXPECT_EQ(banner->y(), in.last());
  run(0.2);
  EXPECT_TRUE(banner->closing());
  // One at a time: a request during the slide-out finds the closing banner.
  WindowFlashScreen::Show();
  EXPECT_EQ(WindowFlashScreen::existing(), banner.data());
  tops.clear();
  run(2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(banner.isNull());
  const QList<int> out = WindowFlashScreen::slideOutTops(screen());
  ASSERT_FALSE(tops.isEmpty());
  EXPECT_EQ(tops.last(), out.last());
  EXPECT_EQ(WindowFlashScreen::existing(), nullptr);
}

TEST_F(FlashBanner, AClosedBannerSlidesOutFromTheMiddleOnceAndArmsNoRest) {
  w->Reste = 60;
  WindowFlashScreen::Show();
  QPointer<WindowFlashScreen> banner = WindowFlashScreen::existing();
  ASSERT_FALSE(banner.isNull());
  run(0.5); // partway down
  ASSERT_TRUE(banner->sliding());
  banner->close();
  EXPECT_EQ(banner->y(), WindowFlashScreen::slideOutTops(screen()).first());
  run(0.1);
  const int y = banner->y();
  banner->close(); // a second close does not start the slide again
  EXPECT_EQ(banner->y(), y);
  EXPECT_FALSE(banner->TimerClose().running());
  run(2);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(banner.isNull());
}

TEST_F(FlashBanner, NeverTakesTheKeyboardOrTheMouse) {
  Globals.FlashScreen = true;
  startCountdown(200);
  run(80);
  WindowFlashScreen *banner = WindowFlashScreen::existing();
  ASSERT_NE(banner, nullptr);
  const Qt::WindowFlags flags = banner->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(banner->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_NE(QGuiApplication::focusWindow(), banner->windowHandle());
}
