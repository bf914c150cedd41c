#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <algorithm>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPoint>
#include <QSet>

namespace vxMethodes {

namespace {

QList<int> selectedRows(const EditableList &list) {
  QSet<int> rows;
  for (const QModelIndex &index : list.selectionModel()->selectedIndexes())
    rows.insert(index.row());
  QList<int> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

void selectOnly(EditableList &list, int row) {
  if (row < 0) {
    list.clearSelection();
    return;
  }
  const QModelIndex index = list.model()->index(row, std::max(0, list.currentColumn()));
  list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The list's own sort, by its sort column and order, when it has one.
void sortBySortColumn(EditableList &list) {
  const QHeaderView *header = list.horizontalHeader();
  if (!list.isSortingEnabled() && !header->isSortIndicatorShown())
    return;
  const int column = header->sortIndicatorSection();
  if (column >= 0 && column < list.columnCount())
    list.sortItems(column, header->sortIndicatorOrder());
}

// The editor open on the list's current cell, if any (editors open only on the current cell).
QWidget *openEditor(const EditableList &list) { return list.indexWidget(list.currentIndex()); }

// Commits and closes an editor left open on the list.
void closeOpenEditor(EditableList &list) {
  const QModelIndex index = list.currentIndex();
  if (QWidget *editor = openEditor(list)) {
    QAbstractItemDelegate *delegate = list.itemDelegateForIndex(index);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// Exchanges the texts, check marks and kept values of two rows, column by column.
void exchangeRows(EditableList &list, int a, int b) {
  QAbstractItemModel *model = list.model();
  for (int column = 0; column < list.columnCount(); ++column) {
    const QModelIndex ia = model->index(a, column), ib = model->index(b, column);
    QList<int> roles{int(Qt::DisplayRole), int(Qt::CheckStateRole), int(EditableList::EditedRole)};
    for (int value = 0; value < EditableList::ValueRoleCount; ++value)
      roles << EditableList::ValueRole + value;
    for (int role : std::as_const(roles)) {
      const QVariant va = model->data(ia, role), vb = model->data(ib, role);
      if (va == vb)
        continue;
      model->setData(ia, vb, role);
      model->setData(ib, va, role);
    }
  }
}

// Where the current row ends up when `rows` (ascending) go: a row that stays keeps its place among
// those that stay; a row that goes leaves the current cell on the row above its block of adjacent
// rows, or below it when the block starts at the top (as a removal of the block alone leaves it).
int currentRowAfterRemoval(const QList<int> &rows, int current, int count) {
  if (current < 0)
    return -1;
  qsizetype at = std::lower_bound(rows.cbegin(), rows.cend(), current) - rows.cbegin();
  int stays = current;
  if (at < rows.size() && rows.at(at) == current) {
    qsizetype start = at, end = at;
    while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
      --start;
    while (end + 1 < rows.size() && rows.at(end + 1) == rows.at(end) + 1)
      ++end;
    stays = rows.at(start) > 0 ? rows.at(start) - 1 : rows.at(end) + 1;
    if (stays >= count)
      return -1;
  }
  return stays - int(std::lower_bound(rows.cbegin(), rows.cend(), stays) - rows.cbegin());
}

// Removes `rows` (ascending, at least one) in one removal (EditableListModel::removeRowsAtOnce); the
// current cell lands where removing the blocks one by one would leave it.
void removeRowsAtOnce(EditableList &list, const QList<int> &rows) {
  const int current = currentRowAfterRemoval(rows, list.currentIndex().row(), list.rowCount());
  const int currentColumn = std::max(0, list.currentIndex().column());
  const bool oneBlock = rows.last() - rows.first() + 1 == rows.size();
  list.cells().removeRowsAtOnce(rows);
  if (!oneBlock)
    list.selectionModel()->setCurrentIndex(current >= 0 ? list.model()->index(current, currentColumn) : QModelIndex(),
                                           QItemSelectionModel::NoUpdate);
}

} // namespace

void vxEditCell(EditableList &list, int row, int column, bool keep) {
  Globals.EditCell = true;
  list.setDragEnabled(false);
  const QModelIndex index = list.model()->index(row, column);
  if (keep) {
    list.keepForEsc(row, column);
  }
  closeOpenEditor(list);
  if (openEditor(list))
    return; // the commit found an invalid cell and opened its editor instead
  if (!index.isValid() || !(list.model()->flags(index) & Qt::ItemIsEditable)) {
    Globals.EditCell = false; // no editor can open there
    return;
  }
  list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  list.edit(index);
  QWidget *editor = openEditor(list);
  if (auto *line = qobject_cast<QLineEdit *>(editor))
    line->selectAll();
  if (!editor)
    Globals.EditCell = false;
}

void vxNextCell(EditableList &list, int &row, int &column, int columns, bool open, bool keep) {
  const bool backwards = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  vxNextCell(list, row, column, columns, open, keep, backwards);
}

void vxNextCell(EditableList &list, int &row, int &column, int columns, bool open, bool keep, bool backwards) {
  const int last = list.rowCount() - 1;
  if (backwards) {
    if (--column < 0) {
      column = columns - 1;
      if (--row < 0)
        row = last;
    }
  } else {
    if (++column >= columns) {
      column = 0;
      if (++row > last)
        row = 0;
    }
  }
  // A cell that is neither edited in place nor a check box is stepped over (without wrapping again).
  const Qt::ItemFlags flags = list.model()->flags(list.model()->index(row, column));
  if (!(flags & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
    column += backwards ? -1 : 1;
  if (open) {
    vxEditCell(list, row, column, keep);
    list.setDragEnabled(false);
  }
}

int vxSupprRow(EditableList &list, int row) {
  const QList<int> rows = selectedRows(list);
  if (rows.size() >= 2) {
    // The selection goes first, so that the removal has nothing to mend there.
    list.clearSelection();
    removeRowsAtOnce(list, rows);
    return -1;
  }
  const int last = list.rowCount() - 1;
  if (row < 0 || row > last || rows != QList<int>{row}) {
    list.clearSelection();
    return -1;
  }
  list.removeRow(row);
  const int selected = row < last ? row : row - 1;
  selectOnly(list, selected);
  return selected;
}

void vxSelectAllRow(EditableList &list) {
  sortBySortColumn(list);
  list.selectAll();
}

void vxUpDown(EditableList &list, int row, int direction) {
  sortBySortColumn(list);
  if (list.rowCount() < 2 || vxRowSelectedCount(list) != 1) {
    platform::Beep();
    return;
  }
  int other = 0;
  if (direction == -1) {
    other = row - 1;
    if (row <= 0) {
      platform::Beep();
      return;
    }
  } else if (direction == 1) {
    other = row + 1;
    if (row < 0 || row >= list.rowCount() - 1) {
      platform::Beep();
      return;
    }
  } else {
    return;
  }
  exchangeRows(list, row, other);
  selectOnly(list, other);
}

int vxRowSelectedCount(EditableList &list) { return int(selectedRows(list).size()); }

} // namespace vxMethodes
