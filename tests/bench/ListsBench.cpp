// What a long list costs on a shown window: deleting the selected rows of a list of 2,000 or 10,000
// rows of six cells, all of them (one block) or every other one (as many blocks as rows).
#include "BenchApplication.h"
#include "foundations/EditableList.h"
#include "foundations/vxMethodes.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QItemSelectionModel>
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
