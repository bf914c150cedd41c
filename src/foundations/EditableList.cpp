/*
 * Keeps an editable table in a flat, row-by-row vector of cells and decides when a cell editor may
 * open, what a commit does and when the list may be left. Typing marks the edit in
 * Globals.EditCell and Globals.CanClose; a commit passes through commitData and then closeEditor,
 * which marks the cell as edited and calls validateSelectedRow to run the column checks. A refused
 * cell gets its editor back, and clicks are swallowed until CanClose is true again. The delegate
 * hands Tab, Escape and typed text from the editor to the list. Both flags live in Globals, so
 * they are shared beyond a single list.
 */
#include "foundations/EditableList.h"

#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QSignalBlocker>

// ---- The rows

QVariant EditableListModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount())
    return {};
  const Cell &c = cell(index.row(), index.column());
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    // A cell that was never given text answers an invalid variant, not an empty string; sortable()
    // relies on the same difference through hasText.
    return c.hasText ? QVariant(c.text) : QVariant();
  case Qt::CheckStateRole:
    // A negative check stands for a cell without a check box, which Qt expects to be told as an
    // invalid variant.
    return c.check < 0 ? QVariant() : QVariant(int(c.check));
  case Qt::TextAlignmentRole:
    return c.alignment ? QVariant(int(c.alignment)) : QVariant();
  case Qt::AccessibleTextRole: {
    const QString &text = columns_[size_t(index.column())].accessibleText;
    return text.isEmpty() ? QVariant() : QVariant(text);
  }
  case EditedRole:
    return c.edited;
  default:
    // ValueRole + n reads values[n]; a null string comes back as an invalid variant, while an
    // empty one comes back as a real value.
    if (role >= ValueRole && role < ValueRole + ValueCount) {
      const QString &value = c.values[role - ValueRole];
      return value.isNull() ? QVariant() : QVariant(value);
    }
    return {};
  }
}

bool EditableListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || index.row() >= rows_ || index.column() >= columnCount())
    return false;
  Cell &c = cell(index.row(), index.column());
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    // A valid value leaves through setText, which compares and notifies by itself. An invalid one
    // empties the cell and drops hasText, so the cell no longer counts as filled.
    if (value.isValid()) {
      setText(index.row(), index.column(), value.toString());
      return true;
    }
    if (!c.hasText)
      return true;
    c.text.clear();
    c.hasText = false;
    // Display and edit role share one text, so a change through either is announced as the display
    // role, as setText does.
    role = Qt::DisplayRole;
    break;
  case Qt::CheckStateRole: {
    const qint8 check = value.isValid() ? qint8(value.toInt()) : qint8(-1);
    if (check == c.check)
      return true;
    c.check = check;
    break;
  }
  case Qt::TextAlignmentRole: {
    const quint16 alignment = quint16(value.toInt());
    if (alignment == c.alignment)
      return true;
    c.alignment = alignment;
    break;
  }
  case EditedRole:
    if (value.toBool() == c.edited)
      return true;
    c.edited = value.toBool();
    break;
  default:
    if (role < ValueRole || role >= ValueRole + ValueCount)
      return false;
    // An invalid variant is stored as a null string, so that data() answers it as invalid again
    // and sortable() sees no value.
    setValue(index.row(), index.column(), role - ValueRole, value.isValid() ? value.toString() : QString());
    return true;
  }
  changed(index.row(), index.column(), role);
  return true;
}

// A negative role sends an empty role list, which Qt reads as "anything may have changed". While
// replaceRows fills the cells nothing is sent, because the model reset already covers them.
void EditableListModel::changed(int row, int column, int role) {
  if (!quiet_) {
    const QModelIndex at = index(row, column);
    emit dataChanged(at, at, role < 0 ? QList<int>() : QList<int>{role});
  }
}

void EditableListModel::setText(int row, int column, const QString &text) {
  if (!isCell(row, column))
    return;
  Cell &c = cell(row, column);
  // The hasText test matters for the empty string: setting "" on an unfilled cell is a change,
  // although the stored text compares equal.
  if (c.hasText && text == c.text)
    return;
  c.text = text;
  c.hasText = true;
  changed(row, column, Qt::DisplayRole);
}

void EditableListModel::setValue(int row, int column, int value, const QString &text) {
  if (!isCell(row, column) || value < 0 || value >= ValueCount)
    return;
  QString &kept = cell(row, column).values[value];
  // QString's == takes null and empty as equal, so nullness is compared as well; otherwise a value
  // could not go from empty to null or back.
  if (text == kept && text.isNull() == kept.isNull())
    return;
  kept = text;
  changed(row, column, ValueRole + value);
}

Qt::ItemFlags EditableListModel::flags(const QModelIndex &index) const {
  // Rows are dropped between rows, never on a cell; the list itself takes them at its end.
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  if (index.row() >= rows_ || index.column() >= columnCount())
    return Qt::NoItemFlags;
  return cell(index.row(), index.column()).flags;
}

void EditableListModel::setCellFlags(int row, int column, Qt::ItemFlags flags) {
  if (row < 0 || row >= rows_ || column < 0 || column >= columnCount())
    return;
  Cell &c = cell(row, column);
  if (c.flags == flags)
    return;
  c.flags = flags;
  // Item flags have no data role of their own, hence -1.
  changed(row, column, -1);
}

QVariant EditableListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical)
    return role == Qt::DisplayRole && section >= 0 && section < rows_ ? QVariant(section + 1) : QVariant();
  if (section < 0 || section >= columnCount())
    return {};
  const Column &column = columns_[size_t(section)];
  // A column without a label shows its number counted from 1, so column 0 reads "1"; an empty but
  // non-null label is shown as blank.
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return column.heading.isNull() ? QVariant(section + 1) : QVariant(column.heading);
  if (role == Qt::TextAlignmentRole)
    return column.headingAlignment;
  return {};
}

void EditableListModel::setColumnCount(int columns) {
  columns = qMax(0, columns);
  const int old = columnCount();
  if (columns == old)
    return;
  // Rows lie one after the other, so another column count moves the start of each row after the
  // first: row 2 starts at cell 6 with three columns and at cell 8 with four. The cells are
  // therefore moved into a new vector, those of dropped columns are lost, and those of added
  // columns start as plain Cell values.
  const auto reshape = [this, old, columns] {
    std::vector<Cell> cells(size_t(rows_) * size_t(columns));
    for (int row = 0; row < rows_; ++row)
      for (int column = 0; column < qMin(old, columns); ++column)
        cells[size_t(row) * size_t(columns) + size_t(column)] = std::move(cell(row, column));
    cells_.swap(cells);
    columns_.resize(size_t(columns));
  };
  // The begin and end calls must enclose the change and name the first and last column concerned:
  // going from 2 to 5 columns inserts 2 to 4, going from 5 to 2 removes 2 to 4.
  if (columns > old) {
    beginInsertColumns(QModelIndex(), old, columns - 1);
    reshape();
    endInsertColumns();
  } else {
    beginRemoveColumns(QModelIndex(), columns, old - 1);
    reshape();
    endRemoveColumns();
  }
}

void EditableListModel::setRowCount(int rows) {
  rows = qMax(0, rows);
  if (rows < rows_)
    removeRows(rows, rows_ - rows);
  else if (rows > rows_)
    insertRows(rows_, rows - rows_);
}

// A row equal to rows_ appends. The new cells go in as one block: two rows at row 3 of a
// four-column list are 8 cells at offset 12.
bool EditableListModel::insertRows(int row, int count, const QModelIndex &parent) {
  if (parent.isValid() || row < 0 || row > rows_ || count <= 0)
    return false;
  beginInsertRows(QModelIndex(), row, row + count - 1);
  const size_t columns = columns_.size();
  cells_.insert(cells_.begin() + ptrdiff_t(size_t(row) * columns), size_t(count) * columns, Cell());
  rows_ += count;
  // The column looks are applied before endInsertRows, because views may read the new rows as soon
  // as that call announces them.
  newCells(row, row + count);
  endInsertRows();
  return true;
}

// A range that reaches past the last row is refused as a whole, not shortened to the rows that
// exist.
bool EditableListModel::removeRows(int row, int count, const QModelIndex &parent) {
  if (parent.isValid() || row < 0 || count <= 0 || row + count > rows_)
    return false;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  const size_t columns = columns_.size();
  cells_.erase(cells_.begin() + ptrdiff_t(size_t(row) * columns),
               cells_.begin() + ptrdiff_t(size_t(row + count) * columns));
  rows_ -= count;
  endRemoveRows();
  return true;
}

// Surplus labels are ignored, and columns beyond the end of the list keep the heading they had.
void EditableListModel::setHeaderLabels(const QStringList &labels) {
  const int count = qMin(columnCount(), int(labels.size()));
  for (int i = 0; i < count; ++i)
    columns_[size_t(i)].heading = labels.at(i);
  if (count > 0)
    emit headerDataChanged(Qt::Horizontal, 0, count - 1);
}

QString EditableListModel::headerText(int column) const {
  return column >= 0 && column < columnCount() ? columns_[size_t(column)].heading : QString();
}

void EditableListModel::setHeaderAlignment(int column, Qt::Alignment alignment) {
  if (column < 0 || column >= columnCount())
    return;
  columns_[size_t(column)].headingAlignment = int(alignment);
  emit headerDataChanged(Qt::Horizontal, column, column);
}

void EditableListModel::setColumnAccessibleText(int column, const QString &text) {
  if (column >= 0 && column < columnCount())
    columns_[size_t(column)].accessibleText = text;
}

// The look is kept for rows made later by insertRows or replaceRows; cells that already exist are
// not touched.
void EditableListModel::setColumnDefaults(int column, Qt::ItemFlags flags, Qt::Alignment alignment) {
  if (column < 0 || column >= columnCount())
    return;
  columns_[size_t(column)].flags = flags;
  columns_[size_t(column)].alignment = quint16(alignment);
}

// Gives the rows from `from` up to, but not including, `to` the look of their columns. Columns
// with the default look are skipped, which relies on a fresh Cell starting out with that look.
void EditableListModel::newCells(int from, int to) {
  const size_t columns = columns_.size();
  for (size_t column = 0; column < columns; ++column) {
    const Column &look = columns_[column];
    if (look.flags == DefaultFlags && look.alignment == 0)
      continue;
    for (int row = from; row < to; ++row) {
      Cell &c = cells_[size_t(row) * columns + column];
      c.flags = look.flags;
      c.alignment = look.alignment;
    }
  }
}

void EditableListModel::setColumnSortRole(int column, int role) {
  if (column >= 0 && column < columnCount())
    columns_[size_t(column)].sortRole = role;
}

// A column whose sort role lies in the value range is ordered by that hidden value, any other
// column by its shown text.
const QString &EditableListModel::sortText(int row, int column) const {
  const Cell &c = cell(row, column);
  const int role = columns_[size_t(column)].sortRole;
  return role >= ValueRole && role < ValueRole + ValueCount ? c.values[role - ValueRole] : c.text;
}

// With a value as sort role, shown text alone is enough to take part: such a cell sorts with an
// empty key, so before the filled ones in ascending order.
bool EditableListModel::sortable(int row, int column) const {
  const Cell &c = cell(row, column);
  const int role = columns_[size_t(column)].sortRole;
  return role >= ValueRole && role < ValueRole + ValueCount ? c.hasText || !c.values[role - ValueRole].isNull()
                                                            : c.hasText;
}

// This is plain string comparison, in which "10" comes before "9". A column of numbers or dates
// needs a sort role whose text orders correctly.
bool EditableListModel::lessThan(int column, int a, int b) const {
  return sortText(a, column) < sortText(b, column);
}

// Compares neighbours only, and equal ones count as ordered: "a", "a", "b" is ascending, "b", "a"
// is not. With two or more rows, a single unsortable cell makes the answer false, even if it
// stands last, where sortRows would put it.
bool EditableListModel::inOrder(int column, Qt::SortOrder order) const {
  if (column < 0 || column >= columnCount())
    return true;
  for (int row = 1; row < rows_; ++row) {
    if (!sortable(row - 1, column) || !sortable(row, column) ||
        (order == Qt::AscendingOrder ? lessThan(column, row, row - 1) : lessThan(column, row - 1, row)))
      return false;
  }
  return true;
}

// Answers the new order, where entry i is the old number of the row now at i, or an empty vector
// when nothing moved. Unsortable rows go last in both directions. For "b", no text, "a" ascending,
// rows 0 and 2 sort to 2, 0 and row 1 follows, giving 2, 0, 1.
std::vector<int> EditableListModel::sortRows(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount() || rows_ < 2)
    return {};
  std::vector<int> rows, unsorted;
  rows.reserve(size_t(rows_));
  for (int row = 0; row < rows_; ++row)
    (sortable(row, column) ? rows : unsorted).push_back(row);
  // Descending order swaps the arguments instead of reversing the result, so rows with equal keys
  // keep their present order in both directions.
  std::stable_sort(rows.begin(), rows.end(), [this, column, order](int a, int b) {
    return order == Qt::AscendingOrder ? lessThan(column, a, b) : lessThan(column, b, a);
  });
  rows.insert(rows.end(), unsorted.cbegin(), unsorted.cend());
  if (!reorder(rows))
    return {};
  return rows;
}

// `order` must name each row exactly once, or cells would be lost and the cycle walk might not
// end. Answers false, without any signal, when the rows already stand in that order.
bool EditableListModel::reorder(const std::vector<int> &order) {
  bool moves = false;
  for (size_t i = 0; i < order.size() && !moves; ++i)
    moves = order[i] != int(i);
  if (!moves)
    return false;
  // Sent before the persistent indexes are listed below, since selection models and views may
  // create theirs in answer to this signal.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The rows move in place, cycle by cycle: row `to` takes the cells of row order[to].
  const auto rowAt = [this](size_t row) { return cells_.begin() + ptrdiff_t(row * columns_.size()); };
  std::vector<Cell> held(columns_.size());
  std::vector<bool> placed(order.size(), false);
  std::vector<int> rowOf(order.size());
  for (size_t start = 0; start < order.size(); ++start) {
    // rowOf is the inverse of order, used to carry the indexes along. It is filled before the
    // skip, so that rows which stay in place have an entry too.
    rowOf[size_t(order[start])] = int(start);
    if (placed[start] || size_t(order[start]) == start)
      continue;
    // The first row of a cycle is set aside because the first move overwrites it. With order 2, 0,
    // 1: row 0 is held, row 2 goes to 0, row 1 goes to 2, and the held row ends the cycle at 1.
    std::move(rowAt(start), rowAt(start + 1), held.begin());
    size_t to = start;
    while (size_t(order[to]) != start) {
      const size_t from = size_t(order[to]);
      std::move(rowAt(from), rowAt(from + 1), rowAt(to));
      placed[to] = true;
      to = from;
    }
    std::move(held.begin(), held.end(), rowAt(to));
    placed[to] = true;
  }
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  // For order 2, 0, 1 rowOf is 1, 2, 0, so an index on old row 0 now points at row 1 and the
  // selection stays with its content.
  for (const QModelIndex &index : from)
    to.append(index.row() < rows_ ? this->index(rowOf[size_t(index.row())], index.column()) : QModelIndex());
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  return true;
}

// Replaces the whole content under one model reset, so selection and persistent indexes do not
// survive it. A negative count is taken as zero. fillRow can use the normal setters, which send
// nothing while quiet_ is set.
void EditableListModel::replaceRows(int count, const std::function<void(int row)> &fillRow) {
  beginResetModel();
  // Swapping with an empty vector frees the old cells before the new ones are allocated; clear()
  // would keep the memory.
  std::vector<Cell>().swap(cells_);
  cells_.resize(size_t(qMax(0, count)) * columns_.size());
  rows_ = qMax(0, count);
  newCells(0, rows_);
  quiet_ = true;
  for (int row = 0; row < rows_; ++row)
    fillRow(row);
  quiet_ = false;
  endResetModel();
}

// `rows` must be non-empty, ascending and without duplicates, since the first and last entry and
// the count decide whether it is one block. Otherwise the kept rows close up and the tail is
// removed in one step: of five rows, removing 1 and 3 moves 2 to 1 and 4 to 2, then drops rows 3
// and 4.
void EditableListModel::removeRowsAtOnce(const QList<int> &rows) {
  const int first = rows.first();
  if (rows.last() - first + 1 == rows.size()) {
    removeRows(first, int(rows.size()));
    return;
  }
  const size_t columns = columns_.size();
  int to = first;
  qsizetype next = 0;
  for (int from = first; from < rows_; ++from) {
    if (next < rows.size() && rows.at(next) == from) {
      ++next;
      continue;
    }
    std::move(cells_.begin() + ptrdiff_t(size_t(from) * columns), cells_.begin() + ptrdiff_t(size_t(from + 1) * columns),
              cells_.begin() + ptrdiff_t(size_t(to) * columns));
    ++to;
  }
  // The closed-up rows are announced as changed data, not as moved, so a persistent index among
  // them keeps its row number and now stands on other content.
  if (to > first)
    emit dataChanged(index(first, 0), index(to - 1, columnCount() - 1));
  removeRows(to, rows_ - to);
}

// `to` is a gap between rows, counted before the move, from 0 to rows_. With five rows, moving 0
// and 1 to gap 4 gives the order 2, 3, 0, 1, 4 and answers 2, where the block now starts. Moved
// rows keep their order among themselves, and rows out of range are ignored.
int EditableListModel::moveRowsTo(const QList<int> &rows, int to) {
  to = qBound(0, to, rows_);
  std::vector<bool> moving(size_t(rows_), false);
  for (int row : rows)
    if (row >= 0 && row < rows_)
      moving[size_t(row)] = true;
  std::vector<int> order;
  order.reserve(size_t(rows_));
  for (int row = 0; row < to; ++row)
    if (!moving[size_t(row)])
      order.push_back(row);
  const int first = int(order.size());
  for (int row = 0; row < rows_; ++row)
    if (moving[size_t(row)])
      order.push_back(row);
  for (int row = to; row < rows_; ++row)
    if (!moving[size_t(row)])
      order.push_back(row);
  reorder(order);
  return first;
}

// ---- The list

const QColor EditableList::kEvenRowColor(237, 243, 254);

EditableList::EditableList(QWidget *parent) : QTableView(parent), cells_(new EditableListModel(this)) {
  // The model is set first because setModel also creates the selection model that is connected
  // below.
  setModel(cells_);
  setItemDelegate(new EditableListDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editors open only through the protocol (a click on the selected row, Tab), never by Qt's triggers.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit rowSelectionChanged(); });
  connect(this, &EditableList::rowSelectionChanged, this, &EditableList::selectionChangedByUser);
  Globals.EditCell = false;
  Globals.CanClose = true;
}

// An empty function removes the column's check; a column without one is not examined by
// validateSelectedRow.
void EditableList::setCellCheck(int column, CellCheck check) {
  if (check)
    checks_.insert(column, std::move(check));
  else
    checks_.remove(column);
}

void EditableList::setClickOpensEditor(int column, bool opens) { clickOpens_.insert(column, opens); }

void EditableList::setRowDragAllowed(bool allowed) {
  rowDragAllowed_ = allowed;
  setDragEnabled(allowed && !Globals.EditCell);
  setDragDropMode(allowed ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

void EditableList::setCurrentCell(int row, int column) {
  selectionModel()->setCurrentIndex(cells_->index(row, column), QItemSelectionModel::ClearAndSelect |
                                                                    QItemSelectionModel::Rows);
}

// The rows must be valid and distinct, because their count gives the height of the new selection.
void EditableList::moveRows(const QList<int> &rows, int to) {
  if (rows.isEmpty())
    return;
  const int first = cells_->moveRowsTo(rows, to);
  QItemSelection moved(cells_->index(first, 0), cells_->index(first + int(rows.size()) - 1, columnCount() - 1));
  selectionModel()->select(moved, QItemSelectionModel::ClearAndSelect);
  // NoUpdate moves the current cell without touching the selection just made. currentColumn() is
  // -1 when there is no current cell, hence the lower bound of 0.
  selectionModel()->setCurrentIndex(cells_->index(first, std::max(0, currentColumn())), QItemSelectionModel::NoUpdate);
}

void EditableList::selectOnlyRow(int row) {
  if (row < 0 || row >= rowCount()) {
    clearSelection();
    return;
  }
  // The current cell goes to the typing column, so that typing on the row edits its description.
  const int column = typingColumn_;
  // Through the selection model: QTableView::selectRow reads the modifier keys held at that moment.
  selectionModel()->setCurrentIndex(model()->index(row, column),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// Has to run before the text changes, since it stores what escapeFromEditor puts back. The
// position is stored as x = column, y = row, and the comparison there uses the same order.
void EditableList::keepForEsc(int row, int column) {
  Globals.mCellText = text(row, column);
  keptEdited_ = isEdited(row, column);
  setProperty("vxKeptCell", QPoint(column, row));
  emit editKept(row, column);
}

// The current row wins if it is selected; otherwise the topmost selected row is taken, and -1
// means that none is selected.
int EditableList::selectedRow() const {
  if (currentRow() >= 0 && selectionModel()->isSelected(currentIndex()))
    return currentRow();
  int first = -1;
  for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
    if (first < 0 || index.row() < first)
      first = index.row();
  }
  return first;
}

// Runs the checks on the edited cells of the selected row and sets Globals.CanClose from the
// result. Without a selected row, or when called again from within itself, it changes nothing and
// answers the present flag.
bool EditableList::validateSelectedRow() {
  const int row = selectedRow();
  if (row < 0 || validating_)
    return Globals.CanClose;
  // Opening an editor further down can change the selection, which leads back here through
  // selectionChangedByUser; the flag stops that round.
  validating_ = true;
  int invalidColumn = -1;
  for (auto it = checks_.cbegin(); it != checks_.cend(); ++it) {
    const int column = it.key();
    if (column >= columnCount())
      continue;
    // A value read in, never edited here, stands as it is: a date of another locale or a length
    // past today's limits is shown and kept as stored.
    if (!isEdited(row, column))
      continue;
    const QString text = this->text(row, column);
    bool ok = false;
    const QString normal = it.value()(ok, text);
    if (!ok) {
      // The loop goes on after a failure, so valid cells still get their normal form, and the
      // leftmost invalid column is the one reopened whatever order the checks are stored in.
      if (invalidColumn < 0 || column < invalidColumn)
        invalidColumn = column;
    } else if (normal != text) {
      // setText leaves the edited mark in place, so the normal form is checked again on the next
      // pass and has to be accepted by the same check.
      setText(row, column, normal);
    }
  }
  rowValid_ = invalidColumn < 0;
  Globals.CanClose = rowValid_;
  if (!rowValid_) {
    platform::Beep();
    vxMethodes::vxEditCell(*this, row, invalidColumn, false);
  }
  validating_ = false;
  emit commitButtonsEnabled(Globals.CanClose);
  return Globals.CanClose;
}

void EditableList::deleteSelectedRows() {
  const int row = vxMethodes::vxSupprRow(*this, selectedRow());
  if (row < 0)
    clearSelection();
}

// Answering false lets keyPressEvent carry on: F2 then tries to open the editor, while Space, F4
// and Alt+Down go to the table view.
bool EditableList::activateCell(int, int) { return false; }

void EditableList::popUpMenuUnderCell(QMenu &menu, int row, int column) {
  if (!(vxMethodes::vxRowSelectedCount(*this) == 1 && selectionModel()->isRowSelected(row, QModelIndex())))
    selectOnlyRow(row);
  const QString text = this->text(row, column);
  // popup() returns at once, unlike exec(), so the entry equal to the cell's text can be
  // highlighted while the menu is open.
  menu.popup(viewport()->mapToGlobal(visualRect(model()->index(row, column)).bottomLeft()));
  const QList<QAction *> actions = menu.actions();
  for (QAction *action : actions) {
    if (!action->isSeparator() && action->text() == text) {
      menu.setActiveAction(action);
      break;
    }
  }
}

// The answer comes from the view's state after the attempt, so it is true only when an editor is
// really open.
bool EditableList::editFromKeyboard(int row, int column) {
  const QModelIndex index = model()->index(row, column);
  if (!index.isValid() || isColumnHidden(column) || !(model()->flags(index) & Qt::ItemIsEditable))
    return false;
  vxMethodes::vxEditCell(*this, row, column, true);
  return state() == QAbstractItemView::EditingState;
}

void EditableList::mousePressEvent(QMouseEvent *event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  if (!index.isValid()) {
    QTableView::mousePressEvent(event);
    return;
  }
  // A list with an invalid cell takes no clicks until the cell is mended. (A click first takes the
  // focus from an open editor, which commits its text and checks it.)
  if (!Globals.CanClose) {
    event->accept();
    return;
  }
  const bool plainClick = event->button() == Qt::LeftButton &&
                          !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier));
  // Editing takes two clicks: the first selects the row, and a later plain click on that row,
  // while it is the only one selected, opens the cell. Columns without a setClickOpensEditor entry
  // count as opening.
  const bool onlySelectedRow =
      vxMethodes::vxRowSelectedCount(*this) == 1 && selectionModel()->isRowSelected(index.row(), QModelIndex());
  if (!Globals.EditCell && plainClick && onlySelectedRow && clickOpens_.value(index.column(), true) &&
      (model()->flags(index) & Qt::ItemIsEditable)) {
    event->accept();
    vxMethodes::vxEditCell(*this, index.row(), index.column(), true);
    return;
  }
  QTableView::mousePressEvent(event);
}

void EditableList::mouseMoveEvent(QMouseEvent *event) {
  if (Globals.EditCell) {
    event->accept(); // no drag selection while a cell is edited
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void EditableList::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
    deleteSelectedRows();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::SelectAll)) {
    vxMethodes::vxSelectAllRow(*this);
    event->accept();
    return;
  }
  const QModelIndex current = currentIndex();
  if (current.isValid() && !Globals.EditCell && Globals.CanClose && state() != QAbstractItemView::EditingState) {
    // The keypad modifier is dropped so that keys of the numeric keypad count as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool opensMenu = (key == Qt::Key_Space && modifiers == Qt::NoModifier) ||
                           (key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                           (key == Qt::Key_Down && modifiers == Qt::AltModifier) ||
                           (key == Qt::Key_F2 && modifiers == Qt::NoModifier);
    // activateCell is asked first, so a cell that handles F2 itself does not get a text editor as
    // well.
    if (opensMenu && activateCell(current.row(), current.column())) {
      event->accept();
      return;
    }
    if (key == Qt::Key_F2 && modifiers == Qt::NoModifier) {
      editFromKeyboard(current.row(), current.column());
      event->accept();
      return;
    }
    // Typing on the selected row starts editing: the current cell when it takes text, else the
    // typing column; the typed character replaces the whole text, as after a click.
    const QString text = event->text();
    // Shift is allowed, for capitals, but the other modifiers mark shortcuts. Blanks are excluded
    // because Space is the key offered to activateCell.
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                       !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && selectionModel()->isRowSelected(current.row(), QModelIndex())) {
      const bool takesText = model()->flags(current) & Qt::ItemIsEditable;
      if (editFromKeyboard(current.row(), takesText ? current.column() : typingColumn_)) {
        // The current index is read again because editing may have started in the typing column,
        // not in `current`. The same key event is then sent to the editor, or the first character
        // typed would be lost.
        if (QWidget *editor = indexWidget(currentIndex()))
          QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
        event->accept();
        return;
      }
    }
  }
  QTableView::keyPressEvent(event);
}

// Openings that pass through here are recorded in editing_, and textEdited_ starts false, so an
// editor closed without typing does not mark its cell as edited.
bool EditableList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
  const bool opened = QTableView::edit(index, trigger, event);
  if (opened) {
    editing_ = index;
    textEdited_ = false;
    emit editorOpened(index.row(), index.column());
  }
  return opened;
}

// The flag is how closeEditor tells a commit from an abandoned edit, so the commit has to come
// before the close.
void EditableList::commitData(QWidget *editor) {
  committing_ = true;
  QTableView::commitData(editor);
}

void EditableList::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool committed = committing_;
  // Both members are copied and cleared before anything else runs, because the validation at the
  // end may open a new editor that sets them again.
  committing_ = false;
  const QPersistentModelIndex index = editing_;
  editing_ = QPersistentModelIndex();
  // The hint is replaced by NoHint so that Qt does not open a neighbouring cell itself; moving on
  // with Tab is done in tabFromEditor.
  QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
  Q_UNUSED(hint);
  setDragEnabled(rowDragAllowed_);
  // After Escape the flags are left as they are here; escapeFromEditor resets them once this call
  // returns.
  if (!committed)
    return;
  // From now on the cell holds the user's text: the checks apply to it.
  if (textEdited_ && index.isValid())
    cells_->setData(index, true, EditedRole);
  textEdited_ = false;
  Globals.EditCell = false;
  emit commitButtonsEnabled(Globals.CanClose);
  if (index.isValid())
    emit cellCommitted(index.row(), index.column());
  // Comes last because the edited mark must already be set, or the check would pass over this
  // cell. After typing, CanClose is still false up to this point, so this call is what enables the
  // commit buttons again.
  validateSelectedRow();
}

void EditableList::startDrag(Qt::DropActions) {
  // The rows move in the drop (moveRows); the drag itself carries them and removes nothing.
  const QModelIndexList indexes = selectedIndexes();
  if (indexes.isEmpty())
    return;
  auto *drag = new QDrag(this);
  drag->setMimeData(cells_->mimeData(indexes));
  drag->exec(Qt::MoveAction);
}

void EditableList::dropEvent(QDropEvent *event) {
  if (event->source() != this || !rowDragAllowed_ || Globals.EditCell) {
    event->ignore();
    return;
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  // Dropping below row 3 gives gap 4, dropping elsewhere on it gives gap 3, and dropping past the
  // last row appends.
  const int to = at.isValid() ? at.row() + (dropIndicatorPosition() == QAbstractItemView::BelowItem ? 1 : 0)
                              : rowCount();
  QList<int> rows;
  for (const QModelIndex &index : selectionModel()->selectedRows())
    rows.append(index.row());
  std::sort(rows.begin(), rows.end());
  moveRows(rows, to);
  event->setDropAction(Qt::MoveAction);
  event->accept();
  // The base class's dropEvent is not called, so its closing steps are done here; without them the
  // view would stay in its dragging state.
  stopAutoScroll();
  setState(QAbstractItemView::NoState);
  viewport()->update();
}

// Connected to QLineEdit::textEdited, which reports the user's typing but not setText, so filling
// the editor when it opens does not count as an edit. CanClose stays false until the text is
// checked or the edit is escaped.
void EditableList::editorTextEdited(const QString &text) {
  textEdited_ = true;
  Globals.EditCell = true;
  Globals.CanClose = false;
  emit commitButtonsEnabled(false);
  if (editing_.isValid())
    emit cellTextEdited(editing_.row(), editing_.column(), text);
}

void EditableList::tabFromEditor(QWidget *editor, bool backwards) {
  // Copied because closeEditor clears editing_; being persistent, it also follows its row if a
  // receiver of the commit signals reorders the list.
  const QPersistentModelIndex index = editing_;
  // Commit first: an invalid text keeps the editor on its cell.
  emit itemDelegate()->commitData(editor);
  emit itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  // By now closeEditor has validated the row. If the text was refused, CanClose is false or the
  // editor is open again, and the focus must not move on.
  if (!Globals.CanClose || !index.isValid() || state() == QAbstractItemView::EditingState)
    return;
  int row = index.row(), column = index.column();
  vxMethodes::vxNextCell(*this, row, column, tabbedColumns(), true, alwaysKeep_ || rowValid_, backwards);
}

void EditableList::escapeFromEditor(QWidget *editor) {
  const QPersistentModelIndex index = editing_;
  // No commitData is sent first, so closeEditor takes its short way out and does not validate the
  // abandoned text.
  emit itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
  textEdited_ = false;
  // The kept text goes back only into the cell it was kept from, with its standing (read in or
  // edited); any other cell keeps its text.
  if (index.isValid() && property("vxKeptCell").toPoint() == QPoint(index.column(), index.row())) {
    model()->setData(index, Globals.mCellText);
    model()->setData(index, keptEdited_ ? QVariant(true) : QVariant(), EditedRole);
  }
  Globals.EditCell = false;
  Globals.CanClose = true;
  if (index.isValid())
    emit editEscaped(index.row(), index.column());
  emit commitButtonsEnabled(true);
  // Another edited cell of the row may still be invalid, so this can set CanClose back to false
  // and open that cell.
  validateSelectedRow();
}

// During an edit the check waits for closeEditor; validating at each selection change would judge
// text that is still being typed.
void EditableList::selectionChangedByUser() {
  if (!Globals.EditCell && !validating_ && state() != QAbstractItemView::EditingState)
    validateSelectedRow();
}

QWidget *EditableListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const {
  QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
  // Only line edits report typing; a cell edited with another kind of widget is not marked as
  // edited by closeEditor.
  if (auto *line = qobject_cast<QLineEdit *>(editor))
    connect(line, &QLineEdit::textEdited, list_, &EditableList::editorTextEdited);
  return editor;
}

void EditableListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
  // The tint is laid under the base painting, and selected rows are left out so that their
  // highlight is not mixed with it.
  if (index.row() % 2 == 0 && !(option.state & QStyle::State_Selected))
    painter->fillRect(option.rect, EditableList::kEvenRowColor);
  QStyledItemDelegate::paint(painter, option, index);
  // The current cell of a focused list is framed, so that a keyboard user sees which cell F2,
  // typing and Space act on within the selected row.
  if (option.state & QStyle::State_HasFocus) {
    painter->save();
    painter->setPen(QPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                    : QPalette::Highlight),
                         1));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, hence -2 on the far
    // sides: in a cell 100 pixels wide the frame runs from pixel 1 to 98, leaving one free on each
    // side.
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
  }
}

bool EditableListDelegate::eventFilter(QObject *object, QEvent *event) {
  auto *editor = qobject_cast<QWidget *>(object);
  if (editor && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Shift+Tab can arrive as Backtab or as Tab with Shift held, so both mean backwards.
      // Returning true keeps the key from the base class, which would commit and move on by its
      // own rules.
      list_->tabFromEditor(editor, key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
      return true;
    case Qt::Key_Escape:
      list_->escapeFromEditor(editor);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The delegate commits and closes the editor on the next turn; the key ends there, so that
      // it never also presses the window's default button.
      Globals.EditCell = false;
      QStyledItemDelegate::eventFilter(object, event);
      return true;
    default:
      break;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
