// The cost of drawing the main window: one full repaint of the face, and the redraw of one tick of a
// countdown and of a stopwatch (ruler, counter, light, buttons, strip, and with the extras on, the
// remaining-time bar and the taskbar tile), in a shown window on the offscreen platform.
#include "app/Menu.h"
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "mainwindow/UsersFace.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"

#include <benchmark/benchmark.h>
#include <QAction>
#include <QApplication>

namespace {

// A window as a user has it: every icon, the strip with the list's cost, big digits; with extras,
// the remaining-time bar and the dynamic taskbar tile too.
class DrawingSetup {
public:
  explicit DrawingSetup(bool extras) {
    bench::ensureApplication();
    resetGlobals();
    Catalogue::unloadAll();
    drawing_test::showEverythingOnTheFace(true);
    Globals.ShowRemainingTimeBar = extras;
    Globals.ShowRemainingTimeBarDockIcon = extras;
    w = &Tocsinet::instance();
    if (QAction *dynamic = Menu::instance().item(QStringLiteral("Options_DynamicDockIcon")))
      dynamic->setChecked(extras);
  }
  ~DrawingSetup() {
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Catalogue::unloadAll();
    resetGlobals();
  }
  testing_support::FakeTime time;
  testing_support::FakeServices services;
  Tocsinet *w = nullptr;
};

} // namespace

// One full repaint of a counting window.
static void BM_FullRepaint(benchmark::State &state) {
  DrawingSetup s(state.range(0) != 0);
  s.w->mDelai = Tocsinet::kMaxSeconds;
  s.w->Etat = Tocsinet::CountdownRunning;
  s.w->mStart(false);
  for (auto _ : state)
    s.w->Repaint();
}
BENCHMARK(BM_FullRepaint)->Arg(0)->Arg(1)->ArgName("extras")->Unit(benchmark::kMicrosecond);

// One tick of a countdown (range 0 = 0) or of a stopwatch (1): the engine's tick with every redraw
// it makes, the clock moved on by one second each time.
static void BM_TickRedraw(benchmark::State &state) {
  const bool stopwatch = state.range(0) != 0;
  DrawingSetup s(state.range(1) != 0);
  s.w->mDelai = Tocsinet::kMaxSeconds;
  s.w->Etat = stopwatch ? Tocsinet::StopwatchRunning : Tocsinet::CountdownRunning;
  s.w->mStart(stopwatch);
  for (auto _ : state) {
    s.time.clock.advanceSeconds(1);
    s.w->TimerBarre_Action(s.w->TimerBarre());
  }
  if (s.w->Etat == Tocsinet::Idle)
    state.SkipWithError("the count ended during the benchmark");
}
BENCHMARK(BM_TickRedraw)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"stopwatch", "extras"})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
