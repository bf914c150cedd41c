#pragma once

#include <QWidget>

namespace platform {
class Canvas;
}

// The full-screen counter: a frameless window over one whole screen with the four circular buttons
// at a large size. Open exactly while the main window's FullScreen is set. (For now it holds only
// what the counting engine draws into: the buttons.)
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
};
