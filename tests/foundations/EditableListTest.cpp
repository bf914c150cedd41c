#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QApplication>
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
        list->setItem(r, c, new QTableWidgetItem(QString::fromUtf8(rows[r][c])));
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
  QString text(int row, int column) const { return list->item(row, column)->text(); }
  // The cell whose editor has the keyboard, or (-1, -1).
  QPoint editedCell() const {
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor || editor->parent() != list->viewport())
      return {-1, -1};
    const QModelIndex index = list->indexAt(editor->geometry().center());
    return {index.column(), index.row()};
  }
  QLineEdit *editor() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
  void type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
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

TEST_F(EditableListWidget, DeletingOneRowSelectsItsNeighbourAndChecksIt) {
  list->item(2, 0)->setText("1:00"); // a text not yet in its normal form
  click(1, 1);
  QTest::keyClick(list.get(), Qt::Key_Delete);
  EXPECT_EQ(selectedRows(), QList<int>{1});
  EXPECT_EQ(text(1, 0), "01:00:00");
  EXPECT_EQ(beeps.count, 0);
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

TEST_F(EditableListWidget, EscNeverPutsAnotherCellsTextIntoTheReopenedCell) {
  list->item(3, 0)->setText("130000"); // read from a file: more than the presets' 12 hours
  click(1, 1);
  click(1, 1); // keeps "Eggs" for Esc
  key(Qt::Key_Return);
  click(3, 1); // the invalid row is checked as soon as it is selected
  EXPECT_EQ(beeps.count, 1);
  ASSERT_EQ(editedCell(), QPoint(0, 3));
  key(Qt::Key_Escape);
  EXPECT_EQ(text(3, 0), "130000");
  EXPECT_EQ(beeps.count, 2); // still invalid: the cell is offered again
  type("13000");
  key(Qt::Key_Return);
  EXPECT_EQ(text(3, 0), "01:30:00");
  EXPECT_TRUE(Globals.CanClose);
}
