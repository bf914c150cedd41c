#pragma once

#include <functional>
#include <QHash>
#include <QModelIndex>
#include <QStyledItemDelegate>
#include <QTableWidget>

class QMenu;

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
  // The column that typing on a selected row edits when the current cell takes no text.
  void setTypingColumn(int column) { typingColumn_ = column; }
  int typingColumn() const { return typingColumn_; }

  // Replaces every row by `count` new ones, `fillRow` making the cells of each: the rows come in one
  // insertion, their cells unheard one by one, and the view hears of them all at once.
  void replaceRows(int count, const std::function<void(int row)> &fillRow);
  // Makes `row` the only selected and the current row (none when -1), its current cell in the typing
  // column, whatever modifier keys are held meanwhile (a shortcut's Ctrl+Shift must not extend or toggle the selection).
  void selectOnlyRow(int row);
  // Keeps the cell's text (and whether the user edited it) for Esc; vxEditCell calls it when asked
  // to keep the old text.
  void keepForEsc(int row, int column);
  // Whether the user edited the cell's text in this list (only such cells are checked).
  static bool isEdited(const QTableWidgetItem *cell);
  static constexpr int EditedRole = Qt::UserRole + 31;
  // Values a row keeps besides the texts it shows (a number of seconds, a sort key), as data of its
  // cells in ValueRole and the roles after it (ValueRoleCount in all): shown nowhere, never a column
  // a screen reader meets, and moved with their row. A value goes on a cell that no editor is open
  // on while it changes (a change of an edited cell's data gives the editor the cell's text again).
  static constexpr int ValueRole = Qt::UserRole + 32;
  static constexpr int ValueRoleCount = 2;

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

private:
  friend class EditableListDelegate;
  void editorTextEdited(const QString &text);
  void tabFromEditor(QWidget *editor, bool backwards);
  void escapeFromEditor(QWidget *editor);
  void selectionChangedByUser();
  // Opens the editor on a cell from the keyboard; answers whether one opened.
  bool editFromKeyboard(int row, int column);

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
