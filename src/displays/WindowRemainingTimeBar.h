#pragma once

#include <memory>
#include <QWidget>

namespace platform {
class Timer;
}

// The floating remaining-time bar: made fully transparent, alive for the whole run, and brought in
// and out by fading. TimerClose fades it out when it fires.
class WindowRemainingTimeBar : public QWidget {
  Q_OBJECT
public:
  static WindowRemainingTimeBar &instance();
  static WindowRemainingTimeBar *existing();
  // Destroys the instance (end of the program, and between tests).
  static void destroyInstance();

  platform::Timer &TimerClose() { return *timerClose_; }

private:
  WindowRemainingTimeBar();
  ~WindowRemainingTimeBar() override;
  std::unique_ptr<platform::Timer> timerClose_;
};
