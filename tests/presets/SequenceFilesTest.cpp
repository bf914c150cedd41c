// Sequence files without the sheet: what the reader makes of each kind of file, the byte for byte
// round trip, fields that never split a line, and a file that cannot be read never written over.
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "presets/SequenceFiles.h"
#include "support/DataFolders.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QFile>

using SequenceFiles::Flags;
using SequenceFiles::Sequence;
using testing_support::DataFolders;

namespace {

// The tests put bytes in a sequences folder of their own, read them into a Sequence, and compare
// its flags and steps or the bytes it writes back. The first line holds five True/False flags;
// each later line is a step of five tab-separated fields: time, message, sound, seconds and a
// True/False mark. This shared sample has an empty message and accented letters, so a round trip
// also covers empty fields and UTF-8. Globals outlives a single test, so the tests that set it
// reset it at both ends.
const QByteArray kFile = QStringLiteral("True\tFalse\tTrue\tFalse\tTrue\n"
                                        "00:01:30\t\tMechanical ringing\t90\tFalse\n"
                                        "00:25:00\tÉcrire le résumé\tHarp\t1500\tTrue\n")
                             .toUtf8();

} // namespace

TEST(SequenceFile, ReadingEachKindOfFile) {
  struct Case {
    const char *what;
    QByteArray bytes;
    Flags flags;
    QList<QStringList> steps;
  };
  // Whatever the line holds, a step comes out with five fields: missing ones are empty, a missing
  // or unrecognised mark is "False", and extras are dropped. Missing flags are off. An empty line
  // in the middle counts as a step, but the line end that closes the file doesn't add one.
  const Case cases[] = {
      {"flags only", "False\tTrue\tFalse\tTrue\tFalse\n", {false, true, false, true, false}, {}},
      {"a flag line of three fields, CR line ends",
       "True\tTrue\tTrue\r00:00:10\tGo\tHarp\t10\tTrue\r",
       {true, true, true, false, false},
       {{"00:00:10", "Go", "Harp", "10", "True"}}},
      {"a step of six fields keeps five",
       "False\tFalse\tFalse\tFalse\tFalse\n00:00:10\tGo\tHarp\t10\tTrue\textra\n",
       {},
       {{"00:00:10", "Go", "Harp", "10", "True"}}},
      {"a step of a duration only, and an empty line",
       "True\tFalse\tFalse\tFalse\tFalse\n00:05:00\n\n",
       {true, false, false, false, false},
       {{"00:05:00", "", "", "", "False"}, {"", "", "", "", "False"}}},
      {"marks other than exactly True are off",
       "true\tTRUE\tyes\t1\tTrue \n00:00:01\tx\ty\t1\ttrue\n",
       {},
       {{"00:00:01", "x", "y", "1", "False"}}},
      {"an empty file", "", {}, {}},
  };
  DataFolders folders;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DataFolders::write(folders.sequences() + "S", c.bytes);
    Sequence read;
    // Reading must replace what the Sequence held; were steps appended, the cases without steps
    // would still show these two words.
    read.steps = {{"left", "over"}};
    ASSERT_EQ(SequenceFiles::read(folders.sequences() + "S", read), TextFile::ReadStatus::Ok);
    EXPECT_TRUE(read.flags == c.flags);
    EXPECT_EQ(read.steps, c.steps);
  }
}

TEST(SequenceFile, ARoundTripGivesTheSameBytes) {
  DataFolders folders;
  const QString file = folders.sequences() + "Writing";
  DataFolders::write(file, kFile);
  Sequence sequence;
  ASSERT_EQ(SequenceFiles::read(file, sequence), TextFile::ReadStatus::Ok);
  // 00:01:30 and 00:25:00 are 90 + 1500 = 1590 s. The seconds fields hold the same values, so this
  // check doesn't tell which of the two is summed.
  EXPECT_DOUBLE_EQ(sequence.totalSeconds(), 1590);
  // The copy gets another name, so the bytes compared can only come from the write and not from
  // the original left in place.
  ASSERT_TRUE(SequenceFiles::write(folders.sequences() + "Copy", sequence));
  EXPECT_EQ(DataFolders::read(folders.sequences() + "Copy"), kFile);
  // A sequence without steps is its flag line alone.
  ASSERT_TRUE(SequenceFiles::write(file, Sequence{}));
  EXPECT_EQ(DataFolders::read(file), "False\tFalse\tFalse\tFalse\tFalse\n");
}

TEST(SequenceFile, NoFieldSplitsALine) {
  DataFolders folders;
  Sequence sequence;
  // Each tab, CR or LF inside a field ends up as one space: "\r\n" gives two, and "Bell\n" keeps a
  // trailing one. The second step is built by hand with two fields, and writing fills it up to
  // five, with "False" as its mark.
  sequence.steps = {SequenceFiles::step("00:00:05", "Stand\tup\r\nand stretch", "Bell\n", 5, true),
                    {"00:00:01", "short"}};
  ASSERT_TRUE(SequenceFiles::write(folders.sequences() + "S", sequence));
  EXPECT_EQ(DataFolders::read(folders.sequences() + "S"), "False\tFalse\tFalse\tFalse\tFalse\n"
                                                          "00:00:05\tStand up  and stretch\tBell \t5\tTrue\n"
                                                          "00:00:01\tshort\t\t\tFalse\n");
}

TEST(SequenceFile, FlagsGoToAndFromTheirGlobals) {
  resetGlobals();
  // The values alternate so that two neighbouring flags swapped on the way to or from Globals
  // would show.
  const Flags flags{true, false, true, false, true};
  flags.toGlobals();
  EXPECT_TRUE(Globals.SequenceSpeakMessage);
  EXPECT_FALSE(Globals.SequenceStepWithPause);
  EXPECT_TRUE(Globals.SequenceLoop);
  EXPECT_FALSE(Globals.VisualAlarmsEnabled);
  EXPECT_TRUE(Globals.VisualAlarmEndSequenceEnabled);
  EXPECT_TRUE(Flags::fromGlobals() == flags);
  resetGlobals();
}

TEST(SequenceFile, AMissingFileLeavesTheSequenceAndAnUnreadableOneIsNeverWrittenOver) {
  resetGlobals();
  DataFolders folders;
  // It has to exist before the locked file is read, since that failure opens a dialog the test
  // must answer.
  testing_support::ScriptedDialogs dialogs;
  Sequence sequence;
  // This step marks the Sequence: neither a missing nor an unreadable file may clear it, and it is
  // checked after both.
  sequence.steps = {{"kept"}};
  EXPECT_EQ(SequenceFiles::read(folders.sequences() + "Missing", sequence), TextFile::ReadStatus::Missing);
  EXPECT_EQ(sequence.steps, QList<QStringList>{{"kept"}});

  const QString file = folders.sequences() + "Locked";
  DataFolders::write(file, kFile);
  QFile::setPermissions(file, {});
  {
    // Permissions don't stop root, so the refusals are tested as an ordinary user; the scope
    // closes before access is restored for the byte comparison.
    testing_support::AsOrdinaryUser user;
    EXPECT_EQ(SequenceFiles::read(file, sequence), TextFile::ReadStatus::Unreadable);
    // The write is refused because the existing file can't be read, even though the caller has a
    // valid, empty sequence to store.
    EXPECT_FALSE(SequenceFiles::write(file, Sequence{}));
  }
  QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_EQ(DataFolders::read(file), kFile);
  EXPECT_EQ(sequence.steps, QList<QStringList>{{"kept"}});
  // The failed read and the refused write share one dialog, and the missing file adds none.
  EXPECT_EQ(dialogs.shown.size(), 1);
  resetGlobals();
}

TEST(SequenceFile, TheCurrentSequenceIsFoundWhateverItsLetterCase) {
  resetGlobals();
  DataFolders folders;
  DataFolders::write(folders.sequences() + "Morning Routine", kFile);
  // The path returned must carry the spelling found on disk, not the one kept in Globals.
  Globals.SequenceListName = "morning routine";
  EXPECT_EQ(sequenceFile(), folders.sequences() + "Morning Routine");
  // A name that climbs out of the sequences folder gives an empty path, so callers must be ready
  // for one.
  Globals.SequenceListName = "../Tocsinet Prefs";
  EXPECT_EQ(sequenceFile(), QString());
  resetGlobals();
}
