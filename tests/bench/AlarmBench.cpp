// How late the alarm of a three-second countdown reaches the sound server, on the real clock, timers
// and sound stack (run it inside scripts/rig.sh for the null sink).
#include "BenchApplication.h"
#include "support/AlarmLatency.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <QApplication>

static void BM_AlarmSoundDelay(benchmark::State &state) {
  bench::ensureApplication();
  double sum = 0;
  double worst = -1e9;
  for (auto _ : state) {
    QString why;
    const double delay = testing_support::measureAlarmSoundDelay(3, &why);
    if (std::isnan(delay)) {
      static std::string reason;
      reason = why.toStdString();
      state.SkipWithError(reason.c_str());
      return;
    }
    sum += delay;
    worst = std::max(worst, delay);
    // The iteration's time is the delay itself (never zero, which the library refuses).
    state.SetIterationTime(std::max(delay, 1e-6));
  }
  state.counters["delay_ms"] = benchmark::Counter(sum * 1000, benchmark::Counter::kAvgIterations);
  state.counters["worst_delay_ms"] = worst * 1000;
}
BENCHMARK(BM_AlarmSoundDelay)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
