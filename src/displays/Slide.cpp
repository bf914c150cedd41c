#include "displays/Slide.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Slide::Slide(QWidget *window, const QString &name)
    : window_(window), timer_(name, 0, kStepMsecs, [this](platform::Timer &) { step(); }) {}

void Slide::start(QList<int> tops, std::function<void()> then) {
  tops_ = std::move(tops);
  next_ = 0;
  then_ = std::move(then);
  timer_.setMode(2);
  // The first top is set at once, so that the window never shows where it stood before.
  step();
}

void Slide::stop() {
  timer_.setMode(0);
  tops_.clear();
  then_ = nullptr;
}

void Slide::step() {
  if (!window_) {
    stop();
    return;
  }
  if (next_ < tops_.size()) {
    window_->move(window_->x(), tops_.at(next_++));
    if (next_ < tops_.size())
      return;
  }
  timer_.setMode(0);
  // What follows may start another slide or destroy the window: take it out first.
  std::function<void()> then = std::move(then_);
  then_ = nullptr;
  if (then)
    then();
}

QList<int> Slide::tops(int from, int step, double last) {
  QList<int> out;
  for (int y = from; step > 0 ? y <= last : y >= last; y += step)
    out.append(y);
  return out;
}

SlidingWindow::SlidingWindow(Qt::WindowFlags flags)
    : QWidget(nullptr, flags), slide_(this, QStringLiteral("TimerSlide")) {}

QRect SlidingWindow::mainScreen() {
  QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1280, 1024);
}

void SlidingWindow::closeEvent(QCloseEvent *event) {
  if (finished_) {
    event->accept();
    return;
  }
  event->ignore();
  if (closing_)
    return;
  closing_ = true;
  closingStarts();
  Event_Close();
}

void SlidingWindow::finish() {
  finished_ = true;
  hide();
  deleteLater();
}
