// What a long list costs on a shown window: deleting the selected rows of a list of 2,000 or 10,000
// rows of six cells, all of them (one block) or every other one (as many blocks as rows); opening
// the Preset Time submenu with 10,000 presets.
#include "BenchApplication.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "presets/WindowPresets.h"
#include "stopwatches/WindowStopwatches.h"
#include "support/FakeServices.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <ctime>
#include <functional>
#include <QElapsedTimer>
#include <QAction>
#include <QDate>
#include <QTime>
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
      list.setText(row, column, QStringLiteral("%1.%2").arg(row).arg(column));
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

namespace {

void writePresets(const QString &file, int count, const QString &word) {
  QFile f(file);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return;
  for (int i = 0; i < count; ++i)
    f.write(QStringLiteral("%1:%2:00\t%3 %4\n")
                .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                .arg(i % 60, 2, 10, QLatin1Char('0'))
                .arg(i == count / 2 ? word : QStringLiteral("Preset"))
                .arg(i)
                .toUtf8());
}

} // namespace

// The Preset Time submenu with 10,000 presets on a shown window: the read of the file; the longest
// turn of the event loop in the second after it (the items made meanwhile); the first opening; a
// second one; an opening after a change of one preset (read again, then a second of the event
// loop); an opening right after a read, before the event loop took a turn (all made then).
static void BM_PresetsSubmenuOpens(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir dir;
  const QString file = dir.filePath("User Presets");
  testing_support::FakeServices services;
  resetGlobals();
  Tocsinet &w = Tocsinet::instance();
  w.show();
  (void)QTest::qWaitForWindowExposed(&w);
  for (auto _ : state) {
    writePresets(file, 10000, QStringLiteral("Preset"));
    QElapsedTimer t;
    t.start();
    w.LoadUserPresets(file);
    const double read = double(t.nsecsElapsed()) / 1e6;
    QMenu *menu = w.Edit_Presets()->menu();
    const double afterRead = bench::longestTurnDuring(1000);
    const double first = bench::openOnce(menu, w);
    const double second = bench::openOnce(menu, w);
    writePresets(file, 10000, QStringLiteral("Changed"));
    w.LoadUserPresets(file);
    const double afterChange = bench::longestTurnDuring(1000);
    const double changed = bench::openOnce(menu, w);
    writePresets(file, 10000, QStringLiteral("Again"));
    w.LoadUserPresets(file);
    const double atOnce = bench::openOnce(menu, w);
    state.SetIterationTime(first / 1000.0);
    state.counters["read_ms"] = read;
    state.counters["longest_turn_after_read_ms"] = afterRead;
    state.counters["first_open_ms"] = first;
    state.counters["second_open_ms"] = second;
    state.counters["longest_turn_after_change_ms"] = afterChange;
    state.counters["open_after_change_ms"] = changed;
    state.counters["open_right_after_read_ms"] = atOnce;
    std::printf("Preset Time, 10,000 presets: read %.1f ms; longest turn after it %.1f ms; first opening %.1f ms, "
                "second %.1f ms; after a change: longest turn %.1f ms, opening %.1f ms; opening right after a read "
                "%.1f ms\n",
                read, afterRead, first, second, afterChange, changed, atOnce);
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

namespace {

void stopwatchGlobals(const QString &folder, int lines) {
  resetGlobals();
  // Numbers and money in the forms of the interface's language, as the program sets them.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  Globals.StopwatchesDataLocation = folder + QLatin1Char('/');
  Globals.StopwatchesListName = QStringLiteral("Work");
  Globals.HourlyRatesDescriptions = QStringLiteral("Standard\tFree\tExpert");
  Globals.HourlyRatesPrices = QStringLiteral("85\t0\t120");
  Globals.HRD = Globals.HourlyRatesDescriptions.split(QLatin1Char('\t'));
  Globals.HRByDefault = 1;
  // Sorted by date, as a list usually is: the sort runs over every row.
  Globals.StopwatchesListSortedColumn = 0;
  // A list of a few years, eight runs a day of lengths that seldom repeat, read from its file (so
  // that closing the window writes it).
  QByteArray text = "1\n";
  for (int i = 0; i < lines; ++i) {
    const QDate day = QDate(2024, 1, 1).addDays(i / 8);
    const int seconds = (i * 7919) % 30000 + 30;
    text += QStringLiteral("%1\t%2:%3:07\t%4\tRun %5\t%6\t%7\n")
                .arg(day.toString(QStringLiteral("M/d/yy")))
                .arg(8 + i % 8, 2, 10, QLatin1Char('0'))
                .arg(i * 7 % 60, 2, 10, QLatin1Char('0'))
                .arg(QTime(0, 0).addSecs(seconds).toString(QStringLiteral("HH:mm:ss")))
                .arg(i)
                .arg(seconds)
                .arg(1 + i % 3)
                .toUtf8();
  }
  QFile file(folder + QStringLiteral("/Work"));
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(text);
  file.close();
  Tocsinet::instance().LoadStopwatchesLines(file.fileName());
}

// What opening a list window costs, from the key to the program's next free turn: the window made
// and filled, shown, and drawn once whole. Then, while it is up, `whileOpen` (timed too).
struct Opening {
  double build = 0, shown = 0, painted = 0, action = 0, closed = 0;
  double cpu = 0, closedCpu = 0; // the program's own time, which the machine's load changes less
  double total() const { return build + shown + painted; }
};

// The time the calling thread has run, in milliseconds.
double threadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Then the window closes as Escape closes it (`close`), timed to the end of its closing.
template <typename Window>
Opening openAndClose(Window &(*make)(), const std::function<void(Window &)> &whileOpen,
                     const std::function<void(Window &)> &close) {
  Opening o;
  QElapsedTimer t;
  t.start();
  const double cpuFrom = threadMs();
  double closeFrom = 0;
  Window &w = make();
  o.build = double(t.nsecsElapsed()) / 1e6;
  t.restart();
  QTimer::singleShot(0, &w, [&] {
    o.shown = double(t.nsecsElapsed()) / 1e6;
    t.restart();
    w.repaint();
    o.painted = double(t.nsecsElapsed()) / 1e6;
    o.cpu = threadMs() - cpuFrom;
    if (whileOpen) {
      t.restart();
      whileOpen(w);
      QCoreApplication::processEvents();
      o.action = double(t.nsecsElapsed()) / 1e6;
    }
    t.restart();
    closeFrom = threadMs();
    close(w);
  });
  w.ShowModalWithin(Tocsinet::existing());
  o.closed = double(t.nsecsElapsed()) / 1e6;
  o.closedCpu = threadMs() - closeFrom;
  return o;
}

void deleteEveryOtherRow(WindowStopwatches &w) {
  EditableList &list = *w.ListBoxStopwatches;
  QItemSelection selection;
  for (int row = 0; row < list.rowCount(); row += 2)
    selection.select(list.model()->index(row, 0), list.model()->index(row, list.columnCount() - 1));
  list.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  w.BevelButtonDel_Action();
}

} // namespace

// The stopwatch window on a list of 10,000 lines and the presets sheet on 10,000 presets: their
// opening (made and filled, shown, drawn once) and their closing with Escape (Cancel: the rows read
// again, the list written), beside the same window on 5 lines in the same run; deleting every other
// row of the 10,000 (5,000 separate rows), beside deleting them all at once.
static void BM_ListWindowsOnLongLists(benchmark::State &state) {
  bench::ensureApplication();
  QTemporaryDir folder;
  testing_support::FakeServices services;
  for (auto _ : state) {
    auto stopwatches = [&](int lines, int everyOther) {
      stopwatchGlobals(folder.path(), lines);
      // Deleting, or none (the window closes on the rows it opened on).
      std::function<void(WindowStopwatches &)> action;
      if (everyOther == 1)
        action = deleteEveryOtherRow;
      else if (everyOther == 0)
        action = [](WindowStopwatches &w) {
          w.ListBoxStopwatches->selectAll();
          w.BevelButtonDel_Action();
        };
      const Opening o = openAndClose<WindowStopwatches>(&WindowStopwatches::instance, action,
                                                        [](WindowStopwatches &w) { w.PushButtonAnnuler_Action(); });
      Tocsinet::destroyInstance();
      WindowRemainingTimeBar::destroyInstance();
      return o;
    };
    auto presets = [&](int count) {
      resetGlobals();
      for (int i = 0; i < count; ++i)
        Globals.Preset << QStringLiteral("%1:%2:00\tPreset %3")
                              .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                              .arg(i % 60, 2, 10, QLatin1Char('0'))
                              .arg(i);
      Tocsinet::instance();
      const Opening o = openAndClose<WindowPresets>(&WindowPresets::instance, {},
                                                    [](WindowPresets &w) { w.PushButtonCancel_Action(); });
      Tocsinet::destroyInstance();
      WindowRemainingTimeBar::destroyInstance();
      return o;
    };
    const Opening small = stopwatches(5, -1);
    const Opening large = stopwatches(10000, -1);
    const Opening all = stopwatches(10000, 0);
    const Opening scattered = stopwatches(10000, 1);
    const Opening presetsSmall = presets(5);
    const Opening presetsLarge = presets(10000);
    resetGlobals();
    std::printf("  %-38s %7s %7s %7s %8s %6s %8s %6s\n", "(ms)", "made", "shown", "drawn", "opening", "(cpu)",
                "Esc", "(cpu)");
    auto line = [](const char *what, const Opening &o) {
      std::printf("  %-38s %7.1f %7.1f %7.1f %8.1f %6.1f %8.1f %6.1f\n", what, o.build, o.shown, o.painted, o.total(),
                  o.cpu, o.closed, o.closedCpu);
    };
    line("stopwatch window, 5 lines", small);
    line("stopwatch window, 10,000 lines", large);
    line("presets sheet, 5 presets", presetsSmall);
    line("presets sheet, 10,000 presets", presetsLarge);
    std::printf("  %-38s %7.1f\n", "delete all 10,000 rows (one block)", all.action);
    std::printf("  %-38s %7.1f\n", "delete every other row of 10,000", scattered.action);
    state.SetIterationTime(large.total() / 1000.0);
    state.counters["stopwatch_open_ms"] = large.total();
    state.counters["stopwatch_esc_ms"] = large.closed;
    state.counters["presets_open_ms"] = presetsLarge.total();
    state.counters["every_other_ms"] = scattered.action;
  }
}
BENCHMARK(BM_ListWindowsOnLongLists)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
