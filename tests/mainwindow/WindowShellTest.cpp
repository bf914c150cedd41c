/*
 * Checks the main window as it stands right after being built, along with the ruler scale and the
 * start values of the globals. The scale is tested through static functions that need no window.
 * The other window tests fetch the single Tocsinet instance and compare its canvases, timers and
 * run state with tables. The instance and Globals are shared by the whole process, so the fixture
 * resets the globals before each test, then destroys the window and resets them again afterwards.
 */
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QMenuBar>
#include <QTest>

namespace {

struct RulerCase {
  double seconds;
  double pixels;
};

class RulerScale : public ::testing::TestWithParam<RulerCase> {};

} // namespace

// Each pair is checked in both directions, so the two functions must stay exact inverses at these
// points.
TEST_P(RulerScale, MapsBothWays) {
  const RulerCase c = GetParam();
  EXPECT_DOUBLE_EQ(Tocsinet::RulerPosition(c.seconds), c.pixels);
  EXPECT_DOUBLE_EQ(Tocsinet::RulerSeconds(c.pixels), c.seconds);
}

// The pairs fix the slopes. Up to 300 seconds one pixel is one second, up to 7200 it is five
// seconds, and beyond that thirty. So 1200 gives 300 + 900 / 5 = 480, and 43200 gives 1680 + 36000
// / 30 = 2880.
INSTANTIATE_TEST_SUITE_P(Breakpoints, RulerScale,
                         ::testing::Values(RulerCase{0, 0}, RulerCase{1, 1}, RulerCase{300, 300}, RulerCase{305, 301},
                                           RulerCase{1200, 480}, RulerCase{7200, 1680}, RulerCase{7230, 1681},
                                           RulerCase{43200, 2880}));

// Positions are not rounded to pixels: 302 seconds lies 2 / 5 of a pixel past 300, and 7201 lies 1
// / 30 past 1680.
TEST(RulerScaleFractions, KeepsFractionsBetweenWholePixels) {
  EXPECT_DOUBLE_EQ(Tocsinet::RulerPosition(302), 300.4);
  EXPECT_DOUBLE_EQ(Tocsinet::RulerPosition(7201), 1680 + 1.0 / 30);
}

class WindowShell : public ::testing::Test {
protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override {
    Tocsinet::destroyInstance();
    resetGlobals();
  }
  testing_support::FakeTime time;
};

TEST_F(WindowShell, OneInstanceWithTheFaceAndItsCanvases) {
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(&w, &Tocsinet::instance());
  EXPECT_EQ(w.face()->size(), QSize(215, 84));
  struct Geo {
    platform::Canvas *canvas;
    QRect rect;
    QString tag;
  };
  const Geo table[] = {
      {w.Regle(), {0, 0, 215, 32}, ""},
      {w.Start1(), {143, 40, 21, 21}, "Start stopwatch"},
      {w.Start2(), {165, 40, 21, 21}, "Start countdown"},
      {w.Stop(), {187, 40, 21, 21}, "Stop"},
      {w.Pause(), {97, 40, 21, 21}, "Pause"},
      {w.CanvasDelai(), {21, 38, 57, 26}, ""},
      {w.CanvasHP(), {77, 42, 18, 18}, "Tick-tock on/off"},
      {w.CanvasLeds(), {6, 45, 11, 11}, ""},
      {w.CanvasSequences(), {121, 42, 18, 18}, "Sequences"},
      {w.CanvasStopwatches(), {0, 67, 215, 18}, ""},
  };
  for (const Geo &g : table) {
    SCOPED_TRACE(g.canvas->objectName().toStdString());
    EXPECT_EQ(g.canvas->geometry(), g.rect);
    EXPECT_EQ(g.canvas->parentWidget(), w.face());
    EXPECT_EQ(g.canvas->focusPolicy(), Qt::NoFocus);
    // The image drawn into has the same size as the canvas on the face, so drawing coordinates are
    // canvas coordinates.
    EXPECT_EQ(g.canvas->image().size(), g.rect.size());
    EXPECT_EQ(g.canvas->HelpTag(), g.tag);
  }
}

TEST_F(WindowShell, TimersAreBuiltAsTheTableSays) {
  Tocsinet &w = Tocsinet::instance();
  // Holds a reference, so the loop reads the window's own timers.
  struct T {
    platform::Timer &timer;
    const char *name;
    int mode;
    int period;
  };
  // The title clock runs from the start; its first action puts its period at 1000.
  const T table[] = {{w.TimerBarre(), "TimerBarre", 0, 200},    {w.TimerClavier(), "TimerClavier", 0, 750},
                     {w.TimerPause(), "TimerPause", 0, 333},    {w.TimerDepassement(), "TimerDepassement", 0, 3000},
                     {w.TimerAlarme(), "TimerAlarme", 0, 125},  {w.TimerRepetition(), "TimerRepetition", 0, 333},
                     {w.TimerDateTime(), "TimerDateTime", 2, 0}};
  // The scheduler has not run anything yet, which is why the title clock still shows its starting
  // period of 0.
  for (const T &t : table) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.timer.name(), QString::fromLatin1(t.name));
    EXPECT_EQ(t.timer.Mode(), t.mode);
    EXPECT_EQ(t.timer.Period(), t.period);
  }
}

TEST_F(WindowShell, FreshWindowStartsWithZeroRunState) {
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(w.Etat, Tocsinet::Idle);
  EXPECT_FALSE(w.Chrono);
  EXPECT_EQ(w.Reste, 0);
  EXPECT_EQ(w.ox, 0.0);
  EXPECT_TRUE(w.SonExt.isEmpty());
  // The set-up has cut the button pictures.
  for (const auto &row : w.Btn)
    for (const QImage &img : row)
      EXPECT_EQ(img.size(), QSize(21, 21));
  // Init being true marks the set-up as finished.
  EXPECT_TRUE(w.Init);
}

TEST_F(WindowShell, ClickingACanvasLeavesTheFocusOnTheWindow) {
  Tocsinet &w = Tocsinet::instance();
  w.activateWindow();
  w.setFocus();
  // Compared before and after instead of with a fixed widget, because which widget has the focus,
  // if any, depends on the platform.
  QWidget *before = QApplication::focusWidget();
  QTest::mouseClick(w.CanvasDelai(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(QApplication::focusWidget(), before);
}

// Hiding the strip takes 10 pixels off the height, from 84 to 74, and leaves the width alone; the
// second call has to restore the full height.
TEST_F(WindowShell, StripCanBeHidden) {
  Tocsinet &w = Tocsinet::instance();
  w.setFaceHeight(Tocsinet::kHeightWithoutStrip);
  EXPECT_EQ(w.face()->height(), 74);
  EXPECT_EQ(w.width(), 215);
  w.setFaceHeight(Tocsinet::kHeight);
  EXPECT_EQ(w.face()->height(), 84);
}

// Has no fixture, so it resets the globals itself: first to be independent of earlier tests, then
// to undo its own changes. Those cover a string, an array element, a list and an image.
TEST(GlobalsState, StartValuesAndReset) {
  resetGlobals();
  EXPECT_EQ(Globals.SoundAlarmID, 0);
  EXPECT_EQ(Globals.EndDisplayMode, 0);
  EXPECT_EQ(Globals.HotKeyCode.size(), 10u);
  EXPECT_EQ(Globals.HotKeyModifiers[9], 0);
  EXPECT_TRUE(Globals.HK.isEmpty());
  EXPECT_TRUE(Globals.SequenceLine.isEmpty());
  EXPECT_EQ(Globals.BigBtn.size(), 5u);
  Globals.Button = "Ok";
  Globals.HotKeyCode[3] = 12;
  Globals.Preset << "00:05:00\tTea";
  Globals.Fond = QImage(10, 10, QImage::Format_ARGB32);
  resetGlobals();
  EXPECT_TRUE(Globals.Button.isEmpty());
  EXPECT_EQ(Globals.HotKeyCode[3], 0);
  EXPECT_TRUE(Globals.Preset.isEmpty());
  EXPECT_TRUE(Globals.Fond.isNull());
}
