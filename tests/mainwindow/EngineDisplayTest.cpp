// What the engine shows: the circular buttons and the ruler (pixels of their backing images), the
// window's group and hiding, the full-screen window and the remaining-time bar.
#include "displays/WindowFullScreen.h"
#include "mainwindow/Catalogue.h"
#include "platform/Canvas.h"
#include "platform/WindowGroup.h"
#include "support/EngineFixture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

using testing_support::EngineFixture;

namespace {

// A button canvas as it looks with the given picture over its patch of the backdrop.
QImage buttonWith(const platform::Canvas *c, const QImage &picture) {
  QImage out(c->size(), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), Globals.Fond, c->geometry());
  p.drawImage(0, 0, picture);
  return out;
}

// The ruler showing the given number of seconds under its marker.
QImage rulerAt(const Tocsinet &w, int seconds) {
  QImage out(Tocsinet::kWidth, 32, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), Catalogue::RegleTemps(),
              QRect(int(Tocsinet::RulerPosition(seconds)), 0, Tocsinet::kWidth, 32));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, w.LigneRepere);
  return out;
}

bool same(const QImage &a, const QImage &b) {
  return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class EngineDisplay : public EngineFixture {};

TEST_F(EngineDisplay, ButtonsLightTheRunningCommand) {
  ASSERT_FALSE(same(w->Btn[3][0], w->Btn[3][1])) << "the skin's button pictures are missing";
  startCountdown(300);
  EXPECT_TRUE(same(w->Start2()->image(), buttonWith(w->Start2(), w->Btn[3][1])));
  EXPECT_TRUE(same(w->Stop()->image(), buttonWith(w->Stop(), w->Btn[1][0])));
  EXPECT_TRUE(same(w->Start1()->image(), buttonWith(w->Start1(), w->Btn[2][0])));

  run(10);
  w->mPause(false);
  EXPECT_TRUE(same(w->Pause()->image(), buttonWith(w->Pause(), w->Btn[4][1])));
  w->mStop(QString());
  EXPECT_TRUE(same(w->Stop()->image(), buttonWith(w->Stop(), w->Btn[1][1])));
  EXPECT_TRUE(same(w->Start2()->image(), buttonWith(w->Start2(), w->Btn[3][0])));
  EXPECT_TRUE(same(w->Pause()->image(), buttonWith(w->Pause(), w->Btn[4][0])));
}

TEST_F(EngineDisplay, TheRulerFollowsTheCountAndGoesHomeAtTheStop) {
  startCountdown(3601);
  EXPECT_DOUBLE_EQ(w->ox, -960.2);
  EXPECT_TRUE(same(w->Regle()->image(), rulerAt(*w, 3600))); // the whole pixel of 960.2
  run(120.5);
  EXPECT_TRUE(same(w->Regle()->image(), rulerAt(*w, 3481)));
  w->mStop(QString());
  EXPECT_TRUE(same(w->Regle()->image(), rulerAt(*w, 0)));
}

TEST_F(EngineDisplay, FloatsOnlyWhileCountingWhenAskedTo) {
  Globals.TocsinetFloat = true;
  Globals.FloatOnlyIfRunning = true;
  startCountdown(60);
  EXPECT_TRUE(platform::WindowGroup::isFloating(w));
  w->mStop(QString());
  EXPECT_FALSE(platform::WindowGroup::isFloating(w));

  Globals.FloatOnlyIfRunning = false;
  w->mStop(QString());
  EXPECT_TRUE(platform::WindowGroup::isFloating(w));
}

TEST_F(EngineDisplay, HidesAfterTheStartWhenAskedToUnlessNothingWasCounted) {
  Globals.AutoHide = true;
  startStopwatch(); // a fresh stopwatch has counted nothing yet
  EXPECT_TRUE(w->isVisible());
  w->mStop(QString());
  startCountdown(60);
  EXPECT_TRUE(w->isVisible());
  run(1);
  EXPECT_FALSE(w->isVisible());
  // The tick was armed before the wait of one second: the count went on meanwhile.
  EXPECT_EQ(w->Reste, 59);
}

TEST_F(EngineDisplay, AutomaticFullScreenOpensAtTheStartAndClosesWithAStopwatch) {
  Globals.AutoFullScreen = true;
  startCountdown(60);
  ASSERT_NE(WindowFullScreen::existing(), nullptr);
  EXPECT_TRUE(w->FullScreen);
  EXPECT_TRUE(w->Window_FullScreen()->isChecked());
  w->mStop(QString());
  EXPECT_TRUE(w->FullScreen); // a countdown's stop leaves it open

  startStopwatch();
  run(3);
  w->mStop(QString());
  EXPECT_FALSE(w->FullScreen);
  EXPECT_FALSE(w->Window_FullScreen()->isChecked());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowFullScreen::existing(), nullptr);
}

TEST_F(EngineDisplay, TheRemainingTimeBarFadesOutHalfASecondAfterAStop) {
  Globals.ShowRemainingTimeBar = true;
  startCountdown(60);
  WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
  EXPECT_FALSE(bar.TimerClose().running());
  run(10);
  w->mStop(QString());
  EXPECT_EQ(bar.TimerClose().Mode(), 1);
  EXPECT_EQ(bar.TimerClose().Period(), 500);
}
