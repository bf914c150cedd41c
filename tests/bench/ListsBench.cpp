// What a long list costs on a shown window: deleting the selected rows of a list of 2,000 or 10,000
// rows of six cells, all of them (one block) or every other one (as many blocks as rows); opening
// the Preset Time submenu with 10,000 presets.
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "stopwatches/WindowStopwatches.h"
#include "support/FakeServices.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QAction>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

void fill(EditableList &list, int rows) {
  list.setColumnCount(6);
  list.setRowCount(rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < 6; ++column)
      list.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1.%2").arg(row).arg(column)));
}

} // namespace

// Arguments: the rows, and 1 to delete all of them or 2 to delete every other one.
static void BM_DeleteSelectedRows(benchmark::State &state) {
  bench::ensureApplication();
  const int rows = int(state.range(0));
  const int step = int(state.range(1));
  for (auto _ : state) {
    EditableList list;
    list.resize(600, 400);
    fill(list, rows);
    list.show();
    if (!QTest::qWaitForWindowExposed(&list)) {
      state.SkipWithError("the list was not shown");
      break;
    }
    QItemSelection selection;
    for (int row = 0; row < rows; row += step)
      selection.select(list.model()->index(row, 0), list.model()->index(row, 5));
    list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    QElapsedTimer t;
    t.start();
    vxMethodes::vxSupprRow(list, 0);
    QCoreApplication::processEvents(); // the window drawn again
    state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
    state.counters["left"] = list.rowCount();
  }
}
BENCHMARK(BM_DeleteSelectedRows)
    ->Args({2000, 1})
    ->Args({10000, 1})
    ->Args({2000, 2})
    ->Args({10000, 2})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The presets read from a file of 10,000 lines, then the first opening of the Preset Time submenu
// (its items made, laid out and shown), then a second opening.
static void BM_PresetsSubmenuOpens(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath("User Presets");
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly))
    return;
  for (int i = 0; i < 10000; ++i)
    f.write(QStringLiteral("%1:%2:00\tPreset %3\n")
                .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0'))
                .arg(i)
                .toUtf8());
  f.close();
  testing_support::FakeServices services;
  resetGlobals();
  Tocsinet &w = Tocsinet::instance();
  w.show();
  QTest::qWaitForWindowExposed(&w);
  for (auto _ : state) {
    QElapsedTimer t;
    t.start();
    w.LoadUserPresets(file);
    const double read = double(t.nsecsElapsed()) / 1e6;
    QMenu *menu = w.Edit_Presets()->menu();
    double opened[2] = {0, 0};
    for (double &ms : opened) {
      t.restart();
      menu->popup(w.mapToGlobal(QPoint(0, 0)));
      QTest::qWaitForWindowExposed(menu);
      QCoreApplication::processEvents();
      ms = double(t.nsecsElapsed()) / 1e6;
      menu->hide();
      QCoreApplication::processEvents();
    }
    state.SetIterationTime((read + opened[0]) / 1000.0);
    state.counters["read_ms"] = read;
    state.counters["first_open_ms"] = opened[0];
    state.counters["second_open_ms"] = opened[1];
  }
  Tocsinet::destroyInstance();
  WindowRemainingTimeBar::destroyInstance();
  resetGlobals();
}
BENCHMARK(BM_PresetsSubmenuOpens)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The stopwatch window on a list of 10,000 lines: its opening (to the first turn of its event loop),
// and deleting every row at once (Ctrl+A, then Delete).
static void BM_StopwatchWindowDeletesEveryRow(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir folder;
  for (auto _ : state) {
    resetGlobals();
    Globals.StopwatchesDataLocation = folder.path() + QLatin1Char('/');
    Globals.StopwatchesListName = QStringLiteral("Work");
    Globals.HourlyRatesDescriptions = QStringLiteral("Standard\tFree\tExpert");
    Globals.HourlyRatesPrices = QStringLiteral("85\t0\t120");
    Globals.HRD = Globals.HourlyRatesDescriptions.split(QLatin1Char('\t'));
    Globals.HRByDefault = 1;
    Globals.StopwatchesListSortedColumn = -1;
    for (int i = 0; i < 10000; ++i)
      Globals.StopwatchesLine << QStringLiteral("12/16/2026\t09:05:07\t00:10:00\tRun %1\t600\t1").arg(i);
    Tocsinet::instance();
    WindowStopwatches &w = WindowStopwatches::instance();
    QElapsedTimer t;
    t.start();
    double opened = 0, deleted = 0;
    int left = -1;
    QTimer::singleShot(0, &w, [&] {
      opened = double(t.nsecsElapsed()) / 1e6;
      w.ListBoxStopwatches->selectAll();
      t.restart();
      w.BevelButtonDel_Action();
      QCoreApplication::processEvents();
      deleted = double(t.nsecsElapsed()) / 1e6;
      left = w.ListBoxStopwatches->rowCount();
      w.reject();
    });
    w.ShowModal();
    state.SetIterationTime(deleted / 1000.0);
    state.counters["open_ms"] = opened;
    state.counters["delete_ms"] = deleted;
    state.counters["left"] = left;
    WindowStopwatches::destroyInstance();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    resetGlobals();
  }
}
BENCHMARK(BM_StopwatchWindowDeletesEveryRow)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
