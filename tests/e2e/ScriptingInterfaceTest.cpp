// The real program driven through its scripting interface with gdbus, as a user's script would:
// a countdown started and read back, a length refused, a stopwatch stopped with a comment that holds
// a Tab, a list name that would leave the list folder refused.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using testing_support::ProgramUnderTest;

namespace {

struct Answer {
  int exitCode = -1;
  QString out; // what gdbus printed, errors included
};

// One method of the interface through gdbus; the arguments are given as gdbus takes them.
Answer gdbusCall(const QString &method, const QStringList &args = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("gdbus", QStringList{"call", "--session", "--dest", "org.tocsinet.Tocsinet", "--object-path",
                               "/org/tocsinet/Tocsinet", "--method", "org.tocsinet.Tocsinet.Control1." + method} +
                       args);
  if (!p.waitForFinished(10000))
    return {};
  return {p.exitCode(), QString::fromUtf8(p.readAll()).trimmed()};
}

// The counter as hh:mm:ss seconds, from gdbus's "('00:01:29',)".
int counterSeconds(const QString &out) {
  const QRegularExpressionMatch m = QRegularExpression("'(\\d\\d):(\\d\\d):(\\d\\d)").match(out);
  if (!m.hasMatch())
    return -1;
  return m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toInt();
}

class ScriptingInterface : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
    testing_support::prepareReturningUser(program);
    ASSERT_TRUE(program.start());
    window = testing_support::waitForMainWindow(program);
    ASSERT_NE(window, 0u) << program.output().toStdString();
    // The interface is published once the main window is set up.
    for (int i = 0; i < 50 && gdbusCall("GetCounter").exitCode != 0; ++i)
      QThread::msleep(100);
    ASSERT_EQ(gdbusCall("GetCounter").exitCode, 0) << program.output().toStdString();
  }
  void TearDown() override {
    if (window) {
      EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
    }
  }
  QString lists() const { return program.configHome() + "/Tocsinet/Stopwatches/"; }

  ProgramUnderTest program;
  qulonglong window = 0;
};

} // namespace

TEST_F(ScriptingInterface, CountdownsStopwatchesAndListsFromAScript) {
  // A countdown of 1 minute 30 seconds, read back while it runs.
  EXPECT_EQ(gdbusCall("StartCountdown", {"130"}).out, QStringLiteral("()"));
  QThread::msleep(1200);
  const int counter = counterSeconds(gdbusCall("GetCounter").out);
  EXPECT_GE(counter, 88);
  EXPECT_LE(counter, 90);

  // A length that is not digits is refused with its error and changes nothing.
  const Answer refused = gdbusCall("StartCountdown", {"1e5"});
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_TRUE(refused.out.contains("org.tocsinet.Tocsinet.Error.InvalidLength")) << refused.out.toStdString();
  const int after = counterSeconds(gdbusCall("GetCounter").out);
  EXPECT_LE(after, counter);
  EXPECT_GE(after, counter - 2) << "the countdown runs on as it was";

  // A stopwatch stopped with a comment holding a Tab is recorded with a blank in its place.
  EXPECT_EQ(gdbusCall("Stop", {"''"}).exitCode, 0);
  EXPECT_EQ(gdbusCall("StartStopwatch").exitCode, 0);
  QThread::msleep(1200);
  EXPECT_TRUE(gdbusCall("GetCounter").out.contains(QRegularExpression("'00:00:0\\d\\.\\d'")));
  EXPECT_EQ(gdbusCall("Stop", {"'Call\\tACME'"}).exitCode, 0);
  QFile list(lists() + "Default list");
  ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << "the line is saved at once";
  const QStringList lines = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2) << lines.join(" | ").toStdString();
  EXPECT_EQ(lines[1].split('\t').value(3), QStringLiteral("Call ACME"));
  EXPECT_EQ(lines[1].split('\t').size(), 6);

  // A list name that would leave the list folder is refused and creates nothing.
  const QStringList configBefore = QDir(program.configHome() + "/Tocsinet").entryList(QDir::AllEntries);
  const QStringList listsBefore = QDir(lists()).entryList(QDir::AllEntries);
  const Answer name = gdbusCall("SwitchStopwatchList", {"../x"});
  EXPECT_NE(name.exitCode, 0);
  EXPECT_TRUE(name.out.contains("org.tocsinet.Tocsinet.Error.InvalidName")) << name.out.toStdString();
  EXPECT_EQ(QDir(program.configHome() + "/Tocsinet").entryList(QDir::AllEntries), configBefore);
  EXPECT_EQ(QDir(lists()).entryList(QDir::AllEntries), listsBefore);
}
