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
#include <QTableWidget>

namespace vxMethodes {

namespace {

// The property of a list that names the cell whose text Globals.mCellText holds.
const char *const kKeptCell = "vxKeptCell";

QList<int> selectedRows(const QTableWidget &list) {
  QSet<int> rows;
  for (const QModelIndex &index : list.selectionModel()->selectedIndexes())
    rows.insert(index.row());
  QList<int> sorted(rows.begin(), rows.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

void selectOnly(QTableWidget &list, int row) {
  if (row < 0) {
    list.clearSelection();
    return;
  }
  const QModelIndex index = list.model()->index(row, std::max(0, list.currentColumn()));
  list.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The list's own sort, by its sort column and order, when it has one.
void sortBySortColumn(QTableWidget &list) {
  const QHeaderView *header = list.horizontalHeader();
  if (!list.isSortingEnabled() && !header->isSortIndicatorShown())
    return;
  const int column = header->sortIndicatorSection();
  if (column >= 0 && column < list.columnCount())
    list.sortItems(column, header->sortIndicatorOrder());
}

// The editor open on the list's current cell, if any (editors open only on the current cell).
QWidget *openEditor(const QTableWidget &list) { return list.indexWidget(list.currentIndex()); }

// Commits and closes an editor left open on the list.
void closeOpenEditor(QTableWidget &list) {
  const QModelIndex index = list.currentIndex();
  if (QWidget *editor = openEditor(list)) {
    QAbstractItemDelegate *delegate = list.itemDelegateForIndex(index);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
  }
}

// Exchanges the texts, check marks and kept values of two rows, column by column.
void exchangeRows(QTableWidget &list, int a, int b) {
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

} // namespace

void vxEditCell(QTableWidget &list, int row, int column, bool keep) {
  Globals.EditCell = true;
  list.setDragEnabled(false);
  const QModelIndex index = list.model()->index(row, column);
  if (keep) {
    if (auto *editable = qobject_cast<EditableList *>(&list)) {
      editable->keepForEsc(row, column);
    } else {
      Globals.mCellText = index.data().toString();
      list.setProperty(kKeptCell, QPoint(column, row));
    }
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

void vxNextCell(QTableWidget &list, int &row, int &column, int columns, bool open, bool keep) {
  const bool backwards = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
  vxNextCell(list, row, column, columns, open, keep, backwards);
}

void vxNextCell(QTableWidget &list, int &row, int &column, int columns, bool open, bool keep, bool backwards) {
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

int vxSupprRow(QTableWidget &list, int row) {
  const QList<int> rows = selectedRows(list);
  if (rows.size() >= 2) {
    // The selection goes first, so that no removal has to mend it; then each block of adjacent rows
    // goes in one removal, from the bottom up: a selection made by Shift or Ctrl+A is one removal.
    list.clearSelection();
    for (qsizetype end = rows.size() - 1; end >= 0;) {
      qsizetype start = end;
      while (start > 0 && rows.at(start - 1) == rows.at(start) - 1)
        --start;
      list.model()->removeRows(rows.at(start), int(end - start + 1));
      end = start - 1;
    }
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

void vxSelectAllRow(QTableWidget &list) {
  sortBySortColumn(list);
  list.selectAll();
}

void vxUpDown(QTableWidget &list, int row, int direction) {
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

int vxRowSelectedCount(QTableWidget &list) { return int(selectedRows(list).size()); }

} // namespace vxMethodes
