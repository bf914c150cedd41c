#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/ListWindow.h"
#include "foundations/vxMethodes.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace vxMethodes;

namespace {

// A list of rows "r0", "r1" ... in column 0 and "r0c1" ... in the other columns.
void fill(EditableList &list, int rows, int columns) {
  list.setColumnCount(columns);
  list.setRowCount(rows);
  list.setSelectionBehavior(QAbstractItemView::SelectRows);
  list.setSelectionMode(QAbstractItemView::ExtendedSelection);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c)
      list.setText(r, c, c == 0 ? QStringLiteral("r%1").arg(r) : QStringLiteral("r%1c%2").arg(r).arg(c));
  }
}

void select(EditableList &list, const QList<int> &rows) {
  list.clearSelection();
  for (int r : rows)
    list.selectionModel()->select(list.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QStringList firstColumn(const EditableList &list) {
  QStringList texts;
  for (int r = 0; r < list.rowCount(); ++r)
    texts.append(list.text(r, 0));
  return texts;
}

QList<int> selectedRows(const EditableList &list) {
  QList<int> rows;
  for (int r = 0; r < list.rowCount(); ++r) {
    if (list.selectionModel()->isRowSelected(r, QModelIndex()))
      rows.append(r);
  }
  return rows;
}

QStringList names(std::initializer_list<int> rows) {
  QStringList texts;
  for (int r : rows)
    texts.append(QStringLiteral("r%1").arg(r));
  return texts;
}

} // namespace

TEST(ListHelpers, TabWalksTheTabbedColumnsAndWraps) {
  const struct {
    int rows, columns, row, column;
    bool backwards;
    int nextRow, nextColumn;
  } cases[] = {
      {3, 2, 0, 0, false, 0, 1}, {3, 2, 0, 1, false, 1, 0}, {3, 2, 2, 1, false, 0, 0}, {3, 2, 0, 0, true, 2, 1},
      {3, 2, 1, 0, true, 0, 1},  {3, 2, 1, 1, true, 1, 0},  {4, 6, 0, 5, false, 1, 0}, {4, 6, 0, 0, true, 3, 5},
      {4, 6, 3, 5, false, 0, 0}, {1, 2, 0, 1, false, 0, 0}, {1, 2, 0, 0, true, 0, 1},
  };
  for (const auto &c : cases) {
    EditableList list;
    fill(list, c.rows, c.columns);
    int row = c.row, column = c.column;
    vxNextCell(list, row, column, c.columns, false, false, c.backwards);
    EXPECT_EQ(QPoint(column, row), QPoint(c.nextColumn, c.nextRow)) << &c - cases;
  }
}

TEST(ListHelpers, TabStepsOverCellsThatAreNeitherEditedNorChecked) {
  EditableList list;
  fill(list, 2, 3);
  for (int r = 0; r < 2; ++r)
    list.setCellFlags(r, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  int row = 0, column = 0;
  vxNextCell(list, row, column, 3, false, false, false);
  EXPECT_EQ(QPoint(column, row), QPoint(2, 0));
  vxNextCell(list, row, column, 3, false, false, true);
  EXPECT_EQ(QPoint(column, row), QPoint(0, 0));

  // A check box is a stop of the walk.
  list.setCellFlags(0, 1, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  vxNextCell(list, row, column, 3, false, false, false);
  EXPECT_EQ(QPoint(column, row), QPoint(1, 0));
}

TEST(ListHelpers, SupprRowRemovesTheSelectionAndSelectsTheNeighbour) {
  const struct {
    int rows;
    QList<int> selected;
    int row;
    int result;
    QStringList remaining;
    QList<int> selectedAfter;
  } cases[] = {
      {3, {1}, 1, 1, names({0, 2}), {1}},
      {3, {2}, 2, 1, names({0, 1}), {1}},
      {3, {0}, 0, 0, names({1, 2}), {0}},
      {1, {0}, 0, -1, {}, {}},
      {6, {1, 2, 4}, 1, -1, names({0, 3, 5}), {}},
      {6, {0, 1, 4, 5}, 0, -1, names({2, 3}), {}},
      {3, {}, -1, -1, names({0, 1, 2}), {}},
      {3, {}, 1, -1, names({0, 1, 2}), {}}, // a row given but none selected
      {0, {}, -1, -1, {}, {}},
  };
  for (const auto &c : cases) {
    EditableList list;
    fill(list, c.rows, 2);
    select(list, c.selected);
    const int result = vxSupprRow(list, c.row);
    if (result < 0)
      list.clearSelection(); // as the callers do
    EXPECT_EQ(result, c.result) << &c - cases;
    EXPECT_EQ(firstColumn(list), c.remaining) << &c - cases;
    EXPECT_EQ(selectedRows(list), c.selectedAfter) << &c - cases;
  }
}

// However the selected rows lie, they go in one removal; the rows that stay keep their cells (texts,
// marks and kept values) and their order, and the current cell lands where removing each block
// alone would leave it: on the row that stays above the current row's block, or below it at the top.
TEST(ListHelpers, SupprRowRemovesAnySelectionOfRowsInOneRemoval) {
  const struct {
    QList<int> selected;
    int current;      // before
    int currentAfter; // -1: none
  } cases[] = {
      {{}, 5, -1}, // filled below: every row
      {{0, 1, 2, 3, 7, 8, 9}, 8, 2},
      {{5, 9}, 9, 7},
      {{0, 1, 5}, 0, 0},
      {{1, 3}, 2, 1},
      {{1, 3}, 6, 4},
      {{0, 2, 4, 6, 8}, 4, 1},
      {{1, 3, 5, 7, 9}, -1, -1},
  };
  for (const auto &c : cases) {
    EditableList list;
    const int rows = c.selected.isEmpty() ? 2000 : 10;
    fill(list, rows, 6);
    for (int r = 0; r < rows; ++r) {
      list.setCellData(r, 5, EditableList::ValueRole, r * 10);
      list.setCellData(r, 3, EditableList::EditedRole, r % 3 == 0);
    }
    QList<int> selected = c.selected;
    if (selected.isEmpty())
      for (int r = 0; r < rows; ++r)
        selected.append(r);
    if (c.current >= 0)
      list.selectionModel()->setCurrentIndex(list.model()->index(c.current, 2), QItemSelectionModel::NoUpdate);
    select(list, selected);
    int removals = 0;
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, [&removals] { ++removals; });
    EXPECT_EQ(vxSupprRow(list, 0), -1);
    EXPECT_EQ(removals, 1) << &c - cases;
    QList<int> left;
    for (int r = 0; r < rows; ++r)
      if (!selected.contains(r))
        left.append(r);
    ASSERT_EQ(list.rowCount(), left.size()) << &c - cases;
    for (int at = 0; at < left.size(); ++at) {
      const int r = left.at(at);
      EXPECT_EQ(list.text(at, 0), QStringLiteral("r%1").arg(r)) << &c - cases;
      for (int column = 1; column < 6; ++column)
        EXPECT_EQ(list.text(at, column), QStringLiteral("r%1c%2").arg(r).arg(column)) << &c - cases;
      EXPECT_EQ(list.cellData(at, 5, EditableList::ValueRole).toInt(), r * 10) << &c - cases;
      EXPECT_EQ(list.cellData(at, 3, EditableList::EditedRole).toBool(), r % 3 == 0) << &c - cases;
    }
    EXPECT_EQ(list.currentIndex().row(), c.currentAfter) << &c - cases;
    if (c.currentAfter >= 0)
      EXPECT_EQ(list.currentIndex().column(), 2) << &c - cases;
    EXPECT_TRUE(selectedRows(list).isEmpty()) << &c - cases;
  }
}

TEST(ListHelpers, UpDownMovesTextsWithTheirCheckMarksAndKeptValues) {
  const struct {
    int rows;
    QList<int> selected;
    int row, direction;
    QStringList order; // empty: unchanged
    QList<int> selectedAfter;
    int beeps;
  } cases[] = {
      {3, {1}, 1, -1, names({1, 0, 2}), {0}, 0},
      {3, {1}, 1, 1, names({0, 2, 1}), {2}, 0},
      {3, {2}, 2, -1, names({0, 2, 1}), {1}, 0},
      {3, {0}, 0, -1, {}, {0}, 1},      // up on the first row
      {3, {2}, 2, 1, {}, {2}, 1},       // down on the last row
      {3, {0, 1}, 0, 1, {}, {0, 1}, 1}, // two rows selected
      {3, {}, 1, 1, {}, {}, 1},         // none selected
      {1, {0}, 0, 1, {}, {0}, 1},       // fewer than two rows
      {3, {1}, 1, 0, {}, {1}, 0},       // no direction: nothing happens
  };
  for (const auto &c : cases) {
    testing_support::BeepCounter beeps;
    EditableList list;
    fill(list, c.rows, 3);
    // Column 1 holds check boxes: checked on row 1 only. Column 2 is not editable on row 0.
    for (int r = 0; r < c.rows; ++r) {
      list.setCellFlags(r, 1, list.cellFlags(r, 1) | Qt::ItemIsUserCheckable);
      list.setCheckState(r, 1, r == 1 ? Qt::Checked : Qt::Unchecked);
    }
    list.setCellFlags(0, 2, Qt::ItemIsEnabled);
    // Values the rows keep besides their texts, on column 2.
    for (int r = 0; r < c.rows; ++r)
      for (int value = 0; value < EditableList::ValueRoleCount; ++value)
        list.setCellData(r, 2, EditableList::ValueRole + value, QStringLiteral("r%1v%2").arg(r).arg(value));
    select(list, c.selected);
    vxUpDown(list, c.row, c.direction);

    const QStringList order = c.order.isEmpty() ? firstColumn(list) : c.order;
    EXPECT_EQ(firstColumn(list), order) << &c - cases;
    for (int r = 0; r < c.rows; ++r) {
      const QString name = order[r];
      EXPECT_EQ(list.text(r, 1), name + "c1") << &c - cases;
      EXPECT_EQ(list.checkState(r, 1) == Qt::Checked, name == "r1") << &c - cases << " row " << r;
      EXPECT_EQ(list.text(r, 2), name + "c2") << &c - cases;
      for (int value = 0; value < EditableList::ValueRoleCount; ++value)
        EXPECT_EQ(list.cellData(r, 2, EditableList::ValueRole + value).toString(), name + "v" + QString::number(value))
            << &c - cases << " row " << r;
    }
    EXPECT_EQ(list.cellFlags(0, 2), Qt::ItemIsEnabled) << "cell types stay in place";
    EXPECT_EQ(selectedRows(list), c.selectedAfter) << &c - cases;
    EXPECT_EQ(beeps.count, c.beeps) << &c - cases;
  }
}

// The list's sort is stable in both directions, a column may sort by a value its rows keep instead
// of its text, cells never given a text stand last whatever the direction, and the selection, the
// current cell and an edited cell's standing go with their rows.
TEST(ListHelpers, SortKeepsEqualRowsInOrderAndCarriesTheSelectionWithTheRows) {
  const struct {
    int column;
    Qt::SortOrder order;
    QStringList rows; // the first column after the sort
  } cases[] = {
      {1, Qt::AscendingOrder, {"r1", "r3", "r0", "r2", "r4", "r5"}},
      {1, Qt::DescendingOrder, {"r0", "r2", "r4", "r1", "r3", "r5"}},
      {2, Qt::AscendingOrder, {"r4", "r3", "r2", "r1", "r0", "r5"}}, // by the kept value
      {2, Qt::DescendingOrder, {"r0", "r1", "r2", "r3", "r4", "r5"}},
  };
  for (const auto &c : cases) {
    EditableList list;
    fill(list, 6, 3);
    list.cells().setColumnSortRole(2, EditableList::ValueRole);
    for (int r = 0; r < 5; ++r) {
      list.setText(r, 1, r % 2 ? "a" : "b");
      list.setCellData(r, 2, EditableList::ValueRole, QString::number(9 - r));
    }
    // Row 5 holds no text in columns 1 and 2 (as a row just inserted).
    list.cells().setData(list.model()->index(5, 1), QVariant(), Qt::DisplayRole);
    list.cells().setData(list.model()->index(5, 2), QVariant(), Qt::DisplayRole);
    list.setCellData(3, 0, EditableList::EditedRole, true);
    select(list, {3});
    list.selectionModel()->setCurrentIndex(list.model()->index(3, 1), QItemSelectionModel::NoUpdate);
    list.sortItems(c.column, c.order);
    EXPECT_EQ(firstColumn(list), c.rows) << &c - cases;
    const int at = int(c.rows.indexOf("r3"));
    EXPECT_EQ(selectedRows(list), QList<int>{at}) << &c - cases;
    EXPECT_EQ(list.currentRow(), at) << &c - cases;
    EXPECT_TRUE(list.isEdited(at, 0)) << &c - cases;
    EXPECT_FALSE(list.cells().inOrder(c.column, c.order)) << "a row without text is never in order";
  }
  EditableList list;
  fill(list, 4, 2);
  EXPECT_TRUE(list.cells().inOrder(0, Qt::AscendingOrder));
  EXPECT_FALSE(list.cells().inOrder(0, Qt::DescendingOrder));
}

// Rows dragged elsewhere move there whole, in their order, between the rows they are dropped
// between; no row is lost or overwritten, and the moved rows are the selection.
TEST(ListHelpers, MovingRowsPutsThemWholeBetweenTheOthers) {
  const struct {
    QList<int> rows;
    int to;
    QStringList order;
  } cases[] = {
      {{0}, 3, names({1, 2, 0, 3, 4})}, {{4}, 0, names({4, 0, 1, 2, 3})}, {{1, 3}, 5, names({0, 2, 4, 1, 3})},
      {{0, 4}, 2, names({1, 0, 4, 2, 3})}, {{2}, 2, names({0, 1, 2, 3, 4})}, {{2}, 3, names({0, 1, 2, 3, 4})},
  };
  for (const auto &c : cases) {
    EditableList list;
    fill(list, 5, 2);
    for (int r = 0; r < 5; ++r) {
      list.setCheckState(r, 1, r == 4 ? Qt::Checked : Qt::Unchecked);
      list.setCellData(r, 1, EditableList::ValueRole, r);
    }
    list.moveRows(c.rows, c.to);
    EXPECT_EQ(firstColumn(list), c.order) << &c - cases;
    for (int r = 0; r < 5; ++r) {
      const QString name = c.order.at(r);
      EXPECT_EQ(list.text(r, 1), name + "c1") << &c - cases;
      EXPECT_EQ(list.checkState(r, 1) == Qt::Checked, name == "r4") << &c - cases;
      EXPECT_EQ("r" + list.cellData(r, 1, EditableList::ValueRole).toString(), name) << &c - cases;
    }
    QList<int> selected;
    for (int r : c.rows)
      selected.append(int(c.order.indexOf(QStringLiteral("r%1").arg(r))));
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selectedRows(list), selected) << &c - cases;
  }
}

TEST(ListHelpers, SelectAllSortsFirstAndCountsRows) {
  EditableList list;
  EXPECT_EQ(vxRowSelectedCount(list), 0);
  fill(list, 4, 2);
  list.setText(0, 0, "b");
  list.setText(1, 0, "d");
  list.setText(2, 0, "a");
  list.setText(3, 0, "c");
  list.horizontalHeader()->setSortIndicatorShown(true);
  list.horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
  select(list, {1});
  EXPECT_EQ(vxRowSelectedCount(list), 1);
  vxSelectAllRow(list);
  EXPECT_EQ(firstColumn(list), (QStringList{"d", "c", "b", "a"}));
  EXPECT_EQ(vxRowSelectedCount(list), 4);
}

TEST(ListHelpers, EditCellKeepsTheOldTextOnlyWhenAsked) {
  resetGlobals();
  EditableList list;
  fill(list, 2, 2);
  list.setDragEnabled(true);
  Globals.mCellText = "before";
  vxEditCell(list, 1, 1, false);
  EXPECT_EQ(Globals.mCellText, "before");
  EXPECT_TRUE(Globals.EditCell);
  EXPECT_FALSE(list.dragEnabled());
  EXPECT_NE(list.indexWidget(list.model()->index(1, 1)), nullptr);
  EXPECT_EQ(list.currentRow(), 1);

  vxEditCell(list, 0, 0, true);
  EXPECT_EQ(Globals.mCellText, "r0");
  EXPECT_EQ(list.indexWidget(list.model()->index(1, 1)), nullptr); // one editor at a time
  EXPECT_NE(list.indexWidget(list.model()->index(0, 0)), nullptr);

  // A cell that cannot be edited opens nothing and leaves no editing state behind.
  list.setCellFlags(1, 0, Qt::ItemIsEnabled);
  vxEditCell(list, 1, 0, false);
  EXPECT_FALSE(Globals.EditCell);
  resetGlobals();
}

// The widest of many texts is the width of the widest one, however many texts share a shape and
// wherever the widest stands; texts beyond Latin-1 count too.
TEST(ListHelpers, WidestTextIsTheWidthOfTheWidestText) {
  const QFontMetrics metrics(QApplication::font());
  const QList<QStringList> cases{
      {},
      {QStringLiteral("09:05:07")},
      {QStringLiteral("00:00:00"), QStringLiteral("11:11:11"), QStringLiteral("100:00:00"), QStringLiteral("23:59:59")},
      {QStringLiteral("iiii"), QStringLiteral("WWWW"), QStringLiteral("llll"), QStringLiteral("mmmm")},
      {QStringLiteral("1,234.50"), QStringLiteral("12.00"), QStringLiteral("1 234,50")},
      {QStringLiteral("Standard"), QString::fromUtf8("Tarif réduit"), QString::fromUtf8("Стандарт тариф")},
      {QString::fromUtf8("日本語"), QStringLiteral("ab")},
  };
  for (const QStringList &texts : cases) {
    int widest = 0;
    for (const QString &text : texts)
      widest = qMax(widest, metrics.horizontalAdvance(text));
    EXPECT_EQ(ListWindow::widestText(metrics, int(texts.size()), [&texts](int i) { return texts.at(i); }), widest)
        << texts.join(QLatin1Char('|')).toStdString();
  }
}

// The list pop-ups hold commands after the lists' names: an arrow key on the closed pop-up opens it
// and runs nothing; a row is chosen in the open list, and Alt+Down still opens it.
TEST(ListHelpers, ArrowKeysOpenACommandPopUpInsteadOfChoosingARow) {
  QComboBox popup;
  popup.addItems({QStringLiteral("Default list"), QStringLiteral("New list…"), QStringLiteral("Rename…")});
  ListWindow::opensOnArrowKeys(&popup);
  QSignalSpy activated(&popup, &QComboBox::activated);
  popup.show();
  for (const int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home}) {
    QTest::keyClick(&popup, Qt::Key(key));
    EXPECT_TRUE(popup.view()->isVisible()) << QKeySequence(key).toString().toStdString() << " opened no list";
    EXPECT_EQ(popup.currentIndex(), 0);
    EXPECT_EQ(activated.count(), 0) << QKeySequence(key).toString().toStdString() << " ran a row";
    popup.hidePopup();
  }
  QTest::keyClick(&popup, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(popup.view()->isVisible());
  QTest::keyClick(popup.view(), Qt::Key_Down);
  QTest::keyClick(popup.view(), Qt::Key_Return);
  EXPECT_EQ(activated.count(), 1);
  EXPECT_EQ(popup.currentIndex(), 1);
}
