#include "platform/Timer.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>
#include <unordered_map>

namespace platform {

namespace {

// One precise single-shot QTimer per platform timer, re-armed for every firing so that a repeating
// timer's phase is computed from the program's clock rather than from Qt's.
class RealScheduler : public Scheduler {
public:
  void arm(Timer *timer, qint64 dueMsecs) override {
    auto &qt = timers_[timer];
    if (!qt) {
      qt = std::make_unique<QTimer>();
      qt->setSingleShot(true);
      qt->setTimerType(Qt::PreciseTimer);
      QObject::connect(qt.get(), &QTimer::timeout, [timer] { timer->fire(); });
    }
    qint64 delay = dueMsecs - Clock::Msecs();
    qt->start(int(qBound<qint64>(0, delay, 24LL * 3600 * 1000)));
  }
  void disarm(Timer *timer) override {
    auto it = timers_.find(timer);
    if (it != timers_.end())
      it->second->stop();
  }
  void release(Timer *timer) override {
    auto it = timers_.find(timer);
    if (it == timers_.end())
      return;
    // The timer may be destroyed from inside its own timeout: delete the QTimer later.
    it->second->stop();
    it->second->disconnect();
    it->second.release()->deleteLater();
    timers_.erase(it);
  }
  void wait(qint64 msecs, bool handleEvents) override {
    if (msecs <= 0) {
      if (handleEvents)
        QCoreApplication::processEvents();
      return;
    }
    if (!handleEvents) {
      QThread::msleep(quint64(msecs));
      return;
    }
    QEventLoop loop;
    QTimer::singleShot(int(msecs), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }

private:
  std::unordered_map<Timer *, std::unique_ptr<QTimer>> timers_;
};

Scheduler *installed = nullptr;

} // namespace

Scheduler &Scheduler::current() {
  static RealScheduler real;
  return installed ? *installed : real;
}

void Scheduler::setCurrent(Scheduler *scheduler) { installed = scheduler; }

Timer::Timer(QString name, int mode, int period, Action action)
    : name_(std::move(name)), period_(period), action_(std::move(action)) {
  if (mode > 0)
    setMode(mode);
}

Timer::~Timer() {
  Scheduler &s = Scheduler::current();
  if (armedOn_ && armedOn_ != &s)
    armedOn_->release(this);
  s.release(this);
}

void Timer::setMode(int mode) {
  mode_ = qBound(0, mode, 2);
  if (mode_ == 0) {
    if (armedOn_) {
      armedOn_->disarm(this);
      armedOn_ = nullptr;
    }
    return;
  }
  waitStart_ = Clock::Msecs();
  due_ = waitStart_ + (period_ <= 1 ? 0 : period_);
  schedule();
}

void Timer::setPeriod(int period) {
  if (period == period_)
    return;
  period_ = period;
  if (mode_ == 0)
    return;
  qint64 now = Clock::Msecs();
  due_ = period_ <= 1 ? now : std::max(now, waitStart_ + period_);
  schedule();
}

void Timer::fireAt(qint64 dueMsecs) {
  if (mode_ == 0)
    return;
  due_ = std::max(Clock::Msecs(), dueMsecs);
  // The current wait counts as having begun one period before its end, as a wait of the period does.
  waitStart_ = due_ - (period_ <= 1 ? 0 : period_);
  schedule();
}

void Timer::schedule() {
  Scheduler &s = Scheduler::current();
  if (armedOn_ && armedOn_ != &s)
    armedOn_->disarm(this);
  armedOn_ = &s;
  s.arm(this, due_);
}

void Timer::fire() {
  if (mode_ == 0)
    return;
  if (mode_ == 1) {
    mode_ = 0;
    if (armedOn_) {
      armedOn_->disarm(this);
      armedOn_ = nullptr;
    }
  } else {
    // The next wait starts at the due time just reached, so a repeating timer keeps its phase; a
    // firing later than a whole period starts afresh from now instead of firing in a burst.
    qint64 now = Clock::Msecs();
    waitStart_ = (period_ > 1 && now - due_ < period_) ? due_ : now;
    due_ = waitStart_ + (period_ <= 1 ? 0 : period_);
    schedule();
  }
  if (action_)
    action_(*this);
}

void wait(int ticks, bool handleEvents) {
  Scheduler::current().wait(qint64(ticks) * 1000 / 60, handleEvents);
}

namespace {

// One pending step: a single-shot timer, a child of the step's owner so that it goes with it.
class Continuation : public QObject {
public:
  Continuation(QObject *owner, int ticks, std::function<void()> step) : QObject(owner), step_(std::move(step)) {
    timer_.setPeriod(int(qMax<qint64>(2, qint64(ticks) * 1000 / 60)));
    timer_.setAction([this](Timer &) {
      std::function<void()> step = std::move(step_);
      step_ = nullptr;
      // Posted before the step runs: the step may destroy the owner, and this with it.
      deleteLater();
      if (step)
        step();
    });
    timer_.setMode(1);
  }

private:
  Timer timer_;
  std::function<void()> step_;
};

} // namespace

void after(int ticks, QObject *owner, std::function<void()> step) {
  new Continuation(owner ? owner : QCoreApplication::instance(), ticks, std::move(step));
}

} // namespace platform
