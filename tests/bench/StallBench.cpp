// How long the real program's event loop stays deaf during a scripted session on the rig's display:
// counts, the stopwatch, every window and sheet opened and closed from the keyboard, an alarm and
// every method of the scripting interface. A probe thread calls GetCounter every few milliseconds
// and times each answer; the call is answered on the program's own thread, so an answer that takes
// long is the program's thread busy or waiting without events. The figures: the longest answer
// (the longest stall), the 99th percentile, and the step during which the longest one fell.
#include "BenchApplication.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <mutex>
#include <thread>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

using testing_support::ProgramUnderTest;
using testing_support::run;

constexpr char kService[] = "org.tocsinet.Tocsinet";
constexpr char kPath[] = "/org/tocsinet/Tocsinet";
constexpr char kInterface[] = "org.tocsinet.Tocsinet.Control1";

QDBusMessage callMethod(const QString &method, const QVariantList &args = {}, int timeoutMs = 30000) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(QLatin1String(kService), QLatin1String(kPath), QLatin1String(kInterface), method);
  message.setArguments(args);
  return QDBusConnection::sessionBus().call(message, QDBus::Block, timeoutMs);
}

// One answer of the probe: when it was asked (ms since the session began) and how long it took.
struct Probe {
  double at = 0;
  double ms = 0;
};

// Calls GetCounter in a loop on a thread of its own, one call every `periodMs` at most.
class EventLoopProbe {
public:
  explicit EventLoopProbe(const QElapsedTimer &clock, int periodMs = 5) : clock_(clock), periodMs_(periodMs) {}
  ~EventLoopProbe() { stop(); }

  void start() {
    running_ = true;
    thread_ = std::thread([this] {
      while (running_) {
        const double at = double(clock_.nsecsElapsed()) / 1e6;
        const QDBusMessage reply = callMethod(QStringLiteral("GetCounter"));
        const double took = double(clock_.nsecsElapsed()) / 1e6 - at;
        if (reply.type() == QDBusMessage::ReplyMessage) {
          std::lock_guard<std::mutex> lock(mutex_);
          probes_.push_back({at, took});
        } else {
          ++failures_;
        }
        if (took < periodMs_)
          std::this_thread::sleep_for(std::chrono::microseconds(qint64((periodMs_ - took) * 1000)));
      }
    });
  }
  void stop() {
    running_ = false;
    if (thread_.joinable())
      thread_.join();
  }
  std::vector<Probe> probes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return probes_;
  }
  int failures() const { return failures_; }

private:
  const QElapsedTimer &clock_;
  const int periodMs_;
  std::atomic<bool> running_{false};
  std::atomic<int> failures_{0};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Probe> probes_;
};

// A step of the session and the span of time it took.
struct Step {
  QString name;
  double from = 0;
  double to = 0;
};

double percentile(std::vector<double> values, double p) {
  if (values.empty())
    return 0;
  std::sort(values.begin(), values.end());
  const size_t i = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
  return values[i];
}

void writeFile(const QString &path, const QByteArray &content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(content);
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The user's files: a few presets, sounds and stopwatch lines, or the large profile's 10,000
// presets, 5,000 sounds in the sounds folder and a 10,000-line stopwatch list.
void prepareData(ProgramUnderTest &program, bool large) {
  const QString folder = program.configHome() + "/Tocsinet/";
  const int presets = large ? 10000 : 5;
  QByteArray text;
  for (int i = 0; i < presets; ++i)
    text += QStringLiteral("%1:%2:%3\tPreset %4\n")
                .arg(twoDigits(i / 3600 % 12), twoDigits(i / 60 % 60), twoDigits(i % 60 + (i == 0)))
                .arg(i + 1)
                .toUtf8();
  writeFile(folder + "User Presets", text);

  const int lines = large ? 10000 : 5;
  text = "1\n";
  for (int i = 0; i < lines; ++i)
    text += QStringLiteral("12/%1/26\t%2:%3:00\t00:%4:00\tRun %5\t%6\t1\n")
                .arg(twoDigits(i % 28 + 1), twoDigits(i / 60 % 24), twoDigits(i % 60), twoDigits(i % 60))
                .arg(i + 1)
                .arg(i % 60 * 60)
                .toUtf8();
  writeFile(folder + "Stopwatches/Default list", text);

  // A sequence whose second step's sound is missing: its alarm meets the missing sound.
  writeFile(folder + "Sequences/Bench", "False\tFalse\tFalse\tFalse\tFalse\n"
                                        "00:00:02\tFirst step\tNone\t2\tFalse\n"
                                        "00:00:02\tSecond step\tGone away\t2\tFalse\n");

  if (large) {
    const QString sounds = program.dataHome() + "/sounds/";
    const QString tick = qEnvironmentVariable("TOCSINET_DATA_DIR") + "/Resources/Tick.wav";
    for (int i = 0; i < 5000; ++i)
      QFile::copy(tick, sounds + QStringLiteral("Bench sound %1.wav").arg(i, 4, 10, QLatin1Char('0')));
  }
}

// Keys to whatever has the focus, one after the other, as typed.
void keys(const QStringList &names) {
  for (const QString &k : names) {
    run("xdotool", {"key", k});
    QThread::msleep(150);
  }
}

// Closes whatever dialog of the program is up with Escape, and waits for it to go.
void closeDialogs(ProgramUnderTest &program) {
  for (int i = 0; i < 4; ++i) {
    if (!testing_support::waitForDialog(program, 300))
      return;
    keys({"Escape"});
    QThread::msleep(400);
  }
}

// A window opened from the keyboard; false when none came.
bool open(ProgramUnderTest &program, const QStringList &keysToOpen) {
  keys(keysToOpen);
  const bool opened = testing_support::waitForDialog(program, 10000) != 0;
  if (opened)
    QThread::msleep(500);
  return opened;
}

void call(const QString &method, const QVariantList &args = {}) { callMethod(method, args); }

struct Figures {
  double longest = 0;
  double p99 = 0;
  double median = 0;
  QString worstStep;
  size_t probes = 0;
};

Figures runSession(bool large, benchmark::State &state) {
  Figures f;
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  prepareData(program, large);
  if (!program.start()) {
    state.SkipWithError("not started");
    return f;
  }
  const qulonglong mainWindow = testing_support::waitForMainWindow(program, 60000);
  if (!mainWindow) {
    state.SkipWithError("no window");
    return f;
  }
  for (int i = 0; i < 100 && callMethod(QStringLiteral("GetCounter")).type() != QDBusMessage::ReplyMessage; ++i)
    QThread::msleep(100);
  QThread::msleep(1000);

  QElapsedTimer clock;
  clock.start();
  EventLoopProbe probe(clock);
  probe.start();
  QList<Step> steps;
  auto step = [&](const QString &name, const std::function<void()> &what) {
    const double from = double(clock.nsecsElapsed()) / 1e6;
    what();
    QThread::msleep(600);
    steps.append({name, from, double(clock.nsecsElapsed()) / 1e6});
  };
  // Its opening and its closing with Escape, each a step of its own.
  auto window = [&](const QString &name, const QStringList &keysToOpen) {
    bool opened = false;
    step(name, [&] { opened = open(program, keysToOpen); });
    if (!opened)
      steps.last().name += QStringLiteral(" (did not open)");
    step(QStringLiteral("  closed with Escape"), [&] { closeDialogs(program); });
  };

  step("idle", [] { QThread::msleep(1000); });
  step("StartCountdown 5:00", [] { call("StartCountdown", {QStringLiteral("500")}); });
  step("GetDateTime", [] { call("GetDateTime"); });
  step("Speak", [] { call("Speak"); });
  step("Pause", [] { call("Pause"); });
  step("Pause again (resume)", [] { call("Pause"); });
  step("Stop", [&] {
    call("Stop", {QString()});
    closeDialogs(program);
  });
  step("StartStopwatch", [] {
    call("StartStopwatch");
    QThread::msleep(1500);
  });
  step("Stop the stopwatch", [&] {
    call("Stop", {QStringLiteral("bench")});
    closeDialogs(program);
  });
  step("SwitchStopwatchList", [] { call("SwitchStopwatchList", {QStringLiteral("Default list")}); });
  // The long submenus, opened from the keyboard and closed with Escape: each opened twice, the
  // first opening making or laying out what the second finds made.
  const auto submenu = [&](const QString &name, const QStringList &open) {
    step(name, [&] {
      for (int i = 0; i < 2; ++i) {
        keys(open);
        QThread::msleep(400);
        keys({"Escape", "Escape"});
      }
    });
  };
  submenu("Preset Time submenu", {"alt+e", "r"});
  submenu("Alarm Sound submenu", {"alt+o", "s"});
  submenu("Stopwatches List submenu", {"alt+e", "w"});
  window("stopwatch list window", {"ctrl+shift+s"});
  window("presets sheet", {"alt+e", "r", "e"});
  window("sequences sheet", {"alt+e", "q"});
  window("preferences window", {"ctrl+comma"});
  window("about box", {"alt+h", "a"});
  window("set-time sheet", {"ctrl+shift+p"});
  step("ToggleFullScreen twice", [] {
    call("ToggleFullScreen");
    QThread::msleep(800);
    call("ToggleFullScreen");
  });
  step("alarm of a 2 s countdown", [&] {
    call("StartCountdown", {QStringLiteral("2")});
    QThread::msleep(4000);
    call("Stop", {QString()});
    closeDialogs(program);
  });
  step("StartSequence (a step's sound missing)", [&] {
    call("StartSequence", {QStringLiteral("Bench")});
    QThread::msleep(6000);
    call("Stop", {QString()});
    closeDialogs(program);
  });
  probe.stop();

  const std::vector<Probe> probes = probe.probes();
  std::vector<double> ms;
  for (const Probe &p : probes)
    ms.push_back(p.ms);
  f.probes = probes.size();
  f.p99 = percentile(ms, 0.99);
  f.median = percentile(ms, 0.5);
  for (const Probe &p : probes)
    if (p.ms > f.longest) {
      f.longest = p.ms;
      f.worstStep = QStringLiteral("?");
      for (const Step &s : steps)
        if (p.at >= s.from && p.at < s.to)
          f.worstStep = s.name;
    }
  std::printf("  %s profile, longest stall per step:\n", large ? "large" : "small");
  for (const Step &s : steps) {
    double worst = 0;
    for (const Probe &p : probes)
      if (p.at >= s.from && p.at < s.to)
        worst = std::max(worst, p.ms);
    std::printf("    %-40s %8.1f ms\n", qPrintable(s.name), worst);
  }
  if (probe.failures())
    std::printf("    (%d probes failed)\n", probe.failures());
  program.terminate();
  return f;
}

} // namespace

// The session with a small profile (argument 0) and with the large data (argument 1).
static void BM_StallsDuringSession(benchmark::State &state) {
  bench::ensureApplication();
  const bool large = state.range(0) != 0;
  for (auto _ : state) {
    if (!QDBusConnection::sessionBus().isConnected()) {
      state.SkipWithError("no session bus");
      break;
    }
    const Figures f = runSession(large, state);
    state.SetIterationTime(f.longest / 1000.0);
    state.counters["longest_ms"] = f.longest;
    state.counters["p99_ms"] = f.p99;
    state.counters["median_ms"] = f.median;
    state.counters["probes"] = double(f.probes);
    std::printf("stalls (%s profile): longest %.0f ms (during %s), 99th percentile %.1f ms, median probe %.1f ms, "
                "%zu probes\n",
                large ? "large" : "small", f.longest, qPrintable(f.worstStep), f.p99, f.median, f.probes);
  }
}
BENCHMARK(BM_StallsDuringSession)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("large")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
