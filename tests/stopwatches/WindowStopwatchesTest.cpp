// The stopwatch window driven with keys and clicks as a user drives it, offscreen: editing cells
// (durations and costs recomputing each other, checks, Esc, Tab), the line commands, the sort, the
// closing buttons and what they leave for the opener, and the list file written at closing.
#include "stopwatches/WindowStopwatches.h"

#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/Localizations.h"
#include "foundations/StopwatchRows.h"
#include "foundations/TextFile.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "stopwatches/WindowNSRD.h"
#include "support/FakeTime.h"
#include "support/Fakes.h"
#include "support/FocusedKeys.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"

#include "foundations/TextNumbers.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace StopwatchRows;

namespace {

QString dateOf(int year, int month, int day) { return vxMethodes::FormatDate(QDate(year, month, day)); }

QString line(const QString &date, const QString &time, const QString &duration, const QString &description,
             const QString &seconds, const QString &rate = QStringLiteral("1")) {
  return QStringList{date, time, duration, description, seconds, rate}.join(QLatin1Char('\t'));
}

class StopwatchWindow : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Localizations::loadLanguage(QStringLiteral("En"));
    ASSERT_TRUE(folder.isValid());
    Globals.StopwatchesDataLocation = folder.path() + QLatin1Char('/');
    Globals.StopwatchesListName = QStringLiteral("Work");
    Globals.HourlyRatesDescriptions = QStringLiteral("Standard\tFree\tExpert");
    Globals.HourlyRatesPrices = QStringLiteral("85\t0\t120");
    Globals.HRD = Globals.HourlyRatesDescriptions.split(QLatin1Char('\t'));
    Globals.HRByDefault = 1;
    Globals.StopwatchesListSortedColumn = -1;
    Globals.StopwatchesLine = {line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Review", "600"),
                               line(dateOf(2026, 12, 17), "14:00:00", "00:30:00", "Call", "1800", "3")};
    Globals.StopwatchesListIndex = 0;
    Tocsinet::instance();
  }
  void TearDown() override {
    WindowStopwatches::destroyInstance();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    resetGlobals();
  }

  // Opens the window on its own, runs the script once it is up, and returns when it has closed.
  void run(const std::function<void(WindowStopwatches &)> &script) {
    WindowStopwatches &w = WindowStopwatches::instance();
    bool leftOpen = false;
    QTimer::singleShot(0, &w, [&w, &script] {
      // Keys go to the focused widget of the active window, as on a desktop.
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      script(w);
    });
    QTimer::singleShot(8000, &w, [&w, &leftOpen] {
      leftOpen = true;
      w.reject();
    });
    w.ShowModal();
    EXPECT_FALSE(leftOpen) << "the window did not close";
    EXPECT_EQ(WindowStopwatches::existing(), nullptr) << "a closed window is destroyed";
  }

  QStringList fileLines(const QString &name = QStringLiteral("Work")) const {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // Return in a cell editor: the list commits and closes the editor on its next turn.
  static void pressReturn(QWidget *editor) {
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  // Opens the cell's editor with two clicks (select, then edit), replaces its text and ends the
  // edit with Return.
  static void typeInCell(WindowStopwatches &w, int row, int column, const QString &text, bool commit = true) {
    StopwatchesListBox *list = w.ListBoxStopwatches;
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    if (!(list->selectionModel()->isRowSelected(row, QModelIndex()) && vxMethodes::vxRowSelectedCount(*list) == 1))
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    auto *editor = qobject_cast<QLineEdit *>(list->indexWidget(list->currentIndex()));
    ASSERT_NE(editor, nullptr) << "no editor opened on " << row << "," << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    if (commit)
      pressReturn(editor);
  }

  static void keys(const QList<QKeySequence> &sequence) { testing_support::focusedKeys(sequence); }
  static void typeText(const QString &text) { testing_support::focusedText(text); }
  static QLineEdit *openEditor(WindowStopwatches &w) {
    return qobject_cast<QLineEdit *>(w.ListBoxStopwatches->indexWidget(w.ListBoxStopwatches->currentIndex()));
  }
  static QList<int> selectedRows(WindowStopwatches &w) {
    QList<int> rows;
    for (int row = 0; row < w.ListBoxStopwatches->rowCount(); ++row)
      if (w.ListBoxStopwatches->selectionModel()->isRowSelected(row, QModelIndex()))
        rows << row;
    return rows;
  }

  QTemporaryDir folder;
  testing_support::FakeTime time;
  testing_support::BeepCounter beeps;
};

} // namespace

// A refused duration is offered again as often as it is refused; Esc then gives back the duration,
// seconds and cost from before the edit, never the refused text, and the window is free again.
TEST_F(StopwatchWindow, EscAfterARefusedDurationGivesBackTheDurationFromBeforeTheEdit) {
  run([this](WindowStopwatches &w) {
    typeInCell(w, 0, Duration, QStringLiteral("2:75"));
    EXPECT_EQ(beeps.count, 1);
    ASSERT_NE(openEditor(w), nullptr) << "the refused cell is open again";
    EXPECT_FALSE(w.PushButtonOk->isEnabled());
    keys({Qt::Key_Escape});
    EXPECT_EQ(openEditor(w), nullptr);
    EXPECT_EQ(w.cellText(0, Duration), "00:10:00");
    EXPECT_EQ(w.cellText(0, Seconds), "600");
    EXPECT_EQ(w.cellText(0, Cost), "14.17");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_TRUE(w.PushButtonContinue->isEnabled());
    EXPECT_EQ(beeps.count, 1);
    // Typed over in steps (2:7 is a valid 02:07:00 on the way), refused, then Esc: the same.
    typeInCell(w, 0, Duration, QStringLiteral("2:75"));
    keys({Qt::Key_Escape});
    EXPECT_EQ(w.cellText(0, Duration), "00:10:00");
    EXPECT_EQ(w.cellText(0, Seconds), "600");
    EXPECT_EQ(w.LabelTotalTime->text(), "00:40:00");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines().value(1), line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Review", "600"));
}

// The window opened by a shortcut whose Ctrl and Shift are still held selects its row as when it is
// opened by the mouse: the held keys neither toggle nor extend the selection.
TEST_F(StopwatchWindow, HeldShortcutKeysLeaveTheRowSelected) {
  Globals.StopwatchesListIndex = -1; // the last row
  QWidget &main = Tocsinet::instance();
  QTest::keyPress(&main, Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(QGuiApplication::keyboardModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
  WindowStopwatches &w = WindowStopwatches::instance();
  const QList<int> selected = selectedRows(w);
  QTest::keyRelease(&main, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_EQ(selected, QList<int>{1});
  EXPECT_TRUE(w.PushButtonContinue->isEnabled());
}

// A line whose date this session cannot read (written under a locale none of the program's
// languages use) is shown as stored: its row is selected without a beep or an editor, the window
// closes as usual, and Delete removes the row.
TEST_F(StopwatchWindow, ALineWithADateThisSessionCannotReadLocksNothing) {
  Globals.StopwatchesLine = {line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Review", "600"),
                             line(QStringLiteral("18-XII-2026"), "14:00:00", "00:30:00", "Call", "1800")};
  Globals.StopwatchesListIndex = 1;
  run([this](WindowStopwatches &w) {
    EXPECT_EQ(selectedRows(w), QList<int>{1});
    EXPECT_EQ(openEditor(w), nullptr);
    EXPECT_EQ(w.cellText(1, Date), "18-XII-2026");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_TRUE(w.PushButtonContinue->isEnabled());
    // Another cell of the row edited and committed: the date still stands.
    keys({Qt::Key_F2});
    typeText(QStringLiteral("Call back"));
    keys({Qt::Key_Return});
    EXPECT_EQ(w.cellText(1, Description), "Call back");
    EXPECT_EQ(w.cellText(1, Date), "18-XII-2026");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_EQ(beeps.count, 0);
    keys({Qt::Key_Delete});
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 1);
    EXPECT_EQ(w.cellText(0, Description), "Review");
    w.PushButtonOk_Action();
  });
}

// Every control in the order it stands on screen; + and - among them, pressed with Space.
TEST_F(StopwatchWindow, TabReachesEveryControlInScreenOrder) {
  run([](WindowStopwatches &w) {
    ASSERT_EQ(QApplication::focusWidget(), w.ListBoxStopwatches);
    const QList<QWidget *> expected{w.BevelButtonAdd,           w.BevelButtonDel,       w.PushButtonCopy,
                                    w.PushButtonContinue,       w.PushButtonAnnuler,    w.PushButtonOk,
                                    w.PopupMenuStopwatchesList, w.PopupMenuHRByDefault, w.ListBoxStopwatches};
    for (QWidget *next : expected) {
      keys({Qt::Key_Tab});
      ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    keys({QKeySequence(Qt::ShiftModifier | Qt::Key_Backtab)});
    EXPECT_EQ(QApplication::focusWidget(), w.PopupMenuHRByDefault);
    // Down on the list pop-up opens its list: New list…, the row after the list, does not run.
    keys({QKeySequence(Qt::ShiftModifier | Qt::Key_Backtab)});
    ASSERT_EQ(QApplication::focusWidget(), w.PopupMenuStopwatchesList);
    EXPECT_TRUE(testing_support::downOpensPopUp(w.PopupMenuStopwatchesList));
    EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), Globals.StopwatchesListName);
    keys({Qt::Key_Tab});
    EXPECT_EQ(QApplication::focusWidget(), w.PopupMenuHRByDefault);
    keys({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space}); // + pressed: a row for now, its description open
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 3);
    ASSERT_NE(openEditor(w), nullptr);
    EXPECT_EQ(w.ListBoxStopwatches->currentColumn(), Description);
    typeText(QStringLiteral("Lunch"));
    keys({Qt::Key_Return});
    EXPECT_EQ(w.cellText(2, Description), "Lunch");
    EXPECT_TRUE(w.isVisible()) << "Return in the cell ended the edit only";
    keys({Qt::Key_Return});
    EXPECT_EQ(Globals.Button, "Ok") << "Return without an open cell is OK";
  });
  EXPECT_EQ(fileLines().size(), 4);
}

// The rate of a line from the keyboard: the current cell moved onto Rate, Space (or F4, Alt+Down)
// opens the rate menu on the line's own rate, and a choice gives the line that rate and its cost.
TEST_F(StopwatchWindow, TheRateMenuOpensFromTheKeyboard) {
  run([](WindowStopwatches &w) {
    ASSERT_EQ(QApplication::focusWidget(), w.ListBoxStopwatches);
    EXPECT_EQ(w.ListBoxStopwatches->currentColumn(), Description) << "typing goes to the description";
    keys({Qt::Key_Left});
    ASSERT_EQ(w.ListBoxStopwatches->currentColumn(), Rate);
    for (const QKeySequence &opener : {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_F4),
                                       QKeySequence(Qt::AltModifier | Qt::Key_Down)}) {
      keys({opener});
      ASSERT_EQ(QApplication::activePopupWidget(), w.CMPricesType) << opener.toString().toStdString();
      ASSERT_NE(w.CMPricesType->activeAction(), nullptr);
      EXPECT_EQ(w.CMPricesType->activeAction()->text(), "Standard") << "the menu opens on the line's rate";
      keys({Qt::Key_Escape});
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      EXPECT_TRUE(w.isVisible()) << "Esc closed the menu only";
    }
    keys({Qt::Key_Space, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    EXPECT_EQ(w.cellText(0, Rate), "Expert");
    EXPECT_EQ(w.cellText(0, RateNumber), "3");
    EXPECT_EQ(w.cellText(0, Cost), "20.00");
    // Typing on the Rate cell edits the description.
    typeText(QStringLiteral("Design"));
    ASSERT_NE(openEditor(w), nullptr);
    EXPECT_EQ(w.ListBoxStopwatches->currentColumn(), Description);
    keys({Qt::Key_Return, Qt::Key_Return});
  });
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_EQ(fileLines().value(1), line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Design", "600", "3"));
}

TEST_F(StopwatchWindow, ATypedDurationOrCostRecomputesTheOtherAndTheTotals) {
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Duration, QStringLiteral("1:30"));
    EXPECT_EQ(w.cellText(0, Seconds), "5400");
    EXPECT_EQ(w.cellText(0, Cost), "127.50");
    EXPECT_EQ(w.cellText(0, Duration), "01:30:00");
    typeInCell(w, 1, Cost, QStringLiteral("42.50"));
    // Row 1 is at the expert rate, 120 an hour.
    EXPECT_EQ(w.cellText(1, Seconds), "1275");
    EXPECT_EQ(w.cellText(1, Duration), "00:21:15");
    EXPECT_EQ(w.LabelTotalTime->text(), "01:51:15");
    EXPECT_EQ(w.LabelTotalCost->text(), "170.00");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(Globals.Button, "Ok");
  const QStringList lines = fileLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1], line(dateOf(2026, 12, 16), "09:05:07", "01:30:00", "Review", "5400"));
  EXPECT_EQ(lines[2].section('\t', 4, 5), "1275\t3");
}

TEST_F(StopwatchWindow, ACostAtTheStandardRateGivesItsSeconds) {
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Cost, QStringLiteral("42.50"));
    EXPECT_EQ(w.cellText(0, Seconds), "1800");
    EXPECT_EQ(w.cellText(0, Duration), "00:30:00");
    w.PushButtonOk_Action();
  });
}

TEST_F(StopwatchWindow, AFreeRateOrANegativeCostNeverGivesAnImpossibleDuration) {
  Globals.StopwatchesLine = {line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Pro bono", "600", "2"),
                             line(dateOf(2026, 12, 17), "10:00:00", "00:10:00", "Refund", "600", "1")};
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Cost, QStringLiteral("50"));
    EXPECT_EQ(w.cellText(0, Seconds), "600") << "a cost at no price buys no time";
    EXPECT_EQ(w.cellText(0, Duration), "00:10:00");
    EXPECT_EQ(w.cellText(0, Cost), "0.00");
    typeInCell(w, 1, Cost, QStringLiteral("-20"));
    EXPECT_EQ(w.cellText(1, Seconds), "0");
    EXPECT_EQ(w.cellText(1, Duration), "00:00:00");
    EXPECT_FALSE(w.LabelTotalCost->text().contains("nan", Qt::CaseInsensitive));
    w.PushButtonOk_Action();
  });
}

TEST_F(StopwatchWindow, AnInvalidTimeBeepsReopensTheCellAndHoldsTheClosingButtons) {
  run([this](WindowStopwatches &w) {
    const int before = beeps.count;
    typeInCell(w, 0, Time, QStringLiteral("24:00:00"));
    EXPECT_GT(beeps.count, before);
    EXPECT_FALSE(w.PushButtonOk->isEnabled());
    EXPECT_FALSE(w.PushButtonContinue->isEnabled());
    EXPECT_FALSE(w.BevelButtonAdd->isEnabled());
    auto *editor = qobject_cast<QLineEdit *>(w.ListBoxStopwatches->indexWidget(w.ListBoxStopwatches->currentIndex()));
    ASSERT_NE(editor, nullptr) << "the cell is open again";
    // Mended, the row is valid again and so are the buttons.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("7:5:0"));
    pressReturn(editor);
    EXPECT_EQ(w.cellText(0, Time), "07:05:00");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_TRUE(w.PushButtonContinue->isEnabled());
    w.PushButtonOk_Action();
  });
}

TEST_F(StopwatchWindow, EscGivesBackTheCellTogetherWithTheSecondsAndCostItHad) {
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Duration, QStringLiteral("2:00:00"), false);
    EXPECT_EQ(w.cellText(0, Seconds), "7200") << "the seconds follow the typing";
    auto *editor = qobject_cast<QLineEdit *>(w.ListBoxStopwatches->indexWidget(w.ListBoxStopwatches->currentIndex()));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(w.cellText(0, Duration), "00:10:00");
    EXPECT_EQ(w.cellText(0, Seconds), "600");
    EXPECT_EQ(w.cellText(0, Cost), "14.17");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    w.PushButtonOk_Action();
  });
}

TEST_F(StopwatchWindow, TabWalksTheEditableColumnsSteppingOverTheRate) {
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Duration, QStringLiteral("00:10:00"), false);
    StopwatchesListBox *list = w.ListBoxStopwatches;
    auto editorColumn = [list] {
      return list->indexWidget(list->currentIndex()) ? list->currentIndex().column() : -1;
    };
    QTest::keyClick(list->indexWidget(list->currentIndex()), Qt::Key_Tab);
    EXPECT_EQ(editorColumn(), Cost);
    QTest::keyClick(list->indexWidget(list->currentIndex()), Qt::Key_Tab);
    EXPECT_EQ(editorColumn(), Description) << "the rate is stepped over";
    QTest::keyClick(list->indexWidget(list->currentIndex()), Qt::Key_Tab);
    EXPECT_EQ(editorColumn(), Date);
    EXPECT_EQ(list->currentRow(), 1) << "from the last column to the next row";
    QTest::keyClick(list->indexWidget(list->currentIndex()), Qt::Key_Escape);
    w.PushButtonOk_Action();
  });
}

TEST_F(StopwatchWindow, AddAppendsARowForNowAndDelRemovesTheSelectedRuns) {
  run([](WindowStopwatches &w) {
    QTest::mouseClick(w.BevelButtonAdd, Qt::LeftButton);
    ASSERT_EQ(w.ListBoxStopwatches->rowCount(), 3);
    EXPECT_EQ(w.cellText(2, Duration), "00:00:00");
    EXPECT_EQ(w.cellText(2, Cost), "0.00");
    EXPECT_EQ(w.cellText(2, Rate), "Standard");
    EXPECT_EQ(w.cellText(2, RateNumber), "1");
    EXPECT_EQ(w.ListBoxStopwatches->selectedRow(), 2);
    EXPECT_EQ(w.ListBoxStopwatches->currentIndex().column(), Description) << "the description is open for typing";
    QTest::keyClick(w.ListBoxStopwatches->indexWidget(w.ListBoxStopwatches->currentIndex()), Qt::Key_Escape);

    // Rows 0 and 1 selected: both go, and the totals follow.
    w.ListBoxStopwatches->clearSelection();
    w.ListBoxStopwatches->selectRow(0);
    w.ListBoxStopwatches->selectionModel()->select(w.ListBoxStopwatches->model()->index(1, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(w.BevelButtonDel, Qt::LeftButton);
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 1);
    EXPECT_EQ(w.LabelTotalTime->text(), "00:00:00");
    EXPECT_FALSE(w.BevelButtonDel->isEnabled()) << "nothing is selected";
    EXPECT_FALSE(w.PushButtonContinue->isEnabled());
    w.PushButtonOk_Action();
  });
  const QStringList lines = fileLines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[1].section('\t', 2, 5), "00:00:00\t\t\t1") << "an added line keeps its empty seconds";
}

TEST_F(StopwatchWindow, DatesSortByTheirInstantWhateverTheirText) {
  const QString shortForm = QLocale::system().dateFormat(QLocale::ShortFormat);
  const QString twoDigitForm = QString(shortForm).replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
  // A line of an older file, its year in two digits, from 1999.
  const QString old = QLocale::system().toString(QDate(1999, 11, 30), twoDigitForm);
  Globals.StopwatchesLine = {line(dateOf(2027, 1, 2), "08:00:00", "00:01:00", "January", "60"),
                             line(dateOf(2026, 12, 16), "23:00:00", "00:01:00", "Late", "60"),
                             line(old, "10:00:00", "00:01:00", "Old", "60"),
                             line(dateOf(2026, 12, 16), "09:00:00", "00:01:00", "Early", "60")};
  run([](WindowStopwatches &w) {
    w.SortList(Date);
    QStringList order;
    for (int row = 0; row < w.ListBoxStopwatches->rowCount(); ++row)
      order << w.cellText(row, Description);
    EXPECT_EQ(order, (QStringList{"Old", "Early", "Late", "January"}));
    w.SortList(Time);
    EXPECT_EQ(w.cellText(0, Description), "Old") << "the Time column sorts by the instant too";
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(Globals.StopwatchesListSortedColumn, Date);
}

// Each row's seconds, rate and start instant go with it whatever column sorts the list: the lines
// written are the lines read, in the order shown.
TEST_F(StopwatchWindow, EverySortKeepsEachRowsValuesWithIt) {
  const QString call = line(dateOf(2026, 12, 17), "14:00:00", "00:30:00", "Call", "1800", "3");  // 60.00, Expert
  const QString review = line(dateOf(2026, 12, 16), "09:05:07", "01:30:00", "Review", "5400", "2"); // 0.00, Free
  const QString answer = line(dateOf(2027, 1, 2), "08:00:00", "00:00:10", "Answer", "10");          // 0.24, Standard
  Globals.StopwatchesLine = {call, review, answer};
  const struct {
    int column;
    QStringList order;
  } cases[] = {
      {Date, {review, call, answer}},     {Time, {review, call, answer}}, {Duration, {answer, call, review}},
      {Cost, {review, answer, call}},     {Rate, {call, review, answer}}, {Description, {answer, call, review}},
  };
  run([&](WindowStopwatches &w) {
    for (const auto &c : cases) {
      w.SortList(c.column);
      w.SaveStopwatchesListBox(folder.filePath("Work"));
      EXPECT_EQ(Globals.StopwatchesLine, c.order) << "sorted by column " << c.column;
      EXPECT_EQ(w.LabelTotalTime->text(), "02:00:10");
      EXPECT_EQ(w.LabelTotalCost->text(), "60.24");
    }
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines().mid(1), (QStringList{answer, call, review}));
}

// A list whose lines stand out of the sort order opens sorted, and its totals are the sums of its
// rows' seconds and shown costs in the order the rows stand, to the last bit (a sum in another order
// may differ in its last digits).
TEST_F(StopwatchWindow, ASortedListsTotalsAreItsRowsSummedInTheirShownOrder) {
  Globals.HourlyRatesPrices = QStringLiteral("33.33\t0.07\t1234567.89");
  Globals.StopwatchesListSortedColumn = Date;
  Globals.StopwatchesListColumnSortDirection = -1;
  Globals.StopwatchesLine.clear();
  for (int i = 0; i < 400; ++i)
    Globals.StopwatchesLine << line(dateOf(2026, 1 + i * 7 % 12, 1 + i * 11 % 28), "10:00:00", "00:00:00", "Run",
                                    QString::number(i * 7919 % 100000) + ".25", QString::number(1 + i % 3));
  run([](WindowStopwatches &w) {
    double seconds = 0, cost = 0;
    for (int row = 0; row < w.ListBoxStopwatches->rowCount(); ++row) {
      seconds += TextNumbers::val(w.cellText(row, Seconds));
      cost += readMoney(w.cellText(row, Cost));
    }
    EXPECT_EQ(Globals.TotalRezudev, seconds);
    EXPECT_EQ(Globals.TotalCost, cost);
    w.PushButtonAnnuler_Action();
  });
}

// The columns are at least as wide as their texts, so that no text is cut short.
TEST_F(StopwatchWindow, EachColumnIsAsWideAsItsWidestText) {
  Globals.HourlyRatesDescriptions = QStringLiteral("Standard\tFree\tExpert witness heard in court");
  Globals.StopwatchesLine << line(dateOf(2026, 12, 18), "10:00:00", "99:59:59", "Hearing", "359999", "3")
                          << line(dateOf(2026, 12, 19), "11:00:00", "00:00:01", "Note", "1");
  run([](WindowStopwatches &w) {
    const QFontMetrics metrics(w.ListBoxStopwatches->font());
    for (int column : {Date, Time, Duration, Cost, Rate})
      for (int row = 0; row < w.ListBoxStopwatches->rowCount(); ++row)
        EXPECT_GE(w.ListBoxStopwatches->columnWidth(column), metrics.horizontalAdvance(w.cellText(row, column)))
            << "column " << column << " row " << row;
    w.PushButtonAnnuler_Action();
  });
}

// Whatever was done in the window, Cancel writes the list as it was read, in its stored order; an
// edit still open is dropped too.
TEST_F(StopwatchWindow, CancelWritesTheListAsReadWhateverWasDone) {
  const QStringList read = Globals.StopwatchesLine;
  const struct {
    const char *what;
    std::function<void(WindowStopwatches &)> act;
  } cases[] = {
      {"nothing", [](WindowStopwatches &) {}},
      {"a duration typed, its cell still open",
       [](WindowStopwatches &w) { typeInCell(w, 1, Duration, QStringLiteral("2:00:00"), false); }},
      {"a description typed, its cell still open",
       [](WindowStopwatches &w) { typeInCell(w, 0, Description, QStringLiteral("Changed"), false); }},
      {"a sort", [](WindowStopwatches &w) { w.SortList(Description); }},
      {"a row deleted",
       [](WindowStopwatches &w) {
         w.ListBoxStopwatches->selectOnlyRow(0);
         w.BevelButtonDel_Action();
       }},
      {"the rate menu", [](WindowStopwatches &w) { w.CMPricesType_Action(QStringLiteral("Free")); }},
  };
  for (const auto &c : cases) {
    Globals.StopwatchesLine = read;
    Globals.StopwatchesListIndex = 1;
    run([&c](WindowStopwatches &w) {
      c.act(w);
      w.PushButtonAnnuler_Action();
    });
    EXPECT_EQ(fileLines().mid(1), read) << c.what;
    EXPECT_EQ(Globals.StopwatchStart, 1800) << c.what;
  }
}

// Closing writes each row's own line, in the rows' order: a line that its row does not give back as
// it is (no rate, a field too many, a rate past the table) is written as its row gives it, with
// Cancel as with OK, on a list shown as read or sorted as the window opened; lines that their rows
// give back are written as they were.
TEST_F(StopwatchWindow, ClosingWritesEachRowsOwnLine) {
  const QString plain = line(dateOf(2026, 12, 16), "09:05:07", "00:10:00", "Review", "600", "2");
  const QString other = line(dateOf(2026, 12, 17), "10:00:00", "00:20:00", "Call", "1200", "1");
  const struct {
    QStringList read, written;
  } cases[] = {
      {{plain, other}, {plain, other}},
      {{plain, other.section('\t', 0, 4)}, {plain, other}},
      {{plain + "\textra", other}, {plain, other}},
      {{plain, other.section('\t', 0, 4) + "\t7"}, {plain, other}},
      {{plain.section('\t', 0, 4) + "\t0", other}, {plain.section('\t', 0, 4) + "\t1", other}},
  };
  for (const auto &c : cases)
    for (const int sort : {-1, int(Description)}) // as read, or sorted as the window opens
    for (const bool ok : {false, true}) {
      Globals.StopwatchesListSortedColumn = sort;
      Globals.StopwatchesListColumnSortDirection = 1;
      Globals.StopwatchesLine = c.read;
      run([ok](WindowStopwatches &w) { ok ? w.PushButtonOk_Action() : w.PushButtonAnnuler_Action(); });
      // Sorted by description, Call comes before Review.
      const QStringList written = sort < 0 ? c.written : QStringList{c.written[1], c.written[0]};
      EXPECT_EQ(fileLines().mid(1), written) << c.read.join(" | ").toStdString() << (ok ? " OK" : " Cancel") << sort;
    }
}

TEST_F(StopwatchWindow, CancelDropsTheEditsAndGivesTheRunItsSeconds) {
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Description, QStringLiteral("Changed"));
    w.PushButtonAnnuler_Action();
  });
  EXPECT_EQ(Globals.Button, "Cancel");
  EXPECT_TRUE(Globals.StopwatchContinue);
  EXPECT_EQ(Globals.StopwatchStart, 600);
  EXPECT_EQ(Globals.StopwatchesListIndex, 0);
  const QStringList lines = fileLines();
  ASSERT_EQ(lines.size(), 3) << "Cancel writes the list as it was";
  EXPECT_EQ(lines[1].section('\t', 3, 3), "Review");
}

TEST_F(StopwatchWindow, ContinueTakesEverythingFromTheSelectedRow) {
  run([](WindowStopwatches &w) {
    w.ListBoxStopwatches->selectRow(1);
    QTest::mouseClick(w.PushButtonContinue, Qt::LeftButton);
  });
  EXPECT_EQ(Globals.Button, "Continue");
  EXPECT_EQ(Globals.StopwatchStart, 1800);
  EXPECT_EQ(Globals.HRP, 120);
  EXPECT_EQ(Globals.StopwatchesListIndex, 1);
  EXPECT_EQ(Tocsinet::instance().StopwatchComment, "Call");
  EXPECT_EQ(Tocsinet::instance().Etat, Tocsinet::StopwatchRunning);
}

TEST_F(StopwatchWindow, CancelAfterASwitchNeverPointsIntoTheOtherList) {
  QFile other(folder.filePath("Other"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write(QStringLiteral("1\n%1\n%2\n%3\n")
                  .arg(line(dateOf(2026, 1, 1), "08:00:00", "01:00:00", "A", "3600"),
                       line(dateOf(2026, 1, 2), "08:00:00", "02:00:00", "B", "7200"),
                       line(dateOf(2026, 1, 3), "08:00:00", "03:00:00", "C", "10800"))
                  .toUtf8());
  other.close();
  Tocsinet::instance().SaveStopwatchesLines(folder.filePath("Work"));
  run([](WindowStopwatches &w) {
    ASSERT_EQ(w.PopupMenuStopwatchesList->itemText(0), "Other");
    w.PopupMenuStopwatchesList_Change(0);
    EXPECT_EQ(Globals.StopwatchesListName, "Other");
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 3);
    w.PushButtonAnnuler_Action();
  });
  EXPECT_EQ(Globals.Button, "Cancel");
  EXPECT_EQ(Globals.StopwatchesListIndex, -1) << "no line of the other list is the run";
  EXPECT_EQ(Globals.StopwatchStart, 600) << "the run keeps its own seconds";
  EXPECT_EQ(Tocsinet::instance().LastStopwatchesListIndex, -1);
  EXPECT_EQ(fileLines("Work").size(), 3) << "the list left was written first";
}

TEST_F(StopwatchWindow, AStaleContinueNeverSurvivesTheWindowManagersClose) {
  Globals.Button = QStringLiteral("Continue");
  run([](WindowStopwatches &w) { w.close(); });
  EXPECT_EQ(Globals.Button, "Cancel");
}

TEST_F(StopwatchWindow, ALongRunTheListHoldsStandsAsItIs) {
  Globals.StopwatchesLine = {line(dateOf(2026, 12, 16), "09:00:00", "102:00:00", "Marathon", "367200")};
  run([this](WindowStopwatches &w) {
    EXPECT_EQ(beeps.count, 0);
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_EQ(w.cellText(0, Duration), "102:00:00");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines().value(1).section('\t', 2, 2), "102:00:00");
}

TEST_F(StopwatchWindow, ARunOfAHundredAndTwentyHoursReadFromItsFileStaysAsItIs) {
  const QByteArray bytes = QStringLiteral("1\n%1\n%2\n")
                               .arg(line(dateOf(2026, 12, 16), "09:00:00", "120:00:00", "Expedition", "432000"),
                                    line(dateOf(2026, 12, 17), "14:00:00", "00:30:00", "Call", "1800", "3"))
                               .toUtf8();
  const QString path = folder.filePath("Work");
  const struct {
    const char *how;
    std::function<void(WindowStopwatches &)> close;
  } closings[] = {
      {"Cancel", [](WindowStopwatches &w) { QTest::mouseClick(w.PushButtonAnnuler, Qt::LeftButton); }},
      {"Esc", [](WindowStopwatches &w) { QTest::keyClick(w.ListBoxStopwatches, Qt::Key_Escape); }},
      {"OK", [](WindowStopwatches &w) { QTest::mouseClick(w.PushButtonOk, Qt::LeftButton); }},
  };
  for (const auto &c : closings) {
    SCOPED_TRACE(c.how);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Tocsinet::instance().LoadStopwatchesLines(path);
    EXPECT_EQ(Globals.TotalRezudev, 432000 + 1800);
    const int before = beeps.count;
    run([&c](WindowStopwatches &w) {
      // The long run selected, as a click on it does: it stands as it is.
      StopwatchesListBox *list = w.ListBoxStopwatches;
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualRect(list->model()->index(0, Description)).center());
      QCoreApplication::processEvents();
      EXPECT_EQ(w.cellText(0, Duration), "120:00:00");
      EXPECT_EQ(w.LabelTotalTime->text(), "120:30:00");
      EXPECT_TRUE(w.PushButtonOk->isEnabled());
      EXPECT_EQ(list->indexWidget(list->currentIndex()), nullptr) << "no cell reopened";
      c.close(w);
    });
    EXPECT_EQ(beeps.count, before);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
  }
}

TEST_F(StopwatchWindow, CopyPutsHeadingsRowsAndTotalsOnTheClipboard) {
  run([](WindowStopwatches &w) {
    QTest::mouseClick(w.PushButtonCopy, Qt::LeftButton);
    w.PushButtonOk_Action();
  });
  const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Date\tTime\tDuration\tCost\tRate\tDescription");
  EXPECT_EQ(lines[1], dateOf(2026, 12, 16) + "\t09:05:07\t00:10:00\t14.17\tStandard\tReview");
  EXPECT_EQ(lines[2], dateOf(2026, 12, 17) + "\t14:00:00\t00:30:00\t60.00\tExpert\tCall");
  EXPECT_EQ(lines[3], "\t\t00:40:00\t74.17");
}

TEST_F(StopwatchWindow, PastedTabsAndLineEndsStayOutOfTheFile) {
  QGuiApplication::clipboard()->setText(QStringLiteral("Call\tACME\nfollow-up"));
  run([](WindowStopwatches &w) {
    typeInCell(w, 0, Description, QString(), false);
    EXPECT_TRUE(w._Edit_Paste_Action());
    pressReturn(w.ListBoxStopwatches->indexWidget(w.ListBoxStopwatches->currentIndex()));
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines().value(1).section('\t', 3, 3), "Call ACME follow-up");
}

// ---- The values of rows

TEST(StopwatchRowValues, TwoDigitYearsFallInTheRightCentury) {
  const QLocale locale = QLocale::system();
  const QString form =
      QString(locale.dateFormat(QLocale::ShortFormat)).replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
  for (const QDate date : {QDate(1999, 11, 30), QDate(2010, 12, 16), QDate(2049, 1, 1), QDate(1950, 6, 1)})
    EXPECT_EQ(parseDate(locale.toString(date, form)), date) << locale.toString(date, form).toStdString();
  EXPECT_FALSE(parseDate(QStringLiteral("not a date")).isValid());
  EXPECT_EQ(startKey(QStringLiteral("not a date"), QStringLiteral("10:00:00")), QString());
}

TEST(StopwatchRowValues, StoredColumnWidthsOutOfRangeGiveTheDefault) {
  const QList<int> defaults = columnWidths(kDefaultColumnWidths);
  EXPECT_EQ(defaults, (QList<int>{56, 52, 52, 72, 72, -1, 0, 0, 0}));
  for (const char *stored : {"", "56,52", "56,52,52,72,72,,0,0,0,9", "56,-3,52,72,72,,0,0,0", "a,b,c,d,e,f,g,h,i",
                             "56,52,52,72,99999,,0,0,0"})
    EXPECT_EQ(columnWidths(QString::fromLatin1(stored)), defaults) << stored;
  EXPECT_EQ(columnWidths(QStringLiteral("60,60,60,80,80,,0,0,0")).value(0), 60);
}

// A row shows its cost rounded to the cent as its line's cost is rounded for the totals, in every
// number form, half cents included (45 s at 10 an hour cost 0.125).
TEST(StopwatchRowValues, ARowsCostTextIsItsLineCostsText) {
  Globals.HourlyRatesDescriptions = QStringLiteral("A\tB\tC\tD\tE");
  Globals.HourlyRatesPrices = QStringLiteral("10\t85\t7.5\t33.33\t1000000");
  const QLocale before;
  for (const char *name : {"en_US", "fr_FR", "de_DE"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    for (int rate = 1; rate <= 5; ++rate)
      for (int seconds : {0, 1, 45, 135, 1799, 5400, 86399, 359999})
        EXPECT_EQ(formatMoney(costOf(seconds, ratePrice(rate))),
                  formatMoney(lineCost(QStringLiteral("d\tt\t00:00:00\tx\t%1\t%2").arg(seconds).arg(rate))))
            << name << " rate " << rate << " seconds " << seconds;
  }
  QLocale::setDefault(before);
  resetGlobals();
}

// A shown cost's value, taken from its digits, is the very value its text reads as, in each number
// format (grouped thousands, a decimal comma, other digits), for costs that round half a cent, for
// large ones and for those past what the digits can say exactly.
TEST(StopwatchRowValues, AShownCostsDigitsAreTheValueItsTextReadsAs) {
  const QLocale before;
  for (const char *name : {"en_US", "fr_FR", "de_DE", "C", "hi_IN", "ar_EG", "fa_IR"}) {
    QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    QList<double> costs{0, 0.005, 0.015, 0.125, 0.375, 1.005, 2.675, 1234567.895, 8670, 1e13 + 0.125, 1e15, 1e20};
    for (const double price : {7.5, 33.33, 85.0, 1000000.0, 0.01})
      for (int seconds = 0; seconds < 200000; seconds += 7)
        costs << costOf(seconds, price);
    for (const double cost : std::as_const(costs)) {
      const QString shown = formatMoney(cost);
      ASSERT_EQ(shownMoney(shown), readMoney(shown)) << name << " " << shown.toStdString();
    }
  }
  QLocale::setDefault(before);
}

TEST(StopwatchRowValues, CostsAndSecondsStayFiniteAndPositive) {
  double seconds = 42;
  EXPECT_FALSE(secondsOfCost(10, 0, seconds));
  EXPECT_EQ(seconds, 42);
  EXPECT_TRUE(secondsOfCost(-5, 85, seconds));
  EXPECT_EQ(seconds, 0);
  EXPECT_TRUE(secondsOfCost(42.5, 85, seconds));
  EXPECT_DOUBLE_EQ(seconds, 1800);
  EXPECT_EQ(costOf(1e308, 1e308), 0);
  EXPECT_EQ(costOf(-60, 85), 0);
  EXPECT_DOUBLE_EQ(costOf(5400, 85), 127.5);
}

// ---- The library pop-up's commands through the list-name dialog

namespace {

class StopwatchLibrary : public StopwatchWindow {
protected:
  void SetUp() override {
    StopwatchWindow::SetUp();
    Globals.StopwatchesListName = QStringLiteral("Work");
    writeFile("Archive", QStringLiteral("2\n%1\n").arg(line(dateOf(2026, 1, 1), "08:00:00", "01:00:00", "Old", "3600")));
    Tocsinet::instance().SaveStopwatchesLines(folder.filePath("Work"));
  }
  void writeFile(const QString &name, const QString &content) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.toUtf8());
  }
  // Answers the list-name dialog when it comes up: a typed name, or the list to delete, then OK; or
  // Cancel when `ok` is false.
  static void answerDialog(const QString &text, bool ok = true) {
    QTimer::singleShot(0, [text, ok] {
      WindowNSRD *dialog = WindowNSRD::existing();
      ASSERT_NE(dialog, nullptr);
      if (dialog->EditField1->isVisible())
        dialog->EditField1->setText(text);
      else
        dialog->PopupMenu1->setCurrentIndex(dialog->PopupMenu1->findText(text));
      if (ok)
        dialog->PushButtonOk_Action();
      else
        dialog->PushButtonCancel_Action();
    });
  }
  static int commandRow(WindowStopwatches &w, const QString &command) {
    return w.PopupMenuStopwatchesList->findText(command);
  }
};

} // namespace

TEST_F(StopwatchLibrary, NewListSavesTheListShownAndStartsAnEmptyOneAtItsRate) {
  Globals.HRByDefault = 3;
  run([this](WindowStopwatches &w) {
    typeInCell(w, 0, Description, QStringLiteral("Edited"));
    answerDialog(QStringLiteral("Client B"));
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_NewList()));
    EXPECT_EQ(Globals.StopwatchesListName, "Client B");
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 0);
    EXPECT_EQ(w.LabelTotalTime->text(), "00:00:00");
    EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), "Client B");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines("Work").value(1).section('\t', 3, 3), "Edited") << "the list left was written first";
  EXPECT_EQ(fileLines("Client B"), QStringList{"3"});
}

TEST_F(StopwatchLibrary, SaveAsWritesTheRowsUnderTheNewNameOnly) {
  run([this](WindowStopwatches &w) {
    typeInCell(w, 0, Description, QStringLiteral("Edited"));
    answerDialog(QStringLiteral("Copy"));
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_SaveAs()));
    EXPECT_EQ(Globals.StopwatchesListName, "Copy");
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 2);
    w.PushButtonAnnuler_Action();
  });
  EXPECT_EQ(fileLines("Copy").value(1).section('\t', 3, 3), "Edited");
  EXPECT_EQ(fileLines("Work").value(1).section('\t', 3, 3), "Review") << "the old file keeps what it had";
}

TEST_F(StopwatchLibrary, RenameGivesTheFileTheNewNameAndCancelChangesNothing) {
  run([this](WindowStopwatches &w) {
    answerDialog(QStringLiteral("Whatever"), false);
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_Rename()));
    EXPECT_EQ(Globals.StopwatchesListName, "Work");
    answerDialog(QStringLiteral("Client A"));
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_Rename()));
    EXPECT_EQ(Globals.StopwatchesListName, "Client A");
    EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), "Client A");
    w.PushButtonOk_Action();
  });
  EXPECT_FALSE(QFile::exists(folder.filePath("Work")));
  EXPECT_EQ(fileLines("Client A").size(), 3);
}

TEST_F(StopwatchLibrary, DeleteMovesTheListToTheTrashAndKeepsWhatWasTyped) {
  QTemporaryDir data;
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  run([this](WindowStopwatches &w) {
    typeInCell(w, 0, Description, QStringLiteral("Kept"));
    answerDialog(QStringLiteral("Archive"));
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_Delete()));
    EXPECT_EQ(w.PopupMenuStopwatchesList->findText("Archive"), -1);
    EXPECT_EQ(Globals.StopwatchesListName, "Work");
    EXPECT_EQ(w.cellText(0, Description), "Kept");
    w.PushButtonOk_Action();
  });
  qputenv("XDG_DATA_HOME", savedData);
  EXPECT_FALSE(QFile::exists(folder.filePath("Archive")));
  EXPECT_TRUE(QFile::exists(data.path() + "/Trash/files/Archive"));
  EXPECT_EQ(fileLines("Work").value(1).section('\t', 3, 3), "Kept");
}

// ---- What is shown is what is written

namespace {

QByteArray bytesOf(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two lists whose names differ only in letter case are two lists: the one chosen in the menu is
// the one the window shows and writes, and the other keeps its lines.
TEST_F(StopwatchLibrary, CaseTwinsAreTwoListsAndTheRowsGoBackIntoTheirOwn) {
  writeFile("Client", QStringLiteral("1\n%1\n").arg(line(dateOf(2026, 2, 1), "08:00:00", "02:00:00", "Upper", "7200")));
  writeFile("client", QStringLiteral("1\n%1\n").arg(line(dateOf(2026, 2, 2), "09:00:00", "03:00:00", "Lower", "10800")));
  for (const QString &chosen : {QStringLiteral("Client"), QStringLiteral("client")}) {
    SCOPED_TRACE(chosen.toStdString());
    const QString twin = chosen == "Client" ? "client" : "Client";
    const QByteArray twinBytes = bytesOf(folder.filePath(twin));
    ASSERT_TRUE(Tocsinet::instance().SwitchStopwatchesList(chosen));
    run([&](WindowStopwatches &w) {
      EXPECT_EQ(Globals.StopwatchesListName, chosen);
      EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), chosen);
      ASSERT_EQ(w.ListBoxStopwatches->rowCount(), 1);
      EXPECT_EQ(w.cellText(0, Description), chosen == "Client" ? "Upper" : "Lower");
      w.PushButtonOk_Action();
    });
    EXPECT_EQ(bytesOf(folder.filePath(twin)), twinBytes);
    EXPECT_TRUE(fileLines(chosen).value(1).contains(chosen == "Client" ? "Upper" : "Lower"));
  }
}

// A name a user types that looks like a temporary file of a save ("Taxes.abc123" beside "Taxes")
// is a list like any other: New list… and Rename… make it current, and no other list is written.
TEST_F(StopwatchLibrary, ANameThatLooksLikeASaveLeftoverIsAListLikeAnyOther) {
  writeFile("Taxes", QStringLiteral("1\n%1\n").arg(line(dateOf(2026, 3, 1), "08:00:00", "10:00:00", "Taxes", "36000")));
  struct Case {
    const char *command;
    QString (*text)();
  };
  for (const Case &c : {Case{"New list…", &Localizations::Txt_NewList}, Case{"Rename…", &Localizations::Txt_Rename}}) {
    SCOPED_TRACE(c.command);
    const QByteArray archive = bytesOf(folder.filePath("Archive"));
    const QByteArray taxes = bytesOf(folder.filePath("Taxes"));
    run([&](WindowStopwatches &w) {
      answerDialog(QStringLiteral("Taxes.abc123"));
      w.PopupMenuStopwatchesList_Change(commandRow(w, c.text()));
      EXPECT_EQ(Globals.StopwatchesListName, "Taxes.abc123");
      EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), "Taxes.abc123");
      w.PushButtonOk_Action();
    });
    EXPECT_EQ(bytesOf(folder.filePath("Archive")), archive) << "the first list is untouched";
    EXPECT_EQ(bytesOf(folder.filePath("Taxes")), taxes);
    QFile::remove(folder.filePath("Taxes.abc123"));
    Globals.StopwatchesListName = QStringLiteral("Work");
    Tocsinet::instance().SaveStopwatchesLines(folder.filePath("Work"));
  }
}

// The current list's file moved away while the program runs: the window shows the list it makes
// current, read from its file, and writes no other list's rows into it.
TEST_F(StopwatchLibrary, AListWhoseFileWentAwayNeverWritesItsRowsIntoAnother) {
  QTemporaryDir elsewhere;
  const QByteArray archive = bytesOf(folder.filePath("Archive"));
  ASSERT_TRUE(QFile::rename(folder.filePath("Work"), elsewhere.filePath("Work")));
  run([](WindowStopwatches &w) {
    EXPECT_EQ(Globals.StopwatchesListName, "Archive");
    ASSERT_EQ(w.ListBoxStopwatches->rowCount(), 1);
    EXPECT_EQ(w.cellText(0, Description), "Old");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(bytesOf(folder.filePath("Archive")), archive);
}

// A list that could not be read (no read right) is never written, not even after a rename under a
// new name.
TEST_F(StopwatchLibrary, AnUnreadableListRenamedIsStillNeverWritten) {
  testing_support::ScriptedDialogs dialogs;
  const QByteArray locked = "1\n" + line(dateOf(2026, 4, 1), "08:00:00", "05:00:00", "Billed", "18000").toUtf8() + "\n";
  {
    QFile f(folder.filePath("Locked"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(locked);
  }
  // The folder is open to the ordinary user; the list is readable by nobody.
  QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
  QFile::setPermissions(folder.filePath("Locked"), QFileDevice::Permissions());
  {
    testing_support::AsOrdinaryUser user;
    Globals.StopwatchesListName = QStringLiteral("Locked");
    Tocsinet::instance().LoadStopwatchesLines(folder.filePath("Locked"));
    run([](WindowStopwatches &w) {
      answerDialog(QStringLiteral("Renamed"));
      w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_Rename()));
      EXPECT_EQ(Globals.StopwatchesListName, "Renamed");
      w.PushButtonOk_Action();
    });
  }
  QFile::setPermissions(folder.filePath("Renamed"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(bytesOf(folder.filePath("Renamed")), locked);
}

// A current list that could not be read (larger than the program reads): the window tells nothing
// more than the read did and lets the user choose another list; rows added there are never lost:
// the user is told to keep them with Save as… before leaving.
TEST_F(StopwatchLibrary, AnUnreadableListCanBeLeftAndRowsAddedThereAreKept) {
  testing_support::ScriptedDialogs dialogs;
  QByteArray big = "1\n";
  big.append(QByteArray(int(TextFile::kMaxBytes), 'x'));
  {
    QFile f(folder.filePath("Big"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(big);
  }
  auto openBig = [] {
    Globals.StopwatchesListName = QStringLiteral("Big");
    Tocsinet::instance().LoadStopwatchesLines(stopwatchListFile());
  };
  openBig();
  run([](WindowStopwatches &w) {
    EXPECT_EQ(w.PopupMenuStopwatchesList->currentText(), "Big");
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 0);
    w.PopupMenuStopwatchesList_Change(w.PopupMenuStopwatchesList->findText("Archive"));
    EXPECT_EQ(Globals.StopwatchesListName, "Archive") << "the unreadable list is left";
    EXPECT_EQ(w.ListBoxStopwatches->rowCount(), 1);
    w.PushButtonOk_Action();
  });

  openBig();
  dialogs.shown.clear();
  run([&](WindowStopwatches &w) {
    w.BevelButtonAdd_Action();
    QCoreApplication::processEvents();
    w.ListBoxStopwatches->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ListBoxStopwatches->rowCount(), 1);
    w.PushButtonOk_Action();
    EXPECT_TRUE(w.isVisible()) << "OK keeps the window up: the row cannot go into the list";
    w.PopupMenuStopwatchesList_Change(w.PopupMenuStopwatchesList->findText("Archive"));
    EXPECT_EQ(Globals.StopwatchesListName, "Big") << "rows are there: the list stays";
    ASSERT_EQ(dialogs.shown.size(), 2);
    for (const auto &shown : dialogs.shown)
      EXPECT_EQ(shown.message, Localizations::Txt_ListNotReadKeepLines().section("/%", 0, 0));
    answerDialog(QStringLiteral("Rescued"));
    w.PopupMenuStopwatchesList_Change(commandRow(w, Localizations::Txt_SaveAs()));
    EXPECT_EQ(Globals.StopwatchesListName, "Rescued");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileLines("Rescued").size(), 2) << "the rate line and the added row";
  EXPECT_EQ(bytesOf(folder.filePath("Big")), big);
}
