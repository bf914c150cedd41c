#pragma once

#include "mainwindow/CountViews.h"

#include <memory>
#include <QRect>
#include <QWidget>

class QLabel;
namespace platform {
class Canvas;
class Timer;
} // namespace platform

// The full-screen counter: a frameless black window over one whole screen with the program icon, the
// counter in very large type, the four circular buttons at a large size, an info line, the chosen
// length beside an exit button at the top left, the current sequence at the top right and a quit
// hint at the bottom that fades away after five seconds. Open exactly while the main window's
// FullScreen is set; it keeps no run state of its own: the main window draws the length, the
// counter, the info line and the buttons into it. Keys typed here go to the main window's keyboard
// commands. One implicit instance: created and opened on first access; closing it makes the next
// access build a new one (the closed window is deleted once its handlers have returned).
class WindowFullScreen : public QWidget, public CountViews::FullScreen {
  Q_OBJECT
public:
  // The one instance: created and opened on first use.
  static WindowFullScreen &instance();
  static WindowFullScreen *existing();

  // Where everything lies on a screen of the given rectangle (window coordinates but for `window`).
  struct Geometry {
    QRect window;
    int counterTextSize = 0; // pixels
    QRect counter, infos, quit;
    QRect pause, start1, start2, stop;
    QPoint icon;
  };
  static Geometry GeometryFor(const QRect &screen);
  // Covers that screen rectangle and lays the controls out on it (the opening does it for the
  // chosen screen).
  void LayOut(const QRect &screen);

  // ---- Controls
  QWidget *widget() override { return this; }
  platform::Timer &TimerHelp() { return *timerHelp_; }
  platform::Canvas *Pause() const override { return pause_; }
  // The big counter, the info line under the buttons and the quit hint. Their font() and the
  // WindowText colour of their palette are the settings every drawing into them uses.
  platform::Canvas *CanvasTextTimer() const override { return canvasTextTimer_; }
  platform::Canvas *CanvasTextInfos() const override { return canvasTextInfos_; }
  platform::Canvas *CanvasTextQuit() const { return canvasTextQuit_; }
  platform::Canvas *Stop() const override { return stop_; }
  platform::Canvas *Start2() const override { return start2_; }
  platform::Canvas *Start1() const override { return start1_; }
  // Closes the window when it fires (Period 5000 ms; the alarm sets Mode 1).
  platform::Timer &TimerQuit() override { return *timerQuit_; }
  platform::Canvas *CanvasExit() const { return canvasExit_; }
  // The chosen length, hh:mm:ss, at the top left.
  QLabel *LabelDelai() const { return labelDelai_; }
  // Shows a chosen length there (the remote shows the length it sets).
  void ShowDelai(const QString &text) override;
  // The current sequence's name at the top right; a release on it starts that sequence.
  QLabel *LabelStartSequence() const { return labelStartSequence_; }

  // ---- Window events
  void Event_Open();
  void Event_Close();
  // Redraws what the window shows: the counter, length and info line through the main window, the
  // quit hint (until it has faded) and the circular buttons in their run-state pictures.
  void Event_Paint();
  // A key typed in the window: cancels a pending automatic close and goes to the main window's
  // keyboard commands. Always answers false (not handled).
  bool Event_KeyDown(const QString &key);
  void TimerHelp_Action();
  void TimerQuit_Action();

  // ---- Control handlers
  bool Pause_MouseDown(platform::Canvas &c, int x, int y);
  void Pause_MouseDrag(platform::Canvas &c, int x, int y);
  void Pause_MouseExit(platform::Canvas &c);
  void Pause_MouseMove(platform::Canvas &c, int x, int y);
  void Pause_MouseUp(platform::Canvas &c, int x, int y);
  void Pause_MouseEnter(platform::Canvas &c);
  void CanvasTextTimer_MouseMove(platform::Canvas &c, int x, int y);
  void CanvasTextTimer_MouseEnter(platform::Canvas &c);
  void CanvasTextTimer_MouseDrag(platform::Canvas &c, int x, int y);
  bool CanvasTextTimer_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasTextTimer_Open(platform::Canvas &c);
  void CanvasTextTimer_MouseUp(platform::Canvas &c, int x, int y);
  bool Stop_MouseDown(platform::Canvas &c, int x, int y);
  void Stop_MouseDrag(platform::Canvas &c, int x, int y);
  void Stop_MouseExit(platform::Canvas &c);
  void Stop_MouseMove(platform::Canvas &c, int x, int y);
  void Stop_MouseUp(platform::Canvas &c, int x, int y);
  void Stop_MouseEnter(platform::Canvas &c);
  void Start2_MouseDrag(platform::Canvas &c, int x, int y);
  bool Start2_MouseDown(platform::Canvas &c, int x, int y);
  void Start2_MouseExit(platform::Canvas &c);
  void Start2_MouseMove(platform::Canvas &c, int x, int y);
  void Start2_MouseUp(platform::Canvas &c, int x, int y);
  void Start2_MouseEnter(platform::Canvas &c);
  bool Start1_MouseDown(platform::Canvas &c, int x, int y);
  void Start1_MouseDrag(platform::Canvas &c, int x, int y);
  void Start1_MouseExit(platform::Canvas &c);
  void Start1_MouseUp(platform::Canvas &c, int x, int y);
  void Start1_MouseMove(platform::Canvas &c, int x, int y);
  void Start1_MouseEnter(platform::Canvas &c);
  void CanvasExit_MouseEnter(platform::Canvas &c);
  void CanvasExit_MouseExit(platform::Canvas &c);
  bool CanvasExit_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasExit_MouseUp(platform::Canvas &c, int x, int y);
  void CanvasExit_MouseDrag(platform::Canvas &c, int x, int y);
  void LabelDelai_Open();
  void LabelStartSequence_MouseUp(int x, int y);
  bool LabelStartSequence_MouseDown(int x, int y);
  void LabelStartSequence_MouseDrag(int x, int y);
  void LabelStartSequence_MouseEnter();
  void LabelStartSequence_MouseExit();

  // Whether (x, y) of the circular button of that column lies on its face: the pixel of its hit
  // shape there is not pure white.
  static bool OnBigButton(int column, int x, int y);
  // The grey of the quit hint while it fades (204 down to 0), or -1 once it has gone.
  int QuitHintGrey() const { return hintGrey_; }

protected:
  void closeEvent(QCloseEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  WindowFullScreen();
  ~WindowFullScreen() override;
  void makeControls();
  void drawQuitHint(const QString &text, int grey);
  void fadeStep();
  void setSequenceColour(bool lit);
  // A circular button of this window: Globals.BigBtn(column, row) over a cleared canvas.
  static void draw(platform::Canvas *c, int column, int row);
  void hoverEnter();
  void hoverExit();

  std::unique_ptr<platform::Timer> timerHelp_;
  std::unique_ptr<platform::Timer> timerQuit_;
  std::unique_ptr<platform::Timer> timerFade_;
  platform::Canvas *pause_ = nullptr;
  platform::Canvas *canvasTextTimer_ = nullptr;
  platform::Canvas *canvasTextInfos_ = nullptr;
  platform::Canvas *canvasTextQuit_ = nullptr;
  platform::Canvas *stop_ = nullptr;
  platform::Canvas *start2_ = nullptr;
  platform::Canvas *start1_ = nullptr;
  platform::Canvas *canvasExit_ = nullptr;
  QLabel *labelDelai_ = nullptr;
  QLabel *labelStartSequence_ = nullptr;
  Geometry geometry_;
  int hintGrey_ = 204;
  bool hintGone_ = false;
  bool closed_ = false;
  bool hovering_ = false; // the pointer rests on one of this window's circular buttons
  bool labelPressed_ = false;
};
