// The presets file and the Edit > Preset Time submenu: the defaults of a first start, what each file
// gives, the round trip, and a file that cannot be read never written over.
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/PresetLines.h"
#include "mainwindow/Tocsinet.h"
#include "support/DataFolders.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>

using testing_support::DataFolders;

namespace {

// Each test gives the program its own data folders, lets the main window load or save the presets
// file there, then compares three views of the result: the lines in Globals.Preset, the bytes on
// disk, and the submenu flattened to strings. The data members are built before SetUp and
// destroyed after TearDown, so the window is created and destroyed while folders, globals and
// scripted dialogs are in place. A last test needs no window and checks how PresetLines turns a
// line into seconds and a menu position into a preset.
class PresetsFile : public ::testing::Test {
protected:
  void SetUp() override { w = &Tocsinet::instance(); }
  void TearDown() override { Tocsinet::destroyInstance(); }

  // The submenu's items: "-" for a separator, else the text, with " [keys]" when it has a shortcut.
  static QStringList submenu() {
    QStringList items;
    Menu &menu = Menu::instance();
    for (int i = 0; i < menu.count("Edit_PresetsItem"); ++i) {
      const QAction *a = menu.item("Edit_PresetsItem", i);
      // A position without an action is left out of the result, so the strings after it move up by
      // one.
      if (!a)
        continue;
      QString text = a->isSeparator() ? QString("-") : a->text();
      // Shortcuts become part of the text so that the exact list comparisons also fail when an
      // item gains one unexpectedly.
      if (!a->shortcut().isEmpty())
        text += " [" + a->shortcut().toString() + "]";
      items.append(text);
    }
    return items;
  }
  QString file() const { return folders.program() + "User Presets"; }

  testing_support::FreshGlobals fresh;
  DataFolders folders;
  testing_support::ScriptedDialogs dialogs;
  Tocsinet *w = nullptr;
};

} // namespace

TEST_F(PresetsFile, AFirstStartWritesTheFiveDefaultsAndListsThem) {
  // The first item shows the current delay: 754 s is 12 × 60 + 34, hence "00:12:34" below.
  w->mDelai = 754;
  w->LoadUserPresets(PresetLines::file());
  EXPECT_EQ(DataFolders::read(file()), "00:03:00\n00:05:00\n00:10:00\n00:15:00\n00:30:00\n");
  EXPECT_EQ(Globals.Preset, QStringList({"00:03:00", "00:05:00", "00:10:00", "00:15:00", "00:30:00"}));
  // Ctrl+Shift+P stays with Set Time: Edit… has no shortcut.
  EXPECT_EQ(submenu(), QStringList({"00:12:34", "-", "00:03:00", "00:05:00", "00:10:00", "00:15:00", "00:30:00", "-",
                                    Menu::caption(Localizations::Txt_Edit).text}));
  // A missing file is a normal first start, so nothing is told to the user.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(PresetsFile, WhatEachFileGives) {
  struct Case {
    const char *what;
    QByteArray bytes;
    QStringList presets;
    QStringList items; // after item 0 and its separator
  };
  const QString edit = Menu::caption(Localizations::Txt_Edit).text;
  // In the menu the tab before a description becomes two spaces and & is doubled, since Qt takes a
  // single & as a mnemonic mark. The empty preset still gets an item, with empty text, so
  // positions go on matching Globals.Preset. Without presets the second separator is dropped too.
  const Case cases[] = {
      {"a preset with its description", "01:30:00\tMeeting\n", {"01:30:00\tMeeting"}, {"01:30:00  Meeting", "-", edit}},
      {"an empty file", "", {}, {edit}},
      {"an empty line is an empty preset, CRs of older files",
       "00:01:00\r\r00:02:00\tTea & biscuits\r",
       {"00:01:00", "", "00:02:00\tTea & biscuits"},
       {"00:01:00", "", "00:02:00  Tea && biscuits", "-", edit}},
  };
  // 43200 s is twelve hours, the "12:00:00" that heads each expected list.
  w->mDelai = 43200;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DataFolders::write(file(), c.bytes);
    w->LoadUserPresets(file());
    EXPECT_EQ(Globals.Preset, c.presets);
    EXPECT_EQ(submenu(), QStringList({"12:00:00", "-"}) + c.items);
  }
}

TEST_F(PresetsFile, WhileASequenceRunsTheFirstItemKeepsItsText) {
  DataFolders::write(file(), "00:05:00\n");
  w->mDelai = 60;
  w->LoadUserPresets(file());
  Globals.ModeSequence = true;
  // 90 s would read "00:01:30"; with ModeSequence set, reloading must leave the "00:01:00" of the
  // first load.
  w->mDelai = 90;
  w->LoadUserPresets(file());
  EXPECT_EQ(submenu().first(), "00:01:00");
}

TEST_F(PresetsFile, SavedPresetsReadBackAsTheyWereAndNoFieldSplitsALine) {
  // The first tab separates time from description; every later tab, CR or LF turns into one space,
  // so "\r\n" leaves two. Saving again after reading back must change nothing more.
  Globals.Preset = {"00:25:00\tPomodoro", "01:00:00\tLong\ttea\r\nbreak", "00:00:30"};
  ASSERT_TRUE(w->SaveUserPresets(file()));
  const QByteArray bytes = "00:25:00\tPomodoro\n01:00:00\tLong tea  break\n00:00:30\n";
  EXPECT_EQ(DataFolders::read(file()), bytes);
  w->LoadUserPresets(file());
  EXPECT_EQ(Globals.Preset, QStringList({"00:25:00\tPomodoro", "01:00:00\tLong tea  break", "00:00:30"}));
  ASSERT_TRUE(w->SaveUserPresets(file()));
  EXPECT_EQ(DataFolders::read(file()), bytes);
}

TEST_F(PresetsFile, AFileThatCannotBeReadIsToldOnceAndNeverWrittenOver) {
  const QByteArray bytes = "00:25:00\tPomodoro\n";
  DataFolders::write(file(), bytes);
  QFile::setPermissions(file(), {});
  {
    // Root reads files whatever their permissions, so the loads and the save run as an ordinary
    // user, and the scope ends before the file is unlocked and compared.
    testing_support::AsOrdinaryUser user;
    w->LoadUserPresets(file());
    w->LoadUserPresets(file()); // every start of a count reads it again
    EXPECT_TRUE(Globals.Preset.isEmpty());
    // The first item depends on the delay, which this test doesn't set, so it is skipped; the rest
    // equals the menu of an empty file.
    EXPECT_EQ(submenu().mid(1), QStringList({"-", Menu::caption(Localizations::Txt_Edit).text}));
    Globals.Preset = {"00:01:00"};
    // There is a preset to save, yet the save must refuse: the file still holds lines the program
    // never saw.
    EXPECT_FALSE(w->SaveUserPresets(file()));
  }
  QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(DataFolders::read(file()), bytes);
  // Two failed loads and one refused save add up to a single dialog.
  EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(PresetsFile, AProgramFolderThatCannotBeWrittenKeepsTheDefaultsInTheMenu) {
  DataFolders::setReadOnly(folders.program(), true);
  {
    testing_support::AsOrdinaryUser user;
    w->LoadUserPresets(file());
  }
  DataFolders::setReadOnly(folders.program(), false);
  EXPECT_FALSE(QFile::exists(file()));
  EXPECT_EQ(Globals.Preset.size(), 5);
  // Nine items: the current delay, a separator, the five defaults, a separator and Edit.
  EXPECT_EQ(submenu().size(), 9);
  EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST(PresetLine, LengthsAndMenuItems) {
  struct Case {
    QString line;
    int seconds;
  };
  // Twelve hours is the longest length accepted, so 43200 passes and one second more gives -1.
  // Hours need two digits, minutes stop at 59, and only a tab may follow the time, which is why
  // the trailing space fails. Zero is a valid length, so callers must test for -1 and not for 0.
  const Case cases[] = {
      {"00:03:00", 180}, {"12:00:00\tLong", 43200}, {"12:00:01", -1},      {"01:60:00", -1},        {"1:30:00", -1},
      {"", -1},          {"ab:cd:ef", -1},          {"00:00:00\tZero", 0}, {"99:59:59\tTyped", -1}, {"00:59:59 ", -1}};
  for (const Case &c : cases)
    EXPECT_EQ(PresetLines::seconds(c.line), c.seconds) << c.line.toStdString();

  resetGlobals();
  Globals.Preset = {"00:03:00", "00:05:00"};
  // Presets start after the current delay and its separator, so item 2 is preset 0. With two
  // presets, item 4 is already the closing separator and gives -1.
  EXPECT_EQ(PresetLines::presetOfMenuItem(0), -1);
  EXPECT_EQ(PresetLines::presetOfMenuItem(1), -1);
  EXPECT_EQ(PresetLines::presetOfMenuItem(2), 0);
  EXPECT_EQ(PresetLines::presetOfMenuItem(3), 1);
  EXPECT_EQ(PresetLines::presetOfMenuItem(4), -1);
}
