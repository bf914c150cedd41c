// Recorded runs and the list file: a stopped stopwatch is in the file before its window opens,
// whoever stops it, and a recorded run is never changed by the program's own reading of it.
#include "foundations/Globals.h"
#include "stopwatches/ListFolder.h"
#include "support/DataFolders.h"
#include "support/EngineFixture.h"

#include <QFile>

using testing_support::DataFolders;
using testing_support::EngineFixture;

namespace {

class RecordedRuns : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.StopwatchesDataLocation = folders.lists();
    Globals.HRD = {"By default", "Senior", "Junior"};
  }
  QString listFile() const { return folders.lists() + QStringLiteral("Work"); }
  // The list file's lines without the rate line and the final line end.
  QStringList linesOnDisk() const {
    QStringList lines = QString::fromUtf8(DataFolders::read(listFile())).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
      lines.removeLast();
    if (!lines.isEmpty())
      lines.removeFirst();
    return lines;
  }

  testing_support::FreshGlobals fresh;
  DataFolders folders;
};

} // namespace

TEST_F(RecordedRuns, AStoppedRunIsInTheFileWhileItsWindowIsUp) {
  DataFolders::write(listFile(), "1\n01/02/2027\t09:00:00\t00:10:00\tDesign\t600\t1\n");
  w->LoadStopwatchesLines(listFile());
  startStopwatch();
  run(95.5);
  QStringList whileUp;
  sheet.whileShown = [&](Tocsinet &) { whileUp = linesOnDisk(); };
  sheet.answer = "Cancel";
  w->mStop(QString());
  ASSERT_EQ(whileUp.size(), 2);
  EXPECT_EQ(whileUp[0], "01/02/2027\t09:00:00\t00:10:00\tDesign\t600\t1");
  EXPECT_EQ(whileUp[1].section(u'\t', 2), "00:01:35\t\t95\t1");

  // Cancel went on from that line; its next stop rewrites it in the file before the window opens.
  run(10);
  sheet.answer = "Ok";
  w->mStop(QString());
  ASSERT_EQ(whileUp.size(), 2);
  EXPECT_EQ(whileUp[1].section(u'\t', 2), "00:01:45\t\t105\t1");
}

TEST_F(RecordedRuns, ARunStoppedWithoutTheWindowIsInTheFile) {
  const struct {
    const char *how;
    bool doNotShow;
    bool remote;
    QString comment;
  } cases[] = {{"a script's stop with a description", true, false, "From a script"},
               {"the remote listening", false, true, ""}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.how);
    Globals.StopwatchesLine.clear();
    Globals.DoNotShowStopwatchesListName = c.doNotShow;
    Globals.RemoteListening = c.remote;
    startStopwatch();
    run(20.5);
    w->mStop(c.comment);
    EXPECT_EQ(linesOnDisk().value(0).section(u'\t', 2), "00:00:20\t" + c.comment + "\t20\t1");
    EXPECT_TRUE(sheet.openedOn.isEmpty());
  }
}
