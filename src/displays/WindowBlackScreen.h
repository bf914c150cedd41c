#pragma once

#include "displays/Slide.h"
#include "platform/Timer.h"

#include <array>
#include <QColor>
#include <QWidget>

class QLabel;
class CoverButton;

// The white or dark screen cover of a visual alarm: a window over the whole main screen that slides
// down from above it, shows "Time's up!" in very large letters and below it a row of round buttons:
// OK, and snoozes that start a new countdown of 1, 2, 3, 4, 5 or 10 minutes. OK and Esc stop the
// alarm (outside a sequence); every button closes the cover, which then slides back up. While it is
// up the cover holds the keyboard: Esc and Return act as OK, the digits 1 to 5 and 0 as the
// snoozes. One implicit instance: made and opened on first access, destroyed after its slide-out.
class WindowBlackScreen : public SlidingWindow {
  Q_OBJECT
public:
  static constexpr int kButtons = 7;
  static constexpr int kButtonSize = 48;

  // The open cover, made and opened when none is (a cover that is closing is no longer open).
  static WindowBlackScreen &instance();
  static WindowBlackScreen *existing();
  // Destroys the cover at once, without its slide (between tests).
  static void destroyInstance();
  // The visual-alarm tick's request: takes the cover from its accessor and brings it to the front.
  static void Show();

  // The layout on a main screen of that geometry (global coordinates): where the cover opens
  // (above the screen), the tops of its slides, the message's top and height, and each button's
  // place in the cover.
  static QRect openingGeometry(const QRect &screen);
  static QList<int> slideInTops(const QRect &screen);
  static QList<int> slideOutTops(const QRect &screen);
  static int messageTextSize(int labelWidth);
  static QRect messageGeometry(const QRect &screen);
  static QRect buttonGeometry(const QRect &screen, int index);
  // The minutes of a snooze button (0 for OK).
  static int snoozeMinutes(int index);
  // The keys of a button as its tooltip names them: Esc and Return for OK, the digit of the
  // minutes for a snooze ("0" for 10).
  static QString keyNames(int index);
  // The button that a key's text presses (Esc or Return: OK), -1 for none.
  static int buttonOfKey(const QString &key);

  QLabel *LabelMessage() const { return labelMessage_; }
  QWidget *OvalPlus(int index) const;
  QColor ovalFill(int index) const;
  platform::Timer &TimerRun() { return timerRun_; }

  void LabelMessage_Open();
  void OvalPlus_Open(int index);
  void Event_Open();
  void TimerRun_Action();
  void OvalPlus_MouseEnter(int index);
  void OvalPlus_MouseExit(int index);
  bool OvalPlus_MouseDown(int index);
  bool Event_KeyDown(const QString &key);
  void Event_Close() override;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void keyReleaseEvent(QKeyEvent *event) override;
  void closingStarts() override;

private:
  WindowBlackScreen();
  ~WindowBlackScreen() override;
  // OK and Esc: the alarm stops when no sequence runs, then the cover closes.
  void dismiss();
  void snooze(int minutes);
  // Takes the keyboard for the cover while it is up.
  void holdKeyboard();

  QLabel *labelMessage_ = nullptr;
  std::array<CoverButton *, kButtons> ovals_{};
  platform::Timer timerRun_;
};
