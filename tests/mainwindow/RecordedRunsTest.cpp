// Recorded runs and the list file: a stopped stopwatch is in the file before its window opens,
// whoever stops it, and a recorded run is never changed by the program's own reading of it.
#include "app/App.h"
#include "desktop/HotKeys.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "stopwatches/WindowStopwatches.h"
#include "support/DataFolders.h"
#include "support/EngineFixture.h"

#include <functional>
#include <QFile>
#include <QLabel>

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
  settleStart();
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

TEST_F(RecordedRuns, ANewStopwatchIsNewWhoeverStartsIt) {
  const QString earlier = "01/02/2027\t09:00:00\t00:10:00\tDesign\t600\t1";
  const struct {
    const char *who;
    std::function<void()> start;
  } starters[] = {
      {"a script", [] { App::Event_HandleAppleEvent(QStringLiteral("mSSW"), QString()); }},
      {"a hot key", [] { HotKeys::HotKeyPressed(HotKeys::StartStopwatch); }},
  };
  for (const auto &s : starters) {
    SCOPED_TRACE(s.who);
    Globals.StopwatchesLine = {earlier};
    // A run stopped, then Continue on the earlier line from the window.
    startStopwatch();
    run(5.5);
    sheet.answer = "Continue";
    sheet.continueRow = 0;
    w->mStop(QString());
    ASSERT_EQ(w->Etat, Tocsinet::StopwatchRunning);
    run(60.5);
    // A script stops it: the window's OK never comes.
    App::Event_HandleAppleEvent(QStringLiteral("mSTP"), QStringLiteral("Done"));
    ASSERT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_FALSE(Globals.StopwatchContinue) << "the run is over, and so is its line's continuation";

    s.start();
    ASSERT_EQ(w->Etat, Tocsinet::StopwatchRunning);
    EXPECT_EQ(w->Reste, 0) << "a new stopwatch starts at zero";
    run(30.5);
    App::Event_HandleAppleEvent(QStringLiteral("mSTP"), QStringLiteral("Next"));
    const QStringList lines = linesOnDisk();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "01/02/2027\t09:00:00\t00:11:00\tDesign\t660\t1");
    EXPECT_EQ(lines[1].section(u'\t', 2), "00:00:05\t\t5\t1");
    EXPECT_EQ(lines[2].section(u'\t', 2), "00:00:30\tNext\t30\t1");
    sheet.answer = "Ok";
  }
}

TEST_F(RecordedRuns, TheStripShowsTheCostTheListWindowTotals) {
  // 600 s at 10 an hour and 1500 s at 30: 1.67 + 12.50 as the rows show them. The list's default
  // rate, 2, costs 20 an hour.
  Globals.HourlyRatesDescriptions = "By default\tSenior\tJunior";
  Globals.ShowStopwatchesListCost = true;
  DataFolders::write(listFile(), "2\n01/02/2027\t09:00:00\t00:10:00\tDesign\t600\t1\n"
                                 "02/02/2027\t14:30:00\t00:25:00\tReview\t1500\t3\n");
  w->LoadStopwatchesLines(listFile());
  EXPECT_EQ(w->ListNameTxt, "Work, 00:35:00 (14.17)") << "at start";

  startStopwatch();
  run(90.5);
  EXPECT_EQ(w->ListNameTxt, "Work, 00:36:30 (14.67)") << "while the stopwatch runs";
  App::Event_HandleAppleEvent(QStringLiteral("mSTP"), QStringLiteral("Scripted"));
  EXPECT_EQ(w->ListNameTxt, "Work, 00:36:30 (14.67)") << "after a scripted stop";

  WindowStopwatches &window = WindowStopwatches::instance();
  EXPECT_EQ(window.LabelTotalCost->text(), "14.67");
  WindowStopwatches::destroyInstance();
}
