#pragma once

#include <memory>
#include <QImage>
#include <QWidget>

namespace platform {
class Canvas;
class Timer;
} // namespace platform

// The floating remaining-time bar: made fully transparent, alive for the whole run, and brought in
// and out by fading. TimerClose fades it out when it fires. The texts are drawn into the window's
// own graphics, the gauge, the close box and the tick-tock switch into its three canvases.
class WindowRemainingTimeBar : public QWidget {
  Q_OBJECT
public:
  static WindowRemainingTimeBar &instance();
  static WindowRemainingTimeBar *existing();
  // Destroys the instance (end of the program, and between tests).
  static void destroyInstance();

  platform::Timer &TimerClose() { return *timerClose_; }
  // The window's own backing picture (300 x 88), shown under the canvases.
  QImage &Graphics() { return graphics_; }
  // The gauge at (14, 54), 272 x 20; the close box at (11, 9), 13 x 13; the tick-tock switch at
  // (205, 14), 18 x 18.
  platform::Canvas *CanvasBar() const { return canvasBar_; }
  platform::Canvas *CanvasClose() const { return canvasClose_; }
  platform::Canvas *CanvasTicTac() const { return canvasTicTac_; }
  // Shows what was drawn at once.
  void UpdateNow();

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  WindowRemainingTimeBar();
  ~WindowRemainingTimeBar() override;
  std::unique_ptr<platform::Timer> timerClose_;
  QImage graphics_;
  platform::Canvas *canvasBar_ = nullptr;
  platform::Canvas *canvasClose_ = nullptr;
  platform::Canvas *canvasTicTac_ = nullptr;
};
