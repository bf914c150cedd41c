#pragma once

#include <QWidget>

class QLabel;

// The white or dark screen cover of a visual alarm, as far as it is built: a window over the whole
// main screen showing "Time's up!". Esc or a click dismisses it, which outside a sequence also stops
// the alarm. (The slides and the snooze buttons are still to come.) One implicit instance: created
// and opened on first access, destroyed when closed.
class WindowBlackScreen : public QWidget {
  Q_OBJECT
public:
  static WindowBlackScreen &instance();
  static WindowBlackScreen *existing();
  // Takes the cover from its accessor, shows it and brings it to the front.
  static void Show();

  // As the cover opens: covers the main screen in the colours of Globals.VisualAlarmID and switches
  // the main window's visual-alarm timer off.
  void Event_Open();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  WindowBlackScreen();
  ~WindowBlackScreen() override;
  // The OK of the cover: the alarm stops when no sequence runs, then the cover closes.
  void dismiss();
  QLabel *message_ = nullptr;
};
