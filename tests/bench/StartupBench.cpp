// Time from launch to the first shown main window, and the resident memory after start-up, of the
// real executable on the rig's X display; and the start-up against a bare Qt window's.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <poll.h>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <xcb/xcb.h>

static void BM_TimeToFirstWindow(benchmark::State &state) {
  for (auto _ : state) {
    testing_support::ProgramUnderTest program;
    QElapsedTimer t;
    t.start();
    program.start();
    qulonglong window = program.waitForWindow();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!window) {
      state.SkipWithError("no window");
      break;
    }
    QThread::msleep(500);
    QFile status(QString("/proc/%1/status").arg(program.pid()));
    if (status.open(QIODevice::ReadOnly)) {
      for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
          state.counters["rss_kB"] = line.mid(6).trimmed().split(' ').first().toDouble();
    }
    program.terminate();
  }
}
BENCHMARK(BM_TimeToFirstWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

namespace {

// Watches the X display for the first window of a process to be mapped: the moment its user can see
// it. Every window Qt makes carries _NET_WM_PID; a window manager maps its own frame around the
// window, so the frame's children are looked at too.
class MapWatcher {
public:
  MapWatcher() {
    conn_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conn_))
      return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
    const char name[] = "_NET_WM_PID";
    if (auto *reply = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, sizeof name - 1, name), nullptr)) {
      pidAtom_ = reply->atom;
      free(reply);
    }
    xcb_flush(conn_);
    ok_ = pidAtom_ != XCB_NONE;
  }
  ~MapWatcher() { xcb_disconnect(conn_); }
  bool ok() const { return ok_; }

  // Milliseconds on `clock` at which a window of `pid` was mapped, or -1 after the timeout.
  double waitForMap(qint64 pid, const QElapsedTimer &clock, int timeoutMs) {
    pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
    while (clock.elapsed() < timeoutMs) {
      while (xcb_generic_event_t *event = xcb_poll_for_event(conn_)) {
        const double at = double(clock.nsecsElapsed()) / 1e6;
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
        const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
        free(event);
        if (mapped && (belongsTo(window, pid) || childBelongsTo(window, pid)))
          return at;
      }
      ::poll(&fd, 1, 5);
    }
    return -1;
  }

private:
  bool belongsTo(xcb_window_t window, qint64 pid) {
    auto *reply = xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, pidAtom_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    bool ours = reply && xcb_get_property_value_length(reply) == 4 &&
                *static_cast<uint32_t *>(xcb_get_property_value(reply)) == uint32_t(pid);
    free(reply);
    return ours;
  }
  bool childBelongsTo(xcb_window_t frame, qint64 pid) {
    auto *tree = xcb_query_tree_reply(conn_, xcb_query_tree(conn_, frame), nullptr);
    if (!tree)
      return false;
    bool ours = false;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !ours; ++i)
      ours = belongsTo(children[i], pid) || childBelongsTo(children[i], pid);
    free(tree);
    return ours;
  }

  xcb_connection_t *conn_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_atom_t pidAtom_ = XCB_NONE;
  bool ok_ = false;
};

double median(QList<double> values) {
  std::sort(values.begin(), values.end());
  const qsizetype n = values.size();
  return n == 0 ? 0.0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

} // namespace

// Time from exec to the first mapped window, for a bare one-label Qt Widgets window and for the
// program as a returning user starts it, taken alternately on the same X display so that both
// meet the same load. The figure is the ratio of the two medians. TOCSINET_BENCH_BASELINE may name
// another build's executable (say, before a change): it is started in turn too, on the same
// profile, and its ratio printed beside.
static void BM_StartupAgainstBareWindow(benchmark::State &state) {
  const int rounds = int(state.range(0));
  const QString baseline = qEnvironmentVariable("TOCSINET_BENCH_BASELINE");
  for (auto _ : state) {
    MapWatcher watcher;
    if (!watcher.ok()) {
      state.SkipWithError("no X display");
      break;
    }
    testing_support::ProgramUnderTest program;
    testing_support::prepareReturningUser(program);
    QList<double> bare, ours, before;
    for (int i = 0; i < rounds; ++i) {
      if (!baseline.isEmpty()) {
        QProcess other;
        other.setProcessEnvironment(program.environment());
        QElapsedTimer clock;
        clock.start();
        other.start(baseline, {});
        other.waitForStarted(10000);
        const double ms = watcher.waitForMap(other.processId(), clock, 15000);
        other.terminate();
        other.waitForFinished(5000);
        if (ms < 0) {
          state.SkipWithError("the baseline's window was not mapped");
          return;
        }
        before.append(ms);
      }
      QProcess label;
      label.setProcessEnvironment(program.environment());
      QElapsedTimer clock;
      clock.start();
      label.start(QStringLiteral(TOCSINET_BAREWINDOW), {});
      label.waitForStarted(10000);
      const double bareMs = watcher.waitForMap(label.processId(), clock, 15000);
      label.terminate();
      label.waitForFinished(5000);

      clock.restart();
      program.start();
      const double oursMs = watcher.waitForMap(program.pid(), clock, 15000);
      program.terminate();
      if (bareMs < 0 || oursMs < 0) {
        state.SkipWithError("a window was not mapped");
        return;
      }
      bare.append(bareMs);
      ours.append(oursMs);
    }
    const double ratio = median(ours) / median(bare);
    state.SetIterationTime(median(ours) / 1000.0);
    state.counters["bare_ms"] = median(bare);
    state.counters["tocsinet_ms"] = median(ours);
    state.counters["ratio"] = ratio;
    std::printf("start-up: bare window %.0f ms, Tocsinet %.0f ms (medians of %d), ratio %.2f\n", median(bare),
                median(ours), rounds, ratio);
    if (!before.isEmpty())
      std::printf("          baseline %.0f ms, ratio %.2f\n", median(before), median(before) / median(bare));
  }
}
BENCHMARK(BM_StartupAgainstBareWindow)->Arg(9)->ArgName("rounds")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The bundle of the build tree, as the tests have it.
  if (qEnvironmentVariableIsEmpty("TOCSINET_DATA_DIR"))
    qputenv("TOCSINET_DATA_DIR", TOCSINET_BUILD_DATA_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
