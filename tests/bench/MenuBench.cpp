// What a crowd of presets and alarm sounds costs: the real program's time to its first window, and
// until it answers its scripting interface, with 10,000 presets and 5,000 sound files, and with
// 300,000 presets, against a plain returning user; the main window's activation (which looks at the
// sounds folder) in process with and without the 5,000 sounds.
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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

void fillPresets(const QString &file, int count = kPresets) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly))
    return;
  for (int i = 0; i < count; ++i)
    f.write(QStringLiteral("%1:%2:00\tPreset %3\n")
                .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0'))
                .arg(i)
                .toUtf8());
}

// A new main window (the services faked by the caller) that takes WAV files for sounds.
Tocsinet &freshWindowForSounds() {
  resetGlobals();
  Catalogue::unloadAll();
  Tocsinet &w = Tocsinet::instance();
  w.SonExt = {QStringLiteral(".wav")};
  return w;
}

} // namespace

// Time to the first shown window, and until the program answers GetCounter (its set-up steps done
// or running between the event loop's turns): argument 0 a plain returning user, 1 the same with
// 10,000 presets and 5,000 sounds, 2 with 300,000 presets (a file of 6.5 MB).
static void BM_StartWithPresetsAndSounds(benchmark::State &state) {
  const int profile = int(state.range(0));
  std::vector<double> windows, answers;
  for (auto _ : state) {
    testing_support::ProgramUnderTest program;
    testing_support::prepareReturningUser(program);
    if (profile == 1) {
      fillPresets(program.configHome() + "/Tocsinet/User Presets");
      fillSounds(program.dataHome() + "/sounds");
    } else if (profile == 2) {
      fillPresets(program.configHome() + "/Tocsinet/User Presets", 300000);
    }
    QElapsedTimer t;
    t.start();
    program.start();
    const qulonglong window = program.waitForWindow(60000);
    const double windowMs = double(t.nsecsElapsed()) / 1e6;
    while (testing_support::counterSeconds() < 0 && t.elapsed() < 60000)
      QThread::msleep(2);
    const double answerMs = double(t.nsecsElapsed()) / 1e6;
    state.SetIterationTime(windowMs / 1000.0);
    if (!window) {
      state.SkipWithError("no window");
      break;
    }
    windows.push_back(windowMs);
    answers.push_back(answerMs);
    program.terminate();
  }
  if (windows.empty())
    return;
  std::sort(windows.begin(), windows.end());
  std::sort(answers.begin(), answers.end());
  state.counters["window_ms"] = windows[windows.size() / 2];
  state.counters["answers_ms"] = answers[answers.size() / 2];
  static const char *const names[] = {"plain returning user", "10,000 presets and 5,000 sounds", "300,000 presets"};
  std::printf("start-up, %s: window mapped %.0f ms, first GetCounter answered %.0f ms (medians)%s\n", names[profile],
              windows[windows.size() / 2], answers[answers.size() / 2],
              answers.back() >= 60000 ? " (no answer within 60 s)" : "");
}
BENCHMARK(BM_StartWithPresetsAndSounds)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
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
  Tocsinet &w = freshWindowForSounds();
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

// The Alarm Sound submenu with 5,000 sounds on a shown window: its building from the folder (as
// at the start-up step), the longest turn of the event loop in the second after it, its first
// opening and a second one.
static void BM_AlarmSoundSubmenu(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir data;
  fillSounds(data.path() + "/sounds");
  testing_support::FakeServices services;
  Tocsinet &w = freshWindowForSounds();
  w.show();
  (void)QTest::qWaitForWindowExposed(&w);
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.LoadAlarmSounds(data.path() + "/sounds");
    const double built = double(t.nsecsElapsed()) / 1e6;
    const double longest = bench::longestTurnDuring(1000);
    QMenu *menu = w.Options_SoundAlarm()->menu();
    const double first = bench::openOnce(menu, w);
    const double second = bench::openOnce(menu, w);
    state.SetIterationTime(first / 1000.0);
    state.counters["built_ms"] = built;
    state.counters["longest_turn_after_ms"] = longest;
    state.counters["first_open_ms"] = first;
    state.counters["second_open_ms"] = second;
    std::printf("Alarm Sound, %d sounds: built %.1f ms; longest turn after it %.1f ms; first opening %.1f ms, "
                "second %.1f ms\n",
                w.NbSonneries, built, longest, first, second);
  }
  Tocsinet::destroyInstance();
  WindowRemainingTimeBar::destroyInstance();
  Catalogue::unloadAll();
  resetGlobals();
}
BENCHMARK(BM_AlarmSoundSubmenu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
