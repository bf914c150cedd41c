#pragma once

#include "platform/Timer.h"

#include <functional>
#include <QList>
#include <QPointer>
#include <QWidget>

// Moves a window vertically through a list of tops, one every kStepMsecs, on a timer of the
// event loop (never in a loop of its own), then runs what follows the slide. The slide belongs to
// its window: destroying the window destroys the slide and its timer with it.
class Slide {
public:
  static constexpr int kStepMsecs = 10;

  explicit Slide(QWidget *window, const QString &name);

  // Starts a slide through the tops (global coordinates), replacing one that runs; `then` runs
  // after the last top has been set.
  void start(QList<int> tops, std::function<void()> then);
  // Ends the slide where it stands; what would have followed does not run.
  void stop();
  bool running() const { return timer_.running(); }

  // The tops of a slide from `from` by `step` pixels (negative upwards) while a top stays at or
  // before `last` in the direction of travel.
  static QList<int> tops(int from, int step, double last);

private:
  void step();

  QPointer<QWidget> window_;
  platform::Timer timer_;
  QList<int> tops_;
  qsizetype next_ = 0;
  std::function<void()> then_;
};

// A window of the alarm displays that slides out when it closes: a close request starts the
// slide-out (Event_Close) and is refused until the slide has ended, when the window hides and is
// destroyed; a further request meanwhile changes nothing.
class SlidingWindow : public QWidget {
  Q_OBJECT
public:
  bool sliding() const { return slide_.running(); }
  bool closing() const { return closing_; }
  // The main screen (the primary screen), in global coordinates.
  static QRect mainScreen();

  // Starts the slide-out; the subclass calls finish() when it has ended.
  virtual void Event_Close() = 0;

protected:
  SlidingWindow(Qt::WindowFlags flags);
  void closeEvent(QCloseEvent *event) override;
  // The close request has been accepted: the window is about to slide out.
  virtual void closingStarts() {}
  // Hides the window and destroys it once control is back in the event loop.
  void finish();

  Slide slide_;

private:
  bool closing_ = false;
  bool finished_ = false;
};
