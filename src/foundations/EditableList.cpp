#include "foundations/EditableList.h"

#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QSignalBlocker>

const QColor EditableList::kEvenRowColor(237, 243, 254);

EditableList::EditableList(QWidget *parent) : QTableWidget(parent) {
  setItemDelegate(new EditableListDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Editors open only through the protocol (a click on the selected row, Tab), never by Qt's triggers.
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  verticalHeader()->hide();
  connect(this, &QTableWidget::itemSelectionChanged, this, &EditableList::selectionChangedByUser);
  Globals.EditCell = false;
  Globals.CanClose = true;
}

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

void EditableList::replaceRows(int count, const std::function<void(int row)> &fillRow) {
  setRowCount(0);
  setRowCount(count);
  {
    const QSignalBlocker unheard(model());
    for (int row = 0; row < count; ++row)
      fillRow(row);
  }
  if (count > 0)
    emit model()->dataChanged(model()->index(0, 0), model()->index(count - 1, columnCount() - 1));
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

void EditableList::keepForEsc(int row, int column) {
  const QTableWidgetItem *cell = item(row, column);
  Globals.mCellText = cell ? cell->text() : QString();
  keptEdited_ = isEdited(cell);
  setProperty("vxKeptCell", QPoint(column, row));
  emit editKept(row, column);
}

bool EditableList::isEdited(const QTableWidgetItem *cell) { return cell && cell->data(EditedRole).toBool(); }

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

bool EditableList::validateSelectedRow() {
  const int row = selectedRow();
  if (row < 0 || validating_)
    return Globals.CanClose;
  validating_ = true;
  int invalidColumn = -1;
  for (auto it = checks_.cbegin(); it != checks_.cend(); ++it) {
    const int column = it.key();
    if (column >= columnCount())
      continue;
    QTableWidgetItem *cell = item(row, column);
    // A value read in, never edited here, stands as it is: a date of another locale or a length
    // past today's limits is shown and kept as stored.
    if (!isEdited(cell))
      continue;
    const QString text = cell->text();
    bool ok = false;
    const QString normal = it.value()(ok, text);
    if (!ok) {
      if (invalidColumn < 0 || column < invalidColumn)
        invalidColumn = column;
    } else if (normal != text) {
      cell->setText(normal);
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

bool EditableList::activateCell(int, int) { return false; }

void EditableList::popUpMenuUnderCell(QMenu &menu, int row, int column) {
  if (!(vxMethodes::vxRowSelectedCount(*this) == 1 && selectionModel()->isRowSelected(row, QModelIndex())))
    selectOnlyRow(row);
  const QTableWidgetItem *cell = item(row, column);
  const QString text = cell ? cell->text() : QString();
  menu.popup(viewport()->mapToGlobal(visualRect(model()->index(row, column)).bottomLeft()));
  const QList<QAction *> actions = menu.actions();
  for (QAction *action : actions) {
    if (!action->isSeparator() && action->text() == text) {
      menu.setActiveAction(action);
      break;
    }
  }
}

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
    QTableWidget::mousePressEvent(event);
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
  const bool onlySelectedRow =
      vxMethodes::vxRowSelectedCount(*this) == 1 && selectionModel()->isRowSelected(index.row(), QModelIndex());
  if (!Globals.EditCell && plainClick && onlySelectedRow && clickOpens_.value(index.column(), true) &&
      (model()->flags(index) & Qt::ItemIsEditable)) {
    event->accept();
    vxMethodes::vxEditCell(*this, index.row(), index.column(), true);
    return;
  }
  QTableWidget::mousePressEvent(event);
}

void EditableList::mouseMoveEvent(QMouseEvent *event) {
  if (Globals.EditCell) {
    event->accept(); // no drag selection while a cell is edited
    return;
  }
  QTableWidget::mouseMoveEvent(event);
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
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    const bool opensMenu = (key == Qt::Key_Space && modifiers == Qt::NoModifier) ||
                           (key == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
                           (key == Qt::Key_Down && modifiers == Qt::AltModifier) ||
                           (key == Qt::Key_F2 && modifiers == Qt::NoModifier);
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
    const bool typed = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                       !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typed && selectionModel()->isRowSelected(current.row(), QModelIndex())) {
      const bool takesText = model()->flags(current) & Qt::ItemIsEditable;
      if (editFromKeyboard(current.row(), takesText ? current.column() : typingColumn_)) {
        if (QWidget *editor = indexWidget(currentIndex()))
          QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, event);
        event->accept();
        return;
      }
    }
  }
  QTableWidget::keyPressEvent(event);
}

bool EditableList::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) {
  const bool opened = QTableWidget::edit(index, trigger, event);
  if (opened) {
    editing_ = index;
    textEdited_ = false;
    emit editorOpened(index.row(), index.column());
  }
  return opened;
}

void EditableList::commitData(QWidget *editor) {
  committing_ = true;
  QTableWidget::commitData(editor);
}

void EditableList::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) {
  const bool committed = committing_;
  committing_ = false;
  const QPersistentModelIndex index = editing_;
  editing_ = QPersistentModelIndex();
  QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
  Q_UNUSED(hint);
  setDragEnabled(rowDragAllowed_);
  if (!committed)
    return;
  // From now on the cell holds the user's text: the checks apply to it.
  if (textEdited_ && index.isValid())
    if (QTableWidgetItem *cell = item(index.row(), index.column()))
      cell->setData(EditedRole, true);
  textEdited_ = false;
  Globals.EditCell = false;
  emit commitButtonsEnabled(Globals.CanClose);
  if (index.isValid())
    emit cellCommitted(index.row(), index.column());
  validateSelectedRow();
}

void EditableList::editorTextEdited(const QString &text) {
  textEdited_ = true;
  Globals.EditCell = true;
  Globals.CanClose = false;
  emit commitButtonsEnabled(false);
  if (editing_.isValid())
    emit cellTextEdited(editing_.row(), editing_.column(), text);
}

void EditableList::tabFromEditor(QWidget *editor, bool backwards) {
  const QPersistentModelIndex index = editing_;
  // Commit first: an invalid text keeps the editor on its cell.
  emit itemDelegate()->commitData(editor);
  emit itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (!Globals.CanClose || !index.isValid() || state() == QAbstractItemView::EditingState)
    return;
  int row = index.row(), column = index.column();
  vxMethodes::vxNextCell(*this, row, column, tabbedColumns(), true, alwaysKeep_ || rowValid_, backwards);
}

void EditableList::escapeFromEditor(QWidget *editor) {
  const QPersistentModelIndex index = editing_;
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
  validateSelectedRow();
}

void EditableList::selectionChangedByUser() {
  if (!Globals.EditCell && !validating_ && state() != QAbstractItemView::EditingState)
    validateSelectedRow();
}

QWidget *EditableListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                            const QModelIndex &index) const {
  QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto *line = qobject_cast<QLineEdit *>(editor))
    connect(line, &QLineEdit::textEdited, list_, &EditableList::editorTextEdited);
  return editor;
}

void EditableListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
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
