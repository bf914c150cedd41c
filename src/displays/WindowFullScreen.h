#pragma once

#include <memory>
#include <QWidget>

class QLabel;
namespace platform {
class Canvas;
class Timer;
} // namespace platform

// The full-screen counter: a frameless window over one whole screen with the four circular buttons
// at a large size. Open exactly while the main window's FullScreen is set. (For now it holds only
// what the counting engine and the counter redraw draw into: the buttons, the length label, the
// counter and the info line.)
class WindowFullScreen : public QWidget {
  Q_OBJECT
public:
  // The one instance: created and opened on first use.
  static WindowFullScreen &instance();
  static WindowFullScreen *existing();

  platform::Canvas *Pause() const { return pause_; }
  platform::Canvas *Start1() const { return start1_; }
  platform::Canvas *Start2() const { return start2_; }
  platform::Canvas *Stop() const { return stop_; }
  // The chosen length, hh:mm:ss, at the top left.
  QLabel *LabelDelai() const { return labelDelai_; }
  // The big counter and the info line under the buttons. Their font() and the WindowText colour of
  // their palette are the settings every drawing into them uses.
  platform::Canvas *CanvasTextTimer() const { return canvasTextTimer_; }
  platform::Canvas *CanvasTextInfos() const { return canvasTextInfos_; }
  // Closes the window when it fires (Period 5000 ms; callers set Mode 1).
  platform::Timer &TimerQuit() { return *timerQuit_; }

  void Event_Open();
  void Event_Close();

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  WindowFullScreen();
  ~WindowFullScreen() override;
  platform::Canvas *pause_ = nullptr;
  platform::Canvas *start1_ = nullptr;
  platform::Canvas *start2_ = nullptr;
  platform::Canvas *stop_ = nullptr;
  QLabel *labelDelai_ = nullptr;
  platform::Canvas *canvasTextTimer_ = nullptr;
  platform::Canvas *canvasTextInfos_ = nullptr;
  std::unique_ptr<platform::Timer> timerQuit_;
};
