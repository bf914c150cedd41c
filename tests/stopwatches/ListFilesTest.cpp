// The stopwatch-list file between disk and memory: what a read makes of each kind of file, the byte
// for byte round trip, a missing list created once, and files that cannot be read or written never
// losing what they hold.
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "support/DataFolders.h"
#include "support/EngineFixture.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTimer>

using testing_support::AsOrdinaryUser;
using testing_support::DataFolders;

namespace {

// Gives the tests a table of three rates, numbered from 1, and a current list called Work whose
// file does not exist until a test writes or loads it.
class ListFiles : public ::testing::Test {
protected:
  void SetUp() override {
    w = &Tocsinet::instance();
    // The number of entries here sets which rate numbers a file may name: 1 to 3.
    Globals.HRD = {"By default", "Senior", "Junior"};
    Globals.HourlyRatesPrices = "85\t120\t60";
    Globals.StopwatchesListName = "Work";
    Globals.HRByDefault = 1;
  }
  void TearDown() override { Tocsinet::destroyInstance(); }

  // The path of a list in this test's own folder; building it creates nothing.
  QString file(const QString &name = "Work") const { return folders.lists() + name; }
  void load(const QString &name = "Work") { w->LoadStopwatchesLines(file(name)); }

  testing_support::FreshGlobals fresh;
  DataFolders folders;
  testing_support::ScriptedDialogs dialogs;
  testing_support::BeepCounter beeps;
  Tocsinet *w = nullptr;
};

// Six fields parted by tabs; the fifth holds the seconds and the sixth the rate. The two sample
// lines add up to 600 + 90.5 = 690.5.
const QByteArray kLine1 = "12/16/2026\t09:00:00\t00:10:00\tDesign review\t600\t1";
const QByteArray kLine2 = "12/16/2026\t10:00:00\t00:01:30\tCall\t90.5\t2";

} // namespace

// Each case writes its bytes, sets the globals to values a read should replace, loads, and
// compares the rate, the rows and the total.
TEST_F(ListFiles, ReadingEachKindOfFile) {
  struct Case {
    const char *what;
    QByteArray bytes;
    // How many entries the rate table has during the read; a rate line above this number falls
    // back to rate 1.
    int rates;
    int rate;
    QStringList lines;
    // The sum of the seconds fields; a row without a usable one adds 0.
    double total;
  };
  const QString l1 = QString::fromUtf8(kLine1), l2 = QString::fromUtf8(kLine2);
  // The CR case adds 600 + 10.5 + 90.5 = 701, so "10,5" must be read with its comma as the decimal
  // mark. A rate line out of range, such as 7 or 0, gives rate 1 but is still not taken as a row.
  // The byte-order mark is a separate literal because a hex escape runs on through hex digits:
  // joined to the "3", its last byte would be misread.
  const Case cases[] = {
      {"rate 2 of three", "2\n" + kLine1 + "\n" + kLine2 + "\n", 3, 2, {l1, l2}, 690.5},
      {"rate 2 with one rate: rate 1, the rate line is no row",
       "2\n" + kLine1 + "\n" + kLine2 + "\n",
       1,
       1,
       {l1, l2},
       690.5},
      {"no rate line, CR line ends of older files: every row kept",
       kLine1 + "\r" + "12/16/2026\t11:00:00\t00:00:10\tShort\t10,5\t3\r" + kLine2 + "\r",
       3,
       1,
       {l1, "12/16/2026\t11:00:00\t00:00:10\tShort\t10,5\t3", l2},
       701.0},
      {"empty file", "", 3, 1, {}, 0},
      {"an empty line between rows stays a row", "3\n" + kLine1 + "\n\n" + kLine2 + "\n", 3, 3, {l1, "", l2}, 690.5},
      {"CRLF and a byte-order mark",
       "\xEF\xBB\xBF"
       "3\r\n" +
           kLine1 + "\r\n",
       3,
       3,
       {l1},
       600},
      {"a rate past the table", "7\n" + kLine1 + "\n", 3, 1, {l1}, 600},
      {"rate 0", "0\n" + kLine1 + "\n", 3, 1, {l1}, 600},
      {"short rows and rows without seconds", "1\nonly a date\n\t\t\t\t\t2\n", 3, 1, {"only a date", "\t\t\t\t\t2"}, 0},
      {"Mac Roman bytes of older files",
       "1\n12/16/2026\t09:00:00\t00:01:00\tCaf\x8E\t60\t1\n",
       3,
       1,
       {QStringLiteral("12/16/2026\t09:00:00\t00:01:00\tCaf\u00E9\t60\t1")},
       60},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DataFolders::write(file(), c.bytes);
    Globals.HRD = QStringList(c.rates, "rate");
    // Starts at 2, so a case that expects 1 or 3 shows that the read really set the rate.
    Globals.HRByDefault = 2;
    // A selected row from the list before means nothing in the new one, so a read has to reset
    // this to -1.
    Globals.StopwatchesListIndex = 4;
    load();
    EXPECT_EQ(Globals.HRByDefault, c.rate);
    EXPECT_EQ(Globals.StopwatchesLine, c.lines);
    EXPECT_DOUBLE_EQ(Globals.TotalRezudev, c.total);
    EXPECT_EQ(Globals.StopwatchesListIndex, -1);
  }
  // None of these kinds counts as an error to tell the user about, not even the empty file or the
  // rate out of range.
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// The text mixes what a rewrite could disturb: an empty row, accented letters, 99:59:59 and a row
// with a single field. The second save goes over an existing file and must replace it, not append.
TEST_F(ListFiles, ARoundTripGivesTheSameBytesAndSoDoTwoSaves) {
  const QByteArray bytes = "2\n" + kLine1 + "\n\n" +
                           QStringLiteral("12/17/2026\t08:15:00\t99:59:59\tÉtude für Zoë\t359999\t3").toUtf8() +
                           "\nonly a date\n";
  DataFolders::write(file(), bytes);
  load();
  ASSERT_TRUE(w->SaveStopwatchesLines(file("Copy")));
  EXPECT_EQ(DataFolders::read(file("Copy")), bytes);
  ASSERT_TRUE(w->SaveStopwatchesLines(file("Copy")));
  EXPECT_EQ(DataFolders::read(file("Copy")), bytes);
}

// Line breaks inside a field become blanks, one for each character, so "\r\n" leaves two. Written
// as they are, they would come back as extra rows on the next read.
TEST_F(ListFiles, AFieldNeverSplitsALine) {
  Globals.HRByDefault = 1;
  Globals.StopwatchesLine = {"12/16/2026\t09:00:00\t00:00:05\ttwo\nlines\r\nhere\t5\t1"};
  ASSERT_TRUE(w->SaveStopwatchesLines(file()));
  EXPECT_EQ(DataFolders::read(file()), "1\n12/16/2026\t09:00:00\t00:00:05\ttwo lines  here\t5\t1\n");
}

// The new file holds just the rate line, "3" here. The row in memory belongs to the list before
// and must be cleared, or the next save would put it into the new list.
TEST_F(ListFiles, AMissingListIsWrittenOnceWithTheCurrentRate) {
  Globals.HRByDefault = 3;
  Globals.StopwatchesLine = {"left over"};
  load("New one");
  EXPECT_EQ(DataFolders::read(file("New one")), "3\n");
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
  EXPECT_EQ(Globals.HRByDefault, 3);
  EXPECT_EQ(Globals.TotalRezudev, 0);
}

// A missing folder is not treated as a missing list: nothing is created, and the rows and total in
// memory stay. Two saves fail but one dialog is shown, so repeated saves do not repeat the
// message.
TEST_F(ListFiles, WithoutItsFolderAReadChangesNothingAndASaveIsToldOnce) {
  Globals.StopwatchesLine = {QString::fromUtf8(kLine1)};
  Globals.TotalRezudev = 600;
  Globals.StopwatchesDataLocation = folders.program() + "Gone/";
  load();
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_EQ(Globals.TotalRezudev, 600);
  // This path follows the location in Globals, which is why the message names the Gone folder.
  EXPECT_FALSE(w->SaveStopwatchesLines(stopwatchListFile()));
  EXPECT_FALSE(w->SaveStopwatchesLines(stopwatchListFile()));
  EXPECT_FALSE(QDir(folders.program() + "Gone").exists());
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].explanation.contains("Gone")) << dialogs.shown[0].explanation.toStdString();
}

// The row added after the load exists in memory alone, so both failed saves must keep it there and
// leave the file's bytes untouched.
TEST_F(ListFiles, AReadOnlyFolderIsToldOnceAndItsFileStaysAsItWas) {
  const QByteArray bytes = "1\n" + kLine1 + "\n";
  DataFolders::write(file(), bytes);
  load();
  Globals.StopwatchesLine.append(QString::fromUtf8(kLine2));
  DataFolders::setReadOnly(folders.lists(), true);
  {
    // Root is not held back by permission bits, so the saves have to run as an ordinary user for
    // the folder to refuse them. The block ends that before the permissions are put back.
    AsOrdinaryUser user;
    EXPECT_FALSE(w->SaveStopwatchesLines(file()));
    EXPECT_FALSE(w->SaveStopwatchesLines(file()));
  }
  // Has to come before the last save, which is expected to succeed and to write both rows.
  DataFolders::setReadOnly(folders.lists(), false);
  EXPECT_EQ(DataFolders::read(file()), bytes);
  EXPECT_EQ(Globals.StopwatchesLine.size(), 2) << "the lines stay in memory";
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].explanation.contains(file())) << dialogs.shown[0].explanation.toStdString();
  // Writable again: the save goes through, and a later failure would be told again.
  EXPECT_TRUE(w->SaveStopwatchesLines(file()));
  EXPECT_EQ(DataFolders::read(file()), "1\n" + kLine1 + "\n" + kLine2 + "\n");
}

// The current list has a row not yet on disk, so the switch must save before it loads. The name
// typed as "client b" resolves to the existing file, and Globals takes over the file's own
// spelling.
TEST_F(ListFiles, SwitchingFindsTheListWhateverItsLetterCase) {
  DataFolders::write(file(), "1\n" + kLine1 + "\n");
  DataFolders::write(file("Client B"), "2\n" + kLine2 + "\n");
  load();
  Globals.StopwatchesLine.append(QString::fromUtf8(kLine2));
  ASSERT_TRUE(w->SwitchStopwatchesList("client b"));
  EXPECT_EQ(Globals.StopwatchesListName, "Client B");
  EXPECT_EQ(Globals.StopwatchesLine, QStringList{QString::fromUtf8(kLine2)});
  EXPECT_EQ(Globals.HRByDefault, 2);
  // On a case-sensitive file system, opening the name as typed would have created a second list
  // beside the first.
  EXPECT_EQ(QDir(folders.lists()).entryList(QDir::Files), QStringList({"Client B", "Work"})) << "no second file";
  EXPECT_EQ(DataFolders::read(file()), "1\n" + kLine1 + "\n" + kLine2 + "\n") << "the list left was saved first";
}

// Loading first creates Work, so that file is expected in the folder at the end. Each of the five
// names gives one beep and one dialog and leaves the current list in place.
TEST_F(ListFiles, ARefusedNameSwitchesToNothingAndCreatesNothing) {
  load();
  for (const QString &name : {QString("../x"), QString("a/b"), QString(".."), QString(".x"), QString()}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_FALSE(w->SwitchStopwatchesList(name));
    EXPECT_EQ(Globals.StopwatchesListName, "Work");
  }
  EXPECT_EQ(beeps.count, 5);
  EXPECT_EQ(dialogs.shown.size(), 5);
  EXPECT_EQ(QDir(folders.lists()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Work"});
  // Where "../x" would have landed: one level above the lists folder.
  EXPECT_FALSE(QFile::exists(folders.program() + "x"));
}

// A switch begins by saving the current list. When that fails it stops there, since loading Other
// would replace the unsaved row; name and rows stay and the failure is told once.
TEST_F(ListFiles, NoSwitchDropsLinesThatCouldNotBeSaved) {
  load();
  Globals.StopwatchesLine = {QString::fromUtf8(kLine1)};
  DataFolders::setReadOnly(folders.lists(), true);
  {
    AsOrdinaryUser user;
    EXPECT_FALSE(w->SwitchStopwatchesList("Other"));
  }
  DataFolders::setReadOnly(folders.lists(), false);
  EXPECT_EQ(Globals.StopwatchesListName, "Work");
  EXPECT_EQ(Globals.StopwatchesLine, QStringList{QString::fromUtf8(kLine1)});
  EXPECT_EQ(dialogs.shown.size(), 1);
}

// A list file that exists but cannot be read, through a whole session.
class UnreadableList : public testing_support::EngineFixture {
protected:
  // The base goes first, so what it prepares does not overwrite the location and rates set here.
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.StopwatchesDataLocation = folders.lists();
    Globals.HRD = {"By default", "Senior", "Junior"};
    Globals.HRByDefault = 2;
    DataFolders::write(file, kBytes);
    // Takes away every permission, the owner's too. Root could still read the file, hence the
    // ordinary user in the test.
    QFile::setPermissions(file, {});
  }
  // Its rate line says 3 while the fixture sets 2, so a rate taken from the unread file would
  // show.
  const QByteArray kBytes = "3\n" + kLine1 + "\n" + kLine2 + "\n";
  DataFolders folders;
  // Initialised from folders, so it must be declared after it.
  const QString file = folders.lists() + "Work";
  testing_support::ScriptedDialogs dialogs;
};

// After the failed read, memory holds an empty list and then one recorded row, while the file
// holds two. Saving that on quit would destroy the file's rows, so the save must be held back for
// a list that was never read.
TEST_F(UnreadableList, IsToldOnceAndLeftByteIdenticalAfterARecordedStopwatchAndAQuit) {
  {
    AsOrdinaryUser user;
    w->LoadStopwatchesLines(stopwatchListFile());
    EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
    EXPECT_EQ(Globals.HRByDefault, 2) << "the default rate is not taken from a file not read";
    // A stopwatch recorded into the list in memory.
    Globals.DoNotShowStopwatchesListName = true;
    startStopwatch();
    run(5);
    w->mStop("Call");
    EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
    // The quit saves the current list: never over this file.
    w->PrefsLoaded = true;
    w->Event_Close();
    // Queued before the loop starts, so exec() handles a turn of events and then returns instead
    // of waiting for good.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // Without this the comparison below could not open the file when the test runs as an ordinary
  // user.
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(DataFolders::read(file), kBytes);
  // The read and the quit both meet the unreadable file, yet the user is told once.
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].explanation.contains(file)) << dialogs.shown[0].explanation.toStdString();
}
