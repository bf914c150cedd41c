#pragma once

#include "displays/Slide.h"
#include "platform/Timer.h"

#include <QWidget>

class QLabel;

// The last-minutes banner: a translucent red strip as wide as the main screen that slides down from
// above the screen to its middle, shows in one large digit the whole minutes left of the running
// countdown, rests there for three seconds and slides on down and out. It lets every click through
// to what lies beneath it and never takes the keyboard focus, so keys keep reaching the main window.
// One at a time: made by the first show request, destroyed after its slide-out.
class WindowFlashScreen : public SlidingWindow {
  Q_OBJECT
public:
  static constexpr int kHeight = 247;
  static constexpr int kRestMsecs = 3000;

  // The banner that is up (also while it slides out), made and opened when none is.
  static WindowFlashScreen &instance();
  static WindowFlashScreen *existing();
  // Destroys the banner at once, without its slide (between tests).
  static void destroyInstance();
  // The countdown tick's request: takes the banner from its accessor and brings it to the front,
  // without giving it the keyboard focus.
  static void Show();

  // Where the banner stands on a main screen of that geometry when it opens (above the screen), and
  // the tops of its two slides: down to the middle of the screen, then on down and out.
  static QRect openingGeometry(const QRect &screen);
  static QList<int> slideInTops(const QRect &screen);
  static QList<int> slideOutTops(const QRect &screen);

  platform::Timer &TimerRun() { return timerRun_; }
  platform::Timer &TimerClose() { return timerClose_; }
  QLabel *LabelMessage() const { return labelMessage_; }

  void LabelMessage_Open();
  void Event_Open();
  void TimerRun_Action();
  void TimerClose_Action();
  void Event_Close() override;

private:
  WindowFlashScreen();
  ~WindowFlashScreen() override;
  void finished();

  platform::Timer timerRun_;
  platform::Timer timerClose_;
  QLabel *labelMessage_ = nullptr;
};
