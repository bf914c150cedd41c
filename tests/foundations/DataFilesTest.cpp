// The one rule every write of the user's files goes through: a file this run did not read is never
// written over, rows go back only into the file they came from, and a rename the program makes
// carries the right along.
#include "foundations/DataFiles.h"

#include "foundations/Globals.h"
#include "support/DataFolders.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using DataFiles::WriteCheck;

namespace {

class GuardedFiles : public ::testing::Test {
protected:
  QString path(const QString &name) const { return dir.filePath(name); }
  void put(const QString &name, const QByteArray &bytes) { testing_support::DataFolders::write(path(name), bytes); }
  QByteArray bytesOf(const QString &name) const { return testing_support::DataFolders::read(path(name)); }
  void read(const QString &name) {
    QStringList lines;
    DataFiles::read(path(name), lines);
  }

  testing_support::FreshGlobals fresh;
  QTemporaryDir dir;
  testing_support::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(GuardedFiles, OnlyAFileReadOrWrittenThisRunOrANewOneIsWritten) {
  put("Read", "1\n");
  put("Unread", "1\nkept\n");
  read("Read");
  EXPECT_EQ(DataFiles::check(path("Read")), WriteCheck::Allowed);
  EXPECT_EQ(DataFiles::check(path("Unread")), WriteCheck::NotRead);
  EXPECT_EQ(DataFiles::check(path("New")), WriteCheck::Allowed);
  EXPECT_TRUE(DataFiles::write(path("Read"), {"2"}));
  EXPECT_FALSE(DataFiles::write(path("Unread"), {"2"}));
  EXPECT_TRUE(DataFiles::write(path("New"), {"3"}));
  EXPECT_TRUE(DataFiles::write(path("New"), {"4"})) << "a file written this run may be written again";
  EXPECT_EQ(bytesOf("Unread"), "1\nkept\n");
  EXPECT_EQ(bytesOf("New"), "4\n");
  EXPECT_TRUE(dialogs.shown.isEmpty()) << "a file not read is only logged";
}

// Another program put a file in place of the one read (an editor saving by rename, a copy back):
// that file is not written over, the user is told, and a new read makes it writable again.
TEST_F(GuardedFiles, AFileReplacedSinceItWasReadIsNotWrittenOver) {
  put("List", "1\nold\n");
  read("List");
  QThread::msleep(20);
  put("Other", "1\nnewer, from elsewhere\n");
  ASSERT_TRUE(QFile::remove(path("List")));
  ASSERT_TRUE(QFile::rename(path("Other"), path("List")));
  EXPECT_EQ(DataFiles::check(path("List")), WriteCheck::Replaced);
  EXPECT_FALSE(DataFiles::write(path("List"), {"1", "mine"}));
  EXPECT_EQ(bytesOf("List"), "1\nnewer, from elsewhere\n");
  ASSERT_EQ(dialogs.shown.size(), 1);
  read("List");
  EXPECT_TRUE(DataFiles::write(path("List"), {"1", "mine"}));
}

// A rename the program makes carries the file's right, and its refusal, to the new name.
TEST_F(GuardedFiles, ARenameCarriesTheRightAlong) {
  put("Readable", "1\n");
  put("Unread", "1\nkept\n");
  read("Readable");
  for (const char *name : {"Readable", "Unread"}) {
    const QString to = QString::fromLatin1(name) + " renamed";
    ASSERT_TRUE(QFile::rename(path(name), path(to)));
    DataFiles::renamed(path(name), path(to));
  }
  EXPECT_TRUE(DataFiles::write(path("Readable renamed"), {"2"}));
  EXPECT_FALSE(DataFiles::write(path("Unread renamed"), {"2"}));
  EXPECT_EQ(bytesOf("Unread renamed"), "1\nkept\n");
}

// Lines read from one file go back into it or into a new file, never over another file.
TEST_F(GuardedFiles, RowsGoOnlyIntoTheirOwnFileOrANewOne) {
  put("Client", "1\nupper\n");
  put("client", "1\nlower\n");
  read("Client");
  read("client");
  EXPECT_FALSE(DataFiles::writeRows(path("client"), {"1", "upper"}, path("Client")));
  EXPECT_EQ(bytesOf("client"), "1\nlower\n");
  EXPECT_TRUE(DataFiles::writeRows(path("Client"), {"1", "upper", "more"}, path("Client")));
  EXPECT_TRUE(DataFiles::writeRows(path("Copy"), {"1", "upper"}, path("Client"))) << "Save as…";
  EXPECT_FALSE(DataFiles::writeRows(path("Client"), {"0"}, QString())) << "rows of no file";
  EXPECT_EQ(bytesOf("Client"), "1\nupper\nmore\n");
}
