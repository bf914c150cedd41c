// The counting engine's cost: a 12-hour count on the fake clock, a countdown in a real window on the
// real clock for a minute, and the real program on the rig's X display for a minute.
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using bench::ensureApplication;

// Counts every arming of a platform timer (each firing of a repeating timer re-arms it) and hands
// the work to the real scheduler.
class CountingScheduler : public platform::Scheduler {
public:
  explicit CountingScheduler(platform::Scheduler &real) : real_(real) {}
  void arm(platform::Timer *timer, qint64 dueMsecs) override {
    ++arms;
    real_.arm(timer, dueMsecs);
  }
  void disarm(platform::Timer *timer) override { real_.disarm(timer); }
  void release(platform::Timer *timer) override { real_.release(timer); }
  void wait(qint64 msecs, bool handleEvents) override { real_.wait(msecs, handleEvents); }
  qint64 arms = 0;

private:
  platform::Scheduler &real_;
};

struct ProcessSample {
  double cpuSeconds = 0;
  qint64 wakeups = 0; // voluntary context switches of every thread
};

ProcessSample sampleProcess(qint64 pid) {
  ProcessSample s;
  const long hz = sysconf(_SC_CLK_TCK);
  QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
    if (stat.open(QIODevice::ReadOnly)) {
      // utime and stime are fields 14 and 15; the command name in parentheses may hold blanks.
      const QByteArray line = stat.readAll();
      const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
      if (f.size() > 12)
        s.cpuSeconds += double(f[11].toLongLong() + f[12].toLongLong()) / double(hz);
    }
    QFile status(tasks.filePath(tid + QStringLiteral("/status")));
    if (status.open(QIODevice::ReadOnly))
      for (const QByteArray &l : status.readAll().split('\n'))
        if (l.startsWith("voluntary_ctxt_switches:"))
          s.wakeups += l.mid(24).trimmed().toLongLong();
  }
  return s;
}

} // namespace

// A countdown of 12 hours from start to ring, every tick of it, on the fake clock.
static void BM_TwelveHourCountdownOnFakeClock(benchmark::State &state) {
  ensureApplication();
  for (auto _ : state) {
    testing_support::FakeTime time;
    testing_support::FakeServices services;
    resetGlobals();
    Catalogue::unloadAll();
    Globals.SoundAlarmID = 2;
    Globals.SoundAlarm = platform::openSound(QStringLiteral("Sonnerie.wav"));
    Tocsinet &w = Tocsinet::instance();
    QElapsedTimer t;
    t.start();
    w.mDelai = Tocsinet::kMaxSeconds;
    w.mStart(false);
    time.scheduler.advanceSeconds(Tocsinet::kMaxSeconds + 1);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (services.sounds.count(QStringLiteral("play"), QStringLiteral("Sonnerie.wav")) != 1)
      state.SkipWithError("the countdown did not ring once");
    state.counters["timer_firings"] = double(time.scheduler.firings());
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Catalogue::unloadAll();
    resetGlobals();
  }
}
BENCHMARK(BM_TwelveHourCountdownOnFakeClock)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// A main window counting down on the real clock for a minute: the process's CPU time and wake-ups.
static void BM_CountingWindowOneMinute(benchmark::State &state) {
  ensureApplication();
  for (auto _ : state) {
    CountingScheduler counting(platform::Scheduler::current());
    platform::Scheduler::setCurrent(&counting);
    resetGlobals();
    Tocsinet &w = Tocsinet::instance();
    w.mDelai = 3600;
    w.mStart(false);
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const ProcessSample start = sampleProcess(getpid());
    const qint64 armsBefore = counting.arms;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    const ProcessSample end = sampleProcess(getpid());
    state.SetIterationTime(seconds);
    state.counters["cpu_s"] = end.cpuSeconds - start.cpuSeconds;
    state.counters["wakeups_per_s"] = double(end.wakeups - start.wakeups) / seconds;
    state.counters["timer_firings_per_s"] = double(counting.arms - armsBefore) / seconds;
    state.counters["reste"] = w.Reste;
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    resetGlobals();
    platform::Scheduler::setCurrent(nullptr);
  }
}
BENCHMARK(BM_CountingWindowOneMinute)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// The real program on the rig's X display counting down for a minute: a returning user types a
// ten-minute length and Return, as on the keyboard; then the process's CPU time and wake-ups. The
// argument says whether the tick-tock sound plays meanwhile (its audio stream wakes the process).
static void BM_ProgramCountingOneMinute(benchmark::State &state) {
  const bool tickTock = state.range(0) != 0;
  for (auto _ : state) {
    testing_support::ProgramUnderTest program;
    testing_support::prepareReturningUser(program, {QStringLiteral("OptionsTickTock = ") +
                                                    (tickTock ? QStringLiteral("True") : QStringLiteral("False"))});
    if (!program.start()) {
      state.SkipWithError("not started");
      break;
    }
    const qulonglong window = testing_support::waitForMainWindow(program);
    if (!window) {
      state.SkipWithError("no window");
      break;
    }
    QThread::msleep(1000);
    testing_support::typeKeys(window, {"1", "0", "0", "0", "Return"});
    QThread::msleep(2000);
    const ProcessSample start = sampleProcess(program.pid());
    QElapsedTimer t;
    t.start();
    QThread::msleep(60000);
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    const ProcessSample end = sampleProcess(program.pid());
    state.SetIterationTime(seconds);
    state.counters["cpu_s"] = end.cpuSeconds - start.cpuSeconds;
    state.counters["wakeups_per_s"] = double(end.wakeups - start.wakeups) / seconds;
    program.terminate();
  }
}
BENCHMARK(BM_ProgramCountingOneMinute)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

namespace {

// The CPU time of every thread of a process in milliseconds, to the nanosecond the scheduler counts
// (the clock ticks of /proc/<pid>/stat are ten milliseconds).
double threadsCpuMs(qint64 pid) {
  double ns = 0;
  QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile stat(tasks.filePath(tid + QStringLiteral("/schedstat")));
    if (stat.open(QIODevice::ReadOnly))
      ns += stat.readAll().split(' ').value(0).toDouble();
  }
  return ns / 1e6;
}

// The program's CPU time over `seconds` of a countdown started from the keyboard, with or without
// the tick-tock; -1 when it could not be measured.
double countingCpuMs(bool tickTock, int seconds) {
  testing_support::ProgramUnderTest program;
  testing_support::prepareReturningUser(program, {QStringLiteral("OptionsTickTock = ") +
                                                  (tickTock ? QStringLiteral("True") : QStringLiteral("False"))});
  if (!program.start())
    return -1;
  const qulonglong window = testing_support::waitForMainWindow(program);
  if (!window)
    return -1;
  QThread::msleep(1500);
  testing_support::typeKeys(window, {"1", "0", "0", "0", "Return"});
  QThread::msleep(2000);
  const double start = threadsCpuMs(program.pid());
  QThread::msleep(seconds * 1000);
  const double end = threadsCpuMs(program.pid());
  program.terminate();
  return end - start;
}

double medianOf(QList<double> values) {
  std::sort(values.begin(), values.end());
  return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

// The tick-tock's cost: the program's CPU time over 20 s of counting without and with it, taken
// alternately so that both meet the same load of the machine.
static void BM_TickTockCpu(benchmark::State &state) {
  const int rounds = int(state.range(0));
  for (auto _ : state) {
    QList<double> without, with;
    for (int i = 0; i < rounds; ++i) {
      without.append(countingCpuMs(false, 20));
      with.append(countingCpuMs(true, 20));
    }
    if (without.contains(-1) || with.contains(-1)) {
      state.SkipWithError("no window");
      break;
    }
    state.SetIterationTime(medianOf(with) / 1000.0);
    state.counters["without_ms"] = medianOf(without);
    state.counters["with_ms"] = medianOf(with);
    std::printf("tick-tock: CPU over 20 s of counting, without %.0f ms, with %.0f ms (medians of %d)\n",
                medianOf(without), medianOf(with), rounds);
  }
}
BENCHMARK(BM_TickTockCpu)->Arg(3)->ArgName("rounds")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
