#pragma once

#include <vector>

#include "foundations/EditableList.h"
#include "mainwindow/RemainingTimeBarHider.h"

#include <QDialog>
#include <QDate>
#include <QHash>
#include <QStringList>

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class StopwatchSheet;
class WindowStopwatches;

// The list of the stopwatch window: the program's editable list, with the window's own mouse rules
// (the Time heading takes no press, a release over a Rate cell pops up the rate menu) and its
// deletion and select-all going through the window.
class StopwatchesListBox : public EditableList {
  Q_OBJECT
public:
  explicit StopwatchesListBox(WindowStopwatches &window);

protected:
  void deleteSelectedRows() override;
  // Space, F4, Alt+Down or F2 on a Rate cell pops up the rate menu under it.
  bool activateCell(int row, int column) override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  WindowStopwatches &window_;
};

// The stopwatch window: the editor of the current stopwatch list. It shows the list's lines with
// their cost and rate, the totals, the list's default rate, the library pop-up of the list files and
// the line commands, and closes with OK, Cancel (or Esc) or Continue, which it reports in
// Globals.Button (with Globals.StopwatchContinue and Globals.StopwatchStart for the opener). Whatever
// closes it, it writes the list to its file and keeps its sort, selected row and column widths.
//
// One instance at a time: instance() makes it (filled from Globals.StopwatchesLine) when none
// exists, and it is destroyed when it closes, so that an opener can select a row or open a cell
// between the first access and the modal call.
class WindowStopwatches : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 580;
  static constexpr int kHeight = 334;

  static WindowStopwatches &instance();
  static WindowStopwatches *existing();
  // Destroys an instance that was made but never shown (between tests).
  static void destroyInstance();

  // Shows the window modally on its own, or as a sheet of `parent`, and returns when it has closed
  // (the instance is then gone).
  void ShowModal();
  void ShowModalWithin(QWidget *parent);
  // The opener the main window's stop and list-name strip use (linked by the application object).
  static StopwatchSheet &opener();

  // Controls, in keyboard order.
  QLabel *LabelTotalTime = nullptr;
  StopwatchesListBox *ListBoxStopwatches = nullptr;
  QPushButton *PushButtonOk = nullptr;
  QToolButton *BevelButtonAdd = nullptr;
  QToolButton *BevelButtonDel = nullptr;
  QComboBox *PopupMenuStopwatchesList = nullptr;
  QPushButton *PushButtonCopy = nullptr;
  QPushButton *PushButtonAnnuler = nullptr;
  QLabel *LabelTotalCost = nullptr;
  QLabel *LabelTotal = nullptr;
  QLabel *LabelCost = nullptr;
  QPushButton *PushButtonContinue = nullptr;
  QLabel *stt = nullptr;
  QMenu *CMPricesType = nullptr;
  QComboBox *PopupMenuHRByDefault = nullptr;
  QLabel *LabelHRbyDefault = nullptr;

  // ---- Closing buttons and keys.
  void PushButtonOk_Action();
  void PushButtonAnnuler_Action();
  void PushButtonContinue_Action();
  // Esc (character 27) does what Cancel does. Never reports a key as handled.
  bool Event_KeyDown(const QString &key);

  // ---- Line commands and rates.
  void BevelButtonAdd_Action();
  void BevelButtonDel_Action();
  void PushButtonCopy_Action();
  // The rate menu popped up over the selected row's Rate cell; the chosen rate's name.
  void CMPricesType_Action(const QString &rateName);
  void PopupMenuHRByDefault_Change();

  // ---- The library pop-up of the list files.
  void InitPopupStopwatches();
  void PopupMenuStopwatchesList_Change(int row);

  // ---- Rows.
  // Rebuilds the rows from Globals.StopwatchesLine with costs and totals, restores the sort and the
  // selected row, and shows the list's default rate.
  void FillStopwatchesList();
  // Rebuilds Globals.StopwatchesLine from the rows as shown, recomputes the totals and writes the
  // list file; answers whether the file was written.
  bool SaveStopwatchesListBox(const QString &file);
  // Sorts by a column; the Date and Time columns sort by the start instant.
  void SortList(int column);
  // Sorts the rows by a column (the Date and Time columns by the start instant) unless they stand in
  // that order already; answers where each row came from, or nothing when no row moved.
  std::vector<int> sortRows(int column);
  void UpdateTotal();

  // ---- Edit menu on the open cell editor.
  bool _Edit_Copy_Action();
  bool _Edit_Cut_Action();
  bool _Edit_Paste_Action();
  void Event_EnableMenuItems();

  // The rows' texts of a column (for tests and the opener).
  QString cellText(int row, int column) const;
  int openedOnRow() const { return mIndex; }

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;

private:
  friend class StopwatchesListBox;
  WindowStopwatches();
  ~WindowStopwatches() override;
  void Layout();
  void placeControls();
  void fitColumns();
  // Shows the sort by a column in the headings (none for a column out of range), without sorting.
  void showSort(int column);
  void Event_Open();
  void Event_Close();
  void Event_Activate();
  void ListBoxStopwatches_Open();
  void ListBoxStopwatches_Close();
  void ListBoxStopwatches_Change();
  void ListBoxStopwatches_HeaderPressed(int column);
  void ListBoxStopwatches_CellTextChange(int row, int column, const QString &text);
  void ListBoxStopwatches_CellAction(int row, int column);
  void ListBoxStopwatches_EditKept(int row, int column);
  void ListBoxStopwatches_EditEscaped(int row, int column);
  void updateButtons();
  void setCell(int row, int column, const QString &text);
  // What filling the rows works out once for many lines: the dates by their text (many lines share a
  // date, and reading one is slow), the rates by their stored number, and the cost shown for a number
  // of seconds at a rate (its text, and that text read back as UpdateTotal reads it); and the totals
  // of the rows made, summed in their order as UpdateTotal sums them.
  struct FillMemo {
    struct RateOfLine {
      int rate = 0;
      QString name;
      double price = 0;
      QString number; // the rate as a row keeps it
    };
    struct CostOfLine {
      QString text;
      double value;
    };
    QHash<QString, QDate> days;
    QHash<QString, RateOfLine> rates;
    QHash<QPair<QString, int>, CostOfLine> costs;
    // The date and rate of the line before.
    QString dayText, rateText;
    QDate day;
    RateOfLine rate;
    bool dayRead = false, rateRead = false;
    double seconds = 0;
    double cost = 0;
    // Each line's seconds and cost, in the order of the lines.
    std::vector<double> lineSeconds, lineCosts;
    // Whether every line is the line its row writes back.
    bool linesAsWritten = true;
  };
  // Makes the cells of an existing empty row from a list line.
  void fillRow(int row, const QString &line, FillMemo &memo);
  double rowSeconds(int row) const;
  // A row's seconds from their text (0 when it is no finite number).
  static double secondsOf(const QString &text);
  int rowRate(int row) const;
  // Recomputes a row's seconds and cost from a valid duration text.
  void durationChanged(int row, const QString &text);
  // Recomputes a row's seconds and duration from a typed cost; `whole` rounds the seconds.
  void costChanged(int row, const QString &text, bool whole);
  QString currentListFile() const;
  QString listFile(const QString &name) const;
  QStringList listNames() const;
  // Asks the list-name dialog for a name (New list…, Save as…, Rename…); true with the name, which
  // passed the name check, in Globals.TxtReturn.
  bool askName(const QString &command, const QString &prompt, const QString &text);
  // Writes the rows into the current list's file before another list takes their place; answers
  // whether the list may be left. A list whose file could not be read may be left when it shows no
  // rows; with rows the user is told how to keep them.
  bool leaveList();
  void switchTo(int row);
  // Makes the list `name` the one shown, read from its file (the run this window opened on belongs
  // to another list from then on).
  void showList(const QString &name);
  void newList();
  void saveAs();
  void renameList();
  void deleteList();
  void selectCurrentListRow();

  int mIndex = -1;
  double mIndexSeconds = 0;
  bool Initialized = false;
  bool opened_ = false;
  bool closed_ = false;
  bool fillingPopup_ = false;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
  QList<int> widths_;
  // The width the widest text of each column needs, measured again only after the rows changed.
  QList<int> textWidths_;
  bool textWidthsKnown_ = false;
  // Whether the rows are still those the last filling made (nothing typed, sorted, added or removed
  // since), from these lines and rates: filling them again from the same then keeps them as they are.
  bool rowsAsFilled_ = false;
  QStringList filledFrom_;
  // Each line filled is what its row writes back; the rows' order after the fill (where each row's
  // line stands in filledFrom_; none when the fill moved no row).
  bool filledAsWritten_ = false;
  std::vector<int> filledOrder_;
  QString filledRates_;
  double filledPrice_ = 0;
  int filledSortColumn_ = -1;
  Qt::SortOrder filledSortOrder_ = Qt::AscendingOrder;
  // The totals of the rows as they stand (in their order: the sums run down the rows), known until
  // the rows change.
  bool totalsKnown_ = false;
  double totalSeconds_ = 0;
  double totalCost_ = 0;
  // The seconds, cost and duration of the row whose Duration or Cost cell an editor opened on, so
  // that Esc gives them back with the cell's text.
  int keptRow_ = -1;
  QStringList keptValues_;
  RemainingTimeBarHider bar_;
};
