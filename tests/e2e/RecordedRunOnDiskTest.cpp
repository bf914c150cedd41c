// Recorded runs in a real run of the program: a stopped run's line is in the list file while the
// stopwatch window is still up, so that killing the program then (kill -9, a power cut) loses
// nothing; a run longer than anything the window lets one type stays as stored.
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

class RecordedRunOnDisk : public testing_support::ProgramOnScreen {
protected:
  QByteArray listBytes(const QString &name = QStringLiteral("Default list")) const {
    QFile file(listFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

} // namespace

TEST_F(RecordedRunOnDisk, KillingTheProgramWithTheStopwatchWindowUpKeepsTheRun) {
  const QByteArray earlier = "1\n12/16/26\t09:05:07\t01:30:00\tDesign review\t5400\t1\n";
  QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
  {
    QFile list(listFile());
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(earlier);
  }
  start();
  // Keyboard only, to whatever has the focus: Alt+Return starts a stopwatch and stops it.
  run("xdotool", {"key", "alt+Return"});
  QThread::msleep(2300);
  run("xdotool", {"key", "alt+Return"});
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  // The user starts typing the description, and the program is killed.
  run("xdotool", {"type", "--delay", "60", "Half typed"});
  QThread::msleep(300);
  ProgramUnderTest::screenshot("recorded-run-window-before-kill");
  const qint64 pid = program.pid();
  ASSERT_GT(pid, 0);
  ASSERT_EQ(::kill(pid_t(pid), SIGKILL), 0);
  ASSERT_TRUE(testing_support::waitForEnd(pid, 5000));
  window = 0; // nothing left to end cleanly

  const QByteArray after = listBytes();
  ASSERT_TRUE(after.startsWith(earlier)) << after.toStdString();
  const QStringList added = QString::fromUtf8(after.mid(earlier.size())).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(added.size(), 1) << after.toStdString();
  const QStringList fields = added[0].split('\t');
  ASSERT_EQ(fields.size(), 6) << added[0].toStdString();
  const int seconds = fields[4].toInt();
  EXPECT_GE(seconds, 1);
  EXPECT_LE(seconds, 4);
  EXPECT_EQ(fields[2], QStringLiteral("00:00:0%1").arg(seconds));
  EXPECT_EQ(fields[3], "") << "the description was still being typed";
  EXPECT_EQ(fields[5], "1");
}

// A run of 120 hours in a list of another version, looked at in the stopwatch window from the
// keyboard in each language: selecting it neither beeps nor locks, and Esc leaves the file as it was.
class LongRunOnScreen : public RecordedRunOnDisk, public ::testing::WithParamInterface<const char *> {};

TEST_P(LongRunOnScreen, StaysAsStoredWhenItsRowIsSelectedAndTheWindowClosed) {
  const QString locale = GetParam();
  const QByteArray stored = "1\n12/16/26\t09:00:00\t120:00:00\tExpedition\t432000\t1\n"
                            "12/17/26\t14:00:00\t00:30:00\tCall\t1800\t1\n";
  QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
  {
    QFile list(listFile("Work"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(stored);
  }
  start({"StopwatchesListName = Work"}, locale);
  run("xdotool", {"key", "ctrl+shift+s"});
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(400);
  // The last row is selected; Up selects the long run, Down and Up again walk over it.
  run("xdotool", {"key", "--delay", "150", "Up", "Down", "Up"});
  QThread::msleep(400);
  ProgramUnderTest::screenshot(QStringLiteral("long-run-selected-") + locale.left(2));
  run("xdotool", {"key", "Escape"});
  QThread::msleep(800);
  EXPECT_EQ(testing_support::waitForDialog(program, 500), 0u) << "Esc closed the window";
  EXPECT_EQ(listBytes("Work"), stored);
}

INSTANTIATE_TEST_SUITE_P(Languages, LongRunOnScreen, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"));
