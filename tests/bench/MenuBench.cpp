// What a crowd of presets and alarm sounds costs: the real program's time to its first window with
// 10,000 presets and 5,000 sound files against a plain returning user, and the main window's
// activation (which looks at the sounds folder) in process with and without the 5,000 sounds.
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kPresets = 10000;
constexpr int kSounds = 5000;

// A short silent WAV: enough for the sound list, which goes by name and kind.
QByteArray silentWave() {
  QByteArray wave("RIFF\x2c\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00\x88\x58\x01\x00"
                  "\x02\x00\x10\x00" "data\x08\x00\x00\x00",
                  44);
  return wave + QByteArray(8, '\0');
}

void fillSounds(const QString &folder) {
  QDir().mkpath(folder);
  const QByteArray wave = silentWave();
  for (int i = 0; i < kSounds; ++i) {
    QFile f(folder + QStringLiteral("/Sound %1.wav").arg(i, 4, 10, QLatin1Char('0')));
    if (f.open(QIODevice::WriteOnly))
      f.write(wave);
  }
}

void fillPresets(const QString &file) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly))
    return;
  for (int i = 0; i < kPresets; ++i)
    f.write(QStringLiteral("%1:%2:00\tPreset %3\n")
                .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0'))
                .arg(i)
                .toUtf8());
}

} // namespace

// Time to the first shown window: argument 0 a plain returning user, 1 the same with the crowd.
static void BM_StartWithPresetsAndSounds(benchmark::State &state) {
  const bool crowded = state.range(0) == 1;
  for (auto _ : state) {
    testing_support::ProgramUnderTest program;
    testing_support::prepareReturningUser(program);
    if (crowded) {
      fillPresets(program.configHome() + "/Tocsinet/User Presets");
      fillSounds(program.dataHome() + "/sounds");
    }
    QElapsedTimer t;
    t.start();
    program.start();
    const qulonglong window = program.waitForWindow(60000);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    if (!window) {
      state.SkipWithError("no window");
      break;
    }
    program.terminate();
  }
}
BENCHMARK(BM_StartWithPresetsAndSounds)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// One activation of the main window: argument 0 the bundle's sounds only, 1 with 5,000 more.
static void BM_ActivationWithSounds(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir data;
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  QDir().mkpath(data.path() + "/sounds");
  if (state.range(0) == 1)
    fillSounds(data.path() + "/sounds");
  testing_support::FakeServices services;
  resetGlobals();
  Catalogue::unloadAll();
  Tocsinet &w = Tocsinet::instance();
  w.SonExt = {QStringLiteral(".wav")};
  w.Init = true;
  w.Event_Activate(); // the first look at the folder
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.Event_Activate();
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["sounds"] = w.NbSonneries;
  Tocsinet::destroyInstance();
  WindowRemainingTimeBar::destroyInstance();
  Catalogue::unloadAll();
  resetGlobals();
  qputenv("XDG_DATA_HOME", savedData);
}
BENCHMARK(BM_ActivationWithSounds)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The Preset Time submenu built from a presets file of 10,000 lines, in process.
static void BM_PresetsSubmenu(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath("User Presets");
  fillPresets(file);
  testing_support::FakeServices services;
  resetGlobals();
  Tocsinet &w = Tocsinet::instance();
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.LoadUserPresets(file);
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
  }
  state.counters["presets"] = double(Globals.Preset.size());
  Tocsinet::destroyInstance();
  WindowRemainingTimeBar::destroyInstance();
  resetGlobals();
}
BENCHMARK(BM_PresetsSubmenu)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
