// What a counter redraw does besides the counter: the run state, the circular buttons of both
// windows, the full-screen mirror, the status item's preview and the tick's period.
#include "DrawingFixture.h"

#include <QLabel>

using namespace drawing_test;

namespace {

// Which of the main window's buttons are lit: Stop, Start1, Start2, Pause.
struct Lit {
  bool stop, start1, start2, pause;
};

void expectButtons(Tocsinet &w, Lit lit) {
  const struct {
    platform::Canvas *c;
    int column;
    bool lit;
  } table[] = {
      {w.Stop(), 1, lit.stop}, {w.Start1(), 2, lit.start1}, {w.Start2(), 3, lit.start2}, {w.Pause(), 4, lit.pause}};
  for (const auto &t : table)
    EXPECT_TRUE(samePixels(t.c->image(), withPicture(background(t.c), w.Btn[size_t(t.column)][t.lit ? 1 : 0])))
        << t.c->objectName().toStdString() << (t.lit ? " lit" : " normal");
}

} // namespace

TEST_F(Drawing, RulerPulledFromIdleCountsDownAndBackAtZeroGoesIdle) {
  Tocsinet &w = window();
  w.RulerGesture = true;
  w.ox = -120;
  w.DrawCounter("00:02:00");
  EXPECT_EQ(w.Etat, Tocsinet::CountdownRunning);
  expectButtons(w, {false, false, true, false});
  w.Chrono = true; // a stale flag is cleared with the idle state
  w.ox = 0;
  w.Etat = Tocsinet::CountdownRunning;
  w.DrawCounter("00:00:00");
  EXPECT_EQ(w.Etat, Tocsinet::Idle);
  EXPECT_FALSE(w.Chrono);
  expectButtons(w, {true, false, false, false});
}

TEST_F(Drawing, RunningCountdownAtZeroIsNotMadeIdleByARedraw) {
  Tocsinet &w = window();
  w.Etat = Tocsinet::CountdownRunning;
  w.ox = 0; // the last tick of a countdown: nothing left, the alarm not rung yet
  w.Reste = 0;
  w.DrawCounter("00:00:00");
  EXPECT_EQ(w.Etat, Tocsinet::CountdownRunning);
  expectButtons(w, {false, false, true, false});
}

TEST_F(Drawing, StopwatchStaysRunningWithTheRulerAtZero) {
  Tocsinet &w = window();
  w.Etat = Tocsinet::StopwatchRunning;
  w.Chrono = true;
  w.ox = 0;
  w.DrawCounter("00:00:07");
  EXPECT_EQ(w.Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(w.Chrono);
  expectButtons(w, {false, true, false, false});
  // Without Chrono the same state is a countdown.
  w.Chrono = false;
  w.DrawCounter("00:00:07");
  EXPECT_EQ(w.Etat, Tocsinet::CountdownRunning);
}

TEST_F(Drawing, PointerOnAButtonLeavesRunStateAndButtonsAlone) {
  Tocsinet &w = window();
  w.DrawCounter("00:00:00");
  const QImage stop = w.Stop()->image();
  const QImage start2 = w.Start2()->image();
  Globals.MouseInBtn = true;
  w.ox = -300;
  w.DrawCounter("00:05:00");
  EXPECT_EQ(w.Etat, Tocsinet::Idle);
  EXPECT_TRUE(samePixels(w.Stop()->image(), stop));
  EXPECT_TRUE(samePixels(w.Start2()->image(), start2));
  // The counter itself is still drawn.
  EXPECT_FALSE(samePixels(w.CanvasDelai()->image(), background(w.CanvasDelai())));
}

TEST_F(Drawing, RedrawPutsTheTickBackToOneSecondWithoutMovingItsPhase) {
  Tocsinet &w = window();
  platform::Timer &t = w.TimerBarre();
  t.setPeriod(1000);
  t.setMode(2);
  time.scheduler.advance(400);
  const qint64 due = t.dueMsecs();
  w.DrawCounter("00:01:00");
  EXPECT_EQ(t.Period(), 1000);
  EXPECT_EQ(t.dueMsecs(), due);
  EXPECT_EQ(t.Mode(), 2);
  // A caller's immediate tick comes at once, and the redraw of that tick restores the second.
  t.setPeriod(1);
  w.DrawCounter("00:01:00");
  EXPECT_EQ(t.Period(), 1000);
  // An off timer stays off.
  t.setMode(0);
  w.DrawCounter("00:01:00");
  EXPECT_EQ(t.Mode(), 0);
}

TEST_F(Drawing, FullScreenMirrorsLengthCounterInfoAndButtons) {
  Tocsinet &w = window();
  w.FullScreen = true;
  w.mDelai = 1500;
  w.Etat = Tocsinet::CountdownRunning;
  w.ox = -600;
  w.CountDownComment = "Tea";
  w.DisplayMode = Tocsinet::DisplayModeChosenLength;
  w.DrawCounter("00:12:34");
  WindowFullScreen *fs = WindowFullScreen::existing();
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(fs->LabelDelai()->text(), "00:25:00");

  // The counter text unchanged, centred, baseline at 0.8 of the text height, in the canvas's settings.
  platform::Canvas *counter = fs->CanvasTextTimer();
  const QFont font = counter->font();
  const QColor colour = counter->palette().color(QPalette::WindowText);
  auto centred = [&](platform::Canvas *c, const QFont &f, const QString &text, int baseline) {
    QImage img(c->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QPoint(int(c->width() / 2.0 - QFontMetricsF(f).horizontalAdvance(text) / 2), baseline), text);
    return img;
  };
  EXPECT_TRUE(
      samePixels(counter->image(), centred(counter, font, "00:12:34", int(QFontMetricsF(font).height() * 0.8)), 32));
  platform::Canvas *info = fs->CanvasTextInfos();
  EXPECT_TRUE(samePixels(info->image(), centred(info, info->font(), "Tea", 60)));

  // Countdown: pause normal, start-countdown lit, stop normal; the stopwatch button untouched.
  auto big = [](platform::Canvas *c, int column, int row) {
    return samePixels(c->image(), Globals.BigBtn[size_t(column)][size_t(row)]);
  };
  EXPECT_TRUE(big(fs->Pause(), 4, 0));
  EXPECT_TRUE(big(fs->Start2(), 3, 1));
  EXPECT_TRUE(big(fs->Stop(), 1, 0));
  // The window drew every button as it opened; the counter drawing leaves the stopwatch button alone.
  fs->Start1()->clear();
  w.DrawCounter("00:12:33");
  EXPECT_FALSE(big(fs->Start1(), 2, 0));
  EXPECT_FALSE(big(fs->Start1(), 2, 1));
}

TEST_F(Drawing, FullScreenInfoLine) {
  Tocsinet &w = window();
  Globals.StopwatchesListName = "Website";
  Globals.ShowStopwatchesListName = true;
  Globals.TotalRezudev = 3600;
  Globals.StopwatchStart = 600;
  Globals.TotalCost = 1234.5;
  Globals.HRP = 36;
  w.Reste = 900;
  w.CountDownComment = "Tea";
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::CountdownRunning), "Tea");
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::StopwatchRunning), "Website");
  Globals.ShowStopwatchesListCost = true;
  // The list's time and cost with this run (300 s at 36 an hour), as the strip shows them.
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::StopwatchRunning), "Website, 01:05:00 (1,237.50)");
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::Idle), "");
  Globals.ShowStopwatchesListName = false;
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::StopwatchRunning), "");
  w.CountDownComment.clear();
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::CountdownRunning), "");
  Globals.ModeSequence = true;
  Globals.SequenceLine = {{"00:05:00", "Stretch", "", "300", "False"}, {"00:25:00", "Write", "", "1500", "True"}};
  Globals.IndexSequence = 1;
  EXPECT_EQ(w.FullScreenInfoText(Tocsinet::CountdownRunning), "Write");
}

TEST_F(Drawing, FullScreenIdleDrawsAllFourBigButtons) {
  Tocsinet &w = window();
  w.FullScreen = true;
  w.DrawCounter("00:00:00");
  WindowFullScreen *fs = WindowFullScreen::existing();
  ASSERT_NE(fs, nullptr);
  EXPECT_TRUE(samePixels(fs->Pause()->image(), Globals.BigBtn[4][0]));
  EXPECT_TRUE(samePixels(fs->Start1()->image(), Globals.BigBtn[2][0]));
  EXPECT_TRUE(samePixels(fs->Start2()->image(), Globals.BigBtn[3][0]));
  EXPECT_TRUE(samePixels(fs->Stop()->image(), Globals.BigBtn[1][1]));
}

TEST_F(Drawing, NoFullScreenWindowWhileFullScreenIsOff) {
  window().DrawCounter("00:00:00");
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
}

TEST_F(Drawing, StatusItemPreviewOfTypedDigits) {
  Tocsinet &w = window();
  const struct {
    const char *typed;
    bool option;
    const char *preview;
  } table[] = {{"130", false, "00:01:30"},
               {"1430", true, "14:30:00"},
               {"5", false, "00:00:05"},
               {"123456", false, "12:34:56"},
               {"0", false, "00:00:00"}};
  for (const auto &t : table) {
    Globals.DelaiClavier = QString::fromLatin1(t.typed);
    Globals.OptionKeyPressed = t.option;
    EXPECT_EQ(w.StatusItemPreview(), QString::fromLatin1(t.preview)) << t.typed;
  }
}
