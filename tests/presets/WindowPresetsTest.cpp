// The presets sheet driven offscreen as a user drives it: durations checked up to 12 hours, OK
// writing the sorted rows to the presets file and the menu, Cancel, Esc and the close box dropping
// the edits, and a failed save keeping what was typed.
#include "presets/WindowPresets.h"
#include "desktop/vxStatusItem.h"
#include "presets/WindowSequences.h"

#include "app/Menu.h"
#include "ListSheetFixture.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the presets sheet through scripts and checks what it leaves in the presets file, in
// Globals and in the menu. A test seeds the presets either by writing the file and loading it
// through LoadUserPresets or by setting Globals.Preset directly, then hands runSheet a script that
// works the sheet's widgets. Every script has to end by closing the sheet; the results are
// compared after that. The sort choice lives in Globals and the sheet is a single instance, so
// SetUp resets the one and TearDown destroys the other.
class PresetsSheet : public testing_support::ListSheetFixture {
protected:
  void SetUp() override {
    ListSheetFixture::SetUp();
    // OK sorts the rows by this column and direction before saving, so a choice left by an earlier
    // test would change the expected bytes. Column 0 is the length, and direction 1 is ascending.
    Globals.PresetsListSortedColumn = 0;
    Globals.PresetsListColumnSortDirection = 1;
  }
  void TearDown() override {
    WindowPresets::destroyInstance();
    ListSheetFixture::TearDown();
  }
  void runSheet(const std::function<void(WindowPresets &)> &script) { run<WindowPresets>(script); }
  static void pressHeading(WindowPresets &w, int column) {
    QHeaderView *header = w.ListBoxPresets->horizontalHeader();
    // The click goes to the viewport, which is what receives a header's mouse events. Ten pixels
    // in from the section's left edge keeps it off the border, where a press would begin a resize
    // instead of a sort.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
  }
  static QString file() { return platform::Folders::preferences() + QStringLiteral("User Presets"); }
  // The texts of the Preset Time submenu's items between its separators.
  static QStringList presetItems() {
    QStringList texts;
    // The presets are taken to start at item 2. The loop has no bound of its own and ends at the
    // first missing item or separator, so an empty list of presets gives an empty result.
    for (int i = 2;; ++i) {
      QAction *item = Menu::Edit_PresetsItem(i);
      if (!item || item->isSeparator())
        break;
      texts << item->text();
    }
    return texts;
  }
};

TEST_F(PresetsSheet, AddedPresetIsWrittenWithItsDescriptionAndReachesTheMenu) {
  // Loading an empty file clears the presets, so the added row is row 0 and the file ends up with
  // exactly one line.
  writeFile(file(), "");
  Tocsinet::instance().LoadUserPresets(file());
  runSheet([](WindowPresets &w) {
    w.BevelButtonAdd_Action();
    QLineEdit *delay = editor(*w.ListBoxPresets);
    ASSERT_NE(delay, nullptr) << "Add opens the new row's delay";
    // The zero length is selected, so the digits typed next replace it instead of being added to
    // it.
    EXPECT_EQ(delay->selectedText(), "00:00:00");
    QTest::keyClicks(delay, QStringLiteral("130"));
    QTest::keyClick(delay, Qt::Key_Tab);
    // Tab closes the first cell and opens another, so the editor has to be fetched again; the
    // earlier pointer belongs to the closed cell.
    QLineEdit *description = editor(*w.ListBoxPresets);
    ASSERT_NE(description, nullptr) << "Tab walks to the description";
    QTest::keyClicks(description, QStringLiteral("Tea"));
    pressReturn(description);
    EXPECT_EQ(w.cellText(0, WindowPresets::Delay), "00:01:30");
    w.PushButtonOk_Action();
  });
  // The same preset takes two forms: a tab between length and description in the file and in
  // Globals, two spaces in the menu.
  EXPECT_EQ(fileBytes(file()), "00:01:30\tTea\n");
  EXPECT_EQ(Globals.Preset, QStringList{"00:01:30\tTea"});
  EXPECT_EQ(presetItems(), QStringList{"00:01:30  Tea"});
}

TEST_F(PresetsSheet, DurationsAreCheckedUpToTwelveHours) {
  struct Case {
    const char *typed;
    const char *shown; // nullptr: refused
  };
  // The limit is inclusive: 12:00:00 passes and one second more does not. Bare digits fill from
  // the seconds upwards, so 120000 is 12:00:00, but 90 is refused, not carried over to 00:01:30.
  // With a colon the fields fill from the hours, so 1:30 becomes 01:30:00. Text without digits
  // counts as a zero length.
  const Case cases[] = {{"13:00:00", nullptr},    {"12:00:01", nullptr},  {"12:30:00", nullptr}, {"90", nullptr},
                        {"12:00:00", "12:00:00"}, {"120000", "12:00:00"}, {"1:30", "01:30:00"},  {"abc", "00:00:00"}};
  Globals.Preset = {QStringLiteral("00:05:00\tBreak")};
  runSheet([this, &cases](WindowPresets &w) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.typed);
      const int before = beeps.count;
      typeInCell(*w.ListBoxPresets, 0, WindowPresets::Delay, QString::fromLatin1(c.typed));
      if (c.shown) {
        EXPECT_EQ(w.cellText(0, WindowPresets::Delay), c.shown);
        EXPECT_TRUE(w.PushButtonOk->isEnabled());
        continue;
      }
      EXPECT_GT(beeps.count, before);
      EXPECT_FALSE(w.PushButtonOk->isEnabled());
      EXPECT_FALSE(w.BevelButtonAdd->isEnabled());
      QLineEdit *open = editor(*w.ListBoxPresets);
      ASSERT_NE(open, nullptr) << "the refused cell is open again";
      QTest::keyClick(open, Qt::Key_Escape);
      // This holds only while the refused cases come first in the table: after the first accepted
      // one the cell no longer contains 00:05:00, and Esc would give back that newer length.
      EXPECT_EQ(w.cellText(0, WindowPresets::Delay), "00:05:00") << "Esc gives the cell back";
      EXPECT_TRUE(w.PushButtonOk->isEnabled());
    }
    w.PushButtonCancel_Action();
  });
}

TEST_F(PresetsSheet, CancelEscAndTheCloseBoxLeaveTheFileAsItWas) {
  // The rows are not in order of length and the second has no description, so sorting, or a tab
  // added after a bare length, would show up in the bytes.
  const QByteArray stored = "00:10:00\tEggs\n00:03:00\n";
  const std::function<void(WindowPresets &)> closings[] = {
      [](WindowPresets &w) { w.PushButtonCancel_Action(); },
      [](WindowPresets &w) { QTest::keyClick(&w, Qt::Key_Escape); },
      [](WindowPresets &w) { w.close(); },
  };
  for (const auto &closing : closings) {
    writeFile(file(), stored);
    Tocsinet::instance().LoadUserPresets(file());
    runSheet([&closing](WindowPresets &w) {
      typeInCell(*w.ListBoxPresets, 1, WindowPresets::Description, QStringLiteral("Tea"));
      w.BevelButtonAdd_Action();
      QTest::keyClicks(editor(*w.ListBoxPresets), QStringLiteral("5"));
      pressReturn(editor(*w.ListBoxPresets));
      // The heading is pressed so that the sort choice is among the things dropped: Globals must
      // still say column 0 afterwards, whereas OK would have stored column 1.
      pressHeading(w, 1);
      closing(w);
    });
    EXPECT_EQ(fileBytes(file()), stored);
    EXPECT_EQ(Globals.Preset, (QStringList{"00:10:00\tEggs", "00:03:00"}));
    EXPECT_EQ(Globals.PresetsListSortedColumn, 0);
  }
}

TEST_F(PresetsSheet, OkStoresTheRowsInTheOrderOfThePressedHeading) {
  // The three possible orders each begin with a different row: Tea as stored, Eggs by length,
  // Bread by description. The first row is therefore enough to tell which order is in force.
  Globals.Preset = {QStringLiteral("00:10:00\tTea"), QStringLiteral("00:03:00\tEggs"),
                    QStringLiteral("01:00:00\tBread")};
  runSheet([](WindowPresets &w) {
    EXPECT_EQ(w.cellText(0, WindowPresets::Description), "Tea") << "the rows open in the order of the presets";
    pressHeading(w, 1);
    EXPECT_EQ(w.cellText(0, WindowPresets::Description), "Bread") << "a heading sorts at once";
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileBytes(file()), "01:00:00\tBread\n00:03:00\tEggs\n00:10:00\tTea\n");
  EXPECT_EQ(Globals.PresetsListSortedColumn, 1);
  EXPECT_EQ(Globals.PresetsListColumnSortDirection, 1);
}

TEST_F(PresetsSheet, AFailedSaveKeepsTheSheetAndItsRows) {
  Globals.Preset = {QStringLiteral("00:10:00\tEggs")};
  // A folder where the presets file should be: it cannot be replaced.
  ASSERT_TRUE(QDir().mkpath(file()));
  // Recorded inside the script because the closing reject() hides the sheet. Starting from false
  // also makes the test fail if the script stops before reaching the check.
  bool stayed = false;
  runSheet([&stayed](WindowPresets &w) {
    typeInCell(*w.ListBoxPresets, 0, WindowPresets::Description, QStringLiteral("Soft eggs"));
    w.PushButtonOk_Action();
    stayed = WindowPresets::existing() == &w && w.isVisible();
    EXPECT_EQ(w.cellText(0, WindowPresets::Description), "Soft eggs");
    EXPECT_EQ(Globals.Preset, QStringList{"00:10:00\tEggs"}) << "the presets in use stay those of the file";
    w.reject();
  });
  EXPECT_TRUE(stayed);
}

TEST_F(PresetsSheet, DelRemovesTheSelectedRowAndSelectsTheNext) {
  Globals.Preset = {QStringLiteral("00:01:00\tA"), QStringLiteral("00:02:00\tB"), QStringLiteral("00:03:00\tC")};
  runSheet([](WindowPresets &w) {
    click(*w.ListBoxPresets, 0, 0);
    w.BevelButtonDel_Action();
    EXPECT_EQ(w.ListBoxPresets->rowCount(), 2);
    EXPECT_EQ(w.ListBoxPresets->selectedRow(), 0);
    EXPECT_EQ(w.cellText(0, WindowPresets::Description), "B");
    // Del had moved the selection to the next row, so it must be cleared to reach the case of no
    // selection.
    w.ListBoxPresets->clearSelection();
    w.BevelButtonDel_Action();
    EXPECT_EQ(w.ListBoxPresets->rowCount(), 2) << "nothing selected, nothing removed";
    EXPECT_FALSE(w.BevelButtonDel->isEnabled());
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(Globals.Preset, (QStringList{"00:02:00\tB", "00:03:00\tC"}));
}

// Esc after a refused length in the row that Add made gives back its 00:00:00, and the sheet is
// free again: OK and Add on, no editor.
TEST_F(PresetsSheet, EscAfterARefusedLengthInAnAddedRowGivesBackItsZeroLength) {
  Globals.Preset = {QStringLiteral("00:05:00\tBreak")};
  runSheet([this](WindowPresets &w) {
    w.BevelButtonAdd_Action();
    ASSERT_NE(editor(*w.ListBoxPresets), nullptr);
    // The 75 falls in the minutes field, which is what gets the length refused.
    typeText(QStringLiteral("2:75"));
    keys({Qt::Key_Return});
    EXPECT_EQ(beeps.count, 1);
    ASSERT_NE(editor(*w.ListBoxPresets), nullptr) << "the refused length is offered again";
    EXPECT_FALSE(w.PushButtonOk->isEnabled());
    keys({Qt::Key_Escape});
    EXPECT_EQ(editor(*w.ListBoxPresets), nullptr);
    EXPECT_EQ(w.cellText(1, WindowPresets::Delay), "00:00:00");
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_TRUE(w.BevelButtonAdd->isEnabled());
    // Esc puts the old value back without checking the refused text again, so there is no second
    // beep.
    EXPECT_EQ(beeps.count, 1);
    keys({Qt::Key_Escape}); // now the sheet's: Cancel
  });
}

// The whole sheet from the keyboard: Tab in screen order (+ and - among the stops), Space on +,
// the new length and its description typed, Return ending the cell, then Return for OK.
TEST_F(PresetsSheet, APresetIsAddedAndSavedWithTheKeyboardOnly) {
  writeFile(file(), "00:05:00\tBreak\n");
  Tocsinet::instance().LoadUserPresets(file());
  runSheet([](WindowPresets &w) {
    ASSERT_EQ(QApplication::focusWidget(), w.ListBoxPresets);
    // The walk starts at the list, so the list comes last: the fifth Tab wraps round to it.
    for (QWidget *next : QList<QWidget *>{w.BevelButtonAdd, w.BevelButtonDel, w.PushButtonCancel, w.PushButtonOk,
                                          w.ListBoxPresets}) {
      keys({Qt::Key_Tab});
      ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    keys({Qt::Key_Tab, Qt::Key_Space});
    ASSERT_NE(editor(*w.ListBoxPresets), nullptr) << "Space on + adds a row with its length open";
    typeText(QStringLiteral("130"));
    keys({Qt::Key_Tab});
    typeText(QStringLiteral("Tea"));
    keys({Qt::Key_Return});
    EXPECT_TRUE(w.isVisible()) << "Return in the cell ends the edit only";
    EXPECT_EQ(QApplication::focusWidget(), w.ListBoxPresets);
    // F2 on the new row's description, and typing over it.
    keys({Qt::Key_F2});
    typeText(QStringLiteral("Green tea"));
    // The first Return ends the cell edit and the second, now reaching the sheet, is OK.
    keys({Qt::Key_Return, Qt::Key_Return});
  });
  // The new preset was added as the second row; sorting by length at OK puts 00:01:30 ahead of
  // 00:05:00.
  EXPECT_EQ(fileBytes(file()), "00:01:30\tGreen tea\n00:05:00\tBreak\n");
}

} // namespace

namespace {

// While either sheet is up the tray item takes no clicks, and it takes them again after.
TEST_F(PresetsSheet, TheTrayItemIsOffWhileASheetIsUp) {
  Globals.ShowStatusItem = true;
  vxStatusItem::InitStatusItem();
  vxStatusItem::AddMenu();
  ASSERT_TRUE(vxStatusItem::Exists());
  // Both scripts AND their reading into this flag, so a tray item left on under either sheet makes
  // it false for good.
  bool offWhileUp = true;
  runSheet([&offWhileUp](WindowPresets &w) {
    offWhileUp = offWhileUp && !vxStatusItem::Enabled();
    w.PushButtonCancel_Action();
  });
  EXPECT_TRUE(vxStatusItem::Enabled());
  run<WindowSequences>([&offWhileUp](WindowSequences &w) {
    offWhileUp = offWhileUp && !vxStatusItem::Enabled();
    w.PushButtonCancel_Action();
  });
  EXPECT_TRUE(offWhileUp);
  EXPECT_TRUE(vxStatusItem::Enabled());
  vxStatusItem::Release();
}

} // namespace
