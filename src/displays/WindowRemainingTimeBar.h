#pragma once

#include "desktop/DragWin.h"
#include "mainwindow/CountViews.h"

#include <memory>
#include <QImage>
#include <QList>
#include <QRect>

namespace platform {
class Canvas;
class Timer;
} // namespace platform

// The floating remaining-time bar, 300 x 88: a frameless window shaped by its background picture,
// above other programs' windows, that the user drags by its body. It lives for the whole run and
// comes and goes by fading (vxMethodes::vxWindowAppear): while its opacity is 0 it is also hidden,
// so that an invisible bar never catches a click. TimerClose fades it out when it fires. The main
// window's DrawJauge draws the texts into the window's own graphics and the gauge, the close box and
// the tick-tock switch into its three canvases.
class WindowRemainingTimeBar : public DragWin, public CountViews::RemainingTimeBar {
  Q_OBJECT
public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 88;

  // The one instance: created on first use, positioned from the saved position, invisible.
  static WindowRemainingTimeBar &instance();
  static WindowRemainingTimeBar *existing();
  // Destroys the instance (end of the program, and between tests).
  static void destroyInstance();

  // Where a bar saved at `saved` opens, given the screens' rectangles (the primary first). With one
  // screen: a left below 0 becomes 10, a top below 36 becomes 36, and a bar reaching past the right
  // or bottom edge is put 4 pixels inside it. With several screens the saved place is kept unless
  // most of the bar would lie on no screen; it is then brought onto the primary screen the same way.
  static QPoint CorrectedPosition(QPoint saved, const QList<QRect> &screens);

  QWidget *widget() override { return this; }
  platform::Timer &TimerClose() override { return *timerClose_; }
  // The window's own backing picture (300 x 88): the shaped background under the canvases.
  QImage &Graphics() override { return graphics_; }
  // The gauge at (14, 54), 272 x 20; the close box at (11, 9), 13 x 13; the tick-tock switch at
  // (205, 14), 18 x 18.
  platform::Canvas *CanvasBar() const override { return canvasBar_; }
  platform::Canvas *CanvasClose() const override { return canvasClose_; }
  platform::Canvas *CanvasTicTac() const override { return canvasTicTac_; }
  // Shows what was drawn at once.
  void UpdateNow() override;

  // Around a sheet: the bar leaves the screen, and comes back only when it was showing before and
  // has not faded out meanwhile.
  void HideForSheet() override;
  void ShowAfterSheet() override;

  // ---- Events and handlers
  void Event_Open();
  void Event_Moved();
  void Event_Activate();
  void TimerClose_Action();
  bool CanvasClose_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasClose_MouseUp(platform::Canvas &c, int x, int y);
  bool CanvasTicTac_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasTicTac_MouseUp(platform::Canvas &c, int x, int y);

protected:
  void paintEvent(QPaintEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  bool event(QEvent *event) override;

private:
  WindowRemainingTimeBar();
  ~WindowRemainingTimeBar() override;
  std::unique_ptr<platform::Timer> timerClose_;
  QImage graphics_;
  platform::Canvas *canvasBar_ = nullptr;
  platform::Canvas *canvasClose_ = nullptr;
  platform::Canvas *canvasTicTac_ = nullptr;
  bool shownBeforeSheet_ = false;
};
