/*
 * Checks shared helpers: waiting, fading windows, finding processes and files, file extensions and
 * colour sums. FakeTime stands in for the clock and the timers, so waits and fades take no real
 * time and move on only through Pause or scheduler.advance. A fade runs on timer steps after
 * vxWindowAppear has returned, so its tests alternate between advancing the time and looking at
 * opacity and visibility. The file tests work on real items in a temporary folder.
 */
#include "foundations/vxMethodes.h"
#include "platform/Clock.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

using namespace vxMethodes;
using testing_support::FakeTime;

TEST(Pause, WaitsTheTicksAndHandlesTimersOnlyWhenAsked) {
  FakeTime ft;
  int fired = 0;
  platform::Timer timer("t", 0, 100, [&](platform::Timer &) { ++fired; });
  timer.setMode(1);
  const qint64 start = platform::Clock::Ticks();

  // Zero and negative waits return at once; even with timers allowed, none is handled.
  Pause(0, true);
  Pause(-5, true);
  EXPECT_EQ(platform::Clock::Ticks(), start);
  EXPECT_EQ(fired, 0);

  // The timer falls due within these 30 ticks, but with false it must not be run from inside the
  // wait.
  Pause(30, false);
  EXPECT_EQ(platform::Clock::Ticks() - start, 30);
  EXPECT_EQ(fired, 0);

  timer.setMode(1);
  // Ten ticks of about 17 ms outlast the 100 ms interval, so the timer fires once during the wait.
  Pause(10, true);
  EXPECT_EQ(fired, 1);
}

TEST(WindowAppear, FadesOnTimerStepsAndOnlyFromFullyHiddenOrFullyShown) {
  FakeTime ft;
  QWidget window;
  window.setWindowOpacity(0.0);
  const double start = ft.clock.now();
  vxWindowAppear(&window, true, true);
  EXPECT_EQ(ft.clock.now(), start) << "the call returns at once, nothing waits in place";
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.windowOpacity(), 0.0);
  // One step takes about 17 ms. Five of eleven bring the opacity to roughly 0.45; the wide limits
  // leave room for rounding.
  ft.scheduler.advance(17 * 5);
  EXPECT_GT(window.windowOpacity(), 0.3);
  EXPECT_LT(window.windowOpacity(), 0.7);
  ft.scheduler.advance(17 * 6);
  EXPECT_EQ(window.windowOpacity(), 1.0) << "eleven one-tick steps";

  vxWindowAppear(&window, true, true); // already shown: nothing happens
  ft.scheduler.advance(1000);
  EXPECT_EQ(window.windowOpacity(), 1.0);

  vxWindowAppear(&window, false, true);
  // Fading out is slower than fading in. After 19 of 21 steps a little opacity is left and the
  // window must still be visible; the next two steps end the fade and hide it.
  ft.scheduler.advance(17 * 19);
  EXPECT_GT(window.windowOpacity(), 0.0);
  EXPECT_TRUE(window.isVisible());
  ft.scheduler.advance(17 * 2);
  EXPECT_EQ(window.windowOpacity(), 0.0) << "twenty-one one-tick steps";
  EXPECT_FALSE(window.isVisible()) << "an invisible window takes no clicks";

  vxWindowAppear(&window, true, false);
  EXPECT_EQ(window.windowOpacity(), 1.0);
  EXPECT_TRUE(window.isVisible());
  vxWindowAppear(&window, false, false);
  EXPECT_EQ(window.windowOpacity(), 0.0);
  EXPECT_FALSE(window.isVisible());

  window.setWindowOpacity(0.5);
  window.show();
  vxWindowAppear(&window, true, true);
  vxWindowAppear(&window, false, true);
  ft.scheduler.advance(1000);
  // The tolerance is needed because Qt keeps a window's opacity in coarse steps, so 0.5 does not
  // come back exactly.
  EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01) << "half-way, set by hand: neither fade acts";
  EXPECT_TRUE(window.isVisible());
  vxWindowAppear(nullptr, true, true);
}

TEST(WindowAppear, ARequestTheOtherWayTurnsAFadeRoundAndAnImmediateOneEndsIt) {
  FakeTime ft;
  QWidget window;
  window.setWindowOpacity(1.0);
  window.show();
  vxWindowAppear(&window, false, true);
  ft.scheduler.advance(17 * 10);
  // Ten of the 21 steps out leave about half the opacity. The fade back must start from there, so
  // one step later the value has to be higher than this one.
  const double halfWay = window.windowOpacity();
  ASSERT_GT(halfWay, 0.2);
  ASSERT_LT(halfWay, 0.8);
  vxWindowAppear(&window, false, true); // already heading out: nothing new
  vxWindowAppear(&window, true, true);  // a new count starts during the fade-out: back in
  ft.scheduler.advance(17);
  EXPECT_GT(window.windowOpacity(), halfWay);
  ft.scheduler.advance(17 * 11);
  EXPECT_EQ(window.windowOpacity(), 1.0);
  EXPECT_TRUE(window.isVisible());

  vxWindowAppear(&window, false, true);
  ft.scheduler.advance(17 * 3);
  vxWindowAppear(&window, true, false); // shown at once: the fade-out does not come back
  // A fade-out still running would finish well within this second, as its 21 steps take about 360
  // ms, and would hide the window.
  ft.scheduler.advance(1000);
  EXPECT_EQ(window.windowOpacity(), 1.0);
  EXPECT_TRUE(window.isVisible());
}

TEST(WindowAppear, AWindowClosedOrDeletedDuringAFadeIsNotTouchedAgain) {
  FakeTime ft;
  auto *window = new QWidget;
  window->setWindowOpacity(0.0);
  vxWindowAppear(window, true, true);
  ft.scheduler.advance(17 * 3);
  // Closing hides the widget without deleting it, so its opacity can still be read afterwards. The
  // fade must stop where it was.
  window->close();
  const double atClose = window->windowOpacity();
  ft.scheduler.advance(1000);
  EXPECT_EQ(window->windowOpacity(), atClose);
  EXPECT_FALSE(window->isVisible());

  window->setWindowOpacity(1.0);
  window->show();
  vxWindowAppear(window, false, true);
  ft.scheduler.advance(17 * 3);
  delete window;
  ft.scheduler.advance(1000); // the fade's timer went with the window
}

TEST(ProcessExists, FindsRunningProgramsByNameIgnoringCase) {
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // Linux cuts the short process name to 15 characters, so finding this longer one shows that the
  // full program name is compared.
  ASSERT_GT(self.size(), 15); // longer than the kernel's process names
  EXPECT_TRUE(vxProcessExists(self));
  EXPECT_TRUE(vxProcessExists(self.toUpper()));
  EXPECT_FALSE(vxProcessExists(QStringLiteral("GrowlHelperApp")));
  EXPECT_FALSE(vxProcessExists(QString()));
}

TEST(Exists, TellsItemsAndLinksApart) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Ding.aiff");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QFile::link(file, dir.filePath("alias")));
  // QFile::link takes the target first. The target does not exist here, which makes a broken link.
  ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("broken")));

  // With true a link is followed and its target must exist; with false the item itself is enough.
  // The two differ only for the broken link.
  EXPECT_FALSE(vxExists(QString(), false));
  EXPECT_FALSE(vxExists(QString(), true));
  EXPECT_TRUE(vxExists(file, false));
  EXPECT_TRUE(vxExists(file, true));
  EXPECT_TRUE(vxExists(dir.path(), true));
  EXPECT_TRUE(vxExists(dir.filePath("alias"), true));
  EXPECT_FALSE(vxExists(dir.filePath("broken"), true)); // its target has gone
  EXPECT_TRUE(vxExists(dir.filePath("broken"), false)); // the link itself is there
  EXPECT_FALSE(vxExists(dir.filePath("missing"), false));
}

TEST(FileExtension, TextAfterTheLastDotOfTheName) {
  const struct {
    const char *item, *extension;
  } cases[] = {
      {"/home/u/.local/share/sounds/Ding.AIFF", ".AIFF"},
      {"/sounds/a.b.mp3", ".mp3"},
      {"/sounds.old/Basso", ""}, // a dot in a folder above does not count
      {"Basso", ""},
      {"/sounds/Glass.", "."},
      {"/sounds/Sub.folder/", ".folder/"},
      {"", ""},
  };
  for (const auto &c : cases) {
    QString expected = QString::fromUtf8(c.extension);
    // A folder path may end in a slash, which is not part of its extension: ".folder/" in the
    // table becomes ".folder" before the comparison.
    expected.remove(u'/');
    EXPECT_EQ(vxGetFileExtension(QString::fromUtf8(c.item)), expected) << c.item;
  }
}

TEST(Colours, DarkerThanAndLuminanceWithoutClamping) {
  const QColor white(255, 255, 255);
  // The comparison is strict and uses the sum of the three channels. Equal sums are not darker:
  // red and blue both give 255, while 254 + 255 + 255 is 764, just under the 765 of white.
  EXPECT_FALSE(vxColorCompare(white, white));
  EXPECT_TRUE(vxColorCompare(QColor(254, 255, 255), white));
  EXPECT_FALSE(vxColorCompare(QColor(255, 0, 0), QColor(0, 0, 255))); // equal sums
  EXPECT_TRUE(vxColorCompare(QColor(0, 0, 0), QColor(0, 0, 1)));

  // Each channel changes only if its result stays within 0 to 255; otherwise it keeps its old
  // value. With +60, red would be 260 and stays 200, while 100 and 30 become 160 and 90. Reaching
  // 0 or 255 exactly is allowed, as 5 - 5 and 250 + 5 show.
  const struct {
    QColor in;
    int change;
    QColor out;
  } cases[] = {
      {QColor(200, 100, 30), 60, QColor(200, 160, 90)}, {QColor(200, 100, 30), -50, QColor(150, 50, 30)},
      {QColor(0, 255, 128), 0, QColor(0, 255, 128)},    {QColor(5, 250, 255), -5, QColor(0, 245, 250)},
      {QColor(5, 250, 255), 5, QColor(10, 255, 255)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ChangeColorLuminance(c.in, c.change), c.out) << c.in.name().toStdString() << " " << c.change;
}
