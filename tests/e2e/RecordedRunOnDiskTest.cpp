// A stopped run in a real run of the program: its line is in the list file while the stopwatch
// window is still up, so that killing the program then (kill -9, a power cut) loses nothing.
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
  QString listFile() const { return program.configHome() + "/Tocsinet/Stopwatches/Default list"; }
  QByteArray listBytes() const {
    QFile file(listFile());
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
