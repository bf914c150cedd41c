// The stopwatch on the fake clock: the 12-hour cap, and the stopwatch-list line that a stop writes,
// rewrites or takes back.
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

namespace {

const QString kRing = QStringLiteral("Sonnerie.wav");

QStringList fields(int row) { return Globals.StopwatchesLine.value(row).split('\t'); }

} // namespace

class Stopwatch : public EngineFixture {
protected:
  // The list "Work" with two earlier lines; the second one on rate 3.
  void givenTwoLines() {
    Globals.StopwatchesLine = {"01/02/2027\t09:00:00\t00:10:00\tDesign\t600\t1",
                               "02/02/2027\t14:30:00\t00:25:00\tReview\t1500\t3"};
  }
  // The date and time of a new line are the stopwatch's start on the wall clock (within a second).
  static void expectStartedAt(const QStringList &f, const QDateTime &start) {
    EXPECT_EQ(f[0], vxMethodes::FormatDate(start));
    EXPECT_LE(qAbs(QTime::fromString(f[1], "hh:mm:ss").secsTo(start.time())), 1) << f[1].toStdString();
  }
};

TEST_F(Stopwatch, CountsUpAndStopsCountingAtTwelveHours) {
  startStopwatch();
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(w->Chrono);
  EXPECT_EQ(Globals.StopwatchesListIndex, 0);
  run(43210);
  EXPECT_EQ(w->Reste, 43200);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning); // until the user stops it
  EXPECT_FALSE(w->TimerBarre().running());
  ASSERT_EQ(soundTimes("play", kRing).size(), 1);
  EXPECT_NEAR(soundTimes("play", kRing)[0], 43200.0, 0.05);
  // Every second was shown, in order, up to the cap.
  EXPECT_EQ(ticks.size(), 43200);
  EXPECT_EQ(ticks.first().reste, 1);
  EXPECT_EQ(ticks.last().reste, 43200);
}

TEST_F(Stopwatch, AtTwelveHoursWithLoopTheRepetitionTimerRings) {
  setItem("Options_Loop", true);
  Globals.RepeatDelay = 15;
  // A line continued ten seconds before the cap.
  Globals.StopwatchContinue = true;
  Globals.StopwatchStart = 43190;
  continueStopwatch();
  run(11);
  EXPECT_EQ(w->Reste, 43200);
  EXPECT_EQ(w->TimerRepetition().Mode(), 2);
  EXPECT_EQ(w->TimerRepetition().Period(), 15000);
  EXPECT_EQ(services.sounds.count("play", kRing), 0); // its first ring comes from that timer
  Globals.RepeatUnit = 1;                             // minutes
  continueStopwatch();
  run(11);
  EXPECT_EQ(w->TimerRepetition().Period(), 15 * 60000);
}

TEST_F(Stopwatch, StopAppendsANewLineWithTheListsDefaultRate) {
  givenTwoLines();
  Globals.HRByDefault = 2;
  startStopwatch();
  EXPECT_EQ(Globals.StopwatchesListIndex, 2);
  run(95.5);
  const QDateTime started = QDateTime::currentDateTime();
  w->mStop("Review");
  ASSERT_EQ(Globals.StopwatchesLine.size(), 3);
  const QStringList f = fields(2);
  ASSERT_EQ(f.size(), 6);
  EXPECT_EQ(f.mid(2), QStringList({"00:01:35", "Review", "95", "2"}));
  // The start was 95.5 s of the fake clock before the stop, on the wall clock.
  expectStartedAt(f, started.addMSecs(-95500));
  EXPECT_EQ(sheet.openedOn, QList<int>{2});
  EXPECT_EQ(w->LastStopwatchesListIndex, 2);
  EXPECT_EQ(Globals.StopwatchesListIndex, 2);
  EXPECT_DOUBLE_EQ(Globals.HRP, 20.0); // the price of the default rate, 2
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(Globals.Paused);
  EXPECT_EQ(Globals.SheetWindowOpen, false);
  // The line was in the list while the sheet showed it.
  ASSERT_EQ(sheet.listsShown.size(), 1);
  EXPECT_EQ(sheet.listsShown[0].value(2), Globals.StopwatchesLine.value(2));
}

TEST_F(Stopwatch, PausedTimeIsNotCounted) {
  startStopwatch();
  run(30.2);
  w->mPause(false);
  run(600);
  w->mPause(false);
  run(20);
  w->mStop(QString());
  EXPECT_EQ(fields(0).mid(2, 3), QStringList({"00:00:50", "", "50"}));
}

TEST_F(Stopwatch, StopOfAContinuedLineRewritesItsDurationOnly) {
  givenTwoLines();
  Globals.StopwatchContinue = true;
  Globals.StopwatchStart = 1500;
  w->LastStopwatchesListIndex = 1;
  continueStopwatch();
  EXPECT_EQ(w->Reste, 1500);
  EXPECT_EQ(Globals.StopwatchesListIndex, 1);
  run(60.5);
  EXPECT_EQ(w->Reste, 1560);
  w->mStop("ignored");
  ASSERT_EQ(Globals.StopwatchesLine.size(), 2);
  EXPECT_EQ(fields(1), QStringList({"02/02/2027", "14:30:00", "00:26:00", "Review", "1560", "3"}));
  EXPECT_EQ(fields(0)[4], "600");
  EXPECT_DOUBLE_EQ(Globals.HRP, 30.0); // the line's own rate
}

TEST_F(Stopwatch, AContinuedLineLongerThanTheCapKeepsItsTime) {
  // Twenty hours, typed in the list; the stopwatch counts at most twelve.
  Globals.StopwatchesLine = {"01/02/2027\t09:00:00\t20:00:00\tSurvey\t72000\t2"};
  Globals.ShowStopwatchesListCost = true;
  Globals.TotalRezudev = 72000;
  startStopwatch();
  run(5.5);
  sheet.answer = "Continue";
  sheet.continueRow = 0;
  w->mStop(QString());
  run(3);
  EXPECT_EQ(w->Reste, 43200) << "it runs capped";
  EXPECT_TRUE(w->ListNameTxt.startsWith("Work, 20:00:05")) << w->ListNameTxt.toStdString();
  sheet.answer = "Ok";
  w->mStop(QString());
  EXPECT_EQ(Globals.StopwatchesLine.value(0), "01/02/2027\t09:00:00\t20:00:00\tSurvey\t72000\t2");
}

TEST_F(Stopwatch, AContinuedLineThatIsNoLongerThereBecomesANewLine) {
  givenTwoLines();
  Globals.StopwatchContinue = true;
  Globals.StopwatchStart = 100;
  w->LastStopwatchesListIndex = 7;
  continueStopwatch();
  run(10.5);
  w->mStop(QString());
  ASSERT_EQ(Globals.StopwatchesLine.size(), 3);
  EXPECT_EQ(fields(2).mid(2), QStringList({"00:01:50", "", "110", "1"}));
  EXPECT_EQ(fields(1)[4], "1500");
}

TEST_F(Stopwatch, CancelKeepsTheLineAndGoesOnFromIt) {
  startStopwatch();
  run(95.5);
  sheet.answer = "Cancel";
  w->mStop(QString());
  settleStart();
  ASSERT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_EQ(fields(0)[4], "95");
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_FALSE(Globals.Paused);
  EXPECT_TRUE(w->TimerBarre().running());
  run(5);
  EXPECT_EQ(w->Reste, 100);

  // The next stop rewrites that same line with the seconds counted since.
  sheet.answer = "Ok";
  w->mStop(QString());
  ASSERT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_EQ(fields(0).mid(2, 3), QStringList({"00:01:40", "", "100"}));
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(Stopwatch, ContinueGoesOnWithTheLineChosenInTheList) {
  givenTwoLines();
  startStopwatch();
  run(42.5);
  sheet.answer = "Continue";
  sheet.continueRow = 0;
  w->mStop(QString());
  ASSERT_EQ(Globals.StopwatchesLine.size(), 3); // the stopped run stays in the list
  EXPECT_EQ(fields(2)[4], "42");
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_EQ(w->Reste, 600);
  EXPECT_EQ(Globals.StopwatchesListIndex, 0);
  EXPECT_DOUBLE_EQ(Globals.HRP, 10.0);
  run(30.5);
  sheet.answer = "Ok";
  w->mStop(QString());
  EXPECT_EQ(fields(0), QStringList({"01/02/2027", "09:00:00", "00:10:30", "Design", "630", "1"}));
  EXPECT_EQ(fields(2)[4], "42");
}

TEST_F(Stopwatch, WithoutTheListWindowAFirstStopPausesAndASecondOneRecords) {
  Globals.DoNotShowStopwatchesListName = true;
  startStopwatch();
  run(20.5);
  w->mStop(QString());
  EXPECT_TRUE(Globals.Paused);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(Globals.StopwatchesLine.isEmpty());
  run(60);
  w->mStop(QString());
  EXPECT_EQ(fields(0).mid(2, 3), QStringList({"00:00:20", "", "20"}));
  EXPECT_TRUE(sheet.openedOn.isEmpty());
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(Stopwatch, ADescribedStopRecordsAtOnceWithoutTheListWindow) {
  Globals.DoNotShowStopwatchesListName = true;
  startStopwatch();
  run(20.5);
  w->mStop("From a script");
  EXPECT_EQ(fields(0).mid(2, 3), QStringList({"00:00:20", "From a script", "20"}));
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(Stopwatch, AStaleAnswerOfAnEarlierSheetNeverRestartsTheStopwatch) {
  Globals.RemoteListening = true; // the list window is not shown
  Globals.Button = "Continue";    // left by some earlier sheet
  startStopwatch();
  run(10.5);
  w->mStop(QString());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
}

TEST_F(Stopwatch, AStopWhileTheSheetIsUpWaitsForIt) {
  startStopwatch();
  run(10.5);
  int reentered = 0;
  sheet.whileShown = [&](Tocsinet &main) {
    ++reentered;
    main.mStop(QString());
    main.mStop("From a script");
  };
  w->mStop(QString());
  EXPECT_EQ(reentered, 1);
  EXPECT_EQ(Globals.StopwatchesLine.size(), 1);
  EXPECT_EQ(sheet.openedOn.size(), 1);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
}

TEST_F(Stopwatch, TheCountdownItContinuesCountsOnlyForThatStopwatch) {
  Globals.EndDisplayMode = 7;
  w->CountDownTime = 600;
  // A stopwatch that goes on from an ended countdown of 600 s.
  startStopwatch();
  w->CountDownTimeCarried = true;
  run(95.5);
  w->mStop(QString());
  EXPECT_EQ(fields(0).mid(2, 3), QStringList({"00:11:35", "", "695"}));

  // A stopwatch started afterwards by hand counts its own seconds only.
  startStopwatch();
  run(95.5);
  w->mStop(QString());
  EXPECT_EQ(fields(1).mid(2, 3), QStringList({"00:01:35", "", "95"}));
}

TEST_F(Stopwatch, StopNoticeTellsStartAndElapsedTime) {
  Globals.GrowlNotifications = true;
  Globals.GrowlForStopwatches = true;
  Globals.StickyForStopwatches = true;
  services.front.ownInFront = true; // the stop notice does not depend on the front program
  startStopwatch();
  run(65.5);
  w->mStop(QString());
  ASSERT_EQ(services.notifications.notices.size(), 1);
  const auto &n = services.notifications.notices[0];
  EXPECT_EQ(n.kind, platform::Notifications::Stopwatch);
  EXPECT_EQ(n.title, "Tocsinet - Work");
  EXPECT_TRUE(n.message.endsWith(Localizations::Txt_ElapsedTime() + Localizations::Txt_2Dots() + "00:01:05"));
  EXPECT_TRUE(n.sticky);

  // A stop taken back posts nothing.
  services.notifications.notices.clear();
  startStopwatch();
  run(5);
  sheet.answer = "Cancel";
  w->mStop(QString());
  EXPECT_TRUE(services.notifications.notices.isEmpty());
}

TEST_F(Stopwatch, TheStripShowsTheListsCostGroupedAfterAStopAndAfterAnAlarm) {
  // A locale whose numbers leave out the thousands separator unless asked for it.
  const QLocale saved;
  QLocale::setDefault(QLocale::c());
  Globals.ShowStopwatchesListCost = true;
  Globals.TotalCost = 1234.5;
  Globals.TotalRezudev = 45000;
  Globals.HRP = 100;
  w->mStop(QString());
  EXPECT_EQ(w->ListNameTxt, "Work, 12:30:00 (1,234.50)");
  startCountdown(3);
  run(4);
  EXPECT_EQ(w->ListNameTxt, "Work, 12:30:00 (1,234.50)") << "one cost, whatever draws the strip";
  QLocale::setDefault(saved);
}
