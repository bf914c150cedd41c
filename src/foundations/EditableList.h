#pragma once

#include <functional>
#include <vector>
#include <QAbstractTableModel>
#include <QHash>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QTableView>

class QMenu;

// The rows of an EditableList: every cell of every row in one contiguous store, row after row. A cell
// holds its text, the values its row keeps besides the texts it shows, its flags, its check mark,
// its alignment and whether the user edited it. Columns carry their heading, the heading's alignment,
// what a screen reader hears of their cells and what they sort by.
class EditableListModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int ValueCount = 2;
  static constexpr Qt::ItemFlags DefaultFlags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
                                                Qt::ItemIsDragEnabled | Qt::ItemIsEditable;

  explicit EditableListModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex &parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(columns_.size());
  }
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
  bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  // Rows are moved by the list itself (EditableList::moveRows), never inserted from a drop's data.
  bool dropMimeData(const QMimeData *, Qt::DropAction, int, int, const QModelIndex &) override { return false; }
  // A stable sort of the rows, as the list's own sort: cells that were never given a text go last.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override { sortRows(column, order); }
  // The same, answering where each row came from (the old row of each row), or nothing when no row moved.
  std::vector<int> sortRows(int column, Qt::SortOrder order);

  void setColumnCount(int columns);
  void setRowCount(int rows);
  void setHeaderLabels(const QStringList &labels);
  QString headerText(int column) const;
  void setHeaderAlignment(int column, Qt::Alignment alignment);
  // What a screen reader hears of each cell of a column (a check column's caption).
  void setColumnAccessibleText(int column, const QString &text);
  // The flags and alignment the cells of a column start with (cells of rows added afterwards).
  void setColumnDefaults(int column, Qt::ItemFlags flags, Qt::Alignment alignment = {});
  // The role a column sorts by: its text (Qt::DisplayRole) or one of its kept values.
  void setColumnSortRole(int column, int role);

  // Whether the row a sorts before the row b by a column (ascending).
  bool lessThan(int column, int a, int b) const;
  // Whether the rows already stand in the order a sort by the column would leave them.
  bool inOrder(int column, Qt::SortOrder order) const;

  // Replaces every row by `count` new ones, `fillRow` making their cells unheard: one reset.
  void replaceRows(int count, const std::function<void(int row)> &fillRow);
  // Removes rows (ascending, at least one) in one removal: the rows that stay move up over the
  // removed ones unheard, the moved rows are announced changed at once, and the tail goes.
  void removeRowsAtOnce(const QList<int> &rows);
  // Moves rows (ascending, at least one) in front of the row `to` (rowCount() for the end), in their
  // order, as one change of layout; answers the row where the first one went.
  int moveRowsTo(const QList<int> &rows, int to);
  // Sets a cell's flags (what it takes: a text, a check mark).
  void setCellFlags(int row, int column, Qt::ItemFlags flags);
  // A cell's text (empty when it has none).
  QString text(int row, int column) const { return isCell(row, column) ? cell(row, column).text : QString(); }
  // One of the values a row keeps on a cell (0 … ValueCount - 1).
  QString value(int row, int column, int value) const {
    return isCell(row, column) && value >= 0 && value < ValueCount ? cell(row, column).values[value] : QString();
  }
  // Sets a cell's text, or one of the values its row keeps there (0 … ValueCount - 1).
  void setText(int row, int column, const QString &text);
  void setValue(int row, int column, int value, const QString &text);

  // The roles that a cell keeps for the list's helpers.
  static constexpr int EditedRole = Qt::UserRole + 31;
  static constexpr int ValueRole = Qt::UserRole + 32;

private:
  struct Cell {
    QString text;
    QString values[ValueCount];
    Qt::ItemFlags flags = DefaultFlags;
    qint8 check = -1; // no check mark
    bool hasText = false;
    bool edited = false;
    quint16 alignment = 0; // none
  };
  struct Column {
    QString heading;
    QVariant headingAlignment;
    QString accessibleText;
    int sortRole = Qt::DisplayRole;
    Qt::ItemFlags flags = DefaultFlags;
    quint16 alignment = 0;
  };

  Cell &cell(int row, int column) { return cells_[size_t(row) * columns_.size() + size_t(column)]; }
  const Cell &cell(int row, int column) const { return cells_[size_t(row) * columns_.size() + size_t(column)]; }
  const QString &sortText(int row, int column) const;
  bool sortable(int row, int column) const;
  bool isCell(int row, int column) const { return row >= 0 && row < rows_ && column >= 0 && column < columnCount(); }
  void changed(int row, int column, int role);
  // Fills rows [from, to) with new cells, as their columns start them.
  void newCells(int from, int to);
  // Puts the rows in the order `order` (old row numbers), carrying persistent indexes with them;
  // answers whether a row moved.
  bool reorder(const std::vector<int> &order);

  std::vector<Cell> cells_;
  std::vector<Column> columns_;
  int rows_ = 0;
  bool quiet_ = false;
};

// A list whose cells are edited in place, shared by the presets, sequences, stopwatch and hourly-rate
// lists. It runs the program's editing protocol with the flags Globals.EditCell, Globals.CanClose and
// Globals.mCellText and the vxMethodes list helpers:
// - a click on a cell of the only selected row opens its editor (the old text kept for Esc); a click
//   elsewhere selects; while the list holds an invalid cell (CanClose false) clicks are swallowed;
// - from the keyboard, F2 opens the editor of the current cell and typing on the selected row opens
//   the current cell (the typing column when the current cell takes no text) with the typed text;
//   Space, F4 and Alt+Down open a menu cell's menu or turn a check cell;
// - typing in the editor sets EditCell, clears CanClose and disables the window's commit buttons;
// - Return or Enter commits (and goes no further: the window's default button is not pressed),
//   Tab and Shift-Tab commit and walk to the next or previous editable cell, Esc puts back the text
//   the cell had before its editing began, however often a check reopened it since;
// - after every commit and every change of the selected row the cells of the selected row that the
//   user edited are checked: valid texts are shown in their normal form; the first invalid cell gets
//   the beep and its editor back, and CanClose stays false until it is mended or Esc is pressed. A
//   cell the user has not edited (a value read from a file) stands as it is, so that a value that
//   this locale or these limits would refuse never locks the list;
// - on the list itself, Backspace or Delete removes the selected rows and Ctrl+A selects every row;
// - where allowed, selected rows are dragged to another place between rows (never while a cell is edited).
// The window supplies the checks of its columns and follows commitButtonsEnabled with its OK and Add
// buttons. Even rows are drawn on a light blue. The rows live in an EditableListModel; the cells are
// read and written through the list (text, setText, cellData…).
class EditableList : public QTableView {
  Q_OBJECT
public:
  // Checks a typed text: sets ok and answers the text in its normal form (CheckTime, CheckDate).
  using CellCheck = std::function<QString(bool &ok, const QString &text)>;

  explicit EditableList(QWidget *parent = nullptr);
  using QTableView::edit;

  // ---- Rows, columns and cells
  int rowCount() const { return cells_->rowCount(); }
  void setRowCount(int rows) { cells_->setRowCount(rows); }
  int columnCount() const { return cells_->columnCount(); }
  void setColumnCount(int columns) { cells_->setColumnCount(columns); }
  void insertRow(int row) { cells_->insertRows(row, 1); }
  void removeRow(int row) { cells_->removeRows(row, 1); }
  void setHorizontalHeaderLabels(const QStringList &labels) { cells_->setHeaderLabels(labels); }
  QString headerText(int column) const { return cells_->headerText(column); }
  void setHeaderAlignment(int column, Qt::Alignment alignment) { cells_->setHeaderAlignment(column, alignment); }
  EditableListModel &cells() const { return *cells_; }

  QString text(int row, int column) const { return cells_->text(row, column); }
  void setText(int row, int column, const QString &text) { cells_->setText(row, column, text); }
  QVariant cellData(int row, int column, int role) const { return cells_->data(cells_->index(row, column), role); }
  void setCellData(int row, int column, int role, const QVariant &value) {
    cells_->setData(cells_->index(row, column), value, role);
  }
  Qt::ItemFlags cellFlags(int row, int column) const { return cells_->flags(cells_->index(row, column)); }
  void setCellFlags(int row, int column, Qt::ItemFlags flags) { cells_->setCellFlags(row, column, flags); }
  Qt::CheckState checkState(int row, int column) const {
    return Qt::CheckState(cellData(row, column, Qt::CheckStateRole).toInt());
  }
  void setCheckState(int row, int column, Qt::CheckState state) {
    setCellData(row, column, Qt::CheckStateRole, int(state));
  }
  void setTextAlignment(int row, int column, Qt::Alignment alignment) {
    setCellData(row, column, Qt::TextAlignmentRole, int(alignment));
  }
  // Sorts the rows by a column (stable); the selection and the current cell stay with their rows.
  void sortItems(int column, Qt::SortOrder order = Qt::AscendingOrder) { cells_->sort(column, order); }
  // Moves the rows (ascending) in front of the row `to` in their order, and selects them there.
  void moveRows(const QList<int> &rows, int to);

  int currentRow() const { return currentIndex().row(); }
  int currentColumn() const { return currentIndex().column(); }
  void setCurrentCell(int row, int column);

  // ---- The editing protocol
  // The columns that Tab walks over (the first ones); 0 means every column.
  void setTabbedColumns(int columns) { tabbedColumns_ = columns; }
  int tabbedColumns() const { return tabbedColumns_ > 0 ? tabbedColumns_ : columnCount(); }
  // The check of a column's cells; columns without one are always valid.
  void setCellCheck(int column, CellCheck check);
  // Whether Tab keeps the old text of the cell it reaches even after an invalid row (hourly rates).
  void setAlwaysKeepOldText(bool keep) { alwaysKeep_ = keep; }
  // Whether a click opens the editor on cells of this column (Tab still reaches them).
  void setClickOpensEditor(int column, bool opens);
  // Whether rows may be dragged to another place when no cell is edited.
  void setRowDragAllowed(bool allowed);
  // The column that typing on a selected row edits when the current cell takes no text.
  void setTypingColumn(int column) { typingColumn_ = column; }
  int typingColumn() const { return typingColumn_; }

  // Replaces every row by `count` new ones, `fillRow` making the cells of each: the rows come in one
  // change, their cells unheard one by one.
  void replaceRows(int count, const std::function<void(int row)> &fillRow) { cells_->replaceRows(count, fillRow); }
  // Makes `row` the only selected and the current row (none when -1), its current cell in the typing
  // column, whatever modifier keys are held meanwhile (a shortcut's Ctrl+Shift must not extend or toggle the selection).
  void selectOnlyRow(int row);
  // Keeps the cell's text (and whether the user edited it) for Esc; vxEditCell calls it when asked
  // to keep the old text.
  void keepForEsc(int row, int column);
  // Whether the user edited the cell's text in this list (only such cells are checked).
  bool isEdited(int row, int column) const { return cellData(row, column, EditedRole).toBool(); }
  static constexpr int EditedRole = EditableListModel::EditedRole;
  // Values a row keeps besides the texts it shows (a number of seconds, a sort key), as data of its
  // cells in ValueRole and the roles after it (ValueRoleCount in all): shown nowhere, never a column
  // a screen reader meets, and moved with their row. A value goes on a cell that no editor is open
  // on while it changes (a change of an edited cell's data gives the editor the cell's text again).
  static constexpr int ValueRole = EditableListModel::ValueRole;
  static constexpr int ValueRoleCount = EditableListModel::ValueCount;

  // Checks the selected row now (as after a commit); answers Globals.CanClose.
  bool validateSelectedRow();
  // Whether the last check found the selected row valid.
  bool selectedRowValid() const { return rowValid_; }
  // The selected row: the current row when it is selected, else the first selected row, else -1.
  int selectedRow() const;

  static const QColor kEvenRowColor;

signals:
  // The selection of rows changed.
  void rowSelectionChanged();
  // The window's commit buttons (OK, Add) follow this.
  void commitButtonsEnabled(bool enabled);
  // A cell's edit was committed; the window may normalise its text.
  void cellCommitted(int row, int column);
  // The text of the open editor changed as the user typed or pasted.
  void cellTextEdited(int row, int column, const QString &text);
  // An editor opened on a cell; Esc closed one, its cell's kept text back.
  void editorOpened(int row, int column);
  void editEscaped(int row, int column);
  // The text of a cell was kept for Esc: an edit that Esc can undo begins there.
  void editKept(int row, int column);

protected:
  // Removes the selected rows (Backspace, Delete); lists with rows that must stay override it.
  virtual void deleteSelectedRows();
  // Space, F4, Alt+Down or F2 on a cell that takes no typed text (a menu, a check): answers whether
  // the cell did something with it.
  virtual bool activateCell(int row, int column);
  // Pops a cell's menu up under the cell, on the item that bears the cell's text, its row made the
  // only selected row (the menu's choice acts on the selected row).
  void popUpMenuUnderCell(QMenu &menu, int row, int column);

  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
  void commitData(QWidget *editor) override;
  void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dropEvent(QDropEvent *event) override;

private:
  friend class EditableListDelegate;
  void editorTextEdited(const QString &text);
  void tabFromEditor(QWidget *editor, bool backwards);
  void escapeFromEditor(QWidget *editor);
  void selectionChangedByUser();
  // Opens the editor on a cell from the keyboard; answers whether one opened.
  bool editFromKeyboard(int row, int column);

  EditableListModel *cells_;
  int tabbedColumns_ = 0;
  int typingColumn_ = 0;
  bool keptEdited_ = false;
  bool textEdited_ = false;
  QHash<int, CellCheck> checks_;
  QHash<int, bool> clickOpens_;
  bool alwaysKeep_ = false;
  bool rowDragAllowed_ = false;
  bool rowValid_ = true;
  bool committing_ = false;
  bool validating_ = false;
  QPersistentModelIndex editing_;
};

// The editing delegate of EditableList: light rows, and the editor's Tab, Esc and text changes.
class EditableListDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit EditableListDelegate(EditableList *list) : QStyledItemDelegate(list), list_(list) {}
  QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
  bool eventFilter(QObject *object, QEvent *event) override;

private:
  EditableList *list_;
};
