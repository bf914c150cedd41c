#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// A presets list as its window builds it: durations of at most 12 hours and descriptions.
class EditableListWidget : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    list = std::make_unique<EditableList>();
    list->setColumnCount(2);
    list->setTabbedColumns(2);
    list->setCellCheck(0, [](bool &ok, const QString &text) { return vxMethodes::CheckTime(ok, text, 12, 0, 0); });
    const char *rows[][2] = {
        {"00:10:00", "Tea"}, {"00:05:00", "Eggs"}, {"01:00:00", "Bread"}, {"00:20:00", "Nap"}, {"00:03:00", "Call"}};
    list->setRowCount(5);
    for (int r = 0; r < 5; ++r) {
      for (int c = 0; c < 2; ++c)
        list->setText(r, c, QString::fromUtf8(rows[r][c]));
    }
    list->resize(320, 200);
    list->show();
    list->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.get()));
    commits = std::make_unique<QSignalSpy>(list.get(), &EditableList::commitButtonsEnabled);
  }
  void TearDown() override {
    list.reset();
    resetGlobals();
  }

  QPoint centre(int row, int column) const { return list->visualRect(list->model()->index(row, column)).center(); }
  void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, centre(row, column));
  }
  QString text(int row, int column) const { return list->text(row, column); }
  // The cell whose editor has the keyboard, or (-1, -1).
  QPoint editedCell() const {
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || editor->parent() != list->viewport())
      return {-1, -1};
    const QModelIndex index = list->indexAt(editor->geometry().center());
    return {index.column(), index.row()};
  }
  QLineEdit *editor() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
  // Each key goes to the widget that has the focus when it is typed, as a keyboard sends it.
  static void type(const QString &keys) {
    for (const QChar c : keys)
      QTest::keyClicks(QApplication::focusWidget(), QString(c));
  }
  // Return and Enter commit on the next turn of the event loop.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
    QCoreApplication::processEvents();
  }
  QList<int> selectedRows() const {
    QList<int> rows;
    for (int r = 0; r < list->rowCount(); ++r) {
      if (list->selectionModel()->isRowSelected(r, QModelIndex()))
        rows.append(r);
    }
    return rows;
  }
  bool lastCommitState() const { return commits->isEmpty() ? true : commits->last().at(0).toBool(); }

  testing_support::BeepCounter beeps;
  std::unique_ptr<EditableList> list;
  std::unique_ptr<QSignalSpy> commits;
};

} // namespace

TEST_F(EditableListWidget, ClickSelectsThenOpensTheEditorAndReturnCommitsTheNormalForm) {
  click(1, 0);
  EXPECT_EQ(selectedRows(), QList<int>{1});
  EXPECT_FALSE(Globals.EditCell);
  EXPECT_EQ(editedCell(), QPoint(-1, -1));

  click(1, 0);
  ASSERT_EQ(editedCell(), QPoint(0, 1));
  EXPECT_TRUE(Globals.EditCell);
  EXPECT_EQ(Globals.mCellText, "00:05:00");
  EXPECT_EQ(editor()->selectedText(), "00:05:00"); // typing replaces the whole text

  type("130");
  EXPECT_TRUE(Globals.EditCell);
  EXPECT_FALSE(Globals.CanClose);
  EXPECT_FALSE(lastCommitState());

  key(Qt::Key_Return);
  EXPECT_EQ(text(1, 0), "00:01:30");
  EXPECT_FALSE(Globals.EditCell);
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_TRUE(lastCommitState());
  EXPECT_EQ(editedCell(), QPoint(-1, -1));
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(EditableListWidget, InvalidTextBeepsReopensTheCellAndEscPutsTheOldTextBack) {
  click(1, 0);
  click(1, 0);
  type("123000");
  key(Qt::Key_Enter);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_FALSE(Globals.CanClose);
  EXPECT_FALSE(lastCommitState());
  ASSERT_EQ(editedCell(), QPoint(0, 1)); // back on the invalid cell
  EXPECT_TRUE(Globals.EditCell);
  EXPECT_EQ(text(1, 0), "123000");
  EXPECT_EQ(Globals.mCellText, "00:05:00"); // still the text from before the edit

  // A click elsewhere does not leave the invalid cell.
  click(3, 1);
  EXPECT_EQ(beeps.count, 2);
  EXPECT_EQ(selectedRows(), QList<int>{1});
  EXPECT_EQ(editedCell(), QPoint(0, 1));

  key(Qt::Key_Escape);
  EXPECT_EQ(text(1, 0), "00:05:00");
  EXPECT_FALSE(Globals.EditCell);
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_TRUE(lastCommitState());
  EXPECT_EQ(editedCell(), QPoint(-1, -1));
  EXPECT_EQ(beeps.count, 2);

  // Now clicks work again.
  click(3, 1);
  EXPECT_EQ(selectedRows(), QList<int>{3});
}

TEST_F(EditableListWidget, EscWithoutChangeKeepsTheText) {
  click(2, 1);
  click(2, 1);
  type("Rye");
  key(Qt::Key_Escape);
  EXPECT_EQ(text(2, 1), "Bread");
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_FALSE(Globals.EditCell);
}

TEST_F(EditableListWidget, TabWalksTheCellsCommittingEachAndShiftTabWalksBack) {
  click(0, 0);
  click(0, 0);
  type("2:00");
  key(Qt::Key_Tab);
  EXPECT_EQ(text(0, 0), "02:00:00");
  ASSERT_EQ(editedCell(), QPoint(1, 0));
  EXPECT_EQ(Globals.mCellText, "Tea");
  type("Green tea");
  key(Qt::Key_Tab);
  EXPECT_EQ(text(0, 1), "Green tea");
  EXPECT_EQ(editedCell(), QPoint(0, 1));
  EXPECT_EQ(selectedRows(), QList<int>{1});
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(editedCell(), QPoint(1, 0));
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(editedCell(), QPoint(1, 4)); // wrapped to the last row
  key(Qt::Key_Tab);
  EXPECT_EQ(editedCell(), QPoint(0, 0)); // and forward to the first

  // An invalid time stops the walk on its cell.
  type("99");
  key(Qt::Key_Tab);
  EXPECT_EQ(editedCell(), QPoint(0, 0));
  EXPECT_EQ(beeps.count, 1);
  EXPECT_FALSE(Globals.CanClose);
  key(Qt::Key_Escape);
  EXPECT_EQ(text(0, 0), "02:00:00");
  EXPECT_EQ(beeps.count, 1);
}

TEST_F(EditableListWidget, DeleteKeyRemovesSeveralRunsOfRowsAndCtrlASelectsAll) {
  click(0, 1);
  click(1, 1, Qt::ControlModifier);
  click(3, 1, Qt::ControlModifier);
  click(4, 1, Qt::ControlModifier);
  EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 3, 4}));
  EXPECT_FALSE(Globals.EditCell); // a click with Ctrl never opens an editor
  QTest::keyClick(list.get(), Qt::Key_Delete);
  ASSERT_EQ(list->rowCount(), 1);
  EXPECT_EQ(text(0, 1), "Bread");
  EXPECT_EQ(selectedRows(), QList<int>{});

  click(0, 1);
  QTest::keyClick(list.get(), Qt::Key_Backspace);
  EXPECT_EQ(list->rowCount(), 0);

  list->setRowCount(3);
  QTest::keyClick(list.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2}));
}

TEST_F(EditableListWidget, DeletingOneRowSelectsItsNeighbourAndLeavesItsReadValuesAsTheyAre) {
  list->setText(2, 0, "1:00"); // read from a file, not in the normal form
  click(1, 1);
  QTest::keyClick(list.get(), Qt::Key_Delete);
  EXPECT_EQ(selectedRows(), QList<int>{1});
  EXPECT_EQ(text(1, 0), "1:00");
  EXPECT_EQ(beeps.count, 0);
  // Once the user edits it, its text is checked and written in its normal form.
  key(Qt::Key_Left);
  key(Qt::Key_F2);
  key(Qt::Key_Return);
  EXPECT_EQ(text(1, 0), "1:00") << "an edit that changed nothing leaves the read value";
  key(Qt::Key_F2);
  type("2:00");
  key(Qt::Key_Return);
  EXPECT_EQ(text(1, 0), "02:00:00");
}

TEST_F(EditableListWidget, EvenRowsAreLightBlue) {
  list->clearSelection();
  const QImage image = list->viewport()->grab().toImage();
  const int x = list->columnViewportPosition(1) + list->columnWidth(1) - 3;
  auto rowColour = [&](int row) { return QColor(image.pixel(x, list->rowViewportPosition(row) + 3)); };
  EXPECT_EQ(rowColour(0), EditableList::kEvenRowColor);
  EXPECT_EQ(rowColour(2), EditableList::kEvenRowColor);
  EXPECT_NE(rowColour(1), EditableList::kEvenRowColor);
  EXPECT_EQ(rowColour(1), list->palette().color(QPalette::Base));
}

// A value read from a file that the check would refuse (a length past the limit, a date of another
// locale) is shown and kept as it stands: selecting its row neither beeps nor opens an editor, and
// the list's commands stay on. Once the user edits it, the check applies, and Esc gives the read
// value back and leaves the list free again.
TEST_F(EditableListWidget, AReadValueTheCheckWouldRefuseStandsUntilEdited) {
  list->setText(3, 0, "130000"); // more than the presets' 12 hours
  click(1, 1);
  click(1, 1); // keeps "Eggs" for Esc
  key(Qt::Key_Return);
  click(3, 1);
  EXPECT_EQ(beeps.count, 0);
  EXPECT_EQ(editedCell(), QPoint(-1, -1));
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_TRUE(lastCommitState());
  EXPECT_EQ(text(3, 0), "130000");

  key(Qt::Key_Left); // the current cell: the duration
  key(Qt::Key_F2);
  ASSERT_EQ(editedCell(), QPoint(0, 3));
  type("140000");
  key(Qt::Key_Return);
  EXPECT_EQ(beeps.count, 1);
  ASSERT_EQ(editedCell(), QPoint(0, 3)) << "a refused edit is offered again";
  key(Qt::Key_Escape);
  EXPECT_EQ(text(3, 0), "130000") << "Esc gives back the value read, never another cell's";
  EXPECT_EQ(editedCell(), QPoint(-1, -1));
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_EQ(beeps.count, 1);
  click(0, 1);
  EXPECT_EQ(selectedRows(), QList<int>{0}) << "the list takes clicks again";
}

// Esc gives back the text from before the edit however often the check reopened the cell.
TEST_F(EditableListWidget, EscAfterSeveralRefusalsGivesBackTheTextFromBeforeTheEdit) {
  click(2, 0);
  click(2, 0);
  for (const char *typed : {"2:75", "13:00", "99"}) {
    type(QString::fromLatin1(typed));
    key(Qt::Key_Return);
    ASSERT_EQ(editedCell(), QPoint(0, 2)) << typed;
    EXPECT_FALSE(Globals.CanClose);
  }
  key(Qt::Key_Escape);
  EXPECT_EQ(text(2, 0), "01:00:00");
  EXPECT_TRUE(Globals.CanClose);
  EXPECT_EQ(editedCell(), QPoint(-1, -1));
}

// The keyboard reaches every cell: F2 edits the current cell, typing on the selected row edits the
// current cell with the typed text (the typing column when the current cell takes no text), Return
// commits.
TEST_F(EditableListWidget, F2AndTypingOpenTheEditorFromTheKeyboard) {
  list->setTypingColumn(1);
  list->setFocus();
  list->selectOnlyRow(2);
  EXPECT_EQ(list->currentIndex().column(), 1) << "the current cell starts on the typing column";

  key(Qt::Key_F2);
  ASSERT_EQ(editedCell(), QPoint(1, 2));
  EXPECT_EQ(Globals.mCellText, "Bread");
  EXPECT_EQ(editor()->selectedText(), "Bread");
  key(Qt::Key_Escape);
  EXPECT_EQ(editedCell(), QPoint(-1, -1));

  type("Rye");
  ASSERT_EQ(editedCell(), QPoint(1, 2)) << "typing opened the description";
  EXPECT_EQ(editor()->text(), "Rye") << "the first typed letter replaced the text";
  key(Qt::Key_Return);
  EXPECT_EQ(text(2, 1), "Rye");
  EXPECT_EQ(QApplication::focusWidget(), list.get());

  key(Qt::Key_Left);
  type("45");
  ASSERT_EQ(editedCell(), QPoint(0, 2)) << "typing on the duration edits the duration";
  key(Qt::Key_Return);
  EXPECT_EQ(text(2, 0), "00:00:45");

  key(Qt::Key_Down);
  EXPECT_EQ(selectedRows(), QList<int>{3});
  key(Qt::Key_F2);
  EXPECT_EQ(editedCell(), QPoint(0, 3));
  key(Qt::Key_Escape);
  EXPECT_EQ(beeps.count, 0);
}

// Return in a cell editor ends the edit there; without an editor it is the window's default button.
TEST(EditableListInAWindow, ReturnCommitsTheCellAndPressesTheDefaultButtonOnlyWithoutAnEditor) {
  resetGlobals();
  QDialog window;
  auto *list = new EditableList(&window);
  list->setColumnCount(2);
  list->setRowCount(1);
  list->setText(0, 0, "00:10:00");
  list->setText(0, 1, "Tea");
  list->setTypingColumn(1);
  auto *ok = new QPushButton("OK", &window);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &window, &QDialog::accept);
  window.resize(300, 200);
  list->setGeometry(0, 0, 300, 160);
  ok->setGeometry(200, 165, 90, 30);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  list->setFocus();
  list->selectOnlyRow(0);
  QSignalSpy accepted(&window, &QDialog::accepted);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  ASSERT_TRUE(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // nothing typed: OK is on
  QCoreApplication::processEvents();
  EXPECT_EQ(accepted.count(), 0) << "Return in the editor pressed OK";
  EXPECT_EQ(QApplication::focusWidget(), list);
  EXPECT_TRUE(window.isVisible());

  for (const QChar c : QStringLiteral("Green tea"))
    QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(list->text(0, 1), "Green tea");
  EXPECT_EQ(accepted.count(), 0);

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(accepted.count(), 1) << "without an editor Return is OK";
  resetGlobals();
}

namespace {

// A list with a menu column (1) whose activations are counted.
class MenuCellList : public EditableList {
public:
  int activations = 0;

protected:
  bool activateCell(int, int column) override {
    if (column != 1)
      return false;
    ++activations;
    return true;
  }
};

} // namespace

TEST(EditableListKeys, SpaceF4AndAltDownOpenAMenuCellAndF2AlsoButTypingDoesNot) {
  resetGlobals();
  MenuCellList list;
  list.setColumnCount(2);
  list.setRowCount(2);
  for (int r = 0; r < 2; ++r) {
    list.setText(r, 0, "Step");
    list.setText(r, 1, "Bell");
    list.setCellFlags(r, 1, list.cellFlags(r, 1) & ~Qt::ItemIsEditable);
  }
  list.setTypingColumn(0);
  list.show();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  list.setFocus();
  list.selectOnlyRow(0);
  QTest::keyClick(&list, Qt::Key_Right);
  ASSERT_EQ(list.currentIndex().column(), 1);
  QTest::keyClick(&list, Qt::Key_Space);
  QTest::keyClick(&list, Qt::Key_F4);
  QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
  QTest::keyClick(&list, Qt::Key_F2);
  EXPECT_EQ(list.activations, 4);
  EXPECT_EQ(list.currentRow(), 0) << "Alt+Down opened the menu instead of moving";
  QTest::keyClicks(&list, "x");
  ASSERT_TRUE(qobject_cast<QLineEdit *>(QApplication::focusWidget())) << "typing edits the typing column";
  EXPECT_EQ(list.currentIndex().column(), 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_EQ(list.activations, 4);
  resetGlobals();
}

// Selecting a row by program while Ctrl and Shift are held (a shortcut's keys) selects that row
// only: Qt's own selectRow would toggle or extend with them.
TEST(EditableListSelection, SelectOnlyRowIgnoresHeldModifiers) {
  resetGlobals();
  EditableList list;
  list.setColumnCount(2);
  list.setRowCount(4);
  list.show();
  list.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  list.selectOnlyRow(1);
  QTest::keyPress(&list, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
  list.selectOnlyRow(3);
  QList<int> rows;
  for (int r = 0; r < 4; ++r)
    if (list.selectionModel()->isRowSelected(r, QModelIndex()))
      rows << r;
  QTest::keyRelease(&list, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(rows, QList<int>{3});
  EXPECT_EQ(list.currentRow(), 3);
  resetGlobals();
}
