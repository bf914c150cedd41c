#pragma once

#include <functional>
#include <QHash>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QTableWidget>

// A list whose cells are edited in place, shared by the presets, sequences, stopwatch and hourly-rate
// lists. It runs the program's editing protocol with the flags Globals.EditCell, Globals.CanClose and
// Globals.mCellText and the vxMethodes list helpers:
// - a click on a cell of the only selected row opens its editor (the old text kept for Esc); a click
//   elsewhere selects; while the list holds an invalid cell (CanClose false) clicks are swallowed;
// - typing in the editor sets EditCell, clears CanClose and disables the window's commit buttons;
// - Return or Enter commits, Tab and Shift-Tab commit and walk to the next or previous editable cell,
//   Esc puts the kept text back;
// - after every commit and every change of the selected row the cells of the selected row are checked:
//   valid texts are shown in their normal form; the first invalid cell gets the beep and its editor
//   back, and CanClose stays false until it is mended or Esc is pressed;
// - on the list itself, Backspace or Delete removes the selected rows and Ctrl+A selects every row.
// The window supplies the checks of its columns and follows commitButtonsEnabled with its OK and Add
// buttons. Even rows are drawn on a light blue.
class EditableList : public QTableWidget {
  Q_OBJECT
public:
  // Checks a typed text: sets ok and answers the text in its normal form (CheckTime, CheckDate).
  using CellCheck = std::function<QString(bool &ok, const QString &text)>;

  explicit EditableList(QWidget *parent = nullptr);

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

  // Checks the selected row now (as after a commit); answers Globals.CanClose.
  bool validateSelectedRow();
  // Whether the last check found the selected row valid.
  bool selectedRowValid() const { return rowValid_; }
  // The selected row: the current row when it is selected, else the first selected row, else -1.
  int selectedRow() const;

  static const QColor kEvenRowColor;

signals:
  // The window's commit buttons (OK, Add) follow this.
  void commitButtonsEnabled(bool enabled);
  // A cell's edit was committed; the window may normalise its text.
  void cellCommitted(int row, int column);
  // The text of the open editor changed as the user typed or pasted.
  void cellTextEdited(int row, int column, const QString &text);
  // An editor opened on a cell; Esc closed one, its cell's kept text back.
  void editorOpened(int row, int column);
  void editEscaped(int row, int column);

protected:
  // Removes the selected rows (Backspace, Delete); lists with rows that must stay override it.
  virtual void deleteSelectedRows();

  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
  void commitData(QWidget *editor) override;
  void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
  friend class EditableListDelegate;
  void editorTextEdited(const QString &text);
  void tabFromEditor(QWidget *editor, bool backwards);
  void escapeFromEditor(QWidget *editor);
  void selectionChangedByUser();

  int tabbedColumns_ = 0;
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
