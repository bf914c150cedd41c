// Time from launch to the first shown main window, and the resident memory after start-up, of the
// real executable on the rig's X display.
#include "support/Xvfb.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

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

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The bundle of the build tree, as the tests have it.
  if (qEnvironmentVariableIsEmpty("TOCSINET_DATA_DIR"))
    qputenv("TOCSINET_DATA_DIR", TOCSINET_BUILD_DATA_DIR);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
