// The stopwatch-list folder and the Edit > Stopwatches List submenu: which files are lists, their
// shortcuts and check mark, the program's folders, and a missing folder located or restored.
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "support/DataFolders.h"
#include "support/ScriptedFolderChooser.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>

using testing_support::DataFolders;

namespace {

// One item of the submenu as the user sees it.
struct Item {
  // The text as the QAction holds it, so an ampersand in a list's name appears doubled; a
  // separator is noted as "-".
  QString text;
  // The shortcut in QKeySequence's portable form, which does not change with the platform or
  // language; empty when the item has none.
  QString keys;
  bool checked = false;
  bool operator==(const Item &) const = default;
};

// Googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// Item. Without it a failed comparison would print raw bytes.
void PrintTo(const Item &i, std::ostream *os) {
  *os << '{' << i.text.toStdString() << ", " << i.keys.toStdString() << (i.checked ? ", checked}" : "}");
}

// The members are built before SetUp runs, so the main window is created with fresh globals and
// temporary folders already in place. Each test then arranges files, calls a method of the window
// and reads the result from the menu and from Globals.
class ListCatalogue : public ::testing::Test {
protected:
  void SetUp() override {
    w = &Tocsinet::instance();
    Globals.StopwatchesListName = "Work";
  }
  // Runs before the members are destroyed, so the window goes while its globals and folders still
  // exist.
  void TearDown() override { Tocsinet::destroyInstance(); }

  void touch(const QString &name) { DataFolders::write(folders.lists() + name, "1\n"); }
  // Reads the live menu by index. A position without an action is skipped, so the result can be
  // shorter than the menu's count.
  static QList<Item> submenu() {
    QList<Item> items;
    Menu &menu = Menu::instance();
    for (int i = 0; i < menu.count("Edit_StopwatchesItem"); ++i) {
      const QAction *a = menu.item("Edit_StopwatchesItem", i);
      if (!a)
        continue;
      items.append({a->isSeparator() ? QString("-") : a->text(), a->shortcut().toString(), a->isChecked()});
    }
    return items;
  }
  // The item that closes the submenu. Its text comes from the localized string through the menu's
  // own caption conversion, so the expectation does not hard-code a language.
  static Item edit() { return {Menu::caption(Localizations::Txt_Edit).text, "Ctrl+Shift+S", false}; }

  // Declared first, hence destroyed last, after the folders and the scripted dialogs.
  testing_support::FreshGlobals fresh;
  DataFolders folders;
  testing_support::ScriptedDialogs dialogs;
  Tocsinet *w = nullptr;
};

} // namespace

// The files are created out of order and expected in name order: Client A, R&D, Work. Work is
// third, so it gets Ctrl+Alt+3, while cList counts from zero and holds 2. The hidden file and the
// Archive folder use up no number.
TEST_F(ListCatalogue, VisibleFilesAreListsWithTheirShortcutsAndTheCurrentOneChecked) {
  touch("Work");
  touch("Client A");
  touch(".hidden");
  QDir().mkpath(folders.lists() + "Archive");
  touch("R&D");
  w->LoadStopwatchesNames();
  // In the menu "R&D" becomes "R&&D", since Qt would take a single ampersand as a mnemonic mark.
  // StopwatchesMenuNames, checked below, keeps the real file name.
  EXPECT_EQ(submenu(), QList<Item>({{"Client A", "Ctrl+Alt+1", false},
                                    {"R&&D", "Ctrl+Alt+2", false},
                                    {"Work", "Ctrl+Alt+3", true},
                                    {"-", "", false},
                                    edit()}));
  EXPECT_EQ(Globals.nList, 3);
  EXPECT_EQ(Globals.cList, 2);
  EXPECT_EQ(w->StopwatchesMenuNames, QStringList({"Client A", "R&D", "Work"}));
}

// The numbers are padded to two digits so that name order equals creation order; unpadded, "List
// 10" would sort before "List 2".
TEST_F(ListCatalogue, OnlyTheFirstNineListsHaveShortcuts) {
  for (int i = 1; i <= 12; ++i)
    touch(QString("List %1").arg(i, 2, 10, QChar('0')));
  w->LoadStopwatchesNames();
  w->LoadStopwatchesNames(); // a rebuild gives the same shortcuts again
  const QList<Item> items = submenu();
  // Twelve lists, the separator and the edit item. A rebuild that appended instead of replacing
  // would give more.
  ASSERT_EQ(items.size(), 14);
  // Index 8 is the ninth list and has Ctrl+Alt+9; from index 9 on the shortcut is empty.
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(items[i].keys, i < 9 ? QString("Ctrl+Alt+%1").arg(i + 1) : QString()) << i;
  EXPECT_EQ(Globals.nList, 12);
}

// The file name uses small letters followed by combining accents, the current name uses
// precomposed capitals. They match only if the comparison evens out both Unicode form and letter
// case.
TEST_F(ListCatalogue, TheCurrentNameFindsItsFileWhateverItsCaseOrAccentForm) {
  touch(QStringLiteral("Cafe\u0301 cre\u0300me"));
  Globals.StopwatchesListName = QStringLiteral("CAF\u00C9 CR\u00C8ME");
  w->LoadStopwatchesNames();
  ASSERT_FALSE(submenu().isEmpty());
  EXPECT_TRUE(submenu().first().checked);
}

// With no file to list, the current name still gets an item, counted in nList and checked, so the
// submenu has a current entry at index 0.
TEST_F(ListCatalogue, AnEmptyFolderShowsTheCurrentList) {
  w->LoadStopwatchesNames();
  EXPECT_EQ(submenu(), QList<Item>({{"Work", "Ctrl+Alt+1", true}, {"-", "", false}, edit()}));
  EXPECT_EQ(Globals.nList, 1);
  EXPECT_EQ(Globals.cList, 0);
}

// With the location set elsewhere, the sequences folder is recreated but neither the default lists
// folder nor the configured one is. Once the location is the default again, the same call does
// create the lists folder.
TEST_F(ListCatalogue, TheListsFolderIsMadeOnlyAtItsDefaultPlace) {
  QDir(folders.lists()).removeRecursively();
  QDir(folders.sequences()).removeRecursively();
  Globals.StopwatchesDataLocation = folders.home() + "lists/";
  w->VerifyDefaultFolders();
  EXPECT_TRUE(QFileInfo(folders.sequences()).isDir());
  EXPECT_FALSE(QFileInfo(folders.lists()).exists());
  EXPECT_FALSE(QFileInfo(folders.home() + "lists").exists());
  Globals.StopwatchesDataLocation = folders.program() + "Stopwatches/";
  w->VerifyDefaultFolders();
  EXPECT_TRUE(QFileInfo(folders.lists()).isDir());
}

// An empty answer from the chooser stands for Cancel. The default folder is removed too, so going
// back to it has to recreate it, and the Work item at the end comes from the current name, not
// from the file touched at the start.
TEST_F(ListCatalogue, AMissingFolderWithTheChooserCancelledGoesBackToTheDefault) {
  touch("Work");
  const QString gone = folders.home() + "usb/lists/";
  Globals.StopwatchesDataLocation = gone;
  QDir(folders.lists()).removeRecursively();
  testing_support::ScriptedFolderChooser chooser({""});
  w->LoadStopwatchesNames();
  ASSERT_EQ(chooser.startedAt.size(), 1);
  // Neither "usb/lists" nor "usb" exists, so the nearest existing parent is the home folder. Both
  // paths are cleaned so that a trailing slash makes no difference.
  EXPECT_EQ(QDir::cleanPath(chooser.startedAt[0]), QDir::cleanPath(folders.home()))
      << "opened at what is left of the old place";
  EXPECT_EQ(Globals.StopwatchesDataLocation, folders.lists());
  EXPECT_TRUE(QFileInfo(folders.lists()).isDir());
  // The first dialog asks to locate the folder, the second tells that the default was restored.
  ASSERT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_FolderDoesNotExist());
  EXPECT_EQ(dialogs.shown[0].explanation, Localizations::Txt_LocateStopwatchesList());
  EXPECT_EQ(dialogs.shown[1].explanation, Localizations::Txt_DefaultLocationRestored());
  EXPECT_EQ(submenu().first(), Item({"Work", "Ctrl+Alt+1", true}));
}

TEST_F(ListCatalogue, AMissingFolderCanBeReplacedByAChosenOne) {
  const QString chosen = folders.home() + "Elsewhere/";
  QDir().mkpath(chosen);
  DataFolders::write(chosen + "Client A", "1\n");
  Globals.StopwatchesDataLocation = folders.home() + "gone/";
  testing_support::ScriptedFolderChooser chooser({chosen});
  w->LoadStopwatchesNames();
  EXPECT_EQ(Globals.StopwatchesDataLocation, chosen);
  EXPECT_EQ(submenu().first().text, "Client A");
  // Just the request to locate the folder: a successful choice brings no second message.
  EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(ListCatalogue, AFolderStillMissingLeavesTheSubmenuAsItWas) {
  w->LoadStopwatchesNames();
  const QList<Item> before = submenu();
  // The chooser answers a folder that is gone by the time it is used; the default place cannot be
  // made (a file stands in its way).
  QDir(folders.lists()).removeRecursively();
  DataFolders::write(folders.program() + "Stopwatches", "not a folder");
  Globals.StopwatchesDataLocation = folders.home() + "gone/";
  // The second answer must stay unused. Asking again after the first folder proves missing would
  // raise the count checked below to 2.
  testing_support::ScriptedFolderChooser chooser({folders.home() + "also gone/", folders.home() + "never asked/"});
  w->LoadStopwatchesNames();
  EXPECT_EQ(submenu(), before);
  EXPECT_EQ(chooser.startedAt.size(), 1) << "located once per rebuild";
}

// The result names the items left out because the target already has them. Here that is Client,
// whose newer text survives, while the hidden file and the one in the subfolder are copied.
TEST(ListFolderCopy, CopiesEveryItemAndOverwritesNothing) {
  DataFolders folders;
  const QString from = folders.home() + "old/", to = folders.home() + "new/";
  QDir().mkpath(from + "sub");
  DataFolders::write(from + "Work", "1\nold work\n");
  DataFolders::write(from + ".hidden", "h");
  DataFolders::write(from + "sub/inner", "i");
  DataFolders::write(from + "Client", "1\nold client\n");
  QDir().mkpath(to);
  DataFolders::write(to + "Client", "2\nnewer client\n");
  EXPECT_EQ(copyFolderItems(from, to), QStringList{"Client"});
  EXPECT_EQ(DataFolders::read(to + "Work"), "1\nold work\n");
  EXPECT_EQ(DataFolders::read(to + ".hidden"), "h");
  EXPECT_EQ(DataFolders::read(to + "sub/inner"), "i");
  EXPECT_EQ(DataFolders::read(to + "Client"), "2\nnewer client\n");
}
